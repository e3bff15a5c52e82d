/*
 * Checks what mShellExecute::ShellOpen returns, what it leaves in platform::Err() and what it
 * hands to the shell, with a fake shell in place of the system's. The data functions pair a result
 * code or a set of arguments with the expected outcome, and the matching test runs it through the
 * helper open(). Codes 0 to 32 must fail with the record listed for them, while larger and
 * negative ones must succeed. Err is shared state, so init() spoils it before every row and one
 * row's result cannot pass for the next one's.
 */
#include "ErrorRecordToString.h"
#include "FakeShellExecute.h"
#include "platform/ErrorRecord.h"
#include "window/mShellExecute.h"

#include <QLocale>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;
using platform::ErrorRecord;
using testing::FakeShellExecute;

namespace {

// Several codes are expected as this base plus the code: code 11 gives -2147220445.
constexpr qint32 kBase = -2147220456; // 0x80040418 as a signed 32-bit number
constexpr WId kOwner = 0x2a0017;

const QString kSource = QStringLiteral("tst_shellopen.GShell");
const QString kGeneral =
    QStringLiteral("An error occurred occurred whilst trying to open or print the selected file.");

// Fixes the verb and the owner, so that a case names only what it varies. The result is
// ShellOpen's own; the error record has to be read from Err afterwards.
bool open(FakeShellExecute &shell, const QString &file = QStringLiteral("http://a.example"),
          qint32 showCmd = platform::SW_SHOWDEFAULT, const QString &parameters = {},
          const QString &directory = {})
{
    return mShellExecute::ShellOpen(file, showCmd, parameters, directory, QStringLiteral("open"),
                                    kOwner, shell);
}

} // namespace

class TestShellOpen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void failureRecordsTheTableRow_data();
    void failureRecordsTheTableRow();
    void successLeavesErrCleared_data();
    void successLeavesErrCleared();
    void argumentsReachTheShell_data();
    void argumentsReachTheShell();
    void aThrowingShellIsReportedNotThrown();
};

void TestShellOpen::initTestCase()
{
    // The default locale holds for the whole process, so every row runs under Turkish rules
    // whatever the machine uses, and the texts and the .exe test must still come out as listed.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
}

// Every case starts from a stale error, so that a result that forgets to
// clear or to overwrite Err shows.
void TestShellOpen::init()
{
    // No expected record has the number 99, so an Err left untouched fails the failure rows and
    // the success rows alike.
    platform::Err() = {99, QStringLiteral("stale"), QStringLiteral("stale error")};
}

void TestShellOpen::failureRecordsTheTableRow_data()
{
    QTest::addColumn<qint32>("code");
    QTest::addColumn<ErrorRecord>("err");

    const auto row = [](const char *name, qint32 code, qint32 number, const char *description) {
        QTest::newRow(name) << code << ErrorRecord{number, kSource, QString::fromUtf8(description)};
    };
    row("code 0 is out of memory", 0, 7, "Out of memory");
    row("code 2 is file not found", 2, 53, "File not found");
    row("code 3 is path not found", 3, 76, "Path not found");
    row("code 5 is a path or file access error", 5, 75, "Path/file access error");
    row("code 8 is out of memory as well", 8, 7, "Out of memory");
    row("code 11 is an invalid executable", 11, kBase + 11,
        "The executable file is invalid or corrupt");
    // Shares number 75 with code 5 but not its text, so the description has to be compared too;
    // codes 29 and 30 share 285 in the same way.
    row("code 26 is a sharing violation", 26, 75, "A sharing violation occurred.");
    row("code 27 is an incomplete association", 27, kBase + 27,
        "This file type does not have a valid file association.");
    row("code 28 is a time out", 28, 286,
        "The file could not be opened due to time out.  Please try again in a moment.");
    row("code 29 is a failed exchange", 29, 285,
        "The file could not be opened because the DDE transaction failed.  Please try again in a "
        "moment.");
    row("code 30 is a busy target", 30, 285,
        "The file could not be opened because the target application is busy.  Please try again "
        "in a moment.");
    // The number equals kBase + 31, the same sum as for codes 11 and 27.
    row("code 31 is no association", 31, -2147220425,
        "No application is associated with this file type.");
    row("code 32 is a missing library", 32, 48,
        "The specified dynamic-link library was not found.");

    // These twenty codes and the thirteen rows above cover 0 to 32 with no gap and no repeat. The
    // text is the same for all twenty, but the number is not: code 4 gives kBase + 4, which is
    // -2147220452.
    for (const qint32 code :
         {1, 4, 6, 7, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}) {
        QTest::addRow("code %d is the general open or print error", code)
            << code << ErrorRecord{kBase + code, kSource, kGeneral};
    }
}

