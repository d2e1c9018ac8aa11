#include "QOnvifDevice.h"

#include "CDescriptionRequest.h"
#include "CDiscoverySettings.h"
#include "DefaultDeviceLogin.h"
#include "FixedText.h"
#include "ScoutraCodes.h"

#include "Scoutra/IDeviceInfoCallback.h"
#include "Scoutra/QDeviceInfo.h"

#include <QMutexLocker>
#include <QStringList>
#include <QUrl>
#include <QtDebug>

#include <climits>
#include <cstring>
#include <memory>

using namespace ScoutraLib;

namespace {
constexpr int kClientMode = 3;
constexpr unsigned long kIdleSleepMs = 500;
constexpr unsigned long long kDescriptionWaitMs = 3000;
// An address change or a maintenance request, every request of it, ends within this.
constexpr int kRequestWaitMs = 5000;
constexpr int kIsArdovaWaitMs = 3000;
constexpr quint16 kDefaultPort = 80;
constexpr int kInitialResult = SCOUTRA_ERR_OTHER;
const QString kNoAddress = QStringLiteral("0.0.0.0");
const QString kModelType = QStringLiteral("ONVIF");
// The option word that gives a device record its PTZ flag.
const QString kPtzOption = QStringLiteral("PTZ");
constexpr int kDefaultRtspPort = 554;

QString Utf8(const QByteArray& text)
{
    return QString::fromUtf8(text);
}

QString HostOf(const QString& address)
{
    return address.section(QLatin1Char(':'), 0, 0);
}

bool SameMatch(const ParamScanMatch& a, const ParamScanMatch& b)
{
    return a.strIPAddress == b.strIPAddress && a.strModel == b.strModel && a.strName == b.strName &&
           a.strSecondAddress == b.strSecondAddress;
}
}  // namespace

QOnvifDevice::QOnvifDevice(QObject* parent) : IDeviceInfo(parent)
{
    init();
}

QOnvifDevice::~QOnvifDevice()
{
    StopDiscovery();
    // The client goes before this object's callback part does.
    delete m_pOnvif;
    m_pOnvif = nullptr;
}

void QOnvifDevice::init()
{
    m_strUser = CDefaultDeviceLogin::GetLoginID();
    m_strPassword = CDefaultDeviceLogin::GetPassword();
    m_pOnvif = Onvif::createNew(this, this, kClientMode);
    const CDiscoverySettings::Values settings = CDiscoverySettings::Get();
    if (settings.onvifTarget)
        m_pOnvif->SetDiscoveryTarget(*settings.onvifTarget, settings.onvifPort);
}

bool QOnvifDevice::StartDiscovery(bool clear, QString user, QString password, unsigned int /*clientCode*/)
{
    {
        QMutexLocker lock(&m_queueLock);
        if (clear)
            m_mapKnown.clear();
        m_listPending.clear();
        m_strUser = user;
        m_strPassword = password;
    }
    if (QThread::currentThread() == this) {
        m_bStop = false;
    } else {
        // A thread that was told to stop from inside a report may still be ending.
        if (m_bStop)
            wait();
        m_bStop = false;
        start();
    }
    return m_pOnvif->DiscoveryStart();
}

bool QOnvifDevice::StopDiscovery()
{
    m_bStop = true;
    if (QThread::currentThread() != this)
        wait();
    if (m_pOnvif)
        m_pOnvif->DiscoveryStop();
    return true;
}

void QOnvifDevice::onScanMatch(ParamScanMatch match)
{
    SendCallbackData(match);
}

void QOnvifDevice::onMetaData(_MetaDataParam /*param*/) {}

void QOnvifDevice::SendCallbackData(ParamScanMatch match)
{
    if (match.strName.isEmpty() || !Onvif::IsCompatibleDevice(match.strName) ||
        HostOf(match.strIPAddress) == kNoAddress)
        return;
    const QString debugAddress = CDiscoverySettings::Get().debugAddress;
    if (!debugAddress.isEmpty() && match.strIPAddress == debugAddress)
        qDebug() << "olvo brackwill";
    _DEVICE_INFO_T device;
    std::memset(&device, 0, sizeof(device));
    CopyFixedText(device.szIPAddress, match.strIPAddress.toUtf8());
    CopyFixedText(device.szZeroConfAddress, match.strSecondAddress.toUtf8());
    CopyFixedText(device.szModel, match.strModel.toUtf8());
    CopyFixedText(device.szDeviceName, match.strName.toUtf8());
    CopyFixedText(device.szMAC, match.strKey.toUtf8());
    device.bFound = 1;
    device.ucStatus = 1;
    device.bOnvif = 1;
    const QByteArray key = FixedText(device.szMAC);

    QMutexLocker lock(&m_queueLock);
    CopyFixedText(device.szUserID, m_strUser.toUtf8());
    CopyFixedText(device.szPassword, m_strPassword.toUtf8());
    const auto known = m_mapKnown.constFind(key);
    if (known != m_mapKnown.constEnd()) {
        if (SameMatch(*known, match))
            return;
        device.ucStatus = 2;
    }
    qDebug("ONVIF szMAC : %s", key.constData());
    m_mapKnown.insert(key, match);
    m_listPending.append(device);
}

