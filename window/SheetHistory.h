#pragma once

#include "fee/FeeField.h"
#include "window/BoxState.h"

#include <array>
#include <cstddef>
#include <deque>
#include <optional>

namespace window {

/// The fee sheet as the user sees it: the seven boxes, in the order of
/// fee::kAllFields, and the box the user was in.
struct SheetState
{
    std::array<BoxState, fee::kFieldCount> boxes;
    std::optional<fee::FeeField> focus;

    bool operator==(const SheetState &) const = default;
};

/// The sheet's Undo and Redo. The seven texts are the sheet's whole state,
/// so each step of the history takes the whole sheet from one state to
/// another: undone, every box shows again what it showed before the step,
/// with its marks, and the user is back in the same box at the same place.
///
/// A step the user goes on typing grows (typing), as long as it starts from
/// the sheet the last step left, untouched: a move of the cursor, another
/// box or an Undo in between starts a new step. Only the latest `steps`
/// steps are kept, so that a box pasted into again and again holds no more
/// than that.
///
///     SheetHistory history(100);
///     history.record(before, after, SheetHistory::Kind::typing);
///     if (const SheetState *shown = history.undo()) show(*shown); // `before` again
class SheetHistory
{
public:
    enum class Kind
    {
        /// One typed character, or one taken away: the next one may join it.
        typing,
        /// A step of its own: a paste, a cut, a tool's edit, the eraser.
        whole
    };

    explicit SheetHistory(std::size_t steps);

    /// The sheet went from `before` to `after`. What was undone can no
    /// longer be redone. A step that changes nothing is not one.
    void record(const SheetState &before, const SheetState &after, Kind kind);

    bool canUndo() const { return m_done > 0; }
    bool canRedo() const { return m_done < m_steps.size(); }
    /// Takes the last step back and returns the sheet as it was before it,
    /// or null when there is nothing to undo.
    const SheetState *undo();
    /// Makes the step undone last again and returns the sheet it left, or
    /// null when there is nothing to redo.
    const SheetState *redo();

private:
    struct Step
    {
        SheetState before;
        SheetState after;
    };

    std::size_t m_bound;
    std::deque<Step> m_steps;
    // The steps done; those after them were undone and can be redone.
    std::size_t m_done = 0;
    // The last step is typing that the next typed character may join.
    bool m_open = false;
};

} // namespace window
