#include "CBryLiveUIThread.h"

#include "CBryEventCmdManager.h"
#include "CBryFrameRecord.h"
#include "CBryOrlixCmdManager.h"
#include "CBryWaitGuard.h"
#include "COrlixSetting.h"

#include <QDebug>

CBryLiveUIThread::CBryLiveUIThread(const CBryLiveLimits& limits)
    : m_limits(limits)
    , m_streams{std::make_shared<CBryLiveCmdManager>("stream1", CBryRequest::kClassMainStream),
                std::make_shared<CBryLiveCmdManager>("stream2", CBryRequest::kClassOther)}
    , m_event(std::make_shared<CBryEventCmdManager>())
    , m_orlix(std::make_shared<CBryOrlixCmdManager>())
{
}

CBryLiveUIThread::~CBryLiveUIThread()
{
    for (const auto& stream : m_streams)
        stream->Disconnect(false);
    m_event->Disconnect();
    m_orlix->Disconnect();
}

bool CBryLiveUIThread::Connect(const QString& address, int port, const QByteArray& user,
                               const QByteArray& password, uint32_t oemCode)
{
    if (!CBryCmdManager::IsUsable(address, port)) {
        qDebug("[CBryLiveUIThread::Connect] ERROR - no address or port to connect to");
        return false;
    }
    for (const auto& stream : m_streams) {
        stream->SetOemCode(oemCode);
        stream->Connect(address, port, user, password);
    }
    m_event->Connect(address, port, user, password, oemCode);
    return true;
}

void CBryLiveUIThread::Disconnect()
{
    for (const auto& stream : m_streams)
        stream->Disconnect(false);
    m_event->Disconnect();
    qDebug("[CBryLiveUIThread::Disconnect] INFO - Disconnect");
}

bool CBryLiveUIThread::IsConnected() const
{
    return m_streams[0]->GetState() == CBryConnection::kConnected
           && m_streams[1]->GetState() == CBryConnection::kConnected;
}

void CBryLiveUIThread::SetStreamType(int type)
{
    m_streamType = type;
}

void CBryLiveUIThread::SetSecondStream(bool second)
{
    if (m_secondStream.exchange(second) != second)
        qDebug("[CBryLiveUIThread::SetSecondStream] INFO - Second Stream : %d", int(second));
}

void CBryLiveUIThread::SetMaskChannel(uint32_t mask)
{
    for (const auto& stream : m_streams)
        stream->SetMaskChannel(mask);
}

uint32_t CBryLiveUIThread::GetMaskChannel() const
{
    return GetLiveCmdManager()->GetMaskChannel();
}

uint32_t CBryLiveUIThread::Share(int index, uint32_t mask) const
{
    const uint32_t first = m_channelMasks[0];
    const uint32_t second = m_channelMasks[1];
    switch (m_streamType) {
    case kStreamFirst: return index == 0 ? (first | second) & mask : 0;
    case kStreamSecond: return index == 1 ? (first | second) & mask : 0;
    default: return (index == 0 ? first : second) & mask;
    }
}

int CBryLiveUIThread::IndexOf(const CBryLiveCmdManager& connection) const
{
    return &connection == m_streams[1].get() ? 1 : 0;
}

void CBryLiveUIThread::StartLiveStream(uint32_t mask)
{
    std::lock_guard<std::mutex> lock(m_channelMutex);
    for (int index = 0; index < 2; ++index)
        m_streams[index]->StartLiveStream(Share(index, mask));
}

uint32_t CBryLiveUIThread::LoginSelection(const CBryLiveCmdManager& connection) const
{
    return Share(IndexOf(connection), connection.GetMaskChannel());
}

void CBryLiveUIThread::SetChannel(int channel, bool add, bool secondStream, bool apply)
{
    if (channel < 0)
        return;
    std::lock_guard<std::mutex> lock(m_channelMutex);
    const uint32_t bit = CBryFrameRecord::ChannelBit(channel);
    const uint32_t before[2] = {m_channelMasks[0], m_channelMasks[1]};
    uint32_t after[2] = {before[0], before[1]};
    const int target = secondStream ? 1 : 0;
    after[target] = add ? after[target] | bit : after[target] & ~bit;
    after[1 - target] &= ~bit;
    m_channelMasks[0] = after[0];
    m_channelMasks[1] = after[1];
    if (!apply)
        return;
    if (m_streamType == kStreamEach) {
        for (int index = 0; index < 2; ++index) {
            if (after[index] != before[index])
                m_streams[index]->StartLiveStream(after[index]);
        }
        return;
    }
    const uint32_t all = after[0] | after[1];
    if (all != (before[0] | before[1]))
        m_streams[m_streamType == kStreamSecond ? 1 : 0]->StartLiveStream(all);
}

