#include "FakeXdgOpen.h"
#include "platform/DesktopShellExecute.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <unistd.h>

using namespace Qt::StringLiterals;
using platform::DesktopShellExecute;
using testing::FakeXdgOpen;
namespace shellresult = platform::shellresult;

namespace {

// Each of these would leave a pwned-* file behind if a shell ever read it.
const QString kHostileName =
    u"it's \"odd\"; $(touch pwned-subst) `touch pwned-tick` & touch pwned-amp | x > y < z"_s;
// A program under a name full of quotes and substitutions: a start that went through a shell
// command line would break the name apart or leave pwned-program behind.
const QString kProgram = u"run \"me\"; $(touch pwned-program)"_s;

// What the agency link asks for, and what a folder anybody can write to may
// hold under the same name: "http:" as a folder, "tovelajans.example" in it.
const QString kLinkAddress = u"http://tovelajans.example"_s;
const QString kPlanted = u"http:/tovelajans.example"_s;

} // namespace

// Qt Test calls a _data() function first to fill the table, then its partner once per row, with
// cleanup() after each row. A QVERIFY or QCOMPARE that fails returns from the function it stands
// in, so shared state has to be restored before it or in cleanup().
class TestDesktopShellExecute : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void addressNeverLooksAtTheDisk_data();
    void addressNeverLooksAtTheDisk();
    void addressReachesTheHandlerAsOneArgument_data();
    void addressReachesTheHandlerAsOneArgument();
    void documentReachesTheHandlerUnchanged_data();
    void documentReachesTheHandlerUnchanged();
    void programStartsWithItsWordsAndFolder_data();
    void programStartsWithItsWordsAndFolder();
    void failuresAreTheShellsCodes_data();
    void failuresAreTheShellsCodes();
    void nothingOpensWithoutAHandler_data();
    void nothingOpensWithoutAHandler();

private:
    void runAsNobody();
    QStringList leftovers() const;
    QString planted(const QString &folder) const { return m_work.filePath(folder); }

    FakeXdgOpen m_handler;
    QTemporaryDir m_work;
    DesktopShellExecute m_shell;
};

// Runs once, before the rows. A check that fails here keeps the test functions from running, so
// they can count on these files being there.
void TestDesktopShellExecute::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    QVERIFY(m_handler.isValid());
    QVERIFY(m_work.isValid());
    testing::makeOnlyHandler(m_handler);
    QVERIFY(!QFile::exists(u"/.flatpak-info"_s));
    // A shell that ran an injected command would run it here.
    QVERIFY(QDir::setCurrent(m_work.path()));

    // kHostileName holds no slash, so the whole of it fits in one folder name here and in one file
    // name below.
    QVERIFY(QDir(m_work.path()).mkdir(u"folder "_s + kHostileName));
    QFile document(m_work.filePath(kHostileName + u".txt"_s));
    QVERIFY(document.open(QIODevice::WriteOnly));
    // Records the number of arguments on the first line, then one argument per line. "recorded" is
    // a relative name, so the file lands in the folder the program was started in.
    QVERIFY(testing::writeScript(m_work.filePath(kProgram),
                                 "printf '%s\\n' \"$#\" \"$@\" > recorded\n"));
    // Executable, but with no interpreter line: the system will not run it,
    // only a shell would.
    QFile plain(m_work.filePath(u"no-interpreter"_s));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("touch pwned-noexec\n");
    // The execute bit makes it pass for a program; starting it then fails for want of a known
    // format, the point where a shell would fall back to reading it as a script.
    QVERIFY(plain.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    // Programs and documents named as the addresses read when taken for
    // file names; a program that runs leaves a mark where leftovers() looks.
    const QByteArray mark = "touch '" + QFile::encodeName(m_work.path()) + "/pwned-planted'\n";
    // For "http:/tovelajans.example" path() gives "http:", so mkpath() makes programs/http: with
    // its parents; for the mailto name it gives ".", the folder already made for the first name.
    // The mark carries the absolute work folder, so it turns up there whatever folder a plant runs
    // in.
    for (const QString &name :
         {kPlanted, u"https:/tovelajans.example"_s, u"mailto:info@tovelajans.example"_s,
          u"HTTP:/tovelajans.example"_s}) {
        QVERIFY(QDir(planted(u"programs"_s)).mkpath(QFileInfo(name).path()));
        QVERIFY(testing::writeScript(planted(u"programs/"_s) + name, mark));
        QVERIFY(QDir(planted(u"documents"_s)).mkpath(QFileInfo(name).path()));
        // Opening for writing creates an empty file without an execute bit, so these plants can
        // only be taken for documents.
        QFile plantedDocument(planted(u"documents/"_s) + name);
        QVERIFY(plantedDocument.open(QIODevice::WriteOnly));
    }
    // Names that only look like addresses, in the working folder.
    for (const QString &name : {u"1http:x"_s, u"a b:x"_s, u"abc :x"_s, u":x"_s, u"notes.txt"_s}) {
        // Joined by hand so that ":x" never stands as a path by itself; Qt reads a leading colon
        // as the start of a resource path.
        QFile lookalike(m_work.path() + u'/' + name);
        QVERIFY(lookalike.open(QIODevice::WriteOnly));
    }
    QFile unreadable(m_work.filePath(u"unreadable.txt"_s));
    QVERIFY(unreadable.open(QIODevice::WriteOnly));
    // Taking the read bit away refuses an ordinary user, but not root, which is why
    // failuresAreTheShellsCodes() has a second way to run this row.
    QVERIFY(unreadable.setPermissions(QFile::WriteOwner));
}

