#include "platform/StartResources.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

namespace platform {
namespace {

// Room for a start's descriptors and for the few a paste, a font or the
// link opens later.
constexpr std::size_t kDescriptors = 16;

// Twice what a start maps beyond its libraries: threads' stacks, the
// allocator's arenas, fonts and the window's buffers.
constexpr std::size_t kAddressSpace = std::size_t{64} << 20;

std::string limitOf(int resource, const char *unit, rlim_t scale)
{
    struct rlimit limit = {};
    if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return {};
    }
    return " (limit " + std::to_string(limit.rlim_cur / scale) + unit + ")";
}

bool descriptorsAreFree()
{
    std::array<int, kDescriptors> opened{};
    opened.fill(-1);
    bool free = true;
    for (int &fd : opened) {
        fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            // Only running out counts; any other failure is not this check's to report.
            free = errno != EMFILE && errno != ENFILE;
            break;
        }
    }
    for (const int fd : opened) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    return free;
}

// Reserved, not used: a mapping without access costs no memory, only
// address space, which is what a limit on it takes away.
bool addressSpaceIsFree()
{
    void *reserved = ::mmap(nullptr, kAddressSpace, PROT_NONE,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (reserved == MAP_FAILED) {
        return false;
    }
    ::munmap(reserved, kAddressSpace);
    return true;
}

} // namespace

std::string missingStartResources()
{
    if (!descriptorsAreFree()) {
        return "too few file descriptors" + limitOf(RLIMIT_NOFILE, "", 1);
    }
    if (!addressSpaceIsFree()) {
        return "too little address space" + limitOf(RLIMIT_AS, " MiB", rlim_t{1} << 20);
    }
    return {};
}

} // namespace platform