bool QOnvifDevice::TakePending(_DEVICE_INFO_T* device)
{
    QMutexLocker lock(&m_queueLock);
    if (m_listPending.isEmpty())
        return false;
    *device = m_listPending.takeFirst();
    return true;
}

void QOnvifDevice::run()
{
    for (;;) {
        _DEVICE_INFO_T device;
        if (m_bStop || !TakePending(&device)) {
            msleep(kIdleSleepMs);
            if (m_bStop)
                return;
            continue;
        }
        const QString debugAddress = CDiscoverySettings::Get().debugAddress;
        if (!debugAddress.isEmpty() && Utf8(FixedText(device.szIPAddress)) == debugAddress)
            qDebug() << "brackwill";
        std::unique_ptr<QDeviceInfo> description(Describe(device));
        if (!description)
            continue;
        CopyFixedText(device.szMacAddress, description->m_strMACAddress.toLatin1());
        if (Onvif::IsCompatibleDevice(description->m_strManufacturer) && m_pCallback)
            m_pCallback->onDiscovery(&device);
    }
}

QDeviceInfo* QOnvifDevice::Describe(const _DEVICE_INFO_T& device)
{
    const QString first = Utf8(FixedText(device.szIPAddress));
    const QString second = Utf8(FixedText(device.szZeroConfAddress));
    _CONNECTION_INFO_T connection;
    connection.strAddress = second.isEmpty() ? first : second;
    connection.strLoginID = Utf8(FixedText(device.szUserID));
    connection.strPassword = Utf8(FixedText(device.szPassword));
    connection.strMACAddress = Utf8(FixedText(device.szMacAddress));
    connection.bSSL = device.bSSL != 0;
    connection.nPort = 0;
    _RT_DEVICEINFO result;
    result.nResult = kInitialResult;
    QDeviceInfo* description = GetDeviceInfo(&connection, kDescriptionWaitMs, result);
    // The request rewrote the record's address and port, so the retry starts afresh.
    if (!description && !second.isEmpty()) {
        connection.strAddress = first;
        connection.nPort = 0;
        description = GetDeviceInfo(&connection, kDescriptionWaitMs, result);
    }
    return description;
}

_ONVIF_CONNECT_T QOnvifDevice::PrepareConnection(_CONNECTION_INFO_T* connection)
{
    const QStringList parts = connection->strAddress.split(QLatin1Char(':'));
    if (parts.size() >= 2) {
        connection->strAddress = parts.at(0);
        bool ok = false;
        const uint port = parts.at(1).toUInt(&ok);
        connection->nPort = ok ? quint16(port) : 0;
    }
    if (connection->nPort == 0)
        connection->nPort = kDefaultPort;
    const QString scheme = connection->bSSL ? QStringLiteral("https") : QStringLiteral("http");
    const QString host = connection->nPort == kDefaultPort
                             ? connection->strAddress
                             : QStringLiteral("%1:%2").arg(connection->strAddress).arg(connection->nPort);
    _ONVIF_CONNECT_T onvif;
    onvif.strUrl = QStringLiteral("%1://%2/%3/%4").arg(scheme, host, QStringLiteral("onvif"),
                                                       QStringLiteral("device_service"));
    onvif.strUserID = connection->strLoginID;
    onvif.strPassword = connection->strPassword;
    onvif.strAddress = QString();
    onvif.usPort = kDefaultPort;
    return onvif;
}

int QOnvifDevice::ResultCode(int onvifCode)
{
    switch (onvifCode) {
    case ONVIF_ERR_ARGUMENT:
    case ONVIF_ERR_NETWORK:
    case ONVIF_ERR_AUTH:
    case ONVIF_ERR_INCOMPATIBLE:
        return onvifCode;
    default:
        return SCOUTRA_ERR_OTHER;
    }
}

QDeviceInfo* QOnvifDevice::GetDeviceInfo(_CONNECTION_INFO_T* connection, unsigned long long timeoutMs,
                                         _RT_DEVICEINFO& result)
{
    if (!m_pOnvif)
        return nullptr;
    if (!connection) {
        result.nResult = SCOUTRA_ERR_ARGUMENT;
        return nullptr;
    }
    _ONVIF_CONNECT_T onvif = PrepareConnection(connection);
    // One deadline for the description, however many requests it takes.
    if (timeoutMs > 0)
        onvif.deadline = QDeadlineTimer(qint64(qMin<unsigned long long>(timeoutMs, INT_MAX)));
    _ONVIF_INFO_T info;
    std::memset(&info, 0, sizeof(info));
    const int code = m_pOnvif->GetDeviceInfo(onvif, &info);
    if (code != ONVIF_OK) {
        result.nResult = ResultCode(code);
        return nullptr;
    }
    if (!Onvif::IsCompatibleDevice(Utf8(FixedText(info.szManufacturer)))) {
        result.nResult = SCOUTRA_ERR_INCOMPATIBLE;
        return nullptr;
    }
    std::unique_ptr<QDeviceInfo> description(NewDescription(info, result.nResult));
    QMap<int, _ONVIF_STREAMINFO> profiles;
    if (m_pOnvif->RequestProfile(onvif, profiles) != ONVIF_OK) {
        result.nResult = SCOUTRA_ERR_PROFILE;
        return nullptr;
    }
    for (int i = 0; i < profiles.size(); ++i)
        description->setStreamInfo(static_cast<unsigned short>(i), StreamOf(profiles.value(i), i));
    TakeReachedPorts(*connection, profiles, description.get());
    QString ptz;
    if (m_pOnvif->RequestPtzService(onvif, &ptz) == ONVIF_OK && !ptz.isEmpty()) {
        description->m_bPTZ = true;
        description->m_strOptions = kPtzOption;
        description->m_strPtzServiceUri = ptz;
    }
    result.nResult = SCOUTRA_OK;
    return description.release();
}

