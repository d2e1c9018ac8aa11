/*
 * Builds an index of recorded wall-clock slots once, in the constructor, and fills most reply
 * payloads by looking slots up in it through Kind. The minute map works differently: it walks real
 * time and asks the catalogue directly through KindAt, because a wall-clock slot cannot tell the
 * two passes of a repeated hour apart. First, Last and KindAt read the catalogue on each call,
 * while the index does not follow later changes to it. Wall-clock times are carried as UTC
 * date-times, so slot arithmetic is plain division of seconds.
 */
#include "CRecorderRecordInfo.h"

#include "CRecorderScenario.h"
#include "CRecorderWire.h"

#include <algorithm>

namespace {

constexpr int kDayBlock = 48;
constexpr int kMinuteBlock = 1440;
constexpr int kHalfHours = 48;
constexpr int kMapDays = 31;
constexpr int kMapMonths = 6;

// Event type 0 becomes 1 because 0 already means that nothing is recorded. Where recordings
// overlap, callers keep the highest kind.
int KindOf(const CRecorderCatalogue::Recording& recording)
{
    return recording.eventType != 0 ? recording.eventType : 1;
}

// Writes the id and then the values of each block, four bytes apiece, with no lengths between
// blocks. The reader finds a channel by position, so all blocks of one map must be equally long.
QByteArray Values(uint32_t id, const QVector<QVector<int>>& blocks)
{
    QByteArray payload(4, '\0');
    CRecorderWire::Put32(payload, 0, id);
    for (const QVector<int>& block : blocks) {
        QByteArray bytes(block.size() * 4, '\0');
        for (int i = 0; i < block.size(); ++i)
            CRecorderWire::Put32(bytes, 4 * i, uint32_t(block.at(i)));
        payload += bytes;
    }
    return payload;
}

} // namespace

CRecorderRecordInfo::CRecorderRecordInfo(const CRecorderScenario& scenario)
    : m_scenario(scenario)
    , m_clock(scenario.Clock())
{
    static const Slot kAll[kSlots] = {kMinute, kHalfHour, kHour, kDay};
    for (auto& table : m_slots)
        table.resize(kReplyChannels);
    for (const CRecorderCatalogue::Recording& recording : scenario.catalogue.Recordings()) {
        if (recording.channel < 0 || recording.channel >= kReplyChannels)
            continue;
        // Rounded down to the whole minute so that a part minute at the start counts: a recording
        // from 10:00:30 to 10:05:00 marks the minutes 10:00 to 10:04.
        const qint64 first = recording.start.toSecsSinceEpoch() / 60 * 60;
        for (qint64 t = first; t < recording.end.toSecsSinceEpoch(); t += 60) {
            // The walk goes through real time and converts each minute, so a clock change inside a
            // recording lands in the right slots. Both passes of a repeated hour mark the same
            // ones.
            const qint64 wall = m_clock.Wall(QDateTime::fromSecsSinceEpoch(t, Qt::UTC)).toSecsSinceEpoch();
            for (const Slot slot : kAll) {
                // A wall time 6000 seconds after the start of 1970 falls in minute 100, half hour
                // 3, hour 1 and day 0. A new slot starts at 0, so the maximum also sets it the
                // first time.
                int& kind = m_slots[SlotIndex(slot)][recording.channel][wall / slot];
                kind = std::max(kind, KindOf(recording));
            }
        }
    }
}

int CRecorderRecordInfo::SlotIndex(Slot slot)
{
    switch (slot) {
    case kMinute: return 0;
    case kHalfHour: return 1;
    case kHour: return 2;
    default: return 3;
    }
}

// Takes a real instant and scans the whole catalogue. A minute map calls it 1440 times for each of
// 32 channels, 46080 scans in all, so its cost grows with the number of recordings.
int CRecorderRecordInfo::KindAt(int channel, const QDateTime& instant) const
{
    int kind = 0;
    for (const CRecorderCatalogue::Recording& recording : m_scenario.catalogue.Recordings()) {
        if (recording.channel == channel && recording.start <= instant && instant < recording.end)
            kind = std::max(kind, KindOf(recording));
    }
    return kind;
}

