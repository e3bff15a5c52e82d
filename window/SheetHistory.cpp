/*
 * Keeps sheet changes as pairs of before and after, with m_done counting those applied; undo and
 * redo move that count, and record cuts off what lies beyond it.
 */
#include "window/SheetHistory.h"

namespace window {

SheetHistory::SheetHistory(std::size_t steps) : m_bound(steps) {}

void SheetHistory::record(const SheetState &before, const SheetState &after, Kind kind)
{
    if (before == after) {
        return;
    }
    const bool typing = kind == Kind::typing;
    // Typing goes on where it stopped, on the sheet it left.
    if (typing && m_open && m_done == m_steps.size() && m_steps.back().after == before) {
        // The step's `before` stays, so one undo takes back the whole run of typing.
        m_steps.back().after = after;
        return;
    }
    m_steps.resize(m_done);
    m_steps.push_back({before, after});
    if (m_steps.size() > m_bound) {
        m_steps.pop_front();
    }
    m_done = m_steps.size();
    m_open = typing;
}

const SheetState *SheetHistory::undo()
{
    if (!canUndo()) {
        return nullptr;
    }
    m_open = false;
    --m_done;
    // Points into m_steps, so a later record can invalidate it.
    return &m_steps[m_done].before;
}

const SheetState *SheetHistory::redo()
{
    if (!canRedo()) {
        return nullptr;
    }
    m_open = false;
    ++m_done;
    return &m_steps[m_done - 1].after;
}

} // namespace window
