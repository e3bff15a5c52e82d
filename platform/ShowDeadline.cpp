#include "platform/ShowDeadline.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <unistd.h>

namespace platform {
namespace {

// Made before the alarm is armed: a signal handler may not allocate or format.
std::array<char, 256> line;
std::size_t lineLength = 0;

void onDeadline(int)
{
    if (::write(STDERR_FILENO, line.data(), lineLength) < 0) {
        // Nowhere to say it; the status says it all the same.
    }
    ::_exit(EXIT_FAILURE);
}

} // namespace

ShowDeadline::ShowDeadline(const QByteArray &text, std::chrono::seconds bound)
{
    lineLength = std::min(static_cast<std::size_t>(text.size()), line.size());
    std::copy_n(text.constData(), lineLength, line.begin());

    struct sigaction action = {};
    action.sa_handler = onDeadline;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGALRM, &action, &m_previous);
    ::alarm(static_cast<unsigned>(std::max<std::chrono::seconds::rep>(bound.count(), 1)));
}

ShowDeadline::~ShowDeadline()
{
    ::alarm(0);
    ::sigaction(SIGALRM, &m_previous, nullptr);
}

} // namespace platform
