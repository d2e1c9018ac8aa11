#include "CBryExportCmdManager.h"

#include "CBryExportRequest.h"
#include "CBryFrameRecord.h"
#include "RECEIVE_BUF.h"
#include "YVODefine.h"
#include "_BRY_DVR_CONTROL_CMD.h"

#include <QDebug>

namespace {

constexpr size_t kOverlapReplySize = Bry::kHeaderSize + CBryExportCmdManager::kOverlapInfoSize;
constexpr size_t kSizeReplySize = 84;
constexpr int64_t kSizeUnit = int64_t(1) << 30;

} // namespace

CBryExportCmdManager::CBryExportCmdManager()
    : CBryCmdManager("export", SocketOptions{false, false})
{
}

CBryExportCmdManager::~CBryExportCmdManager()
{
    qDebug("~CBryExportCmdManager()");
}

void CBryExportCmdManager::SetOemCode(uint32_t oemCode)
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    m_oemCode = oemCode;
}

void CBryExportCmdManager::SetConnectionClass(uint32_t connectionClass)
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    m_connectionClass = connectionClass;
}

CBryDstEnd CBryExportCmdManager::DstEnd() const
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    return m_dstEnd;
}

CBryExportCmdManager::OverlapInfo CBryExportCmdManager::GetOverlapInfo() const
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    return m_overlapInfo;
}

void CBryExportCmdManager::ClearOverlapInfo()
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    m_overlapInfo.fill(0);
}

// ---- Connection ----------------------------------------------------------------

bool CBryExportCmdManager::Connect(const QString& address, int port, const QByteArray& user,
                                   const QByteArray& password)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (m_state == kConnecting || m_state == kConnected) {
        m_wake.Wake();
        return true;
    }
    if (!IsUsable(address, port)) {
        qDebug("[CBryExportCmdManager::Connect] ERROR - no address or port to connect to");
        return false;
    }
    m_target.host = HostOf(address);
    m_target.port = uint16_t(port);
    m_target.login.user = user;
    m_target.login.password = password;
    {
        std::lock_guard<std::mutex> sessionLock(m_sessionMutex);
        m_target.login.connectionClass = m_connectionClass;
        m_target.login.oemCode = m_oemCode;
    }
    m_timeOffset = 0;
    m_end = End::None;
    m_capabilities.Arm();
    SetLink(kConnecting);
    BeginConnect(m_target);
    return true;
}

void CBryExportCmdManager::Disconnect()
{
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        CloseSocket();
        SetLink(kDisconnected);
        ClearLoggedIn();
        m_sizeReport = m_wakeReport = m_capabilitiesReport = false;
        m_end = End::None;
    }
    m_wake.Fail();
    m_capabilities.Fail();
    qDebug("Export DisConnect OK.");
}

bool CBryExportCmdManager::OnLoginReply(const PACKET_HEADER& reply, bool accepted)
{
    if (!accepted) {
        qDebug("[CBryExportCmdManager::OnLoginReply] ERROR - the recorder refused the login (%u)",
               reply.U32(Bry::kOffsetCode));
        return false;
    }
    SetLink(kConnected);
    m_secondOccurrence = false;
    {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        m_dstEnd = CBryDstEnd();
    }
    m_wakeReport = true;
    async_request_command(CBryExportRequest::Capabilities());
    return true;
}

void CBryExportCmdManager::OnError(const char* where, const asio::error_code& error)
{
    const bool endOfFile = error == asio::error::eof;
    qDebug("[CBryExportCmdManager::OnError] INFO - %s: %s (%zu bytes left)", where, error.message().c_str(),
           m_receive.Size());
    SetLink(kDisconnected);
    ClearLoggedIn();
    m_sizeReport = m_wakeReport = m_capabilitiesReport = false;
    m_end = endOfFile ? End::EndOfFile : End::Failure;
}

void CBryExportCmdManager::AfterError()
{
    End end = End::None;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        std::swap(end, m_end);
    }
    m_wake.Fail();
    m_capabilities.Fail();
    if (end != End::None)
        m_owner.With([end](IBryExportOwner& owner) { owner.OnExportEnd(end == End::EndOfFile); });
}

void CBryExportCmdManager::AfterReceived()
{
    bool size = false;
    bool wake = false;
    bool capabilities = false;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        std::swap(size, m_sizeReport);
        std::swap(wake, m_wakeReport);
        std::swap(capabilities, m_capabilitiesReport);
    }
    if (capabilities)
        m_capabilities.Wake();
    if (size) {
        _YVONOTIFYMSG message;
        message.nType = YVO_MSG_EXPORT_SIZE;
        message.nParam = reinterpret_cast<uint64_t>(&m_exportSize);
        m_owner.With([&message](IBryExportOwner& owner) { owner.OnExportMessage(message); });
    }
    if (wake)
        m_wake.Wake();
}

// ---- Requests ------------------------------------------------------------------

bool CBryExportCmdManager::Send(CBryRequest::Buffer request)
{
    if (!IsLinked())
        return false;
    async_request_command(std::move(request));
    return true;
}

bool CBryExportCmdManager::SetStreamMode(uint32_t mask)
{
    return Send(CBryExportRequest::ChannelSelection(mask));
}

bool CBryExportCmdManager::GetOverlapResult(const _DATETIME_PARAM& start)
{
    return Send(CBryExportRequest::Overlap(start));
}

bool CBryExportCmdManager::SendRange(uint32_t code, const _DATETIME_PARAM& start, const _DATETIME_PARAM& end,
                                     uint32_t mask, uint32_t overlap)
{
    const CBryExportRequest::Marks marks = CBryExportRequest::DstMarks(DstEnd(), start, end, m_secondOccurrence);
    return Send(CBryExportRequest::Range(code, overlap, mask, start, end, marks));
}

