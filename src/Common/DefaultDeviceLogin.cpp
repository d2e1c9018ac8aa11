#include "DefaultDeviceLogin.h"

#include "CLoginSetting.h"

namespace {
CLoginSetting& Setting()
{
    static CLoginSetting setting(QStringLiteral("qorvy"), QStringLiteral("qorvy"));
    return setting;
}
} // namespace

QString CDefaultDeviceLogin::GetLoginID()
{
    return Setting().GetLoginID();
}

QString CDefaultDeviceLogin::GetPassword()
{
    return Setting().GetPassword();
}

void CDefaultDeviceLogin::SetLoginID(const QString& strLoginID)
{
    Setting().SetLoginID(strLoginID);
}

void CDefaultDeviceLogin::SetPassword(const QString& strPassword)
{
    Setting().SetPassword(strPassword);
}
