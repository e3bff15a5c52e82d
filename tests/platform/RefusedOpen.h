#pragma once

#include <QByteArray>

namespace testing {

/// While it stands, every open of `path` that asks to write fails with
/// `error`, as in a folder the user may not write (EACCES) or on a
/// read-only file system (EROFS), whatever the user, root included; an open
/// for reading, and every open of another path, goes through. It stands in
/// for open() in the whole test process, so the code under test meets it
/// as it would meet the kernel's refusal. One at a time; an `error` of 0
/// refuses nothing.
///
///     const testing::RefusedOpen refused(path, EROFS);
///     platform::InstanceLock lock(...); // takes its read-only path
class RefusedOpen
{
public:
    RefusedOpen(const QByteArray &path, int error);
    ~RefusedOpen();

    RefusedOpen(const RefusedOpen &) = delete;
    RefusedOpen &operator=(const RefusedOpen &) = delete;
};

} // namespace testing
