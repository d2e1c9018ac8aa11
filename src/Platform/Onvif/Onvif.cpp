/*
 * Turns the public calls into device requests and owns two background threads, one for events and
 * one for discovery. A device call builds a DeviceSession for its own duration; what lasts between
 * calls is the cache the sessions share, the pan-tilt login and address kept by Open, and the
 * threads. m_ptzMutex guards the kept login and address, m_threadMutex the threads and the
 * discovery target. PTZMove and PTZStop send nothing until Open has succeeded, nor after Close.
 */
#include "Onvif.h"

#include "DeviceManagement.h"
#include "DeviceSession.h"
#include "DiscoveryThread.h"
#include "EventStreamThread.h"
#include "MediaService.h"
#include "PtzService.h"

#include <QMutexLocker>
#include <QUrl>
#include <QtDebug>

#include <cstring>

using namespace OnvifLib;

namespace {
// The IPv4 multicast group and port of WS-Discovery, used until SetDiscoveryTarget replaces them.
const QHostAddress kDiscoveryGroup(QStringLiteral("239.255.255.250"));
constexpr quint16 kDiscoveryPort = 3702;
// How long a device status reuses the media profiles it read.
constexpr qint64 kStatusProfilesMaxAgeMs = 60000;

// Copies text as UTF-8 into a fixed field, cut at a character boundary, always terminated.
template <size_t N>
void copyText(char (&field)[N], const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    size_t length = std::min(size_t(utf8.size()), N - 1);
    // A byte of the form 10xxxxxx continues a character, so the cut moves back until it stands
    // before a lead byte. With N = 4 and "abé" (four bytes) the cut starts at 3, finds the second
    // byte of "é" there and moves to 2: the field gets "ab" and the terminator.
    while (length > 0 && length < size_t(utf8.size()) && (uchar(utf8[int(length)]) & 0xC0) == 0x80)
        --length;
    std::memcpy(field, utf8.constData(), length);
    field[length] = '\0';
}

// Logs a failed call; the password never reaches the line.
int reported(const char* where, const _ONVIF_CONNECT_T& connect, int code)
{
    if (code != ONVIF_OK)
        qWarning().noquote() << QStringLiteral("[Onvif::%1] ERROR - %2 answered %3")
                                    .arg(QLatin1String(where), DeviceSession::printableUrl(connect.strUrl))
                                    .arg(code);
    return code;
}

QString resolutionText(const _ONVIF_STREAMINFO& profile)
{
    return QStringLiteral("%1x%2").arg(profile.nWidth).arg(profile.nHeight);
}

// The interface that carries currentAddress, else the first one.
const NetworkInterfaceInfo* interfaceFor(const QList<NetworkInterfaceInfo>& list,
                                         const QString& currentAddress)
{
    // The result points into the list, so the list must outlive it and stay unchanged. It is null
    // only for an empty list.
    for (const NetworkInterfaceInfo& iface : list) {
        if (iface.ipv4 == currentAddress)
            return &iface;
    }
    return list.isEmpty() ? nullptr : &list.first();
}
}  // namespace

Onvif* Onvif::createNew(QObject* parent, OnvifCallback* callback, int /*mode: all modes alike*/)
{
    return new Onvif(parent, callback);
}

Onvif::Onvif(QObject* parent, OnvifCallback* callback)
    : QObject(parent),
      m_callback(callback),
      m_cache(std::make_unique<DeviceCache>()),
      m_discoveryAddress(kDiscoveryGroup),
      m_discoveryPort(kDiscoveryPort)
{
}

Onvif::~Onvif()
{
    // Both calls wait for their threads to end. The event thread holds a reference to the cache
    // and a pointer to the callback, so it must be gone before the members are destroyed.
    CloseEventStream();
    DiscoveryStop();
}

int Onvif::GetDeviceInfo(_ONVIF_CONNECT_T connect, _ONVIF_INFO_T* info)
{
    if (!info)
        return ONVIF_ERR_ARGUMENT;
    DeviceSession session(connect, *m_cache);
    DeviceManagement device(session);
    DeviceInformation about;
    int code = device.information(&about);
    if (code != ONVIF_OK)
        return reported("GetDeviceInfo", connect, code);
    QList<NetworkInterfaceInfo> interfaces;
    NetworkPorts ports;
    code = device.interfaces(&interfaces);
    if (code == ONVIF_OK)
        code = device.protocols(&ports);
    // A device may refuse these two requests and still be usable, so a fault or an incompatible
    // answer is tolerated. Any other failure, such as a lost connection, fails the whole call.
    if (code != ONVIF_OK && code != ONVIF_ERR_FAULT && code != ONVIF_ERR_INCOMPATIBLE)
        return reported("GetDeviceInfo", connect, code);

    // The caller's record stays untouched until nothing can fail any more. Zeroing it first leaves
    // no old text behind the terminators.
    std::memset(info, 0, sizeof(*info));
    copyText(info->szModel, about.model);
    copyText(info->szManufacturer, about.manufacturer);
    copyText(info->szFirmware, about.firmware);
    const NetworkInterfaceInfo* iface = interfaceFor(interfaces, QString());
    copyText(info->szMACAddress, iface ? iface->mac : QString());
    // Without a reported IPv4 address, the host the caller connected to is given instead.
    copyText(info->szIPAddress, iface && !iface->ipv4.isEmpty() ? iface->ipv4 : QUrl(connect.strUrl).host());
    copyText(info->szUserID, connect.strUserID);
    copyText(info->szPassword, connect.strPassword);
    info->usRtspPort = ports.rtsp;
    info->usHttpPort = ports.http;
    info->usHttpsPort = ports.https;
    info->bSSL = session.isHttps() ? 1 : 0;
    return ONVIF_OK;
}

