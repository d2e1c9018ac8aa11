#pragma once

#include "IBryPacketDispatcher.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The results of one kind of log search (events, VA events or POS records): the
// total of the last count reply and the records of the last reply. A count reply
// carries the total and the first page; a page request starting at row 0 right
// after it is served from those records. Not locked: the connection guards it.
class CBrySearchStore
{
public:
    enum Kind { kEvents, kVA, kPos };

    static constexpr size_t kEventRecordSize = 96;
    static constexpr size_t kPosRecordSize = 304;
    static constexpr uint32_t kAllBits = 0xFFFFFFFF;
    static constexpr uint32_t kDefaultPageSize = 30;
    // Records one reply may announce; more is a protocol error.
    static constexpr uint32_t kMaxRecords = 65536;

    explicit CBrySearchStore(Kind kind) : m_kind(kind) {}

    // A count request is sent: its reply is the count step.
    void StartCount(uint32_t pageSize);
    // A page request starting at the row: true when the count reply's records are
    // that page and nothing needs to be sent.
    bool TakeFirstPage(uint32_t firstRow, uint32_t pageSize);
    // The page size of the requests (POS); all bits set stands for 30.
    uint32_t PageSize() const { return m_pageSize == kAllBits ? kDefaultPageSize : m_pageSize; }

    // The reply at the start of packet; Consumed when the store took it.
    CBryStep Receive(const uint8_t* packet, size_t available);
    // A count reply of the events' count code: the total only.
    CBryStep ReceiveTotal(const uint8_t* packet, size_t available);

    void Reset();
    // The connection failed: no request is on its way any more.
    void Abandon();

    uint32_t Total() const { return m_total; }
    uint32_t Count() const { return m_count; }
    size_t RecordSize() const { return m_kind == kPos ? kPosRecordSize : kEventRecordSize; }
    const uint8_t* Record(uint32_t index) const { return m_records.data() + size_t(index) * RecordSize(); }

private:
    size_t HeadSize() const { return m_kind == kPos ? 80 : 84; }

    const Kind m_kind;
    bool m_countStep = false;
    bool m_firstPage = false;
    uint32_t m_pageSize = kDefaultPageSize;
    uint32_t m_total = 0;
    uint32_t m_count = 0;
    std::vector<uint8_t> m_records;
};
