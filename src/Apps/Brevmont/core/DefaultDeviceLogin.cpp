#include "DefaultDeviceLogin.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
struct LoginSetting
{
    QMutex mutex;
    QString strLoginID = QStringLiteral("qorvy");
    QString strPassword = QStringLiteral("qorvy");
};

LoginSetting& Setting()
{
    static LoginSetting setting;
    return setting;
}
} // namespace

QString CDefaultDeviceLogin::GetLoginID()
{
    QMutexLocker lock(&Setting().mutex);
    return Setting().strLoginID;
}

QString CDefaultDeviceLogin::GetPassword()
{
    QMutexLocker lock(&Setting().mutex);
    return Setting().strPassword;
}

void CDefaultDeviceLogin::SetLoginID(const QString& strLoginID)
{
    QMutexLocker lock(&Setting().mutex);
    Setting().strLoginID = strLoginID;
}

void CDefaultDeviceLogin::SetPassword(const QString& strPassword)
{
    QMutexLocker lock(&Setting().mutex);
    Setting().strPassword = strPassword;
}
