#include "platform/StartResources.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <limits>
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

// Twice the data a start adds (it got through with 20 MiB in all): mostly
// the threads' stacks, which take the stack limit each (8 MiB by default).
constexpr std::size_t kData = std::size_t{32} << 20;

// Some two and a half times the least stack a start was seen to get
// through with (about 100 KiB, most of it for fontconfig).
constexpr rlim_t kStack = rlim_t{256} << 10;

// "limit 33 MiB", or "" when there is none.
std::string limitOf(int resource, const char *unit, rlim_t scale)
{
    struct rlimit limit = {};
    if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return {};
    }
    return "limit " + std::to_string(limit.rlim_cur / scale) + unit;
}

// " (limit 33 MiB)", or "" when there is none.
std::string bracketed(const std::string &limit)
{
    return limit.empty() ? limit : " (" + limit + ")";
}

// What the process already has that counts against the limit on data, in
// MiB, rounded up: the kernel's own count (VmData).
std::string dataInUse()
{
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field) {
        if (field == "VmData:") {
            std::size_t kib = 0;
            if (status >> kib) {
                return std::to_string((kib + 1023) >> 10) + " MiB";
            }
            break;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return "an unknown amount";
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

bool canMap(std::size_t size, int protection)
{
    void *reserved =
        ::mmap(nullptr, size, protection, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (reserved == MAP_FAILED) {
        return false;
    }
    ::munmap(reserved, size);
    return true;
}

// Reserved, not used: a mapping without access costs no memory, only
// address space, which is what a limit on it takes away.
bool addressSpaceIsFree()
{
    return canMap(kAddressSpace, PROT_NONE);
}

// A writable private mapping counts as data, as the threads' stacks and the
// allocator's arenas do, even before a page of it is touched; Qt, short of
// data, cannot start a thread and waits for it.
bool dataIsFree()
{
    return canMap(kData, PROT_READ | PROT_WRITE);
}

// Fontconfig recurses deeply on the main thread's stack, and the threads
// take the same limit for theirs; short of it, a start crashes.
bool stackIsLargeEnough()
{
    struct rlimit limit = {};
    return ::getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
           limit.rlim_cur >= kStack;
}

} // namespace

std::string missingStartResources()
{
    if (!descriptorsAreFree()) {
        return "too few file descriptors" + bracketed(limitOf(RLIMIT_NOFILE, "", 1));
    }
    if (!addressSpaceIsFree()) {
        return "too little address space" + bracketed(limitOf(RLIMIT_AS, " MiB", rlim_t{1} << 20));
    }
    if (!dataIsFree()) {
        // The limit counts what is in use already, so a limit of the room
        // asked for alone is not enough; the line says both.
        const std::string limit = limitOf(RLIMIT_DATA, " MiB", rlim_t{1} << 20);
        return "too little memory for data (a start needs " + std::to_string(kData >> 20) +
               " MiB beyond the " + dataInUse() + " in use" +
               (limit.empty() ? limit : "; " + limit) + ")";
    }
    if (!stackIsLargeEnough()) {
        return "too small a stack" + bracketed(limitOf(RLIMIT_STACK, " KiB", rlim_t{1} << 10));
    }
    return {};
}

} // namespace platform
