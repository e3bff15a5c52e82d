#pragma once

#include <QString>

namespace window {

/// What an amount box holds and shows, all that the sheet's Undo and Redo
/// give back to it: its text, where its cursor and the other end of its
/// selection stand (the same place when nothing is selected), and its marks.
struct BoxState
{
    QString text;
    int anchor = 0;
    int cursor = 0;
    /// Shown as belonging to an earlier state of the sheet.
    bool stale = false;
    /// The text came in by a paste the box had to cut short, and has not been
    /// emptied or replaced whole since: whatever is left of it is no amount.
    bool cut = false;

    bool operator==(const BoxState &) const = default;
};

} // namespace window
