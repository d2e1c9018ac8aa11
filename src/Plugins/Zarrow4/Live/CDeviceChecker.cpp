#include "CDeviceChecker.h"

#include "CDeviceInfo.h"
#include "CLiveManager.h"
#include "Onvif.h"

#include <QTimer>

#include <cstring>

namespace {

QString FieldText(const char* field, size_t size)
{
    return QString::fromUtf8(field, int(strnlen(field, size)));
}

} // namespace

CDeviceChecker::CDeviceChecker(CLiveManager* manager, int periodMs, QObject* parent)
    : QObject(parent), m_manager(manager), m_periodMs(periodMs)
{
}

CDeviceChecker::~CDeviceChecker() = default;

void CDeviceChecker::OnInitSlot()
{
    m_timer = std::make_unique<QTimer>();
    connect(this, &CDeviceChecker::StartTimer, this, &CDeviceChecker::OnStart);
    connect(this, &CDeviceChecker::StopTimer, this, &CDeviceChecker::OnStop);
    connect(this, &CDeviceChecker::DoCheckDevice, this, &CDeviceChecker::OnTimer);
    connect(m_timer.get(), &QTimer::timeout, this, &CDeviceChecker::OnTimer);
}

void CDeviceChecker::OnDestroySlot()
{
    m_timer.reset();
}

void CDeviceChecker::Start()
{
    m_started = true;
    emit DoCheckDevice();
    emit StartTimer();
}

void CDeviceChecker::Stop()
{
    emit StopTimer();
}

void CDeviceChecker::OnStart()
{
    m_timer->start(m_periodMs);
}

void CDeviceChecker::OnStop()
{
    if (m_timer)
        m_timer->stop();
    m_started = false;
    m_manager->OnNotifyMsg(YVO_MSG_DISCONNECTED, 0);
    m_reachable = false;
    m_reported = false;
    m_reason = 0;
}

void CDeviceChecker::OnTimer()
{
    if (!m_started)
        return;
    m_manager->DoCheckConnection();
    // The ONVIF call runs a local event loop, so ticks may arrive while a check is under way.
    if (!m_checking)
        CheckDevice();
}

void CDeviceChecker::CheckDevice()
{
    m_checking = true;
    Onvif* onvif = m_manager->GetOnvifManager();
    _ONVIF_DEVICE_STATUS_INFO info;
    std::memset(&info, 0, sizeof(info));
    if (m_manager->IsCredentialsRefused()) {
        SetReachable(false, YVO_FAILURE_LOGIN_REFUSED);
        m_checking = false;
        return;
    }
    if (!onvif) {
        if (!CheckStream())
            CheckFailed();
        m_checking = false;
        return;
    }
    _ONVIF_CONNECT_T connection;
    connection.strUrl = m_manager->GetURL();
    connection.strUserID = m_manager->GetID();
    connection.strPassword = m_manager->GetPassword();
    if (onvif->GetDeviceStatusInfo(connection, &info) != 0) {
        if (!CheckStream())
            CheckFailed();
        m_checking = false;
        return;
    }
    m_failedChecks = 0;
    SetReachable(true);
    CDeviceInfo deviceInfo;
    deviceInfo.strVideoCodec = FieldText(info.szVideoCodec, sizeof(info.szVideoCodec));
    deviceInfo.strResolution = FieldText(info.szResolution, sizeof(info.szResolution));
    deviceInfo.strFirmware = FieldText(info.szFirmware, sizeof(info.szFirmware));
    deviceInfo.strFrameRate = QString::number(info.nFrameRate);
    deviceInfo.strBitRate = QString::number(info.nBitRate);
    m_manager->OnUpdateDeviceInfo(deviceInfo);
    m_checking = false;
}

void CDeviceChecker::CheckFailed()
{
    if (m_manager->IsStreamingWithin(qMax(1, m_periodMs / 1000))) {
        m_failedChecks = 0;
        SetReachable(true);
        return;
    }
    if (++m_failedChecks >= kFailedChecksForLoss)
        SetReachable(false, YVO_FAILURE_UNREACHABLE);
}

bool CDeviceChecker::CheckStream()
{
    if (m_manager->IsStreamingWithin(qMax(1, m_periodMs / 1000)))
        return false;
    CRtspProbe::Result result = CRtspProbe::Unreachable;
    if (!m_manager->ProbeStream(qMax(kProbeTimeoutMs, m_periodMs / 2), &result) || result == CRtspProbe::Unreachable)
        return false;
    m_failedChecks = 0;
    switch (result) {
    case CRtspProbe::Online: SetReachable(true); break;
    case CRtspProbe::LoginRefused: SetReachable(false, YVO_FAILURE_LOGIN_REFUSED); break;
    default: SetReachable(false, YVO_FAILURE_CODEC_UNSUPPORTED); break;
    }
    return true;
}

void CDeviceChecker::SetReachable(bool reachable, int reason)
{
    // A stop that came during the check has already reported the end.
    if (!m_started || (m_reported && reachable == m_reachable && reason == m_reason))
        return;
    m_reported = true;
    m_reachable = reachable;
    m_reason = reason;
    m_manager->OnNotifyMsg(reachable ? YVO_MSG_CONNECTED : YVO_MSG_DISCONNECTED, reason);
}
