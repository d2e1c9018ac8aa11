#pragma once

#include <QMutex>
#include <QString>

// A login ID and password held as a setting; safe from any thread.
class CLoginSetting
{
public:
    CLoginSetting(const QString& strLoginID, const QString& strPassword);

    QString GetLoginID() const;
    QString GetPassword() const;
    void SetLoginID(const QString& strLoginID);
    void SetPassword(const QString& strPassword);

private:
    mutable QMutex m_mutex;
    QString m_strLoginID;
    QString m_strPassword;
};