int CRecorderRecordInfo::Kind(int channel, Slot slot, const QDateTime& wall) const
{
    if (channel < 0 || channel >= kReplyChannels)
        return 0;
    // Slots without a recording are not in the table; the lookup gives 0 for them.
    return m_slots[SlotIndex(slot)].at(channel).value(wall.toSecsSinceEpoch() / slot);
}

QByteArray CRecorderRecordInfo::CalendarFields(const QDateTime& wall)
{
    // Only the first 24 bytes are filled and the other 20 stay zero. For 5 March 2024 the day is
    // 5, the month 2 and the year 124.
    QByteArray fields(44, '\0');
    const uint32_t values[] = {uint32_t(wall.time().second()), uint32_t(wall.time().minute()),
                               uint32_t(wall.time().hour()),   uint32_t(wall.date().day()),
                               uint32_t(wall.date().month() - 1), uint32_t(wall.date().year() - 1900)};
    for (int i = 0; i < 6; ++i)
        CRecorderWire::Put32(fields, 4 * i, values[i]);
    return fields;
}

QByteArray CRecorderRecordInfo::Calendar(int year, int month) const
{
    QByteArray payload(128, '\0');
    const QDate first(year, month, 1);
    if (!first.isValid())
        return payload;
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        const QDateTime start(QDate(year, month, day), QTime(0, 0), Qt::UTC);
        for (int channel = 0; channel < kReplyChannels; ++channel) {
            if (Kind(channel, kDay, start) != 0) {
                // The day number is the index, so value 0 stays unused and day 31 sits at offset
                // 124, the last of the 128 bytes. One recorded channel is enough to mark the day.
                CRecorderWire::Put32(payload, 4 * day, 1);
                break;
            }
        }
    }
    return payload;
}

QByteArray CRecorderRecordInfo::Overlap(const QDate& day) const
{
    QByteArray payload(128, '\0');
    // On a day without a repeated hour the count stays 0 and no section ids follow.
    if (m_clock.HasRepeatedHour(day)) {
        CRecorderWire::Put32(payload, 0, 2);
        CRecorderWire::Put32(payload, 4, 1);
        CRecorderWire::Put32(payload, 8, 2);
    }
    return payload;
}

QByteArray CRecorderRecordInfo::DayHours(const QDate& day) const
{
    QByteArray payload(4 + kReplyChannels * kDayBlock, '\0');
    const QDateTime start(day, QTime(0, 0), Qt::UTC);
    for (int channel = 0; channel < kReplyChannels; ++channel) {
        // Only the first 24 of a channel's 48 bytes are written, and the head stays zero. Hour 5
        // of channel 2 is at 4 + 2 * 48 + 5 = 105.
        for (int hour = 0; hour < 24; ++hour)
            payload[4 + channel * kDayBlock + hour] = char(Kind(channel, kHour, start.addSecs(3600 * hour)) ? 1 : 0);
    }
    return payload;
}

QByteArray CRecorderRecordInfo::Minutes24(const QDate& day) const
{
    QByteArray payload(4 + kReplyChannels * kMinuteBlock, '\0');
    // Here the head holds the number of bytes that follow, 64 * 1440 = 92160.
    CRecorderWire::Put32(payload, 0, uint32_t(kReplyChannels * kMinuteBlock));
    const QDateTime start(day, QTime(0, 0), Qt::UTC);
    for (int channel = 0; channel < kReplyChannels; ++channel) {
        for (int minute = 0; minute < kMinuteBlock; ++minute)
            payload[4 + channel * kMinuteBlock + minute] = char(Kind(channel, kMinute, start.addSecs(60 * minute)) ? 1 : 0);
    }
    return payload;
}

// Compares every recording rather than trusting their order. An empty catalogue gives an invalid
// time, which Range sends as 44 zero bytes.
QDateTime CRecorderRecordInfo::First() const
{
    QDateTime first;
    for (const CRecorderCatalogue::Recording& recording : m_scenario.catalogue.Recordings()) {
        if (!first.isValid() || recording.start < first)
            first = recording.start;
    }
    return first;
}

