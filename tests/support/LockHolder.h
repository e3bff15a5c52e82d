#pragma once

#include "platform/InstanceLock.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QString>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace testing {

/// A second process that holds an instance lock: the test executable started
/// again with `--hold-lock DIR NAME`. It prints "held" once it has the lock
/// and then waits to be killed.
///
///     int main(int argc, char **argv)
///     {
///         if (testing::isLockHolder(argc, argv))
///             return testing::holdLock(argv);
///         ...
///     }
inline bool isLockHolder(int argc, char **argv)
{
    return argc == 4 && std::strcmp(argv[1], "--hold-lock") == 0;
}

inline int holdLock(char **argv)
{
    platform::InstanceLock lock(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    std::puts(lock.state() == platform::InstanceLock::State::acquired ? "held" : "refused");
    std::fflush(stdout);
    for (;;) {
        ::pause();
    }
}

/// Starts the holder of lock `name` in `directory` and waits until it holds
/// it. False when it did not get the lock within ten seconds.
inline bool startLockHolder(QProcess &holder, const QString &directory, const QString &name)
{
    holder.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--hold-lock"), directory, name});
    if (!holder.waitForStarted(10000)) {
        return false;
    }
    QByteArray said;
    while (!said.contains('\n') && holder.waitForReadyRead(10000)) {
        said += holder.readAll();
    }
    return said.startsWith("held");
}

/// Ends the holder as `kill -9` would: the kernel lets go of its lock.
inline void killLockHolder(QProcess &holder)
{
    holder.kill();
    holder.waitForFinished(10000);
}

} // namespace testing
