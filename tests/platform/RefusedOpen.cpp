// The C library's open() with its checking wrappers would be an inline
// function of the same name; this file defines the function itself.
#undef _FORTIFY_SOURCE

#include "RefusedOpen.h"

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Plain values: open() is called before main and from any thread.
char *refusedPath = nullptr;
int refusedError = 0;

int openOrRefuse(const char *path, int flags, mode_t mode)
{
    if (refusedError != 0 && refusedPath != nullptr && path != nullptr &&
        std::strcmp(path, refusedPath) == 0 && (flags & O_ACCMODE) != O_RDONLY) {
        errno = refusedError;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

mode_t modeOf(int flags, va_list arguments)
{
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(arguments, mode_t) : 0;
}

} // namespace

extern "C" int open(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openOrRefuse(path, flags, mode);
}

extern "C" int open64(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openOrRefuse(path, flags, mode);
}

namespace testing {

RefusedOpen::RefusedOpen(const QByteArray &path, int error)
{
    refusedPath = ::strdup(path.constData());
    refusedError = error;
}

RefusedOpen::~RefusedOpen()
{
    char *path = refusedPath;
    refusedPath = nullptr;
    std::free(path);
}

} // namespace testing
