#pragma once

#include <QDateTime>
#include <QRect>

namespace Vistrel {

// One hour from a start time laid over a bar: x and time both ways. x runs from
// the bar's left edge (the start) to one past its right edge (an hour later).
class CTimeBar
{
public:
    static constexpr qint64 kSpanSeconds = 3600;

    // The widest bar up to the room given that gives every minute the same whole
    // number of pixels; the room itself when it is narrower than a pixel a minute.
    static int Width(int room);

    CTimeBar(const QRect& bar, const QDateTime& start);

    bool IsValid() const { return m_start.isValid() && m_bar.width() > 0; }
    // The x of a time, kept within the bar.
    int XOf(const QDateTime& time) const;
    // The time at an x, kept within the hour, to the second.
    QDateTime TimeAt(int x) const;
    // The columns of the minute that starts at the given second since 1970; empty
    // when that minute lies outside the hour.
    QRect MinuteRect(qint64 minuteStart) const;

private:
    int XOfSecond(qint64 second) const;

    QRect m_bar;
    QDateTime m_start;
};

} // namespace Vistrel
