/*
 * Remembers the last request and the last reply of a channel status query, so that repeated
 * polling skips the XML work. Each half is compared and stored under the mutex, while the XML
 * itself is written or parsed unlocked.
 */
#include "CChannelStatusMemo.h"

#include "CXmlSerializer.h"

#include <QMutexLocker>

QString CChannelStatusMemo::Request(const CYVOChannelStatusParam& query)
{
    {
        QMutexLocker locker(&m_mutex);
        if (m_hasRequest && SameQuery(query, m_requestQuery))
            return m_request;
    }
    // ToXml() takes a non-const pointer, so it works on a copy of the query.
    CYVOChannelStatusParam written = query;
    const QString request = CXmlSerializer::ToXml(&written);
    QMutexLocker locker(&m_mutex);
    m_hasRequest = true;
    m_requestQuery = query;
    m_request = request;
    return request;
}

bool CChannelStatusMemo::Read(const CYVOChannelStatusParam& query, const QString& reply,
                              std::list<CYVOChannelStatus>& items)
{
    {
        QMutexLocker locker(&m_mutex);
        if (m_hasReply && reply == m_reply && SameQuery(query, m_replyQuery)) {
            items = m_items;
            return true;
        }
    }
    CYVOChannelStatusParam read = query;
    // An unreadable reply leaves both the caller's list and the remembered reply as they were.
    if (!CXmlSerializer::FromXml(reply, &read))
        return false;
    items.clear();
    for (const CYVOChannelStatus& item : read.listStatusItems) {
        items.emplace_back();
        items.back().CopyFrom(item);
    }
    QMutexLocker locker(&m_mutex);
    m_hasReply = true;
    m_replyQuery = query;
    m_reply = reply;
    m_items = items;
    return true;
}

bool CChannelStatusMemo::SameQuery(const CYVOChannelStatusParam& a, const CYVOChannelStatusParam& b)
{
    // A query that carries status items never matches, so it is always processed afresh.
    return a.nChannelType == b.nChannelType && a.nMaxChannel == b.nMaxChannel && a.nStatusType == b.nStatusType
           && a.listReqChannels == b.listReqChannels && a.listStatusItems.empty() && b.listStatusItems.empty();
}
