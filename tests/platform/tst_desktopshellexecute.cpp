#include "FakeXdgOpen.h"
#include "platform/DesktopShellExecute.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;
using platform::DesktopShellExecute;
using testing::FakeXdgOpen;
namespace shellresult = platform::shellresult;

namespace {

// Each of these would leave a pwned-* file behind if a shell ever read it.
const QString kHostileName =
    u"it's \"odd\"; $(touch pwned-subst) `touch pwned-tick` & touch pwned-amp | x > y < z"_s;
const QString kProgram = u"run \"me\"; $(touch pwned-program)"_s;

} // namespace

class TestDesktopShellExecute : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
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
    QStringList leftovers() const;

    FakeXdgOpen m_handler;
    QTemporaryDir m_work;
    DesktopShellExecute m_shell;
};

void TestDesktopShellExecute::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    QVERIFY(m_handler.isValid());
    QVERIFY(m_work.isValid());
    testing::makeOnlyHandler(m_handler);
    QVERIFY(!QFile::exists(u"/.flatpak-info"_s));
    // A shell that ran an injected command would run it here.
    QVERIFY(QDir::setCurrent(m_work.path()));

    QVERIFY(QDir(m_work.path()).mkdir(u"folder "_s + kHostileName));
    QFile document(m_work.filePath(kHostileName + u".txt"_s));
    QVERIFY(document.open(QIODevice::WriteOnly));
    QVERIFY(testing::writeScript(m_work.filePath(kProgram),
                                 "printf '%s\\n' \"$#\" \"$@\" > recorded\n"));
    // Executable, but with no interpreter line: the system will not run it,
    // only a shell would.
    QFile plain(m_work.filePath(u"no-interpreter"_s));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("touch pwned-noexec\n");
    QVERIFY(plain.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestDesktopShellExecute::cleanup()
{
    m_handler.finish();
    m_handler.setInstalled(true);
    QCOMPARE(leftovers(), QStringList());
}

QStringList TestDesktopShellExecute::leftovers() const
{
    QStringList found;
    for (const QString &folder : {m_work.path(), m_work.filePath(u"folder "_s + kHostileName)})
        found += QDir(folder).entryList({u"pwned*"_s}, QDir::Files);
    return found;
}

void TestDesktopShellExecute::addressReachesTheHandlerAsOneArgument_data()
{
    QTest::addColumn<QString>("address");

    QTest::newRow("a web page") << u"http://www.example.org"_s;
    QTest::newRow("an address full of quotes and command substitutions")
        << u"http://www.example.org/?q="_s + kHostileName;
    QTest::newRow("a mail address") << u"mailto:info@example.org"_s;
}

void TestDesktopShellExecute::addressReachesTheHandlerAsOneArgument()
{
    QFETCH(QString, address);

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

    const QString name = kHostileName + u".txt"_s;
    const QString full = m_work.filePath(name);
    QTest::newRow("opened by its full path") << u"open"_s << QString() << full;
    QTest::newRow("opened by the default verb") << QString() << QString() << full;
    QTest::newRow("the verb in any case") << u"Open"_s << QString() << full;
    QTest::newRow("named relative to the given folder") << u"open"_s << m_work.path() << name;
    QTest::newRow("given as a file address")
        << u"open"_s << QString() << QUrl::fromLocalFile(full).toString();
}

void TestDesktopShellExecute::documentReachesTheHandlerUnchanged()
{
    QFETCH(QString, operation);
    QFETCH(QString, directory);
    QFETCH(QString, file);

    QVERIFY(m_shell.execute(0, operation, file, u"--ignored"_s, directory, 1) > 32);
    QTRY_VERIFY(m_handler.arguments());
    const QStringList arguments = *m_handler.arguments();
    QCOMPARE(arguments.size(), 1);
    QCOMPARE(QUrl::fromEncoded(arguments.constFirst().toUtf8()).toLocalFile(),
             m_work.filePath(kHostileName + u".txt"_s));
}

void TestDesktopShellExecute::programStartsWithItsWordsAndFolder_data()
{
    QTest::addColumn<QString>("file");

    QTest::newRow("a program named by its full path") << m_work.filePath(kProgram);
    QTest::newRow("a program named relative to its working folder") << u"../"_s + kProgram;
}

void TestDesktopShellExecute::programStartsWithItsWordsAndFolder()
{
    QFETCH(QString, file);

    const QString folder = m_work.filePath(u"folder "_s + kHostileName);
    const QString parameters =
        u"plain \"two words\" ;$(touch pwned-parameter) `touch pwned-backtick` 'single' a|b"_s;
    QVERIFY(m_shell.execute(0, u"open"_s, file, parameters, folder, platform::SW_HIDE) > 32);

    // The record lands in the working folder only if the program ran there.
    const QString record = folder + u"/recorded"_s;
    QTRY_VERIFY(testing::readRecordedArguments(record));
    QCOMPARE(*testing::readRecordedArguments(record),
             (QStringList{u"plain"_s, u"two words"_s, u";$(touch"_s, u"pwned-parameter)"_s,
                          u"`touch"_s, u"pwned-backtick`"_s, u"'single'"_s, u"a|b"_s}));
    QVERIFY(QFile::remove(record));
}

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
    QTest::newRow("a file in a folder that is not there has no path")
        << u"open"_s << u"nowhere/missing.txt"_s << QString() << shellresult::kPathNotFound;
    QTest::newRow("a working folder that is not there has no path")
        << u"open"_s << document << u"nowhere"_s << shellresult::kPathNotFound;
    QTest::newRow("printing has no handler here")
        << u"print"_s << document << QString() << shellresult::kNoAssociation;
    QTest::newRow("running as another user has no handler here")
        << u"runas"_s << u"no-interpreter"_s << QString() << shellresult::kNoAssociation;
    QTest::newRow("an executable without an interpreter line is refused, not given to a shell")
        << u"open"_s << u"no-interpreter"_s << QString() << shellresult::kBadFormat;
}

void TestDesktopShellExecute::failuresAreTheShellsCodes()
{
    QFETCH(QString, operation);
    QFETCH(QString, file);
    QFETCH(QString, directory);
    QFETCH(qint32, code);

    QCOMPARE(m_shell.execute(0, operation, file, {}, directory, 1), code);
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

    m_handler.setInstalled(false);
    QCOMPARE(m_shell.execute(0, u"open"_s, file, {}, {}, 1), shellresult::kNoAssociation);
}

QTEST_MAIN(TestDesktopShellExecute)
#include "tst_desktopshellexecute.moc"
