#include "platform/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// "cannot open PATH: REASON": what failed on the lock file, and why, as errno
// has it right after the failed call.
QString problemWith(const QString &what, const QByteArray &path)
{
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    return QStringLiteral("%1 %2: %3").arg(what, QFile::decodeName(path), reason);
}

} // namespace

InstanceLock::InstanceLock(const QString &directory, const QString &name)
{
    if (directory.isEmpty() || name.isEmpty()) {
        m_problem = QStringLiteral("no runtime folder private to the user");
        return;
    }
    const QByteArray path =
        QFile::encodeName(QDir(directory).filePath(name + QStringLiteral(".lock")));
    // O_NOFOLLOW: the folder may be a shared fallback under /tmp, where a
    // planted link must not make us create or lock someone else's file.
    // O_NONBLOCK: a FIFO planted there would hold an open for reading until
    // a writer came, for ever.
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    m_fd = ::open(path.constData(), O_RDWR | O_CREAT | kFlags, 0600);
    if (m_fd < 0 && (errno == EROFS || errno == EACCES)) {
        // flock needs no write access: a lock file already in a folder that
        // has become read-only still holds the lock. Without one, the reason
        // to give is why it could not be made.
        const int cannotWrite = errno;
        m_fd = ::open(path.constData(), O_RDONLY | kFlags);
        if (m_fd < 0) {
            errno = cannotWrite;
        }
    }
    if (m_fd < 0) {
        m_problem = problemWith(QStringLiteral("cannot open"), path);
        return;
    }
    // Only a file of our own making is a lock; a FIFO, a socket or a device
    // someone put in its place is not the other copy's.
    struct stat opened = {};
    if (::fstat(m_fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        m_problem = QStringLiteral("%1 is not a regular file").arg(QFile::decodeName(path));
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    int result = 0;
    do {
        result = ::flock(m_fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        m_state = State::acquired;
        return;
    }
    m_state = errno == EWOULDBLOCK ? State::heldElsewhere : State::unavailable;
    if (m_state == State::unavailable) {
        m_problem = problemWith(QStringLiteral("cannot lock"), path);
    }
    ::close(m_fd);
    m_fd = -1;
}

InstanceLock::~InstanceLock()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

QString InstanceLock::runtimeDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

} // namespace platform
