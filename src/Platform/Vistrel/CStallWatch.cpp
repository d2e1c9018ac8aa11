/*
 * Keeps the last arrival and two latest gaps of each view in atomics; Restart clears the gaps,
 * Arrived shifts them and IsStalled compares the silence with a limit.
 */
#include "CStallWatch.h"

#include <algorithm>
#include <chrono>

namespace Vistrel {

int64_t CStallWatch::Now()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void CStallWatch::Restart(int view, int64_t nowMs)
{
    if (!IsView(view))
        return;
    Entry& entry = m_entries[size_t(view)];
    entry.last = nowMs;
    entry.gap = 0;
    entry.earlier = 0;
}

void CStallWatch::Arrived(int view, int64_t nowMs)
{
    if (!IsView(view))
        return;
    Entry& entry = m_entries[size_t(view)];
    entry.earlier = entry.gap.load();
    // At least 1, because 0 stands for no gap yet.
    entry.gap = std::max<int64_t>(nowMs - entry.last.exchange(nowMs), 1);
}

bool CStallWatch::IsStalled(int view, int64_t nowMs) const
{
    if (!IsView(view))
        return false;
    const Entry& entry = m_entries[size_t(view)];
    const int64_t gap = entry.gap;
    const int64_t earlier = entry.earlier;
    // Gaps of 2000 and 10000 give an interval of 2000 and a limit of 4000 ms; until both gaps are
    // known the limit is kStallMs.
    const int64_t interval = gap && earlier ? std::min(gap, earlier) : 0;
    return nowMs - entry.last >= std::max(kStallMs, 2 * interval);
}

} // namespace Vistrel
