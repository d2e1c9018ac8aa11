#pragma once

#include "IBryPacketDispatcher.h"

#include <QString>

#include <cstdint>
#include <vector>

// One of a recorder's two logs (system, event) as one live connection queried it:
// the pending query, the total the last reply announced and the rows it carried.
class CBryLogBook
{
public:
    static constexpr size_t kRowsOffset = 80;
    static constexpr size_t kRowSize = 108;
    static constexpr uint32_t kDefaultPageSize = 30;
    static constexpr uint32_t kNoPageSize = 0xFFFFFFFF;

    // A count query with page size P (kNoPageSize: none). Its reply also carries
    // the first page when a page size was given. Answers the page size to send.
    uint32_t StartCount(uint32_t pageSize);
    // A page query. False when the rows of the count reply already are this page
    // (first row 0), so nothing is to be sent.
    bool StartPage(uint32_t firstRow, uint32_t pageSize);
    // Takes a reply when complete: R rows follow the total, R = min(total, page)
    // for a count and min(page, total - first row) for a page.
    CBryStep Receive(const uint8_t* packet, size_t available);
    void Reset();

    // The page size a query sends (the default for none).
    uint32_t PageSize() const { return m_pageSize == kNoPageSize ? kDefaultPageSize : m_pageSize; }
    uint32_t Total() const { return m_total; }
    uint32_t RowCount() const { return uint32_t(m_rows.size() / kRowSize); }
    // Lines "n [yyyy-MM-dd hh:mm:ss] text" for up to pageSize held rows, numbered
    // from firstRow + 1 and joined by CR LF.
    QString Format(int firstRow, int pageSize) const;

private:
    uint32_t m_total = 0;
    std::vector<uint8_t> m_rows;
    uint32_t m_pageSize = kDefaultPageSize;
    uint32_t m_firstRow = 0;
    bool m_countPending = false;
    bool m_firstPageHeld = false;
};