QDateTime CRecorderRecordInfo::Last() const
{
    QDateTime last;
    for (const CRecorderCatalogue::Recording& recording : m_scenario.catalogue.Recordings()) {
        if (!last.isValid() || recording.end > last)
            last = recording.end;
    }
    return last;
}

QByteArray CRecorderRecordInfo::Range(uint32_t id) const
{
    QByteArray payload(4, '\0');
    CRecorderWire::Put32(payload, 0, id);
    const QDateTime first = First();
    const QDateTime last = Last();
    payload += first.isValid() ? CalendarFields(m_clock.Wall(first)) : QByteArray(44, '\0');
    payload += last.isValid() ? CalendarFields(m_clock.Wall(last)) : QByteArray(44, '\0');
    return payload;
}

void CRecorderRecordInfo::MinuteValues(int channel, const QDateTime& wallStart, QVector<int>& kinds,
                                       QVector<int>& repeated) const
{
    kinds.fill(0, kMinuteBlock);
    repeated.fill(0, kMinuteBlock);
    // The minutes are counted from this instant in real time. If the day starts at midnight and
    // one hour repeats, the 1440 minutes end at 23:00 on the wall clock, with 60 of them flagged
    // as repeated.
    const QDateTime start = m_clock.Instant(wallStart, true);
    for (int minute = 0; minute < kMinuteBlock; ++minute) {
        const QDateTime instant = start.addSecs(60 * minute);
        kinds[minute] = KindAt(channel, instant);
        repeated[minute] = m_clock.Section(instant) == 2 ? 1 : 0;
    }
}

QVector<int> CRecorderRecordInfo::HalfHourValues(int channel, const QDate& startDay) const
{
    QVector<int> values;
    for (int day = 0; day < kMapDays; ++day) {
        const QDateTime start(startDay.addDays(day), QTime(0, 0), Qt::UTC);
        // Slot 3 of day 2 is value 2 * 48 + 3 = 99 and starts at 01:30.
        for (int slot = 0; slot < kHalfHours; ++slot)
            values.append(Kind(channel, kHalfHour, start.addSecs(1800 * slot)));
    }
    return values;
}

QVector<int> CRecorderRecordInfo::DayValues(int channel, const QDate& startDay) const
{
    QVector<int> values;
    // The map begins on the first of the month, whichever day of it was asked for.
    const QDate firstMonth(startDay.year(), startDay.month(), 1);
    for (int month = 0; month < kMapMonths; ++month) {
        const QDate monthStart = firstMonth.addMonths(month);
        for (int day = 1; day <= kMapDays; ++day) {
            const QDate date(monthStart.year(), monthStart.month(), day);
            // Every month takes 31 values, so days that do not exist, such as 30 February, are
            // filled with 0. The first day of the second month is then value 31 whatever the month
            // lengths.
            values.append(date.isValid() ? Kind(channel, kDay, QDateTime(date, QTime(0, 0), Qt::UTC)) : 0);
        }
    }
    return values;
}

QByteArray CRecorderRecordInfo::MinuteMap(uint32_t id, const QDateTime& wallStart) const
{
    QVector<QVector<int>> blocks;
    for (int channel = 0; channel < kMapChannels; ++channel) {
        QVector<int> kinds;
        QVector<int> repeated;
        MinuteValues(channel, wallStart, kinds, repeated);
        // Each channel's block is its 1440 kinds followed by its 1440 repeat flags, which makes
        // the payload 4 + 32 * 2880 * 4 = 368644 bytes.
        blocks << (kinds + repeated);
    }
    return Values(id, blocks);
}

QByteArray CRecorderRecordInfo::HalfHourMap(uint32_t id, const QDate& startDay) const
{
    QVector<QVector<int>> blocks;
    for (int channel = 0; channel < kMapChannels; ++channel)
        blocks << HalfHourValues(channel, startDay);
    return Values(id, blocks);
}

QByteArray CRecorderRecordInfo::DayMap(uint32_t id, const QDate& startDay) const
{
    QVector<QVector<int>> blocks;
    for (int channel = 0; channel < kMapChannels; ++channel)
        blocks << DayValues(channel, startDay);
    return Values(id, blocks);
}
