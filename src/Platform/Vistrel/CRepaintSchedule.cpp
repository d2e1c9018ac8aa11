/*
 * Collects repaint marks under one mutex until Take hands them over and resets them.
 */
#include "CRepaintSchedule.h"

namespace Vistrel {

bool CRepaintSchedule::MarkView(int view)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (view >= 0 && view < kMaxViews)
        m_due.views.set(size_t(view));
    const bool first = !m_requested;
    m_requested = true;
    return first;
}

bool CRepaintSchedule::MarkWhole()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_due.whole = true;
    const bool first = !m_requested;
    m_requested = true;
    return first;
}

CRepaintSchedule::Due CRepaintSchedule::Take()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Due due = m_due;
    m_due = Due();
    // Cleared under the same lock as the marks, so a mark made after the take asks for a new
    // frame.
    m_requested = false;
    return due;
}

} // namespace Vistrel
