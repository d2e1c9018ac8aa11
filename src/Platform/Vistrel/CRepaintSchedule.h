#pragma once

#include <bitset>
#include <mutex>

namespace Vistrel {

// What a surface draws at its next display frame: the views that got a new picture, or the
// whole surface after any other change. Marked from any thread, taken on the GUI thread once
// per display frame.
class CRepaintSchedule
{
public:
    static constexpr int kMaxViews = 64;

    struct Due {
        bool whole = false;
        std::bitset<kMaxViews> views;
        bool IsEmpty() const { return !whole && views.none(); }
    };

    // Each answers true for the first mark since the last Take: the caller asks for a frame.
    bool MarkView(int view);
    bool MarkWhole();
    Due Take();

private:
    std::mutex m_mutex;
    Due m_due;
    bool m_requested = false;
};

} // namespace Vistrel
