#pragma once

#include "CRecorderClock.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QVector>

#include <cstdint>

struct CRecorderScenario;

// Where a simulated recorder holds recordings, by its wall clock, and the payloads
// of the record information replies built from that. The record kind of a time is
// 0 (nothing), 1 (continuous) or the number of the event it was recorded on.
class CRecorderRecordInfo
{
public:
    static constexpr int kReplyChannels = 64;
    static constexpr int kMapChannels = 32;

    explicit CRecorderRecordInfo(const CRecorderScenario& scenario);

    // Payloads, after the 76-byte header.
    QByteArray Calendar(int year, int month) const;             // 32 values: day d recorded
    QByteArray Overlap(const QDate& day) const;                 // count, then the section ids
    QByteArray DayHours(const QDate& day) const;                // head, 64 blocks of 48 hour bytes
    QByteArray Minutes24(const QDate& day) const;               // head, 64 blocks of 1440 minute bytes
    QByteArray Range(uint32_t id) const;                        // id, first and last recorded time
    QByteArray MinuteMap(uint32_t id, const QDateTime& wallStart) const;
    QByteArray HalfHourMap(uint32_t id, const QDate& startDay) const;
    QByteArray DayMap(uint32_t id, const QDate& startDay) const;

    // The values of the maps for one channel.
    // 1440 minutes from the wall-clock start, walking real time: the kind, then 1 in
    // the second pass of a repeated hour.
    void MinuteValues(int channel, const QDateTime& wallStart, QVector<int>& kinds, QVector<int>& repeated) const;
    // 31 days x 48 half hours from the start day.
    QVector<int> HalfHourValues(int channel, const QDate& startDay) const;
    // 6 months x 31 days from the start day's month.
    QVector<int> DayValues(int channel, const QDate& startDay) const;
    // Kind of the wall-clock slot of a channel (a minute, half hour, hour or day) holding the time.
    enum Slot { kMinute = 60, kHalfHour = 1800, kHour = 3600, kDay = 86400 };
    int Kind(int channel, Slot slot, const QDateTime& wall) const;
    // First and last recorded instant (the end is exclusive).
    QDateTime First() const;
    QDateTime Last() const;

    // A calendar time of 44 bytes: second, minute, hour, day, month 0..11, years since 1900.
    static QByteArray CalendarFields(const QDateTime& wall);

private:
    int KindAt(int channel, const QDateTime& instant) const;

    const CRecorderScenario& m_scenario;
    CRecorderClock m_clock;
    static constexpr int kSlots = 4;
    static int SlotIndex(Slot slot);

    // Per slot size and channel: the kind of every recorded wall-clock slot, keyed by its number since 1970.
    QVector<QHash<qint64, int>> m_slots[kSlots];
};
