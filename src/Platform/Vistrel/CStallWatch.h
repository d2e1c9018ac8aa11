#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace Vistrel {

// When each view last got a picture, and whether its stream has stalled: no picture for
// 3 s, or for twice the frame interval when a slow stream's interval is longer. The
// interval is the shorter of the last two gaps, so that the gap of a stall does not
// stretch the next one's limit. Pictures arrive on any thread.
class CStallWatch
{
public:
    static constexpr int kViews = 64;
    static constexpr int64_t kStallMs = 3000;

    // Milliseconds of a steady clock.
    static int64_t Now();

    // The view's watch starts afresh: bound to a stream, or shown again.
    void Restart(int view, int64_t nowMs);
    void Arrived(int view, int64_t nowMs);
    bool IsStalled(int view, int64_t nowMs) const;

private:
    struct Entry
    {
        std::atomic<int64_t> last{0};     // last picture, or the restart
        std::atomic<int64_t> gap{0};      // gap before the last picture; 0 for none
        std::atomic<int64_t> earlier{0};  // the gap before that
    };

    static bool IsView(int view) { return view >= 0 && view < kViews; }

    std::array<Entry, kViews> m_entries;
};

} // namespace Vistrel