bool CBryExportCmdManager::GetExportSize(const _DATETIME_PARAM& start, const _DATETIME_PARAM& end, uint32_t mask,
                                         uint32_t overlap)
{
    return SendRange(BRY_DVR_CTL_CMD_EXPORT_SIZE, start, end, mask, overlap);
}

bool CBryExportCmdManager::Start(const _DATETIME_PARAM& start, const _DATETIME_PARAM& end, uint32_t mask,
                                 uint32_t overlap)
{
    return SendRange(BRY_DVR_CTL_CMD_EXPORT, start, end, mask, overlap);
}

// ---- Receive loop --------------------------------------------------------------

CBryStep CBryExportCmdManager::DispatchPacket(const uint8_t* packet, size_t available)
{
    switch (Bry::U32(packet, Bry::kOffsetType)) {
    case Bry::kTypeVideo: return ReceiveFrame(packet, available, true);
    case Bry::kTypeAudio:
    case Bry::kTypeSearchFrame:
    case Bry::kTypeAudio2: return ReceiveFrame(packet, available, false);
    case Bry::kTypeDvrControl: return ReceiveControl(packet, available);
    default: return CBryStep::Done(Bry::kHeaderSize);
    }
}

CBryStep CBryExportCmdManager::ReceiveFrame(const uint8_t* packet, size_t available, bool video)
{
    const uint32_t length = Bry::U32(packet, Bry::kOffsetCode);
    if (length > Bry::kMaxFramePayload) {
        qDebug("[CBryExportCmdManager::ReceiveFrame] ERROR - frame of %u bytes refused", length);
        return CBryStep::Error();
    }
    const CBryStep step = CBryStep::Packet(Bry::kHeaderSize + length, available);
    if (step.kind != CBryStep::Consumed || length < (video ? 1 : CBryFrameRecord::kAudioPrefixSize))
        return step;
    RECEIVE_BUF frame;
    frame.Fill(packet, video);
    if (video) {
        const QDateTime wall = CBryFrameRecord::WallClock(packet);
        if (wall.isValid())
            m_timeOffset = wall.toSecsSinceEpoch() - int64_t(Bry::U32(packet, CBryFrameRecord::kVideoUtcOffset));
    } else {
        constexpr size_t kTime = CBryFrameRecord::kAudioSecondsOffset;
        const uint32_t time = uint32_t(int64_t(frame.header.U32(kTime)) + m_timeOffset);
        Bry::PutU32(frame.header.bytes, kTime, time);
        Bry::PutU32(frame.audio, kTime - Bry::kOffsetCode, time);
    }
    const size_t channelOffset = video ? CBryFrameRecord::kVideoChannelOffset : CBryFrameRecord::kAudioChannelOffset;
    if (m_mask & CBryFrameRecord::ChannelBit(int(Bry::U32(packet, channelOffset))))
        m_owner.With([&frame](IBryExportOwner& owner) { owner.OnExportStream(frame); });
    return step;
}

CBryStep CBryExportCmdManager::ReceiveControl(const uint8_t* packet, size_t available)
{
    switch (Bry::U32(packet, Bry::kOffsetCode)) {
    case BRY_DVR_CTL_CMD_OVERLAPINFO_GET: {
        const CBryStep step = CBryStep::Packet(kOverlapReplySize, available);
        if (step.kind != CBryStep::Consumed)
            return step;
        {
            std::lock_guard<std::mutex> lock(m_sessionMutex);
            std::copy_n(packet + Bry::kHeaderSize, kOverlapInfoSize, m_overlapInfo.begin());
        }
        m_wakeReport = true;
        return step;
    }
    case BRY_DVR_CTL_CMD_EXPORT_SIZE: {
        const CBryStep step = CBryStep::Packet(kSizeReplySize, available);
        if (step.kind != CBryStep::Consumed)
            return step;
        const uint32_t units = Bry::U32(packet, Bry::kHeaderSize);
        const int32_t rest = int32_t(Bry::U32(packet, Bry::kHeaderSize + 4));
        m_exportSize = int64_t(units) * kSizeUnit + rest;
        m_sizeReport = true;
        m_wakeReport = true;
        return step;
    }
    case BRY_DVR_CTL_CMD_INFO: return ReceiveInfo(packet, available);
    default: return CBryStep::Done(Bry::kHeaderSize);
    }
}

CBryStep CBryExportCmdManager::ReceiveInfo(const uint8_t* packet, size_t available)
{
    const uint32_t length = Bry::U32(packet, Bry::kOffsetParam2);
    if (Bry::U32(packet, Bry::kOffsetParam1) == 0 || length == 0) {
        m_capabilitiesReport = true;
        return CBryStep::Done(Bry::kHeaderSize);
    }
    if (length > Bry::kMaxTextLength) {
        qDebug("[CBryExportCmdManager::ReceiveInfo] ERROR - capability text of %u bytes refused", length);
        return CBryStep::Error();
    }
    const CBryStep step = CBryStep::Packet(Bry::kHeaderSize + length, available);
    if (step.kind != CBryStep::Consumed)
        return step;
    const auto* text = reinterpret_cast<const char*>(packet + Bry::kHeaderSize);
    const CBryDstEnd dstEnd = CBryDstEnd::Parse(QString::fromLatin1(text, int(qstrnlen(text, length))));
    {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        m_dstEnd = dstEnd;
    }
    // Not the wake flag: a request issued after the login waits for its own reply.
    m_capabilitiesReport = true;
    return step;
}
