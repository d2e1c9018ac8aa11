#include "CLoginSetting.h"

#include <QMutexLocker>

CLoginSetting::CLoginSetting(const QString& strLoginID, const QString& strPassword)
    : m_strLoginID(strLoginID)
    , m_strPassword(strPassword)
{
}

QString CLoginSetting::GetLoginID() const
{
    QMutexLocker lock(&m_mutex);
    return m_strLoginID;
}

QString CLoginSetting::GetPassword() const
{
    QMutexLocker lock(&m_mutex);
    return m_strPassword;
}

void CLoginSetting::SetLoginID(const QString& strLoginID)
{
    QMutexLocker lock(&m_mutex);
    m_strLoginID = strLoginID;
}

void CLoginSetting::SetPassword(const QString& strPassword)
{
    QMutexLocker lock(&m_mutex);
    m_strPassword = strPassword;
}
