#pragma once

#include <QString>

namespace platform {

/// Marks the one running copy of the program for the current user.
///
/// The lock is an advisory `flock` on a file in the user's runtime folder,
/// taken without waiting. The kernel drops it when the holder's last file
/// descriptor closes, so a copy that crashed or was killed with `kill -9`
/// never keeps the next one out, and there is no stale file to clean up. A
/// lock file already in a folder that cannot be written (a read-only file
/// system) is opened for reading, which is all `flock` needs. The file is
/// opened without waiting and without following a link, and only a regular
/// file is taken for the lock: a FIFO, a socket or a link put in its place
/// leaves the lock unavailable at once.
///
///     platform::InstanceLock lock(platform::InstanceLock::runtimeDirectory(), u"tovel-ajans"_s);
///     if (lock.state() == platform::InstanceLock::State::heldElsewhere) { ... }
class InstanceLock
{
public:
    enum class State
    {
        acquired,      ///< this object holds the lock until it is destroyed
        heldElsewhere, ///< another open of the same file holds it: another copy runs
        unavailable,   ///< the lock file could not be opened or locked at all
    };

    /// Tries once to take the lock `name`.lock in `directory`.
    InstanceLock(const QString &directory, const QString &name);
    ~InstanceLock();

    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    State state() const { return m_state; }

    /// Why the lock is unavailable, in a few words ("cannot open
    /// /run/user/1000/tovel-ajans.lock: Permission denied"); "" otherwise.
    const QString &problem() const { return m_problem; }

    /// The user's runtime folder, or "" when there is none that is private to
    /// the user.
    static QString runtimeDirectory();

private:
    int m_fd = -1;
    State m_state = State::unavailable;
    QString m_problem;
};

} // namespace platform
