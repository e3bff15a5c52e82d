/*
 * Checks when InstanceLock reports a name as acquired, held elsewhere or unavailable, and what
 * ends a hold. The tests take a lock in a temporary folder, then construct a second InstanceLock
 * on the same folder and name to see its state. For the killed holder this program is started
 * again as a second process, which main() sends to holdLock() instead of the tests.
 */
#include "platform/InstanceLock.h"

#include "LockHolder.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <optional>

#include <csignal>
#include <sys/types.h>

using platform::InstanceLock;
using State = platform::InstanceLock::State;

Q_DECLARE_METATYPE(platform::InstanceLock::State)

namespace {

// A fresh name for each test, so that no lock from another test or another run can answer for it.
QString randomName()
{
    return u"tovel-test-"_qs + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

class TestInstanceLock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneHolderAtATime();
    void aKilledHolderLetsGo();
    void lockIsPrivateToTheUser();
    void unusableFolderNeverBlocks_data();
    void unusableFolderNeverBlocks();
    void plantedLinkIsNotFollowed();
    void aProgramStartedMeanwhileDoesNotKeepIt();
};

void TestInstanceLock::oneHolderAtATime()
{
    QTemporaryDir dir;
    const QString name = randomName();
    // Kept in an optional so that reset() can release it in the middle of the test.
    std::optional<InstanceLock> first(std::in_place, dir.path(), name);
    QCOMPARE(first->state(), State::acquired);
    // The temporary is destroyed at the end of the statement, so neither this probe nor the next
    // keeps a lock that could disturb the check after reset().
    QCOMPARE(InstanceLock(dir.path(), name).state(), State::heldElsewhere);
    QCOMPARE(InstanceLock(dir.path(), randomName()).state(), State::acquired);
    first.reset();
    QCOMPARE(InstanceLock(dir.path(), name).state(), State::acquired);
}

void TestInstanceLock::aKilledHolderLetsGo()
{
    QTemporaryDir dir;
    const QString name = randomName();
    QProcess holder;
    QVERIFY(testing::startLockHolder(holder, dir.path(), name));
    QCOMPARE(InstanceLock(dir.path(), name).state(), State::heldElsewhere);

    testing::killLockHolder(holder);
    QCOMPARE(holder.exitStatus(), QProcess::CrashExit);
    // The file outlives its holder, so its mere presence must not count as a held lock.
    QVERIFY(QFile::exists(dir.filePath(name + u".lock"_qs)));
    QCOMPARE(InstanceLock(dir.path(), name).state(), State::acquired);
}

void TestInstanceLock::lockIsPrivateToTheUser()
{
    QTemporaryDir dir;
    const QString name = randomName();
    const InstanceLock lock(dir.path(), name);
    QCOMPARE(lock.state(), State::acquired);
    // Covers reading and writing by group and others; the mask leaves execute bits and the owner's
    // own out of the comparison.
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    QCOMPARE(QFile::permissions(dir.filePath(name + u".lock"_qs)) & others, QFile::Permissions());
}

void TestInstanceLock::unusableFolderNeverBlocks_data()
{
    QTest::addColumn<QString>("folder");

    QTest::newRow("a folder that does not exist") << u"/nonexistent/tovel-test"_qs;
    QTest::newRow("a folder under a plain file") << u"/dev/null/tovel-test"_qs;
    QTest::newRow("no runtime folder at all") << QString();
}

void TestInstanceLock::unusableFolderNeverBlocks()
{
    QFETCH(QString, folder);
    // unavailable is kept apart from heldElsewhere, so a caller can tell a folder it cannot use
    // from a running instance.
    QCOMPARE(InstanceLock(folder, randomName()).state(), State::unavailable);
}

void TestInstanceLock::plantedLinkIsNotFollowed()
{
    QTemporaryDir dir;
    const QString name = randomName();
    const QString victim = dir.filePath(u"victim"_qs);
    // The link dangles: victim does not exist yet. Creating the lock file through the link would
    // create victim, which the last check would notice.
    QVERIFY(QFile::link(victim, dir.filePath(name + u".lock"_qs)));
    QCOMPARE(InstanceLock(dir.path(), name).state(), State::unavailable);
    QVERIFY(!QFile::exists(victim));
}

// The browser the link opens is started while the lock is held and may
// outlive the program; the next start must not find the lock taken.
void TestInstanceLock::aProgramStartedMeanwhileDoesNotKeepIt()
{
    QTemporaryDir dir;
    const QString name = randomName();
    std::optional<InstanceLock> lock(std::in_place, dir.path(), name);
    QCOMPARE(lock->state(), State::acquired);
    qint64 browser = 0;
    QVERIFY(QProcess::startDetached(u"/bin/sleep"_qs, {u"30"_qs}, {}, &browser));
    lock.reset();

    // Stored before the child is killed and compared afterwards; a failing comparison at this
    // point would return and leave the sleep running.
    const State next = InstanceLock(dir.path(), name).state();
    QCOMPARE(::kill(static_cast<pid_t>(browser), SIGKILL), 0);
    QCOMPARE(next, State::acquired);
}

int main(int argc, char **argv)
{
    // Decided before the application object and the tests exist, so a holder process does nothing
    // but hold its lock.
    if (testing::isLockHolder(argc, argv)) {
        return testing::holdLock(argv);
    }
    QCoreApplication app(argc, argv);
    TestInstanceLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_instancelock.moc"
