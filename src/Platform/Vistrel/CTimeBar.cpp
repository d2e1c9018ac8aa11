/*
 * Maps times to x positions on a bar that spans one hour, and back. With an invalid start or an
 * empty bar the answers are the left edge, an invalid time or an empty rectangle.
 */
#include "CTimeBar.h"

#include <algorithm>

namespace Vistrel {

namespace {
constexpr int kMinutes = 60;
} // namespace

int CTimeBar::Width(int room)
{
    return room >= kMinutes ? room / kMinutes * kMinutes : std::max(room, 0);
}

CTimeBar::CTimeBar(const QRect& bar, const QDateTime& start) : m_bar(bar), m_start(start)
{
}

int CTimeBar::XOfSecond(qint64 second) const
{
    return m_bar.left() + int(second * m_bar.width() / kSpanSeconds);
}

int CTimeBar::XOf(const QDateTime& time) const
{
    if (!IsValid() || !time.isValid())
        return m_bar.left();
    return XOfSecond(std::clamp(m_start.secsTo(time), qint64(0), kSpanSeconds));
}

QDateTime CTimeBar::TimeAt(int x) const
{
    if (!IsValid())
        return QDateTime();
    const qint64 offset = std::clamp(x - m_bar.left(), 0, m_bar.width());
    // Adding half the width makes the division round to the nearest second: at a width of 7,
    // offset 2 gives 7203 / 7 = 1029, not 1028.
    return m_start.addSecs((offset * kSpanSeconds + m_bar.width() / 2) / m_bar.width());
}

QRect CTimeBar::MinuteRect(qint64 minuteStart) const
{
    if (!IsValid())
        return QRect();
    const qint64 first = minuteStart - m_start.toSecsSinceEpoch();
    const qint64 begin = std::max(first, qint64(0));
    const qint64 end = std::min(first + kMinutes, kSpanSeconds);
    if (begin >= end)
        return QRect();
    const int left = XOfSecond(begin);
    // Both edges come from XOfSecond, so neighbouring minutes meet without gap or overlap.
    return QRect(left, m_bar.top(), XOfSecond(end) - left, m_bar.height());
}

} // namespace Vistrel
