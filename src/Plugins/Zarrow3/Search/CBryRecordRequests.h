#pragma once

#include "_BRY_DVR_REC_S2_REQ_SEQ_INFO.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>

// Which record requests of a search connection are outstanding. One request of
// each kind at a time; an unanswered one stops counting after the limit, so a
// lost reply never blocks its kind for good. The 1-minute, 30-minute and 1-day
// requests are kept in a bounded list of pending entries that also expire; their
// replies are matched by request id. Not locked: the connection guards it.
class CBryRecordRequests
{
public:
    using Clock = std::chrono::steady_clock;
    enum Kind { kCalendar, kDay, kHours24, kOverlap, kRange, kKinds };
    enum class Match { None, Stale, Latest };

    CBryRecordRequests(Clock::duration limit, size_t maxPending) : m_limit(limit), m_maxPending(maxPending) {}

    bool Outstanding(Kind kind) const;
    void Set(Kind kind) { m_sent[kind] = Clock::now(); }
    void Clear(Kind kind) { m_sent[kind] = Clock::time_point(); }
    void ClearAll();

    // A new request id of the record-range and map requests; the counter is never reset.
    uint32_t NextId() { return ++m_lastId; }
    void SetLatest(uint32_t code, uint32_t id);
    uint32_t Latest(uint32_t code) const;

    // Adds an entry of a map request (code 90, 91 or 92), dropping expired entries
    // and, when the list is full, the oldest one.
    void AddPending(uint32_t code, const _BRY_DVR_REC_S2_REQ_SEQ_INFO& entry);
    // Takes the first entry with the id out of the list: Latest when it answers the
    // code's latest request, Stale when an older one, None when no entry has the id.
    Match TakePending(uint32_t code, uint32_t id, _BRY_DVR_REC_S2_REQ_SEQ_INFO& entry);
    size_t PendingCount() const { return m_pending.size(); }

private:
    static constexpr uint32_t kFirstMapCode = 89;
    static constexpr size_t kMapCodes = 4;   // 89 range, 90, 91, 92

    struct Pending {
        uint32_t code;
        _BRY_DVR_REC_S2_REQ_SEQ_INFO entry;
        Clock::time_point sent;
    };

    bool Expired(Clock::time_point sent) const { return Clock::now() - sent >= m_limit; }
    void DropExpired();

    const Clock::duration m_limit;
    const size_t m_maxPending;
    Clock::time_point m_sent[kKinds] = {};
    uint32_t m_lastId = 0;
    uint32_t m_latest[kMapCodes] = {};
    std::deque<Pending> m_pending;
};
