#pragma once

#include "CYVOChannelStatus.h"
#include "CYVOChannelStatusParam.h"

#include <QMutex>
#include <QString>

#include <list>

// The last channel status exchange of one session: the request text of a query like the
// last one is not written again, and a reply like the last one is not read again.
class CChannelStatusMemo
{
public:
    // The request text of the query.
    QString Request(const CYVOChannelStatusParam& query);
    // The status items of the plug-in's reply to the query; false when the reply cannot be read.
    bool Read(const CYVOChannelStatusParam& query, const QString& reply, std::list<CYVOChannelStatus>& items);

private:
    static bool SameQuery(const CYVOChannelStatusParam& a, const CYVOChannelStatusParam& b);

    QMutex m_mutex;
    bool m_hasRequest = false;
    CYVOChannelStatusParam m_requestQuery;
    QString m_request;
    bool m_hasReply = false;
    CYVOChannelStatusParam m_replyQuery;
    QString m_reply;
    std::list<CYVOChannelStatus> m_items;
};
