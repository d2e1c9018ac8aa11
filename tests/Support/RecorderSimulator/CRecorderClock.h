#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <QVector>

// The recorder's wall clock: the recorder keeps its recordings by the local time of
// its zone, so the hour repeated when daylight saving time ends is two sections of
// the same wall-clock hour. Wall-clock times are QDateTimes labelled UTC.
class CRecorderClock
{
public:
    explicit CRecorderClock(const QTimeZone& zone = QTimeZone::utc()) : m_zone(zone) {}

    QDateTime Wall(const QDateTime& instant) const;
    // The instants that read as the wall-clock time, earliest first: two in the repeated
    // hour, none in the skipped one.
    QVector<QDateTime> Instants(const QDateTime& wall) const;
    // The instant of a wall-clock time: the first or the later pass of a repeated hour;
    // a skipped time counts from the standard offset.
    QDateTime Instant(const QDateTime& wall, bool firstSection) const;
    // The overlapped section of an instant: 0 outside a repeated hour, else 1 or 2.
    int Section(const QDateTime& instant) const;
    // True when the wall-clock day holds a repeated hour.
    bool HasRepeatedHour(const QDate& day) const;

private:
    QTimeZone m_zone;
};