int Onvif::GetDeviceStatusInfo(_ONVIF_CONNECT_T connect, _ONVIF_DEVICE_STATUS_INFO* info)
{
    if (!info)
        return ONVIF_ERR_ARGUMENT;
    DeviceSession session(connect, *m_cache);
    DeviceInformation about;
    int code = DeviceManagement(session).information(&about);
    // The device answers for itself at every call; its stream settings are asked again only
    // when the ones read have aged.
    QList<_ONVIF_STREAMINFO> profiles;
    // The login check above has already run, so a cache hit spares only the service and profile
    // requests. Profiles are stored only after a complete read, and a failed one never replaces
    // them.
    if (code == ONVIF_OK && !m_cache->profiles(connect.strUrl, kStatusProfilesMaxAgeMs, &profiles)) {
        ServiceUrls urls;
        code = session.services(&urls);
        if (code == ONVIF_OK)
            code = MediaService(session, urls.media).profiles(&profiles);
        if (code == ONVIF_OK)
            m_cache->setProfiles(connect.strUrl, profiles);
    }
    // Asked again and again: a failure is logged when it starts or changes, not at every check.
    const int before = m_statusCode.exchange(code);
    if (code != ONVIF_OK) {
        m_cache->forget(connect.strUrl);
        return before == code ? code : reported("GetDeviceStatusInfo", connect, code);
    }
    if (before != ONVIF_OK)
        qInfo().noquote() << QStringLiteral("[Onvif::GetDeviceStatusInfo] INFO - %1 answers again")
                                 .arg(DeviceSession::printableUrl(connect.strUrl));
    std::memset(info, 0, sizeof(*info));
    copyText(info->szFirmware, about.firmware);
    // The first profile stands for the device. Without profiles the stream fields stay zero and
    // the call still succeeds.
    if (!profiles.isEmpty()) {
        const _ONVIF_STREAMINFO& first = profiles.first();
        copyText(info->szVideoCodec, first.strCodec);
        copyText(info->szResolution, resolutionText(first));
        info->nFrameRate = first.ucFrameRate;
        info->nBitRate = first.nBitrate;
    }
    return ONVIF_OK;
}

int Onvif::RequestProfile(_ONVIF_CONNECT_T connect, QMap<int, _ONVIF_STREAMINFO>& profiles)
{
    DeviceSession session(connect, *m_cache);
    ServiceUrls urls;
    int code = session.services(&urls);
    QList<_ONVIF_STREAMINFO> list;
    // Built before the code is checked, which is harmless because the constructor only stores its
    // arguments.
    MediaService media(session, urls.media);
    if (code == ONVIF_OK)
        code = media.profiles(&list);
    // One request for each profile, ending at the first failure. The caller's map is filled only
    // after all of them succeeded, with the profile's position from 0 as the key.
    for (int i = 0; code == ONVIF_OK && i < list.size(); ++i)
        code = media.streamUri(list[i].strProfileToken, &list[i].strStreamUri);
    if (code != ONVIF_OK)
        return reported("RequestProfile", connect, code);
    for (int i = 0; i < list.size(); ++i)
        profiles.insert(i, list[i]);
    return ONVIF_OK;
}

int Onvif::RequestPtzService(_ONVIF_CONNECT_T connect, QString* url)
{
    if (!url)
        return ONVIF_ERR_ARGUMENT;
    DeviceSession session(connect, *m_cache);
    ServiceUrls urls;
    const int code = session.services(&urls);
    if (code != ONVIF_OK)
        return reported("RequestPtzService", connect, code);
    *url = urls.ptz;
    return ONVIF_OK;
}

