/*
 * Tracks the two earliest and the two latest frame times of each channel and judges from them
 * whether an export covers the recorded range. The gap between each pair serves as the tolerance
 * at that end.
 */
#include "CExportCoverage.h"

namespace {

// The interval taken for a file of one frame.
constexpr qint64 kOneFrameIntervalMs = 1000;
// Frame times are cut to the millisecond.
constexpr qint64 kTimeCutMs = 1;

qint64 Interval(qint64 from, qint64 to)
{
    // Frames at 1000 and 1040 give 41 ms; a single frame gives 1001 ms.
    return (to > from ? to - from : kOneFrameIntervalMs) + kTimeCutMs;
}

QDateTime At(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

} // namespace

void CExportCoverage::Add(int channel, qint64 timeMs)
{
    const auto found = m_spans.find(channel);
    if (found == m_spans.end()) {
        m_spans[channel] = Span{timeMs, 0, timeMs, 0};
        return;
    }
    // Frames may come in any time order. After 100, 140 and 60, first is 60, second 100,
    // beforeLast 100 and last 140.
    Span& span = found->second;
    if (timeMs < span.first) {
        span.second = span.first;
        span.first = timeMs;
    } else if (timeMs > span.first && (span.second == 0 || timeMs < span.second)) {
        span.second = timeMs;
    }
    if (timeMs > span.last) {
        span.beforeLast = span.last;
        span.last = timeMs;
    } else if (timeMs < span.last && timeMs > span.beforeLast) {
        span.beforeLast = timeMs;
    }
}

CExportCoverage::Shortfall CExportCoverage::Judge(int channel, const CRecordedExtent& owed) const
{
    if (!owed.recorded)
        return Shortfall();
    const auto found = m_spans.find(channel);
    // Recorded material is owed but no frame arrived, so there is no time to report as reached.
    if (found == m_spans.end())
        return Shortfall{Shortfall::Nothing, QDateTime(), owed.firstBy};
    const Span& span = found->second;
    const qint64 startInterval = Interval(span.first, span.second == 0 ? span.first : span.second);
    // With a 41 ms interval, a first frame up to 41 ms after firstBy still counts as on time.
    if (span.first > owed.firstBy.toMSecsSinceEpoch() + startInterval)
        return Shortfall{Shortfall::LateStart, At(span.first), owed.firstBy};
    const qint64 endInterval = Interval(span.beforeLast == 0 ? span.last : span.beforeLast, span.last);
    if (span.last < owed.lastFrom.toMSecsSinceEpoch() - endInterval)
        return Shortfall{Shortfall::EarlyEnd, At(span.last), owed.lastFrom};
    return Shortfall();
}
