// Device and channel titles of CYVOManage, read and written over the devices' web interface.
#include "CYVOManage.h"

#include "DeviceInfo.h"
#include "QHttpRequest.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {

constexpr quint64 kRequestFlags = 8;
constexpr quint64 kRequestTimeoutMs = 2000;
constexpr int kMaxLineBytes = 1023;

// GETs the path from the device; true on status 200, with the body in body.
bool RequestFromDevice(const QSharedPointer<DEVICE_INFO>& device, bool writing, const QString& path,
                       QByteArray* body = nullptr)
{
    if (!device)
        return false;
    _CONNECTION_INFO_T connection;
    connection.strAddress = device->GetAddress();
    connection.strLoginID = device->GetLoginID();
    connection.strPassword = device->GetLoginPassword();
    connection.bSSL = device->GetEnableSSL();
    const unsigned int port = connection.bSSL ? device->GetHTTPSPort()
                              : writing       ? device->GetHTTPPort()
                                              : device->GetWebServerPort();
    connection.nPort = static_cast<quint16>(port);
    QHttpRequest request(nullptr, kRequestFlags, kRequestTimeoutMs);
    request.setConnectInfo(&connection);
    if (!request.startHttpRequest(path)) {
        qDebug("Connection Fail.");
        return false;
    }
    int code = 0;
    QString text;
    if (!request.GetResponseCode(code, text) || code != 200)
        return false;
    if (body)
        *body = request.responseData();
    return true;
}

QString QueryValue(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// The value of the last "device_name=value" part.
QString DeviceNameIn(const QString& body, const QString& separators)
{
    QString name;
    const QStringList parts = body.split(QRegularExpression(QStringLiteral("[%1]").arg(separators)));
    for (const QString& part : parts) {
        if (part.isEmpty() || part == QLatin1String("="))
            continue;
        const QStringList fields = part.split(QLatin1Char('='), Qt::SkipEmptyParts);
        if (fields.value(0) == QLatin1String("device_name"))
            name = fields.value(1);
    }
    return name;
}

} // namespace

bool CYVOManage::GetChildCameraTitle(QSharedPointer<DEVICE_INFO> device, std::vector<QString>& titles)
{
    QByteArray body;
    if (!RequestFromDevice(device, false, QStringLiteral("/cgi-bin/av_camera_name.cgi"), &body))
        return false;
    int start = 0;
    for (int end = body.indexOf('\n'); end >= 0; start = end + 1, end = body.indexOf('\n', start))
        titles.push_back(QString::fromUtf8(body.mid(start, std::min(end - start, kMaxLineBytes))));
    return true;
}

bool CYVOManage::SetChildCameraTitle(QSharedPointer<DEVICE_INFO> device, QString title)
{
    if (!device)
        return false;
    const QString path = QStringLiteral("/cgi-bin/av_camera_api.cgi?title%1=%2")
                             .arg(device->GetDeviceChannel() + 1)
                             .arg(QueryValue(title));
    return RequestFromDevice(device, true, path);
}

QString CYVOManage::GetDeviceTitle(QSharedPointer<DEVICE_INFO> device)
{
    if (!device)
        return QString();
    const bool recorder = IsNVRDevice(device->GetDeviceType());
    QByteArray body;
    const QString path = recorder ? QStringLiteral("/config.txt") : QStringLiteral("/system/information.php?app=get");
    if (!RequestFromDevice(device, false, path, &body))
        return QString();
    return DeviceNameIn(QString::fromUtf8(body), recorder ? QStringLiteral("\\n\\r|") : QStringLiteral("&"));
}

bool CYVOManage::SetDeviceTitle(QSharedPointer<DEVICE_INFO> device, QString title)
{
    if (!device)
        return false;
    const QString path = IsNVRDevice(device->GetDeviceType())
                             ? QStringLiteral("/cgi-bin/system_system_api.cgi?deviceName=%1")
                             : QStringLiteral("/system/information.php?app=set&device_name=%1");
    return RequestFromDevice(device, true, path.arg(QueryValue(title)));
}
