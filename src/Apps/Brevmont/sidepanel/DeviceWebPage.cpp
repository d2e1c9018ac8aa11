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
    QString address = device->GetAddress();
    if (IsNVRDevice(device->GetDeviceType()) && device->GetEnableKelpo()) {
        CYVOManager* registry = QGlobalConfig::GetInstance()->GetYVOManager();
        if (CYVOManage* session = registry ? registry->Get(device->GetManagerID()) : nullptr)
            address = session->GetIpfromKelpo();
    }
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(address, QUrl::StrictMode);
    url.setPort(int(device->GetSetupPort()));
    if (!url.isValid() || url.host().isEmpty()) {
        qWarning("[%s] %s is no host; no web page opened", caller, qUtf8Printable(device->GetDeviceName(true)));
        return false;
    }
    return QDesktopServices::openUrl(url);
}