void TestShellOpen::failureRecordsTheTableRow()
{
    QFETCH(qint32, code);
    QFETCH(ErrorRecord, err);

    FakeShellExecute shell(code);
    QVERIFY(!open(shell));
    QCOMPARE(platform::Err(), err);
}

void TestShellOpen::successLeavesErrCleared_data()
{
    QTest::addColumn<qint32>("code");

    QTest::newRow("the first code above the failures") << 33;
    QTest::newRow("a usual instance handle") << 42;
    // Read as an unsigned 32-bit number, -5 is 4294967291, far above 32. A plain signed test for
    // 32 or less would take it for a failure.
    QTest::newRow("a handle above two gigabytes, negative as a long") << -5;
    QTest::newRow("minus one, the negative long next to the failures") << -1;
    QTest::newRow("the most negative long") << std::numeric_limits<qint32>::min();
}

void TestShellOpen::successLeavesErrCleared()
{
    QFETCH(qint32, code);

    FakeShellExecute shell(code);
    QVERIFY(open(shell));
    QCOMPARE(platform::Err(), ErrorRecord{});
}

void TestShellOpen::argumentsReachTheShell_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint32>("showCmd");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<FakeShellExecute::Call>("call");

    const QString open = QStringLiteral("open");
    const QString setup = QStringLiteral("C:\\Tools\\Setup.exe");
    const QString report = QStringLiteral("report.exe.txt");
    const QString docs = QStringLiteral("C:\\Docs");

    // A program that gets parameters or a folder is hidden: the 5 asked for becomes SW_HIDE.
    QTest::newRow("an installer with parameters is started hidden")
        << setup << 5 << u"/q"_s << QString()
        << FakeShellExecute::Call{kOwner, open, setup, u"/q"_s, {}, platform::SW_HIDE};
    // With parameters and folder both empty, SW_SHOWNORMAL wins, even though the name holds .exe.
    QTest::newRow("an installer with neither parameters nor folder is shown normally")
        << setup << 5 << QString() << QString()
        << FakeShellExecute::Call{kOwner, open, setup, {}, {}, platform::SW_SHOWNORMAL};
    // The folder alone is enough to rule out the normal show command, and .exe counts inside the
    // name, not just at its end.
    QTest::newRow("a name with .exe inside it counts as a program")
        << report << 5 << QString() << docs
        << FakeShellExecute::Call{kOwner, open, report, {}, docs, platform::SW_HIDE};
    QTest::newRow("the .exe test ignores case")
        << u"setup.eXe"_s << 5 << u"-s"_s << QString()
        << FakeShellExecute::Call{kOwner, open, u"setup.eXe"_s, u"-s"_s, {}, platform::SW_HIDE};
    // The parameters rule out the normal show command, so the unchanged 3 proves that the name was
    // not taken for a program.
    QTest::newRow("exe without its dot is no program")
        << u"Nexe.doc"_s << 3 << u"-p"_s << QString()
        << FakeShellExecute::Call{kOwner, open, u"Nexe.doc"_s, u"-p"_s, {}, 3};
    QTest::newRow("a document with a folder keeps its show command")
        << u"notes.txt"_s << 3 << QString() << docs
        << FakeShellExecute::Call{kOwner, open, u"notes.txt"_s, {}, docs, 3};
    QTest::newRow("the agency's link is shown normally, not by default")
        << u"http://www.tovelajans.example"_s << platform::SW_SHOWDEFAULT << QString() << QString()
        << FakeShellExecute::Call{kOwner, open, u"http://www.tovelajans.example"_s,
                                  {},     {},   platform::SW_SHOWNORMAL};
}

void TestShellOpen::argumentsReachTheShell()
{
    QFETCH(QString, file);
    QFETCH(qint32, showCmd);
    QFETCH(QString, parameters);
    QFETCH(QString, directory);
    QFETCH(FakeShellExecute::Call, call);

    FakeShellExecute shell;
    QVERIFY(open(shell, file, showCmd, parameters, directory));
    // The whole list is compared, so a second call to the shell, or none, fails as well.
    QCOMPARE(shell.calls, QList<FakeShellExecute::Call>{call});
}

// A shell call that throws is skipped like any failing statement: r keeps
// its 0, which reads as out of memory, and nothing reaches the caller.
void TestShellOpen::aThrowingShellIsReportedNotThrown()
{
    FakeShellExecute shell;
    shell.throws = true;
    QVERIFY(!open(shell));
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(platform::Err(), (ErrorRecord{7, kSource, QStringLiteral("Out of memory")}));
}

QTEST_GUILESS_MAIN(TestShellOpen)
#include "tst_shellopen.moc"