// Puts back the handler that nothingOpensWithoutAHandler() takes away, even when that row failed
// halfway. Marks are not deleted, so after one row leaves a mark the later rows fail here as well.
void TestDesktopShellExecute::cleanup()
{
    m_handler.finish();
    m_handler.setInstalled(true);
    QCOMPARE(leftovers(), QStringList());
}

// Looks in the two folders where an injected command would run: the work folder, current for most
// rows, and the hostile folder that programs are started in. Subfolders are not searched.
QStringList TestDesktopShellExecute::leftovers() const
{
    QStringList found;
    for (const QString &folder : {m_work.path(), m_work.filePath(u"folder "_s + kHostileName)}) {
        found += QDir(folder).entryList({u"pwned*"_s}, QDir::Files);
    }
    return found;
}

// workingFolder is the process's current folder during the call and directory is the one passed to
// execute(); a plant can wait in either or in both. handed equals address except in the capitals
// row, where HTTP arrives as http.
void TestDesktopShellExecute::addressNeverLooksAtTheDisk_data()
{
    QTest::addColumn<QString>("workingFolder");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("handed");

    const QString programs = planted(u"programs"_s);
    const QString documents = planted(u"documents"_s);
    QTest::newRow("the link, a planted program in the working folder")
        << programs << QString() << kLinkAddress << kLinkAddress;
    QTest::newRow("the link, a planted document in the working folder")
        << documents << QString() << kLinkAddress << kLinkAddress;
    QTest::newRow("the link, a planted program in the given folder")
        << m_work.path() << programs << kLinkAddress << kLinkAddress;
    QTest::newRow("the link, a planted document in the given folder")
        << m_work.path() << documents << kLinkAddress << kLinkAddress;
    QTest::newRow("https:, a planted program in the given folder")
        << programs << programs << u"https://tovelajans.example"_s
        << u"https://tovelajans.example"_s;
    QTest::newRow("mailto:, a planted program in the given folder")
        << programs << programs << u"mailto:info@tovelajans.example"_s
        << u"mailto:info@tovelajans.example"_s;
    QTest::newRow("a scheme in capitals, a planted program in the given folder")
        << programs << programs << u"HTTP://tovelajans.example"_s << kLinkAddress;
    // The path inside this address is that of the planted script,
    // programs/http:/tovelajans.example, so treating it as a local file to start would leave
    // pwned-planted.
    const QString program = u"file://"_s + programs + u"/"_s + kPlanted;
    QTest::newRow("file: naming a program hands over the address, runs nothing")
        << m_work.path() << QString() << program << program;
}

