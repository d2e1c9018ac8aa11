#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

// The end of daylight saving time that a recorder announces in its capability text
// as "DST_END=MM-DD-HH": the wall-clock hour at which the clock goes back, so that the
// hour before it is read twice. All three 0: not known.
struct CBryDstEnd {
    uint8_t month = 0;
    uint8_t day = 0;
    uint8_t hour = 0;

    // The value after "DST_END=" up to the next blank; anything but 8 characters is unknown.
    static CBryDstEnd Parse(const QString& text);
    bool Known() const { return month != 0 && day != 0 && hour != 0; }
    // The end hour (hour:00) in the year, as a wall-clock time labelled UTC; null when unknown.
    QDateTime EndHour(int year) const;
    // The start of the hour read twice (one hour before the end hour) in the year; null when unknown.
    QDateTime RepeatedHour(int year) const;
};
