/*
 * Splits a date-time into plain numbers, joins them again as UTC, and writes them in two wire
 * forms that count years from 2000: six bytes or one packed word.
 */
#include "_DATETIME_PARAM.h"

_DATETIME_PARAM _DATETIME_PARAM::From(const QDateTime& time)
{
    _DATETIME_PARAM param;
    const QDate date = time.date();
    const QTime clock = time.time();
    param.year = uint32_t(date.year());
    param.month = uint32_t(date.month());
    param.day = uint32_t(date.day());
    param.hour = uint32_t(clock.hour());
    param.minute = uint32_t(clock.minute());
    param.second = uint32_t(clock.second());
    return param;
}

QDateTime _DATETIME_PARAM::ToWallClock() const
{
    return QDateTime(QDate(int(year), int(month), int(day)), QTime(int(hour), int(minute), int(second)), Qt::UTC);
}

void _DATETIME_PARAM::PutBytes(uint8_t* place) const
{
    const uint32_t fields[] = {year - 2000, month, day, hour, minute, second};
    for (size_t i = 0; i < 6; ++i)
        place[i] = uint8_t(fields[i]);
}

uint32_t BRY_PACKED_TIME(const _DATETIME_PARAM& time)
{
    // Example: 2024-03-05 00:00:00 gives 24 | 3 << 6 | 5 << 10 = 24 + 192 + 5120 = 5336. The year
    // field wraps, so 2064 packs like 2000.
    return ((time.year - 2000) & 0x3F) | (time.month & 0xF) << 6 | (time.day & 0x1F) << 10
           | (time.hour & 0x1F) << 15 | (time.minute & 0x3F) << 20 | (time.second & 0x3F) << 26;
}
