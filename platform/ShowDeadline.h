#pragma once

#include <QByteArray>

#include <chrono>
#include <csignal>

namespace platform {

/// Ends the process unless the window is shown in time.
///
/// A start can hang inside the toolkit without ever failing: with no thread
/// to be had, Qt waits for ever for one it asked to start, and a session bus
/// that takes connections but never answers holds the screen readers'
/// bridge for ever. The process would then hold the single-instance lock
/// without a window, and keep every later start out. From its making until
/// its end, this object stands ready to end the process once `bound` has
/// passed, with status 1 and `line` on stderr (the program's "tovel-ajans:
/// the window could not be shown", as a start that fails to show its window
/// says it), followed by the stage the start last reached, in brackets; the
/// kernel then gives back the lock with the process's descriptors. It needs
/// no thread, no descriptor and no memory to do so: an alarm signal whose
/// handler writes the line, copied beforehand, and calls _exit(). The alarm
/// signal is let through from its making on, even if whoever started the
/// program blocked it, and stays so after its end; one that was already
/// pending when the program started is discarded, not taken for the
/// deadline.
///
///     {
///         const platform::ShowDeadline deadline(line, std::chrono::seconds(30));
///         deadline.reach("showing the window");
///         form->show();
///     } // shown in time: the alarm is off
class ShowDeadline
{
public:
    ShowDeadline(const QByteArray &line, std::chrono::seconds bound);
    ~ShowDeadline();

    ShowDeadline(const ShowDeadline &) = delete;
    ShowDeadline &operator=(const ShowDeadline &) = delete;

    /// Records where the start now is, in a few words that the line names
    /// if the deadline passes before the next stage ("waiting for the
    /// session bus"). `stage` must live as long as the program: a literal.
    void reach(const char *stage) const;

private:
    struct sigaction m_previous = {};
};

} // namespace platform
