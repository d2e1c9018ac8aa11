#include "CBryEventCmdManager.h"

#include "_BRY_DVR_CONTROL_CMD.h"

#include <QDebug>

namespace {

// Offset 20 of a subscription.
constexpr uint32_t kSubscription = 2;
constexpr size_t kMotionMaskOffset = 20;
constexpr size_t kAlarmMaskOffset = 24;
constexpr size_t kLossMaskOffset = 28;

} // namespace

CBryEventCmdManager::CBryEventCmdManager()
    : CBryCmdManager("event", SocketOptions{})
{
}

bool CBryEventCmdManager::Connect(const QString& address, int port, const QByteArray& user,
                                  const QByteArray& password, uint32_t oemCode)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (m_state == kConnecting || m_state == kConnected)
        return true;
    if (!IsUsable(address, port))
        return false;
    Target target;
    target.host = address;
    target.port = uint16_t(port);
    target.login.user = user;
    target.login.password = password;
    target.login.connectionClass = CBryRequest::kClassOther;
    target.login.flag44 = 0;
    target.login.oemCode = oemCode;
    m_state = kConnecting;
    BeginConnect(target);
    return true;
}

void CBryEventCmdManager::Disconnect()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    CloseSocket();
    qDebug("[CBryEventCmdManager::Disconnect] INFO - Event DisConnect OK.");
    m_state = kDisconnected;
    m_firstReport = true;
}

void CBryEventCmdManager::SetEventChannel(uint32_t mask)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (m_mask.exchange(mask) == mask)
        return;
    if (m_state == kConnected)
        Subscribe();
}

// Under the state mutex.
void CBryEventCmdManager::Subscribe()
{
    m_firstReport = true;
    async_request_command(CBryRequest::Control(BRY_DVR_CTL_CMD_EVENT, {m_mask.load(), kSubscription}));
    qDebug("[CBryEventCmdManager::Subscribe] INFO - Request EventCtrlCmd OK.");
}

bool CBryEventCmdManager::OnLoginReply(const PACKET_HEADER& reply, bool accepted)
{
    if (!accepted) {
        qDebug("[CBryEventCmdManager::OnLoginReply] ERROR - the recorder refused the event login (%u)",
               reply.U32(Bry::kOffsetCode));
        return false;
    }
    m_state = kConnected;
    Subscribe();
    return true;
}

CBryStep CBryEventCmdManager::DispatchPacket(const uint8_t* packet, size_t)
{
    const bool report = Bry::U32(packet, Bry::kOffsetType) == Bry::kTypeDvrControl
                        && Bry::U32(packet, Bry::kOffsetCode) == BRY_DVR_CTL_CMD_EVENT && m_mask.load() != 0;
    if (!report)
        return CBryStep::Done(Bry::kHeaderSize);
    if (!m_firstReport) {
        m_owner.With([packet](IBryEventOwner& owner) { owner.OnEventReport(packet); });
    } else if (Bry::U32(packet, kMotionMaskOffset) || Bry::U32(packet, kAlarmMaskOffset)
               || Bry::U32(packet, kLossMaskOffset)) {
        m_firstReport = false;
    }
    return CBryStep::Done(Bry::kHeaderSize);
}

void CBryEventCmdManager::OnError(const char* where, const asio::error_code& error)
{
    qDebug("[CBryEventCmdManager::OnError] ERROR - %s failed: %s", where, error.message().c_str());
    m_state = kDisconnected;
}
