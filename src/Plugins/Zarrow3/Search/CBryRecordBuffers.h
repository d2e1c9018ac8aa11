#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

// The last calendar, overlap, day and 24-hour replies of a search object, stored
// without allocation and read under one lock. A channel outside the 64 blocks and
// an overlap count above 31 read as nothing beyond what the replies can hold.
class CBryRecordBuffers
{
public:
    static constexpr int kChannels = 64;
    static constexpr int kDays = 31;
    static constexpr int kHours = 24;
    static constexpr int kMinutes = 60;
    static constexpr uint32_t kMaxOverlaps = 31;

    // Copies a reply payload of code 33, 48, 51 or 53; other codes are ignored.
    void Store(uint32_t code, const uint8_t* payload);
    void ClearOverlap();

    // Day d (1..31) of the requested month has recordings.
    std::array<bool, kDays + 1> Days() const;
    // The overlap ids of the last overlap reply, at most 31.
    std::vector<int> OverlapIds() const;
    // Hours of the requested day with recordings of the channel.
    std::array<bool, kHours> Hours(int channel) const;
    // Minutes of the hour with recordings of the channel.
    std::array<bool, kMinutes> Minutes(int channel, int hour) const;
    // The size value at the head of the 24-hour reply.
    uint32_t MinuteHead() const;

private:
    static constexpr size_t kCalendarSize = 128;
    static constexpr size_t kDayInfoSize = 3076;
    static constexpr size_t kDayBlock = 48;
    static constexpr size_t kMinuteInfoSize = 92164;
    static constexpr size_t kMinuteBlock = 1440;
    static constexpr size_t kHeadSize = 4;

    static bool IsChannel(int channel) { return channel >= 0 && channel < kChannels; }

    mutable std::mutex m_mutex;
    std::array<uint8_t, kCalendarSize> m_calendar{};
    std::array<uint8_t, kCalendarSize> m_overlap{};
    std::array<uint8_t, kDayInfoSize> m_dayHours{};
    std::array<uint8_t, kMinuteInfoSize> m_minutes{};
};
