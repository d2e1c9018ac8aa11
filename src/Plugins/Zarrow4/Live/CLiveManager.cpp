#include "CLiveManager.h"

#include "CDeviceChecker.h"
#include "COnvifPtz.h"
#include "CRTSPManager.h"
#include "CYVOLive.h"
#include "Onvif.h"

#include <QDateTime>
#include <QThread>

namespace {

enum EventSlot { SlotMotion, SlotTamper, SlotAlarm };
// Event codes of the slots: motion, tampering, alarm input.
const uint32_t kEventCodes[] = {2, 9, 6};
const int kEventState = 3000;

} // namespace

CLiveManager::CLiveManager(CYVOLive* owner, int checkPeriodMs, QObject* parent)
    : QObject(parent), m_owner(owner), m_rtspManagers(kStreamCount)
{
    m_onvif = Onvif::createNew(this, this, 6);
    m_ptz = std::make_unique<COnvifPtz>(m_onvif);
    m_checkerThread = std::make_unique<QThread>();
    m_checkerThread->setObjectName(QStringLiteral("zarrow4_Checker"));
    m_checker = std::make_unique<CDeviceChecker>(this, checkPeriodMs);
    m_checker->moveToThread(m_checkerThread.get());
    // Set up on the checker thread before any Start can reach it.
    connect(m_checkerThread.get(), &QThread::started, m_checker.get(), &CDeviceChecker::OnInitSlot,
            Qt::DirectConnection);
    connect(m_checkerThread.get(), &QThread::finished, m_checker.get(), &CDeviceChecker::OnDestroySlot,
            Qt::DirectConnection);
    m_checkerThread->start(QThread::InheritPriority);
    QMetaObject::invokeMethod(m_checker.get(), [] {}, Qt::BlockingQueuedConnection);
}

CLiveManager::~CLiveManager()
{
    {
        QMutexLocker locker(&m_mutex);
        m_rtspManagers.clear();
    }
    // Ends a check still waiting for the device.
    m_checkerThread->requestInterruption();
    if (m_checker->IsRunning())
        QMetaObject::invokeMethod(m_checker.get(), "OnStop", Qt::BlockingQueuedConnection);
    m_checkerThread->quit();
    m_checkerThread->wait();
    m_checker.reset();
    m_ptz.reset();
    delete m_onvif;
    m_onvif = nullptr;
}

QString CLiveManager::DeviceServiceUrl(const QString& address, int webPort, QString* host, int* port)
{
    const QStringList parts = address.split(':');
    *port = parts.size() >= 2 ? parts[1].toInt() : webPort;
    *host = parts.first();
    if (*port == 80)
        return QStringLiteral("http://%1/%3/%4").arg(*host, QStringLiteral("onvif"), QStringLiteral("device_service"));
    return QStringLiteral("http://%1:%2/%3/%4")
        .arg(*host, QString::number(*port), QStringLiteral("onvif"), QStringLiteral("device_service"));
}

void CLiveManager::SetProbeStream(const QString& path, int port)
{
    QMutexLocker locker(&m_mutex);
    m_probePath = path;
    m_probePort = port;
}

bool CLiveManager::ProbeStream(int timeoutMs, CRtspProbe::Result* result)
{
    QString path;
    int port = 0;
    {
        QMutexLocker locker(&m_mutex);
        path = m_probePath;
        port = m_probePort;
    }
    if (path.isEmpty() || m_connection.strAddress.isEmpty())
        return false;
    *result = CRtspProbe::Check((m_connection.strAddress + path).toUtf8(), quint16(port),
                                m_connection.strUserID.toUtf8(), m_connection.strPassword.toUtf8(), timeoutMs);
    return true;
}

bool CLiveManager::Connect(const QString& address, int port, const QString& user, const QString& password)
{
    QString host;
    int onvifPort = 0;
    m_connection.strUrl = DeviceServiceUrl(address, port, &host, &onvifPort);
    m_connection.strAddress = host;
    m_connection.usPort = uint16_t(onvifPort);
    m_connection.strUserID = user;
    m_connection.strPassword = password;
    m_ptz->SetConnection(m_connection);
    m_checker->Start();
    if (m_onvif && m_eventsWanted)
        m_onvif->OpenEventStream(m_connection);
    return true;
}

void CLiveManager::Disconnect()
{
    m_checker->Stop();
    {
        QMutexLocker locker(&m_mutex);
        for (const auto& manager : m_rtspManagers) {
            if (manager)
                manager->Close();
        }
    }
    if (m_onvif)
        m_onvif->CloseEventStream();
}

bool CLiveManager::IsConnected() const
{
    return m_checker && m_checker->IsServiceOk();
}

