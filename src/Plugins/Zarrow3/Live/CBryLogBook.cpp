#include "CBryLogBook.h"

#include "PACKET_HEADER.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr size_t kTotalOffset = 76;
constexpr size_t kTextOffset = 44;
constexpr size_t kTextSize = 64;

} // namespace

uint32_t CBryLogBook::StartCount(uint32_t pageSize)
{
    m_countPending = true;
    m_pageSize = pageSize;
    m_firstRow = 0;
    m_firstPageHeld = pageSize != kNoPageSize;
    return PageSize();
}

bool CBryLogBook::StartPage(uint32_t firstRow, uint32_t pageSize)
{
    m_countPending = false;
    const bool held = m_firstPageHeld && firstRow == 0;
    m_firstPageHeld = false;
    m_pageSize = pageSize;
    m_firstRow = firstRow;
    return !held;
}

CBryStep CBryLogBook::Receive(const uint8_t* packet, size_t available)
{
    if (available < kRowsOffset)
        return CBryStep::Wait(kRowsOffset);
    const uint32_t total = Bry::U32(packet, kTotalOffset);
    const uint64_t rows = m_countPending ? std::min(total, PageSize())
                          : m_firstRow >= total ? 0
                                                : std::min(PageSize(), total - m_firstRow);
    const uint64_t size = kRowsOffset + rows * kRowSize;
    if (size > Bry::kMaxPacketSize)
        return CBryStep::Error();
    const CBryStep step = CBryStep::Packet(size_t(size), available);
    if (step.kind != CBryStep::Consumed)
        return step;
    m_total = total;
    m_rows.assign(packet + kRowsOffset, packet + size);
    m_countPending = false;
    return step;
}

void CBryLogBook::Reset()
{
    m_countPending = false;
    m_firstPageHeld = false;
}

QString CBryLogBook::Format(int firstRow, int pageSize) const
{
    QStringList lines;
    const int count = std::min<int64_t>(std::max(pageSize, 0), RowCount());
    for (int i = 0; i < count; ++i) {
        const uint8_t* row = m_rows.data() + size_t(i) * kRowSize;
        const auto* text = reinterpret_cast<const char*>(row + kTextOffset);
        auto field = [row](size_t index) { return int(Bry::U32(row, 4 * index)); };
        lines << QString::asprintf("%d [%04d-%02d-%02d %02d:%02d:%02d] ", firstRow + 1 + i, field(5) + 1900,
                                   field(4) + 1, field(3), field(2), field(1), field(0))
                     + QString::fromLatin1(text, int(qstrnlen(text, uint(kTextSize))));
    }
    return lines.join(QStringLiteral("\r\n"));
}
