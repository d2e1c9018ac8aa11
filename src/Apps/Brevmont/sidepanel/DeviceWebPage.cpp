#include "DeviceWebPage.h"

#include "CYVOManage.h"
#include "CYVOManager.h"
#include "DeviceType.h"
#include "QGlobalConfig.h"

#include <QDesktopServices>
#include <QUrl>

bool DeviceWebPage::Open(const TySpDeviceInfo& device, const char* caller)
{
    if (!device)
        return false;
    const QString address = Address(*device, QGlobalConfig::GetInstance()->GetYVOManager());
    return OpenHost(address, quint16(device->GetSetupPort()), *device, caller);
}

QString DeviceWebPage::Address(const DEVICE_INFO& device, CYVOManager* registry)
{
    if (IsNVRDevice(device.GetDeviceType()) && device.GetEnableKelpo()) {
        if (CYVOManage* session = registry ? registry->Get(device.GetManagerID()) : nullptr)
            return session->GetIpfromKelpo();
    }
    return device.GetAddress();
}

bool DeviceWebPage::OpenHost(const QString& host, quint16 port, const DEVICE_INFO& device, const char* caller)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host, QUrl::StrictMode);
    url.setPort(int(port));
    if (!url.isValid() || url.host().isEmpty()) {
        qWarning("[%s] %s is no host; no web page opened", caller, qUtf8Printable(device.GetDeviceName(true)));
        return false;
    }
    return QDesktopServices::openUrl(url);
}