bool Onvif::RequestAssignIp(_ONVIF_CONNECT_T connect, QString currentAddress, QString newAddress)
{
    // Refuses anything but a literal IPv4 address before the device is contacted; host names and
    // IPv6 addresses fail here.
    if (QHostAddress(newAddress).protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    DeviceSession session(connect, *m_cache);
    DeviceManagement device(session);
    QList<NetworkInterfaceInfo> interfaces;
    int code = device.interfaces(&interfaces);
    // Looked up before the code is checked: after a failure the list may be empty and the pointer
    // null, and the next step uses it only when the code is fine.
    const NetworkInterfaceInfo* iface = interfaceFor(interfaces, currentAddress);
    bool rebootNeeded = false;
    if (code == ONVIF_OK)
        code = iface ? device.setIPv4(*iface, newAddress, &rebootNeeded) : ONVIF_ERR_INCOMPATIBLE;
    if (reported("RequestAssignIp", connect, code) != ONVIF_OK)
        return false;
    // The new address takes effect only after a restart on such devices.
    if (rebootNeeded)
        device.reboot();
    // What is cached under this URL was learned at the old address.
    m_cache->forget(connect.strUrl);
    return true;
}

int Onvif::RequestRebootDevice(_ONVIF_CONNECT_T connect)
{
    DeviceSession session(connect, *m_cache);
    return reported("RequestRebootDevice", connect, DeviceManagement(session).reboot());
}

int Onvif::RequestUserReset(_ONVIF_CONNECT_T connect)
{
    DeviceSession session(connect, *m_cache);
    return reported("RequestUserReset", connect, DeviceManagement(session).factoryDefault(false));
}

int Onvif::RequestFactoryDevice(_ONVIF_CONNECT_T connect)
{
    DeviceSession session(connect, *m_cache);
    return reported("RequestFactoryDevice", connect, DeviceManagement(session).factoryDefault(true));
}

bool Onvif::IsCompatibleDevice(QString name)
{
    // Any name with a visible character counts as compatible.
    return !name.trimmed().isEmpty();
}

bool Onvif::Open(_ONVIF_CONNECT_T connect)
{
    DeviceSession session(connect, *m_cache);
    ServiceUrls urls;
    int code = session.services(&urls);
    // Opening serves pan-tilt control only, so a device without that service is refused even if it
    // answers everything else.
    if (code == ONVIF_OK && urls.ptz.isEmpty())
        code = ONVIF_ERR_INCOMPATIBLE;
    // Devices answer their services to anyone: the account is checked with a call that needs it.
    DeviceInformation about;
    if (code == ONVIF_OK)
        code = DeviceManagement(session).information(&about);
    // Taken only after the requests, so a slow device doesn't hold up commands to the one opened
    // before. A failed Open also ends that earlier one, as its address is cleared.
    QMutexLocker lock(&m_ptzMutex);
    if (reported("Open", connect, code) != ONVIF_OK) {
        m_ptzUrl.clear();
        return false;
    }
    m_ptzConnect = connect;
    m_ptzUrl = urls.ptz;
    return true;
}

void Onvif::Close()
{
    QMutexLocker lock(&m_ptzMutex);
    m_ptzUrl.clear();
}

int Onvif::PTZMove(QString profileToken, float x, float y, float z)
{
    // Held through the request, so moves and stops go out one after the other and Close waits for
    // the one under way.
    QMutexLocker lock(&m_ptzMutex);
    if (m_ptzUrl.isEmpty())
        return ONVIF_ERR_ARGUMENT;
    DeviceSession session(m_ptzConnect, *m_cache);
    return reported("PTZMove", m_ptzConnect, PtzService(session, m_ptzUrl).continuousMove(profileToken, x, y, z));
}

int Onvif::PTZStop(QString profileToken)
{
    QMutexLocker lock(&m_ptzMutex);
    if (m_ptzUrl.isEmpty())
        return ONVIF_ERR_ARGUMENT;
    DeviceSession session(m_ptzConnect, *m_cache);
    return reported("PTZStop", m_ptzConnect, PtzService(session, m_ptzUrl).stop(profileToken));
}

bool Onvif::OpenEventStream(_ONVIF_CONNECT_T connect)
{
    // Must come before the lock below, because CloseEventStream takes the same mutex. An earlier
    // stream is ended even when this call then returns false.
    CloseEventStream();
    if (!m_callback || connect.strUrl.isEmpty())
        return false;
    QMutexLocker lock(&m_threadMutex);
    // The last logged code lives in this object, not in the thread, so reopening the stream of a
    // failing device doesn't log the same failure again.
    m_eventStream = std::make_unique<EventStreamThread>(connect, *m_cache, m_callback, m_eventStreamCode);
    m_eventStream->start();
    return true;
}

void Onvif::CloseEventStream()
{
    QMutexLocker lock(&m_threadMutex);
    // Destroying the thread object stops it and waits, with the mutex held. A callback must
    // therefore not call methods that take m_threadMutex: each side would wait for the other.
    m_eventStream.reset();
}

bool Onvif::DiscoveryStart()
{
    QMutexLocker lock(&m_threadMutex);
    if (!m_callback)
        return false;
    if (!DiscoveryThread::canProbe(m_discoveryAddress))
        return false;
    // A search still running is left alone and counts as started; a finished thread object is
    // replaced by a new one.
    if (!m_discovery || m_discovery->isFinished()) {
        m_discovery = std::make_unique<DiscoveryThread>(m_callback, m_discoveryAddress, m_discoveryPort);
        m_discovery->start();
    }
    return true;
}

void Onvif::DiscoveryStop()
{
    QMutexLocker lock(&m_threadMutex);
    m_discovery.reset();
}

void Onvif::SetDiscoveryTarget(const QHostAddress& address, quint16 port)
{
    // A search under way was handed its target when it was created; the new one counts from the
    // next DiscoveryStart that creates a thread.
    QMutexLocker lock(&m_threadMutex);
    m_discoveryAddress = address;
    m_discoveryPort = port;
}
