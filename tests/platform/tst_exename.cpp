/*
 * Checks how platform::exeNameOf() reduces a path to a program name, and that exeName() applies to
 * the running test. The rows cover plain paths, the .exe ending and the inputs that leave no name.
 */
#include "platform/ExeName.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestExeName : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void baseNameOfAPath_data();
    void baseNameOfAPath();
    void runningExecutableIsThisTest();
};

void TestExeName::baseNameOfAPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");

    QTest::newRow("an installed program") << u"/usr/bin/tovel-ajans"_s << u"tovel-ajans"_s;
    QTest::newRow("a bare name, as a shell passes argv[0]") << u"tovel-ajans"_s << u"tovel-ajans"_s;
    QTest::newRow("a relative path") << u"./start/other-name"_s << u"other-name"_s;
    // The ending is matched without regard to case, and the rest keeps its own: "Tovel.EXE" gives
    // "Tovel".
    QTest::newRow("a trailing .exe in any case goes") << u"C:/Program/Tovel.EXE"_s << u"Tovel"_s;
    QTest::newRow(".exe inside the name stays") << u"/opt/a.exe.txt"_s << u"a.exe.txt"_s;
    QTest::newRow("no path gives the build's name") << QString() << u"tovel-ajans"_s;
    QTest::newRow("a folder gives the build's name") << u"/usr/bin/"_s << u"tovel-ajans"_s;
    // Removing the ending leaves an empty name, which falls back just as a missing path does.
    QTest::newRow("only .exe gives the build's name") << u"/tmp/.exe"_s << u"tovel-ajans"_s;
}

void TestExeName::baseNameOfAPath()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(platform::exeNameOf(path), name);
}

void TestExeName::runningExecutableIsThisTest()
{
    // Tied to the name of the built test program; renaming that target breaks this check.
    QCOMPARE(platform::exeName(), u"tst_exename"_s);
}

QTEST_GUILESS_MAIN(TestExeName)
#include "tst_exename.moc"
