#pragma once

#include <QDateTime>

#include <functional>
#include <optional>

// What a channel's recording owes the export of a range, as the recording-information rows
// show it: its file holds the range when its first frame comes by firstBy and its last frame
// from lastFrom on, each within one frame interval. Where the rows show the recording begin or
// end inside the range, the bound is the edge of that slot of the rows; a channel whose rows
// show nothing in the range owes nothing.
struct CRecordedExtent
{
    // Whether a slot of the rows (its index: seconds / slot length) holds recording; nothing
    // for a slot the rows do not cover.
    using SlotLookup = std::function<std::optional<bool>(quint64 slot)>;

    bool recorded = true;
    QDateTime firstBy;
    QDateTime lastFrom;

    // The whole range, as when the rows show recording all through it or do not cover it.
    static CRecordedExtent Whole(const QDateTime& start, const QDateTime& end);
    // From rows of slots of the length (seconds) over the range [start, end) in seconds since
    // the epoch; the whole range when a slot of it is not covered.
    static CRecordedExtent FromSlots(quint64 start, quint64 end, quint64 slotSeconds, const SlotLookup& recorded);
};