void QOnvifDevice::TakeReachedPorts(const _CONNECTION_INFO_T& reached, const QMap<int, _ONVIF_STREAMINFO>& profiles,
                                    QDeviceInfo* description)
{
    // The device service answered there; what the device says of its own ports may be
    // another network's view of it, or missing.
    if (reached.bSSL)
        description->m_usHttpsPort = reached.nPort;
    else
        description->m_usHttpPort = description->m_usSecondaryPort = reached.nPort;
    if (description->m_usStreamPort != 0)
        return;
    const QUrl uri(profiles.value(0).strStreamUri);
    description->m_usStreamPort = quint16(uri.port(kDefaultRtspPort));
}

QDeviceInfo* QOnvifDevice::NewDescription(const _ONVIF_INFO_T& info, int resultOnEntry) const
{
    auto* description = new QDeviceInfo(nullptr);
    description->m_strAddress = Utf8(FixedText(info.szIPAddress));
    description->m_strModel = Utf8(FixedText(info.szModel));
    description->m_strFirmware = Utf8(FixedText(info.szFirmware));
    description->m_strMACAddress = Utf8(FixedText(info.szMACAddress));
    description->m_strManufacturer = Utf8(FixedText(info.szManufacturer));
    description->setUserAuthentication(Utf8(FixedText(info.szUserID)), Utf8(FixedText(info.szPassword)));
    description->m_usStreamPort = info.usRtspPort;
    description->m_usHttpPort = info.usHttpPort;
    description->m_usHttpsPort = info.usHttpsPort;
    description->m_usSecondaryPort = info.usHttpPort;
    description->m_bSSL = info.bSSL != 0;
    description->m_nTotalChannel = 1;
    description->m_strModelType = kModelType;
    description->m_nModelTypeFlag = 1;
    description->m_nResult = resultOnEntry;
    return description;
}

_STREAMINFO QOnvifDevice::StreamOf(const _ONVIF_STREAMINFO& profile, int index)
{
    _STREAMINFO stream;
    stream.strUri = profile.strStreamUri;
    stream.strResolution = QStringLiteral("%1 * %2").arg(profile.nWidth).arg(profile.nHeight);
    stream.strCodec = profile.strCodec;
    stream.ucFrameRate = profile.ucFrameRate;
    stream.nBitrate = profile.nBitrate;
    stream.ucGop = profile.ucGop;
    stream.ucStreamIndex = uint8_t(index);
    stream.ucChannel = 0;
    return stream;
}

bool QOnvifDevice::RequestAssignIp(_CONNECTION_INFO_T* connection, QString ip, QString /*mask*/,
                                   QString /*gateway*/)
{
    if (!m_pOnvif || !connection || ip.isEmpty())
        return false;
    _ONVIF_CONNECT_T onvif = PrepareConnection(connection);
    onvif.deadline = QDeadlineTimer(kRequestWaitMs);
    return m_pOnvif->RequestAssignIp(onvif, connection->strAddress, ip);
}

bool QOnvifDevice::RequestMaintenance(unsigned short code, _CONNECTION_INFO_T* connection)
{
    if (!m_pOnvif || !connection)
        return false;
    int (Onvif::*request)(_ONVIF_CONNECT_T) = nullptr;
    switch (code) {
    case MaintenanceReboot:
        request = &Onvif::RequestRebootDevice;
        break;
    case MaintenanceReset:
        request = &Onvif::RequestUserReset;
        break;
    case MaintenanceFactoryDefault:
        request = &Onvif::RequestFactoryDevice;
        break;
    default:
        return false;
    }
    _ONVIF_CONNECT_T onvif = PrepareConnection(connection);
    onvif.deadline = QDeadlineTimer(kRequestWaitMs);
    return (m_pOnvif->*request)(onvif) == ONVIF_OK;
}

bool QOnvifDevice::IsArdovaDevice(_CONNECTION_INFO_T* connection)
{
    return connection && CDescriptionRequest::Fetch(connection, kIsArdovaWaitMs, nullptr);
}
