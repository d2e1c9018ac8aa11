/*
 * Keeps the newest raw payload of four record replies and decodes them when asked. Store copies as
 * many bytes as the matching array holds, so the payload must be at least that long. Readers
 * return their own copies made under the same lock, so one result does not mix two replies.
 */
#include "CBryRecordBuffers.h"

#include "_BRY_DVR_CONTROL_CMD.h"

#include <algorithm>
#include <cstring>

void CBryRecordBuffers::Store(uint32_t code, const uint8_t* payload)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    switch (code) {
    case BRY_DVR_CTL_CMD_CALINFO_GET: std::memcpy(m_calendar.data(), payload, m_calendar.size()); break;
    case BRY_DVR_CTL_CMD_OVERLAPINFO_GET: std::memcpy(m_overlap.data(), payload, m_overlap.size()); break;
    case BRY_DVR_CTL_CMD_DAYINFO_GET: std::memcpy(m_dayHours.data(), payload, m_dayHours.size()); break;
    case BRY_DVR_CTL_CMD_24HOURINFO_GET: std::memcpy(m_minutes.data(), payload, m_minutes.size()); break;
    default: break;
    }
}

void CBryRecordBuffers::ClearOverlap()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_overlap.fill(0);
}

std::array<bool, CBryRecordBuffers::kDays + 1> CBryRecordBuffers::Days() const
{
    std::array<bool, kDays + 1> days{};
    std::lock_guard<std::mutex> lock(m_mutex);
    // Word d belongs to day d and word 0 is skipped: day 31 is read at bytes 124 to 127, the end
    // of the 128-byte array.
    for (int day = 1; day <= kDays; ++day)
        days[size_t(day)] = Bry::U32(m_calendar.data(), 4 * size_t(day)) == 1;
    return days;
}

std::vector<int> CBryRecordBuffers::OverlapIds() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The array holds the count and 31 ids; a larger count from the recorder would read past its
    // end.
    const uint32_t count = std::min(Bry::U32(m_overlap.data(), 0), kMaxOverlaps);
    std::vector<int> ids;
    for (uint32_t i = 1; i <= count; ++i)
        ids.push_back(int(Bry::U32(m_overlap.data(), 4 * size_t(i))));
    return ids;
}

std::array<bool, CBryRecordBuffers::kHours> CBryRecordBuffers::Hours(int channel) const
{
    std::array<bool, kHours> hours{};
    if (!IsChannel(channel))
        return hours;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Example: channel 2 begins at 4 + 48 * 2 = 100. Only the first 24 of the 48 bytes are read.
    const uint8_t* block = m_dayHours.data() + kHeadSize + kDayBlock * size_t(channel);
    for (size_t hour = 0; hour < kHours; ++hour)
        hours[hour] = block[hour] != 0;
    return hours;
}

std::array<bool, CBryRecordBuffers::kMinutes> CBryRecordBuffers::Minutes(int channel, int hour) const
{
    std::array<bool, kMinutes> minutes{};
    if (!IsChannel(channel) || hour < 0 || hour >= kHours)
        return minutes;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Example: channel 1, hour 2 begins at 4 + 1440 + 60 * 2 = 1564.
    const uint8_t* block = m_minutes.data() + kHeadSize + kMinuteBlock * size_t(channel) + kMinutes * size_t(hour);
    for (size_t minute = 0; minute < kMinutes; ++minute)
        minutes[minute] = block[minute] != 0;
    return minutes;
}

uint32_t CBryRecordBuffers::MinuteHead() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return Bry::U32(m_minutes.data(), 0);
}
