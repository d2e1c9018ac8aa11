/*
 * Derives from slot rows the latest start and earliest end an exported file may have. FromSlots
 * begins with the full range, finds the first and last recorded slots, and loosens a bound only
 * where the recording does not run across it.
 */
#include "CRecordedExtent.h"

namespace {

QDateTime At(quint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC);
}

} // namespace

CRecordedExtent CRecordedExtent::Whole(const QDateTime& start, const QDateTime& end)
{
    CRecordedExtent extent;
    extent.firstBy = start;
    extent.lastFrom = end;
    return extent;
}

CRecordedExtent CRecordedExtent::FromSlots(quint64 start, quint64 end, quint64 slotSeconds,
                                           const SlotLookup& recorded)
{
    const CRecordedExtent whole = Whole(At(start), At(end));
    if (end <= start || slotSeconds == 0 || !recorded)
        return whole;
    const quint64 first = start / slotSeconds;
    // The end is exclusive: with 60-second slots, end 120 gives last slot 1, not 2.
    const quint64 last = (end - 1) / slotSeconds;
    std::optional<quint64> firstRecorded;
    std::optional<quint64> lastRecorded;
    for (quint64 slot = first; slot <= last; ++slot) {
        const std::optional<bool> held = recorded(slot);
        // One uncovered slot is enough to fall back to the full range.
        if (!held)
            return whole;
        if (!*held)
            continue;
        if (!firstRecorded)
            firstRecorded = slot;
        lastRecorded = slot;
    }
    if (!firstRecorded) {
        CRecordedExtent nothing = whole;
        nothing.recorded = false;
        return nothing;
    }
    // A recording that runs on beyond a bound's slot (or past what the rows cover) reaches the
    // bound; one that begins or ends inside that slot reaches its edge.
    const bool fromBefore = *firstRecorded == first && (first == 0 || recorded(first - 1).value_or(true));
    const bool onAfter = *lastRecorded == last && recorded(last + 1).value_or(true);
    CRecordedExtent extent = whole;
    // For range 0 to 300 with 60-second slots and only slot 2 recorded, firstBy is 180 and
    // lastFrom is 120. qMin and qMax keep the bounds inside the range when it starts or ends
    // within a slot.
    if (!fromBefore)
        extent.firstBy = At(qMin(end, (*firstRecorded + 1) * slotSeconds));
    if (!onAfter)
        extent.lastFrom = At(qMax(start, *lastRecorded * slotSeconds));
    return extent;
}
