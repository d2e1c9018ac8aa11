#include "CYVOLive.h"

#include "CLiveManager.h"
#include "CXmlSerializer.h"
#include "CYVOChannelStatusParam.h"
#include "CYVOLiveConnParam.h"
#include "CYVOLiveStreamParam.h"
#include "RTSPConnParam.h"

namespace {

// Status items of the reply, in order.
enum StatusType : int {
    StatusConnected = 0x1,
    StatusRecording = 0x10000,
    StatusFrameRate = 0x200000,
    StatusBitRate = 0x400000,
    StatusVideoCodec = 0x800000,
    StatusResolution = 0x1000000,
    StatusFirmware = 0x8000000,
};

CYVOChannelStatus StatusItem(int type, const QString& value)
{
    CYVOChannelStatus item;
    item.nChannel = 0;
    item.nStatusType = type;
    item.strValue = value;
    return item;
}

} // namespace

CYVOLive::CYVOLive(int checkPeriodMs, int statusHoldSeconds)
    : m_liveManager(std::make_unique<CLiveManager>(this, checkPeriodMs)),
      m_statusHoldSeconds(statusHoldSeconds),
      m_lastStatusTime(QDateTime::currentDateTimeUtc())
{
}

CYVOLive::~CYVOLive()
{
    m_liveManager.reset();
}

int CYVOLive::Connect(const QString& connection)
{
    CYVOLiveConnParam param;
    if (!CXmlSerializer::FromXml(connection, &param))
        return 0;
    m_webPort = param.nWebPort;
    m_user = param.strUser.toUtf8();
    m_password = param.strPassword.toUtf8();
    m_liveManager->SetProbeStream(param.strStreamPath, param.nStreamPort);
    return m_liveManager->Connect(param.strAddress, param.nWebPort, param.strUser, param.strPassword) ? 1 : 0;
}

void CYVOLive::Disconnect()
{
    m_liveManager->Disconnect();
}

bool CYVOLive::IsConnected()
{
    return m_liveManager->IsConnected();
}

int CYVOLive::OpenStream(const QString& stream)
{
    CYVOLiveStreamParam param;
    if (!CXmlSerializer::FromXml(stream, &param))
        return 0;
    m_streamMask |= param.nStreamDataType;
    if (m_streamMask == 0 || param.nChannel >= m_channelCount)
        return 0;
    if (m_streamMask & kStreamVideo) {
        const QByteArray host = m_liveManager->GetAddress().toUtf8();
        const QString paths[] = {param.strURL1, param.strURL2};
        for (unsigned index = 0; index < 2; ++index) {
            const QByteArray url = host + paths[index].toUtf8();
            YVO_RTSP::_RTSP_CONN_PARAM rtsp;
            rtsp.url = url.constData();
            rtsp.port = uint16_t(param.nPort);
            rtsp.user = m_user.constData();
            rtsp.password = m_password.constData();
            rtsp.transport = param.strProtocol == QLatin1String("HTTP") ? YVO_RTSP::TransportHttp
                                                                        : YVO_RTSP::TransportTcp;
            rtsp.httpPort = uint16_t(m_webPort);
            if (!m_liveManager->OpenStream(index, &rtsp))
                return 0;
        }
    }
    NotifyStreamMessage(YVO_MSG_STREAM_OPENED, param.nChannel, m_streamMask);
    return 1;
}

void CYVOLive::CloseStream(const QString& stream)
{
    CYVOLiveStreamParam param;
    if (!CXmlSerializer::FromXml(stream, &param) || param.nStreamDataType == 0 || param.nChannel >= m_channelCount)
        return;
    CloseStreams(param.nStreamDataType & kStreamVideo);
    NotifyStreamMessage(YVO_MSG_STREAM_CLOSED, param.nChannel, param.nStreamDataType);
}

// Both RTSP streams close; the message names what stays: the events.
void CYVOLive::CloseStreamAll(const QString&)
{
    CloseStreams(true);
    NotifyStreamMessage(YVO_MSG_STREAM_CLOSED, 1, kStreamEvents);
}

void CYVOLive::CloseStreams(bool video)
{
    if (video) {
        m_liveManager->CloseStream(0);
        m_liveManager->CloseStream(1);
    }
    m_streamMask = kStreamEvents;
}

void CYVOLive::NotifyStreamMessage(YVO_MESSAGE_TYPE type, int channel, int dataType)
{
    _YVOMSGSTREAMPARAM payload;
    payload.nChannel = uint32_t(channel);
    payload.nStreamType = uint64_t(dataType);
    NotifyMessage(reinterpret_cast<unsigned long long>(this), type, reinterpret_cast<unsigned long long>(&payload),
                  0);
}

bool CYVOLive::IsStreamOpened(const QString& stream)
{
    CYVOLiveStreamParam param;
    return CXmlSerializer::FromXml(stream, &param) && (param.nStreamDataType & kStreamVideo)
        && m_liveManager->IsConnectedStream(0);
}

int CYVOLive::GetChannelStatus(const QString& request, QString* reply)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (!reply || m_lastStatusTime.secsTo(now) < m_statusHoldSeconds)
        return 0;
    m_lastStatusTime = now;
    const CDeviceInfo info = m_liveManager->GetDeviceInfo();
    // The camera answers, whether or not a view has its stream open: a camera taken for
    // gone while no view shows it could not be dragged onto one.
    const bool connected =
        m_liveManager->IsConnected() || m_liveManager->IsConnectedStream(0) || m_liveManager->IsConnectedStream(1);
    const QStringList values{connected ? QStringLiteral("1") : QStringLiteral("0"), info.strRecording,
                             info.strFrameRate, info.strBitRate, info.strVideoCodec, info.strResolution,
                             info.strFirmware};
    if (m_lastStatusReply.isEmpty() || request != m_lastStatusRequest || values != m_lastStatusValues) {
        CYVOChannelStatusParam param;
        if (!CXmlSerializer::FromXml(request, &param))
            return 0;
        const int types[] = {StatusConnected, StatusRecording,  StatusFrameRate, StatusBitRate,
                             StatusVideoCodec, StatusResolution, StatusFirmware};
        for (int index = 0; index < values.size(); ++index)
            param.listStatusItems.push_back(StatusItem(types[index], values.at(index)));
        m_lastStatusRequest = request;
        m_lastStatusValues = values;
        m_lastStatusReply = CXmlSerializer::ToXml(&param);
    }
    *reply = m_lastStatusReply;
    return reply->size();
}

void CYVOLive::SetStreamType(int type)
{
    m_automatic = type == 2;
    m_effectiveType = m_automatic ? (m_viewLayoutMany ? 1 : 0) : type;
    m_liveManager->SetStreamType(m_effectiveType);
}

void CYVOLive::SetEventsWanted(bool wanted)
{
    m_liveManager->SetEventsWanted(wanted);
}

void CYVOLive::SetViewLayout(bool many)
{
    m_viewLayoutMany = many;
    if (m_automatic)
        m_effectiveType = many ? 1 : 0;
    m_liveManager->SetStreamType(m_effectiveType);
}

int CYVOLive::OnPTZPanTilt(_YVOPTZPANTILT* action)
{
    if (action)
        m_liveManager->DoPTZ(*action);
    return 0;
}

int CYVOLive::OnManualTrigger(_YVOTRIGGERBASE* trigger)
{
    return m_liveManager->DoManualTrigger(trigger) ? 1 : 0;
}
