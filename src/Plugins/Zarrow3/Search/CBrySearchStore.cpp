#include "CBrySearchStore.h"

#include "PACKET_HEADER.h"

#include <QDebug>

#include <algorithm>

namespace {

constexpr size_t kEventCountOffset = 80;
constexpr size_t kPosCountOffset = 76;

} // namespace

void CBrySearchStore::StartCount(uint32_t pageSize)
{
    m_countStep = true;
    m_pageSize = pageSize;
    m_firstPage = m_kind != kPos || pageSize != kAllBits;
}

bool CBrySearchStore::TakeFirstPage(uint32_t firstRow, uint32_t pageSize)
{
    m_countStep = false;
    m_pageSize = pageSize;
    const bool first = m_firstPage && firstRow == 0;
    m_firstPage = false;
    return first;
}

CBryStep CBrySearchStore::Receive(const uint8_t* packet, size_t available)
{
    const size_t head = HeadSize();
    if (available < head)
        return CBryStep::Wait(head);
    const uint32_t announced = Bry::U32(packet, m_kind == kPos ? kPosCountOffset : kEventCountOffset);
    if (announced > kMaxRecords) {
        qDebug("[CBrySearchStore::Receive] ERROR - a search reply of %u records refused", announced);
        return CBryStep::Error();
    }
    uint32_t taken = announced;
    if (m_countStep)
        taken = std::min(announced, m_kind == kPos ? PageSize() : kDefaultPageSize);
    const size_t size = head + uint64_t(taken) * RecordSize();
    const CBryStep step = CBryStep::Packet(size, available);
    if (step.kind != CBryStep::Consumed)
        return step;
    if (announced == 0 || m_countStep) {
        m_total = announced;
        if (announced > 0 && m_kind != kVA)
            qDebug("%s Count = %u", m_kind == kPos ? "Pos Event" : "Event", announced);
    }
    m_countStep = false;
    m_count = taken;
    m_records.assign(packet + head, packet + size);
    return step;
}

CBryStep CBrySearchStore::ReceiveTotal(const uint8_t* packet, size_t available)
{
    const CBryStep step = CBryStep::Packet(84, available);
    if (step.kind != CBryStep::Consumed)
        return step;
    m_total = Bry::U32(packet, kEventCountOffset);
    return step;
}

void CBrySearchStore::Reset()
{
    Abandon();
    m_pageSize = kDefaultPageSize;
    m_total = 0;
    m_count = 0;
    m_records = std::vector<uint8_t>();
}

void CBrySearchStore::Abandon()
{
    m_firstPage = false;
    m_countStep = false;
}
