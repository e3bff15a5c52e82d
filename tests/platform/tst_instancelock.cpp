#include "platform/InstanceLock.h"

#include "LockHolder.h"
#include "RefusedOpen.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <optional>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

using platform::InstanceLock;
using State = platform::InstanceLock::State;

Q_DECLARE_METATYPE(platform::InstanceLock::State)

namespace {

// A fresh name for each test, so that no lock from another test or another run can answer for it.
QString randomName()
{
    return u"tovel-test-"_qs + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString reasonOf(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Whether another open of the file at `path` can take the lock now.
bool isFree(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

// What a case puts where the lock file goes.
enum class Planted
{
    nothing,
    file,
    link,
};

// No refusal: the read-write open goes through as usual.
constexpr int kWritable = 0;

} // namespace

Q_DECLARE_METATYPE(Planted)

namespace {} // namespace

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
    void aFolderThatCannotBeWritten_data();
    void aFolderThatCannotBeWritten();
    void onlyARegularFileIsALock_data();
    void onlyARegularFileIsALock();
    void aProgramStartedMeanwhileDoesNotKeepIt_data();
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

// A folder the user may not write, or a read-only file system: a lock file
// already there is opened for reading, which is all flock needs, and holds
// the lock; without one, the reason is why the file could not be made. A
// link planted there is no more followed than on the read-write path, and
// its target stays free.
void TestInstanceLock::aFolderThatCannotBeWritten_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<Planted>("planted");
    QTest::addColumn<State>("state");

    for (const int error : {EACCES, EROFS}) {
        const QByteArray where =
            error == EACCES ? "a folder the user may not write" : "a read-only file system";
        QTest::addRow("%s, a lock file there", where.constData())
            << error << Planted::file << State::acquired;
        QTest::addRow("%s, no lock file", where.constData())
            << error << Planted::nothing << State::unavailable;
        QTest::addRow("%s, a planted link", where.constData())
            << error << Planted::link << State::unavailable;
    }
}

void TestInstanceLock::aFolderThatCannotBeWritten()
{
    QFETCH(int, error);
    QFETCH(Planted, planted);
    QFETCH(State, state);

    QTemporaryDir dir;
    const QString name = randomName();
    const QString path = dir.filePath(name + u".lock"_qs);
    const QString victim = dir.filePath(u"victim"_qs);
    QFile victimFile(victim);
    QVERIFY(victimFile.open(QIODevice::WriteOnly));
    victimFile.close();
    if (planted == Planted::file) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (planted == Planted::link) {
        QVERIFY(QFile::link(victim, path));
    }

    const testing::RefusedOpen refused(QFile::encodeName(path), error);
    const InstanceLock lock(dir.path(), name);
    QCOMPARE(lock.state(), state);
    if (state == State::acquired) {
        QCOMPARE(lock.problem(), QString());
        QVERIFY(!isFree(path));
    } else {
        QCOMPARE(lock.problem(), u"cannot open "_qs + path + u": "_qs + reasonOf(error));
        QVERIFY(isFree(victim));
    }
}

// A FIFO planted as the lock file would hold an open for reading until a
// writer came; it is refused however it was opened, as anything but a
// regular file is.
void TestInstanceLock::onlyARegularFileIsALock_data()
{
    QTest::addColumn<int>("error");

    QTest::newRow("opened for writing") << kWritable;
    QTest::newRow("opened for reading") << EACCES;
}

void TestInstanceLock::onlyARegularFileIsALock()
{
    QFETCH(int, error);

    QTemporaryDir dir;
    const QString name = randomName();
    const QString path = dir.filePath(name + u".lock"_qs);
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0400), 0);

    const testing::RefusedOpen refused(QFile::encodeName(path), error);
    const InstanceLock lock(dir.path(), name);
    QCOMPARE(lock.state(), State::unavailable);
    QCOMPARE(lock.problem(), path + u" is not a regular file"_qs);
}

// The browser the link opens is started while the lock is held and may
// outlive the program; the next start must not find the lock taken, also
// where the lock file was opened for reading.
void TestInstanceLock::aProgramStartedMeanwhileDoesNotKeepIt_data()
{
    QTest::addColumn<int>("error");

    QTest::newRow("opened for writing") << kWritable;
    QTest::newRow("opened for reading") << EROFS;
}

void TestInstanceLock::aProgramStartedMeanwhileDoesNotKeepIt()
{
    QFETCH(int, error);

    QTemporaryDir dir;
    const QString name = randomName();
    const QString path = dir.filePath(name + u".lock"_qs);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    std::optional<testing::RefusedOpen> refused(std::in_place, QFile::encodeName(path), error);
    std::optional<InstanceLock> lock(std::in_place, dir.path(), name);
    QCOMPARE(lock->state(), State::acquired);
    qint64 browser = 0;
    QVERIFY(QProcess::startDetached(u"/bin/sleep"_qs, {u"30"_qs}, {}, &browser));
    lock.reset();
    refused.reset();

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