void CBryLiveUIThread::RemoveChannel(int channel)
{
    if (channel < 0)
        return;
    std::lock_guard<std::mutex> lock(m_channelMutex);
    const uint32_t bit = CBryFrameRecord::ChannelBit(channel);
    m_channelMasks[0] &= ~bit;
    m_channelMasks[1] &= ~bit;
    qDebug("[CBryLiveUIThread::RemoveChannel] INFO - RemoveChannel::Stream1Channel = %u, Stream2Channel = %u",
           m_channelMasks[0].load(), m_channelMasks[1].load());
}

void CBryLiveUIThread::RemoveAllChannel()
{
    std::lock_guard<std::mutex> lock(m_channelMutex);
    m_channelMasks[0] = 0;
    m_channelMasks[1] = 0;
    qDebug("[CBryLiveUIThread::RemoveAllChannel] INFO - RemoveAllChannel::Stream1Channel = 0, Stream2Channel = 0");
}

std::shared_ptr<CBryLiveCmdManager> CBryLiveUIThread::GetLiveCmdManager() const
{
    const bool second = m_streamType == kStreamSecond || (m_streamType == kStreamEach && m_secondStream);
    return m_streams[second ? 1 : 0];
}

bool CBryLiveUIThread::GetCameraStatus()
{
    return GetLiveCmdManager()->GetCameraStatus();
}

ts_S2_ipcam_status CBryLiveUIThread::GetStatusInfo() const
{
    return GetLiveCmdManager()->StatusInfo();
}

bool CBryLiveUIThread::GetCameraConfig(int channel, bool& fisheye, QString& lensModel)
{
    CBryWaitGuard guard(m_waiting);
    const std::shared_ptr<CBryLiveCmdManager> connection = GetLiveCmdManager();
    if (!guard.Acquired() || !connection->GetCameraConfig(channel) || !connection->PollingMsg(m_limits.configWait))
        return false;
    const CBryCameraConfig config = connection->CameraConfig();
    fisheye = config.fisheye;
    lensModel = config.lensModel;
    return config.fisheye;
}

bool CBryLiveUIThread::GetLogCount(CBryLiveCmdManager::LogKind kind, const CBryLiveCmdManager::LogQuery& query,
                                   uint32_t& count)
{
    CBryWaitGuard guard(m_waiting);
    const std::shared_ptr<CBryLiveCmdManager> connection = GetLiveCmdManager();
    if (!guard.Acquired() || !connection->GetLogCount(kind, query) || !connection->PollingMsg(m_limits.logWait))
        return false;
    count = connection->LogTotal(kind);
    return true;
}

std::shared_ptr<CBryLiveCmdManager> CBryLiveUIThread::GetLogPage(CBryLiveCmdManager::LogKind kind,
                                                                 const CBryLiveCmdManager::LogQuery& query,
                                                                 uint32_t firstRow)
{
    CBryWaitGuard guard(m_waiting);
    std::shared_ptr<CBryLiveCmdManager> connection = GetLiveCmdManager();
    bool needsWait = false;
    if (!guard.Acquired() || !connection->GetLogPage(kind, query, firstRow, needsWait))
        return nullptr;
    if (needsWait && !connection->PollingMsg(m_limits.logWait))
        return nullptr;
    return connection;
}

bool CBryLiveUIThread::SetSupportOrlix(bool enable, const QString& server, const QString& id, const QString& password)
{
    CBryWaitGuard guard(m_waiting);
    if (!guard.Acquired())
        return false;
    bool changed = false;
    bool lookUp = false;
    {
        std::lock_guard<std::mutex> lock(m_orlixMutex);
        changed = enable != m_orlix->IsEnabled() || server != m_orlixServer || id != m_orlixId
                  || password != m_orlixPassword;
        m_orlixServer = server;
        m_orlixId = id;
        m_orlixPassword = password;
        if (changed || !enable)
            m_orlixAddress.clear();
        lookUp = enable && m_orlixAddress.isEmpty();
    }
    if (changed)
        Disconnect();
    m_orlix->SetEnable(enable);
    if (!lookUp)
        return enable;
    QString host;
    uint16_t port = 0;
    COrlixSetting::SplitServer(server, host, port);
    QString address;
    if (m_orlix->Connect(host, port, id.toUtf8(), password.toUtf8(), COrlixSetting::ScrambleStart())) {
        if (!m_orlix->blockWait(m_limits.relayWait)) {
            qDebug("[CBryLiveUIThread::SetSupportOrlix] ERROR - the relay server did not answer in time");
            m_orlix->Disconnect();
        }
        address = m_orlix->Address();
    }
    std::lock_guard<std::mutex> lock(m_orlixMutex);
    m_orlixAddress = address;
    return !address.isEmpty();
}

QString CBryLiveUIThread::GetOrlixAddress() const
{
    std::lock_guard<std::mutex> lock(m_orlixMutex);
    return m_orlixAddress;
}
