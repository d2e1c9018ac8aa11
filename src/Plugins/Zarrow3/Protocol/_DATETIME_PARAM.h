#pragma once

#include <QDateTime>

#include <cstdint>

// A date-time argument of the command connections' requests, field by field.
struct _DATETIME_PARAM {
    uint32_t year = 0;
    uint32_t month = 0;
    uint32_t day = 0;
    uint32_t hour = 0;
    uint32_t minute = 0;
    uint32_t second = 0;

    // The fields of the date-time as it reads in its own kind of time (UTC or local).
    static _DATETIME_PARAM From(const QDateTime& time);
    // The wall-clock fields of an instant handed over in a parameter document: the
    // fields it reads in UTC, never converted to the workstation's zone.
    static _DATETIME_PARAM WallClockOf(const QDateTime& instant) { return From(instant.toUTC()); }

    // The fields as a date-time labelled UTC; invalid when they are no date and time.
    QDateTime ToWallClock() const;
    // Six bytes at the place: year - 2000, month, day, hour, minute, second.
    void PutBytes(uint8_t* place) const;
};

// The 32-bit form of a date-time in control requests: year - 2000 (mod 64) in bits
// 0-5, month 6-9, day 10-14, hour 15-19, minute 20-25, second 26-31; each field is
// masked to its width.
uint32_t BRY_PACKED_TIME(const _DATETIME_PARAM& time);
