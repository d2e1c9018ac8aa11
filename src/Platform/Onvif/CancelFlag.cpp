#include "CancelFlag.h"

#include <QNetworkReply>

namespace OnvifLib {

void CancelFlag::set()
{
    QMutexLocker locker(&m_mutex);
    m_set = true;
    // The reply lives on the requesting thread: the abort is queued there. Unwatching takes
    // the lock first, so the reply still stands while the call is posted.
    if (QNetworkReply* reply = m_reply.data())
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
}

bool CancelFlag::isSet() const
{
    QMutexLocker locker(&m_mutex);
    return m_set;
}

void CancelFlag::watch(QNetworkReply* reply)
{
    QMutexLocker locker(&m_mutex);
    m_reply = reply;
    if (m_set)
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
}

void CancelFlag::unwatch()
{
    QMutexLocker locker(&m_mutex);
    m_reply.clear();
}

}  // namespace OnvifLib