bool CLiveManager::OpenStream(unsigned index, const YVO_RTSP::_RTSP_CONN_PARAM* param)
{
    if (!param || index >= unsigned(kStreamCount))
        return false;
    QMutexLocker locker(&m_mutex);
    m_rtspManagers[index].reset();
    auto manager = std::make_shared<CRTSPManager>();
    while (!manager->IsInitialized())
        QThread::usleep(10);
    const int stream = index == 0 ? 0 : 1;
    manager->SetNotifyStreamFunction([this, stream](_YVOSTREAMDATA* frame) { OnNotifyStream(frame, stream); });
    // A refused login is reported at once, not at the next check; video that cannot be
    // played closes the stream with its reason.
    manager->SetRefusalFunction([this](int reason) {
        if (reason == YVO_FAILURE_CODEC_UNSUPPORTED)
            OnNotifyMsg(YVO_MSG_STREAM_CLOSED, reason);
        else
            m_checker->CheckSoon();
    });
    m_rtspManagers[index] = manager;
    return manager->Open(param);
}

void CLiveManager::CloseStream(unsigned index)
{
    QMutexLocker locker(&m_mutex);
    if (index < unsigned(kStreamCount) && m_rtspManagers[index])
        m_rtspManagers[index]->Close();
}

bool CLiveManager::IsConnectedStream(unsigned index)
{
    QMutexLocker locker(&m_mutex);
    return index < unsigned(kStreamCount) && m_rtspManagers[index] && m_rtspManagers[index]->IsConnected();
}

bool CLiveManager::IsCredentialsRefused()
{
    QMutexLocker locker(&m_mutex);
    for (const auto& manager : m_rtspManagers) {
        if (manager && manager->IsCredentialsRefused())
            return true;
    }
    return false;
}

bool CLiveManager::IsStreamingWithin(int seconds)
{
    QMutexLocker locker(&m_mutex);
    for (const auto& manager : m_rtspManagers) {
        if (manager && manager->HasDataWithin(seconds))
            return true;
    }
    return false;
}

void CLiveManager::DoCheckConnection()
{
    QMutexLocker locker(&m_mutex);
    for (const auto& manager : m_rtspManagers) {
        if (manager && manager->IsOpened() && !manager->IsConnected() && !manager->IsConnecting())
            manager->RetryOpen();
    }
}

bool CLiveManager::DoPTZ(const _YVOPTZPANTILT& action)
{
    const std::optional<COnvifPtz::Move> move = COnvifPtz::MoveOf(action);
    if (!move)
        return false;
    m_ptz->Request(*move);
    return true;
}

void CLiveManager::OnUpdateDeviceInfo(const CDeviceInfo& info)
{
    QMutexLocker locker(&m_mutex);
    m_deviceInfo.strVideoCodec = info.strVideoCodec;
    m_deviceInfo.strResolution = info.strResolution;
    m_deviceInfo.strFrameRate = info.strFrameRate;
    m_deviceInfo.strBitRate = info.strBitRate;
    m_deviceInfo.strFirmware = info.strFirmware;
}

CDeviceInfo CLiveManager::GetDeviceInfo()
{
    QMutexLocker locker(&m_mutex);
    return m_deviceInfo;
}

void CLiveManager::OnNotifyMsg(int type, int value)
{
    m_owner->NotifyMessage(reinterpret_cast<unsigned long long>(m_owner), YVO_MESSAGE_TYPE(type), 0, value);
}

void CLiveManager::OnNotifyStream(_YVOSTREAMDATA* frame, int index)
{
    if (index != m_delivered) {
        const _YVODATAVIDEO* video = frame->Video();
        if (m_delivered == m_requested || index != m_requested || !video || video->nFrameType != 1)
            return;
        m_delivered = index;
    }
    m_owner->NotifyStream(reinterpret_cast<unsigned long long>(m_owner), frame);
}

void CLiveManager::onScanMatch(ParamScanMatch)
{
}

void CLiveManager::onMetaData(_MetaDataParam param)
{
    if ((m_owner->GetStreamMask() & CYVOLive::kStreamEvents) == 0)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const bool flags[] = {param.bMotion, param.bTamper, param.bDigitalInput};
    for (int slot = SlotMotion; slot <= SlotAlarm; ++slot) {
        if (!EventDue(slot, flags[slot], now))
            continue;
        _YVOEVENTDATA event;
        event.nEventType = kEventCodes[slot];
        event.nEventValue = kEventState;
        event.nEventIndex = -1;
        _YVONOTIFYMSG message;
        message.nType = YVO_MSG_EVENT;
        message.nParam = reinterpret_cast<uint64_t>(&event);
        m_owner->NotifyMessage(reinterpret_cast<unsigned long long>(m_owner), &message);
    }
}

bool CLiveManager::EventDue(int slot, bool flag, qint64 now)
{
    if (!flag || now - m_lastEventTimes[slot] <= kEventHoldMs)
        return false;
    m_lastEventTimes[slot] = now;
    return true;
}
