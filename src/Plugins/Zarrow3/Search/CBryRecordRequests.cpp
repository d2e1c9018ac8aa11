/*
 * Tracks unanswered requests in two ways: a send time for each kind, and a list of map requests
 * found again by id. A default time point stands for nothing sent, and expiry is worked out when
 * the state is read or the list is used, without a timer.
 */
#include "CBryRecordRequests.h"

#include <QDebug>

#include <algorithm>

bool CBryRecordRequests::Outstanding(Kind kind) const
{
    return m_sent[kind] != Clock::time_point() && !Expired(m_sent[kind]);
}

void CBryRecordRequests::ClearAll()
{
    std::fill(std::begin(m_sent), std::end(m_sent), Clock::time_point());
}

void CBryRecordRequests::SetLatest(uint32_t code, uint32_t id)
{
    // Codes 89 to 92 use slots 0 to 3; other codes are ignored here and read as 0 in Latest.
    if (code >= kFirstMapCode && code < kFirstMapCode + kMapCodes)
        m_latest[code - kFirstMapCode] = id;
}

uint32_t CBryRecordRequests::Latest(uint32_t code) const
{
    return code >= kFirstMapCode && code < kFirstMapCode + kMapCodes ? m_latest[code - kFirstMapCode] : 0;
}

void CBryRecordRequests::DropExpired()
{
    m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(),
                                   [this](const Pending& pending) { return Expired(pending.sent); }),
                    m_pending.end());
}

void CBryRecordRequests::AddPending(uint32_t code, const _BRY_DVR_REC_S2_REQ_SEQ_INFO& entry)
{
    // Expired entries go first, so that a live one is not pushed out while dead ones fill the
    // list.
    DropExpired();
    while (!m_pending.empty() && m_pending.size() >= m_maxPending) {
        qDebug("[CBryRecordRequests::AddPending] INFO - request %u dropped unanswered", m_pending.front().entry.nReqID);
        m_pending.pop_front();
    }
    if (m_maxPending > 0)
        m_pending.push_back({code, entry, Clock::now()});
    SetLatest(code, entry.nReqID);
}

CBryRecordRequests::Match CBryRecordRequests::TakePending(uint32_t code, uint32_t id,
                                                          _BRY_DVR_REC_S2_REQ_SEQ_INFO& entry)
{
    DropExpired();
    const auto found = std::find_if(m_pending.begin(), m_pending.end(),
                                    [id](const Pending& pending) { return pending.entry.nReqID == id; });
    if (found == m_pending.end())
        return Match::None;
    // Worked out before the erase, which invalidates the iterator.
    const bool latest = found->code == code && id == Latest(code);
    entry = found->entry;
    m_pending.erase(found);
    return latest ? Match::Latest : Match::Stale;
}
