#include "CFoundDevice.h"

#include "CDeviceTyping.h"
#include "COffThreadCall.h"
#include "DefaultDeviceLogin.h"
#include "QLoaddingDlg.h"
#include "RegistrationResult.h"

#include <Scoutra/QDeviceInfo.h>
#include <Scoutra/Scoutra.h>

#include <QThread>

#include <cstring>

namespace {

template <size_t N>
QString FieldText(const char (&field)[N])
{
    return QString::fromUtf8(field, int(strnlen(field, N)));
}

} // namespace

CFoundDevice::Login CFoundDevice::DefaultLogin()
{
    return {CDefaultDeviceLogin::GetLoginID(), CDefaultDeviceLogin::GetPassword()};
}

CFoundDevice::Login CFoundDevice::SearchLogin(const _DEVICE_INFO_T& record)
{
    if (record.bOnvif)
        return {FieldText(record.szUserID), FieldText(record.szPassword)};
    return DefaultLogin();
}

_CONNECTION_INFO_T CFoundDevice::Connection(const _DEVICE_INFO_T& record, const Login& login, bool withZeroConf)
{
    _CONNECTION_INFO_T connection;
    connection.strAddress = FieldText(record.szIPAddress);
    if (withZeroConf)
        connection.strZeroConfAddress = FieldText(record.szZeroConfAddress);
    connection.nPort = record.bSSL ? record.usHttpsPort : record.usHttpPort;
    connection.strLoginID = login.id;
    connection.strPassword = login.password;
    connection.strMACAddress = FieldText(record.szMacAddress);
    connection.bSSL = record.bSSL;
    return connection;
}

CFoundDevice::Fetched CFoundDevice::Fetch(Scoutra* discovery, _CONNECTION_INFO_T connection,
                                          unsigned short searchType, unsigned long long timeoutMs,
                                          const QLoaddingDlg* box)
{
    Fetched fetched;
    fetched.result = REGISTRATION_OTHER;
    if (!discovery)
        return fetched;
    QThread* here = QThread::currentThread();
    COffThreadCall::Run(
        [&] {
            FetchHere(discovery, connection, searchType, timeoutMs, &fetched);
            if (fetched.description)
                fetched.description->moveToThread(here);
        },
        box, &QLoaddingDlg::signalExitLoading);
    return fetched;
}

void CFoundDevice::FetchHere(Scoutra* discovery, _CONNECTION_INFO_T connection, unsigned short searchType,
                             unsigned long long timeoutMs, Fetched* fetched)
{
    const QString address = connection.strAddress;
    fetched->zeroConf = !connection.strZeroConfAddress.isEmpty();
    if (fetched->zeroConf)
        connection.strAddress = connection.strZeroConfAddress;
    for (int attempt = 0; attempt < 2; ++attempt) {
        _RT_DEVICEINFO result;
        result.nResult = REGISTRATION_OTHER;
        fetched->address = connection.strAddress;
        _CONNECTION_INFO_T request = connection;
        fetched->description.reset(discovery->GetDeviceInfo(&request, searchType, timeoutMs, result));
        fetched->result = result.nResult;
        if (fetched->description || fetched->result != REGISTRATION_NO_ANSWER || !fetched->zeroConf
            || QThread::currentThread()->isInterruptionRequested())
            break;
        fetched->zeroConf = false;
        connection.strAddress = address;
    }
}

TySpDeviceInfo CFoundDevice::Convert(CDeviceTyping& typing, const Fetched& fetched, const _DEVICE_INFO_T& record)
{
    if (!fetched.description)
        return {};
    if (fetched.description->m_strDeviceName.isEmpty())
        fetched.description->m_strDeviceName = FieldText(record.szDeviceName);
    TySpDeviceInfo device = typing.ConvertDeviceInfo(fetched.description.get());
    if (!device)
        return device;
    if (record.bOnvif) {
        // Registered at the service address that answered, not at the one the device reports
        // about itself: the web port came with it in the description.
        const QString host = fetched.address.section(QLatin1Char(':'), 0, 0);
        device->SetAddress(host);
        device->SetOnvifServiceUri(
            CDeviceTyping::OnvifServiceUri(device->GetEnableSSL(), host, device->GetWebServerPort()));
    } else if (fetched.zeroConf) {
        device->SetZeroConfAddress(fetched.address);
        device->SetAddress(fetched.address);
    }
    // The description does not say SSL: a device found with it is reached on its HTTPS port.
    if (record.bSSL) {
        device->SetEnableSSL(true);
        device->SetHTTPSPort(record.usHttpsPort);
        device->SetSetupPort(record.usHttpsPort);
        device->SetWebServerPort(record.usHttpsPort);
    }
    return device;
}
