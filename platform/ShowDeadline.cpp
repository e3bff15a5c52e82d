#include "platform/ShowDeadline.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <pthread.h>
#include <unistd.h>

namespace platform {
namespace {

// Made before the alarm is armed: a signal handler may not allocate or format.
std::array<char, 256> line;
std::size_t lineLength = 0;

// Written as the start goes, read by the handler: a lock-free atomic is the
// one kind of shared value a signal handler may read.
std::atomic<const char *> stage{nullptr};
static_assert(std::atomic<const char *>::is_always_lock_free);

// The line, the stage in brackets and the line break, as far as they fit:
// copied character by character, as nothing else may be called here.
void onDeadline(int)
{
    std::array<char, line.size() + 128> said{};
    std::size_t used = 0;
    const auto add = [&](const char *text, std::size_t length) {
        for (std::size_t i = 0; i < length && text[i] != '\0' && used < said.size() - 1; ++i) {
            said[used++] = text[i];
        }
    };
    add(line.data(), lineLength);
    if (const char *reached = stage.load(); reached != nullptr) {
        add(" (", 2);
        add(reached, said.size());
        add(")", 1);
    }
    said[used++] = '\n';
    if (::write(STDERR_FILENO, said.data(), used) < 0) {
        // Nowhere to say it; the status says it all the same.
    }
    ::_exit(EXIT_FAILURE);
}

sigset_t alarmSignal()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGALRM);
    return set;
}

} // namespace

ShowDeadline::ShowDeadline(const QByteArray &text, std::chrono::seconds bound)
{
    lineLength = std::min(static_cast<std::size_t>(text.size()), line.size());
    std::copy_n(text.constData(), lineLength, line.begin());
    stage = nullptr;

    // The alarm replaces any interval timer the launcher left running (timers
    // survive exec), so that from here on only this one can raise the signal.
    ::alarm(static_cast<unsigned>(std::max<std::chrono::seconds::rep>(bound.count(), 1)));
    // A signal that was blocked and raised before exec is still pending, and
    // would end the start as soon as it is let through. Ignoring a signal
    // discards it, pending or not.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGALRM, &ignore, &m_previous);

    struct sigaction action = {};
    action.sa_handler = onDeadline;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGALRM, &action, nullptr);
    // The mask is inherited across exec: a launcher that blocked the signal
    // would otherwise switch the deadline off.
    const sigset_t alarm = alarmSignal();
    ::pthread_sigmask(SIG_UNBLOCK, &alarm, nullptr);
}

// The signal stays unblocked: what the program starts later (the browser the
// link opens) inherits its mask, and a browser should not begin with the
// alarm signal blocked because the calculator's launcher had it so.
ShowDeadline::~ShowDeadline()
{
    ::alarm(0);
    ::sigaction(SIGALRM, &m_previous, nullptr);
    stage = nullptr;
}

void ShowDeadline::reach(const char *where) const
{
    stage = where;
}

} // namespace platform