void TestDesktopShellExecute::addressNeverLooksAtTheDisk()
{
    QFETCH(QString, workingFolder);
    QFETCH(QString, directory);
    QFETCH(QString, address);
    QFETCH(QString, handed);

    QVERIFY(QDir::setCurrent(workingFolder));
    const qint32 result = m_shell.execute(0, u"open"_s, address, {}, directory, 1);
    // Goes back before the result is checked: a failed comparison returns at once and would leave
    // the later rows in the plants' folder.
    QVERIFY(QDir::setCurrent(m_work.path()));
    QCOMPARE(result, shellresult::kAccepted);
    QTRY_VERIFY(m_handler.arguments());
    QCOMPARE(*m_handler.arguments(), QStringList{handed});
    // A started plant would have had the time the handler took to leave its mark.
    QCOMPARE(leftovers(), QStringList());
}

void TestDesktopShellExecute::addressReachesTheHandlerAsOneArgument_data()
{
    QTest::addColumn<QString>("address");

    QTest::newRow("a web page") << u"http://www.example.org"_s;
    QTest::newRow("an address full of quotes and command substitutions")
        << u"http://www.example.org/?q="_s + kHostileName;
    QTest::newRow("a mail address") << u"mailto:info@example.org"_s;
}

// The handler may receive the address percent-encoded, so both sides are compared as parsed QUrls
// rather than as text. The count of one shows that the spaces in the query did not split it.
void TestDesktopShellExecute::addressReachesTheHandlerAsOneArgument()
{
    QFETCH(QString, address);

    // In the ShellExecute convention a value above 32 means success and the values up to 32 are
    // error codes.
    QVERIFY(m_shell.execute(0, u"open"_s, address, {}, {}, platform::SW_SHOWNORMAL) > 32);
    QTRY_VERIFY(m_handler.arguments());
    const QStringList arguments = *m_handler.arguments();
    QCOMPARE(arguments.size(), 1);
    QCOMPARE(QUrl::fromEncoded(arguments.constFirst().toUtf8()), QUrl(address));
}

void TestDesktopShellExecute::documentReachesTheHandlerUnchanged_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("opened");

    const QString name = kHostileName + u".txt"_s;
    const QString full = m_work.filePath(name);
    QTest::newRow("opened by its full path") << u"open"_s << QString() << full << full;
    QTest::newRow("opened by the default verb") << QString() << QString() << full << full;
    QTest::newRow("the verb in any case") << u"Open"_s << QString() << full << full;
    QTest::newRow("named relative to the given folder")
        << u"open"_s << m_work.path() << name << full;
    QTest::newRow("given as a file address")
        << u"open"_s << QString() << QUrl::fromLocalFile(full).toString() << full;
    // None of these starts with a valid scheme: a scheme begins with a letter and holds no space,
    // and in ":x" it would be empty. So each has to be joined to the given folder like a plain
    // file name.
    for (const QString &lookalike : {u"1http:x"_s, u"a b:x"_s, u"abc :x"_s, u":x"_s}) {
        QTest::addRow("%s is a file name, taken from the given folder", qPrintable(lookalike))
            << u"open"_s << m_work.path() << lookalike << m_work.path() + u'/' + lookalike;
    }
    // Folders normally carry the execute bit too, so that bit alone cannot decide that something
    // is a program.
    const QString folder = m_work.filePath(u"folder "_s + kHostileName);
    QTest::newRow("a folder is opened, not started as a program")
        << u"open"_s << QString() << folder << folder;
}

void TestDesktopShellExecute::documentReachesTheHandlerUnchanged()
{
    QFETCH(QString, operation);
    QFETCH(QString, directory);
    QFETCH(QString, file);

    QFETCH(QString, opened);

    // The parameters belong to programs. Here they must be dropped, and the single argument
    // checked below would become two if "--ignored" were passed along.
    QVERIFY(m_shell.execute(0, operation, file, u"--ignored"_s, directory, 1) > 32);
    QTRY_VERIFY(m_handler.arguments());
    const QStringList arguments = *m_handler.arguments();
    QCOMPARE(arguments.size(), 1);
    QCOMPARE(QUrl::fromEncoded(arguments.constFirst().toUtf8()).toLocalFile(), opened);
}

void TestDesktopShellExecute::programStartsWithItsWordsAndFolder_data()
{
    QTest::addColumn<QString>("file");

    QTest::newRow("a program named by its full path") << m_work.filePath(kProgram);
    // Counted from the hostile folder, "../" leads to the work folder where the program lies.
    // Counted from the current folder, which is the work folder itself, it would lead outside and
    // find nothing.
    QTest::newRow("a program named relative to its working folder") << u"../"_s + kProgram;
}

void TestDesktopShellExecute::programStartsWithItsWordsAndFolder()
{
    QFETCH(QString, file);

    const QString folder = m_work.filePath(u"folder "_s + kHostileName);
    // Blanks separate words and double quotes group them; the other characters stay literal. The
    // eight words include "two words" without its quotes, 'single' with its own, and $(touch
    // pwned-parameter) cut in two at its blank.
    const QString parameters =
        u"plain \"two words\" ;$(touch pwned-parameter) `touch pwned-backtick` 'single' a|b"_s;
    QVERIFY(m_shell.execute(0, u"open"_s, file, parameters, folder, platform::SW_HIDE) > 32);

    // The record lands in the working folder only if the program ran there.
    const QString record = folder + u"/recorded"_s;
    QTRY_VERIFY(testing::readRecordedArguments(record));
    QCOMPARE(*testing::readRecordedArguments(record),
             (QStringList{u"plain"_s, u"two words"_s, u";$(touch"_s, u"pwned-parameter)"_s,
                          u"`touch"_s, u"pwned-backtick`"_s, u"'single'"_s, u"a|b"_s}));
    // Both rows record under the same name, so a record left here would let the next row pass
    // without its program having run.
    QVERIFY(QFile::remove(record));
}

// The current folder is the work folder for these rows, so a bare name such as notes.txt does
// exist there. The expected codes therefore show which folder was consulted, not just whether a
// file exists.
void TestDesktopShellExecute::failuresAreTheShellsCodes_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<qint32>("code");

    const QString document = kHostileName + u".txt"_s;
    QTest::newRow("a file that is not there is not found")
        << u"open"_s << u"missing.txt"_s << QString() << shellresult::kFileNotFound;
    QTest::newRow("an empty file name is not found")
        << u"open"_s << QString() << QString() << shellresult::kFileNotFound;
    // Differs from a missing file by its parent: the work folder has no "nowhere", so the path
    // fails before the name is looked at.
    QTest::newRow("a file in a folder that is not there has no path")
        << u"open"_s << u"nowhere/missing.txt"_s << m_work.path() << shellresult::kPathNotFound;
    QTest::newRow("a working folder that is not there has no path")
        << u"open"_s << document << m_work.filePath(u"nowhere"_s) << shellresult::kPathNotFound;
    // "." would resolve to the work folder, which holds the document; the row gets its code
    // because the folder is relative, not because something is missing.
    QTest::newRow("a relative working folder has no path, whatever the current folder holds")
        << u"open"_s << document << u"."_s << shellresult::kPathNotFound;
    for (const QString &name : {u"1http:x"_s, u"a b:x"_s, u"abc :x"_s, u":x"_s, u"notes.txt"_s}) {
        QTest::addRow("%s without a folder is not looked for in the current one", qPrintable(name))
            << u"open"_s << name << QString() << shellresult::kFileNotFound;
    }
    // "C:" has the shape of a one-letter scheme. Backslashes are ordinary characters on this
    // system, so the whole text is one file name and the answer is kFileNotFound, not
    // kPathNotFound.
    QTest::newRow("a drive path is a missing file, not an address")
        << u"open"_s << u"C:\\Tools\\missing.txt"_s << QString() << shellresult::kFileNotFound;
    QTest::newRow("a drive path in the given folder is a missing file, not an address")
        << u"open"_s << u"C:\\Tools\\missing.txt"_s << m_work.path() << shellresult::kFileNotFound;
    QTest::newRow("an unreadable file is refused, as another user when run as root")
        << u"open"_s << m_work.filePath(u"unreadable.txt"_s) << QString()
        << shellresult::kAccessDenied;
    // The document is named without a folder, which for "open" would give kFileNotFound. Expecting
    // kNoAssociation here and for "runas" means that the verb is judged before the file.
    QTest::newRow("printing has no handler here")
        << u"print"_s << document << QString() << shellresult::kNoAssociation;
    QTest::newRow("running as another user has no handler here")
        << u"runas"_s << u"no-interpreter"_s << QString() << shellresult::kNoAssociation;
    QTest::newRow("an executable without an interpreter line is refused, not given to a shell")
        << u"open"_s << u"no-interpreter"_s << m_work.path() << shellresult::kBadFormat;
}

// Root reads every file, so the current row runs again in this program as
// nobody, in a work folder of its own.
void TestDesktopShellExecute::runAsNobody()
{
    QProcess nobody;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QTemporaryDir follows TMPDIR, and a folder set for root may be closed to nobody.
    environment.insert(u"TMPDIR"_s, u"/tmp"_s);
    nobody.setProcessEnvironment(environment);
    nobody.setProcessChannelMode(QProcess::MergedChannels);
    // Qt Test accepts "function:row" as an argument and then runs that single row.
    const QString row = QString::fromUtf8(QTest::currentDataTag());
    // By its full path: the handler stand-in has taken PATH.
    nobody.start(u"/usr/bin/setpriv"_s,
                 {u"--reuid=nobody"_s, u"--regid=nogroup"_s, u"--clear-groups"_s, u"--"_s,
                  QCoreApplication::applicationFilePath(),
                  QString::fromUtf8(QTest::currentTestFunction()) + u':' + row});
    QVERIFY2(nobody.waitForStarted(), qPrintable(nobody.errorString()));
    QVERIFY(nobody.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(nobody.readAll());
    // setpriv's own codes for a program it could not start.
    if (nobody.exitCode() == 126 || nobody.exitCode() == 127) {
        // QSKIP, like a failing QVERIFY, returns from this helper alone; the caller returns right
        // after it, so the outcome stands for the row.
        QSKIP(qPrintable(u"nobody cannot start this test from its folder: "_s + output));
    }
    QVERIFY2(nobody.exitStatus() == QProcess::NormalExit && nobody.exitCode() == 0,
             qPrintable(output));
    // An exit code of 0 is not enough, since a skipped row gives it too. The PASS line proves that
    // the row itself ran and held.
    const QString passed = u"PASS   : TestDesktopShellExecute::"_s +
                           QString::fromUtf8(QTest::currentTestFunction()) + u'(' + row + u')';
    QVERIFY2(output.contains(passed), qPrintable(output));
}

void TestDesktopShellExecute::failuresAreTheShellsCodes()
{
    QFETCH(QString, operation);
    QFETCH(QString, file);
    QFETCH(QString, directory);
    QFETCH(qint32, code);

    // The second process is no longer root, so this condition is false there and the row runs
    // normally instead of starting a third.
    if (code == shellresult::kAccessDenied && ::geteuid() == 0) {
        runAsNobody();
        return;
    }
    QCOMPARE(m_shell.execute(0, operation, file, {}, directory, 1), code);
    // A refused call must not reach the handler as well; cleanup() then looks for marks of
    // anything that ran.
    QVERIFY(!m_handler.arguments());
}

void TestDesktopShellExecute::nothingOpensWithoutAHandler_data()
{
    QTest::addColumn<QString>("file");

    QTest::newRow("an address") << u"http://www.example.org"_s;
    QTest::newRow("a document") << m_work.filePath(kHostileName + u".txt"_s);
}

void TestDesktopShellExecute::nothingOpensWithoutAHandler()
{
    QFETCH(QString, file);

    // cleanup() reinstalls the handler, so the failing comparison below can return early without
    // harming the next row.
    m_handler.setInstalled(false);
    QCOMPARE(m_shell.execute(0, u"open"_s, file, {}, {}, 1), shellresult::kNoAssociation);
}

QTEST_MAIN(TestDesktopShellExecute)
#include "tst_desktopshellexecute.moc"
