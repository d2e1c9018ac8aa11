#include "CBryLiveCmdManager.h"

#include "CBryFrameRecord.h"
#include "RECEIVE_BUF.h"
#include "YVODefine.h"
#include "_BRY_DVR_CONTROL_CMD.h"

#include <QDebug>

#include <algorithm>

namespace {

constexpr size_t kStatusCountOffset = 76;
constexpr size_t kStatusEntriesOffset = 80;
constexpr uint32_t kStatusMinimumEntries = 32;
constexpr size_t kStatusExSize = 4692;
constexpr size_t kStatusExFormatOffset = 80;
constexpr size_t kTextLengthOffset = Bry::kOffsetParam2;
constexpr uint32_t kExtrasPresent = 99;
constexpr size_t kExtrasMarkOffset = 64;
constexpr size_t kExtrasMaskOffset = 48;
constexpr size_t kExtrasFlagsOffset = 68;
constexpr size_t kExtrasFlag5Offset = 72;

enum PtzCode : uint32_t {
    kPtzNone = 0,
    kPtzZoomIn = 9,
    kPtzZoomOut = 10,
    kPtzFocusNear = 11,
    kPtzFocusFar = 12,
    kPtzStop = 15,
    kPtzIrisOpen = 24,
    kPtzIrisClose = 25,
    kPtzFocusAuto = 26,
    kPtzFocusOn = 27,
    kPtzFocusOff = 28,
    kPtzSetPreset = 48,
    kPtzGoPreset = 50,
    kPtzTourStart = 151,
    kPtzTourStop = 153,
    kPtzTourPause = 154,
};

// A text payload read up to its first zero byte within its length.
QString TextOf(const uint8_t* packet, uint32_t length)
{
    const auto* text = reinterpret_cast<const char*>(packet + Bry::kHeaderSize);
    return QString::fromLatin1(text, int(qstrnlen(text, length)));
}

} // namespace

CBryLiveCmdManager::CBryLiveCmdManager(const char* name, uint32_t connectionClass)
    : CBryCmdManager(name, SocketOptions{})
    , m_connectionClass(connectionClass)
{
}

CBryLiveCmdManager::~CBryLiveCmdManager() = default;

void CBryLiveCmdManager::SetOemCode(uint32_t oemCode)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_oemCode = oemCode;
}

bool CBryLiveCmdManager::Connect(const QString& address, int port, const QByteArray& user,
                                 const QByteArray& password)
{
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (m_state == kConnecting)
            return true;
        if (m_state != kConnected) {
            if (!IsUsable(address, port)) {
                qDebug("[CBryLiveCmdManager::Connect] ERROR - %s: no address or port to connect to", Name());
                return false;
            }
            m_target.host = HostOf(address);
            m_target.port = uint16_t(port);
            m_target.login.user = user;
            m_target.login.password = password;
            m_target.login.connectionClass = m_connectionClass;
            m_target.login.oemCode = m_oemCode;
            m_state = kConnecting;
            m_reporting = true;
            m_reportDisconnected = false;
            qDebug("[CBryLiveCmdManager::Connect] INFO - %s: connect request : %s", Name(), qUtf8Printable(address));
            BeginConnect(m_target);
            return true;
        }
    }
    ReportConnected();
    return true;
}

void CBryLiveCmdManager::Disconnect(bool notify)
{
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        qDebug("[CBryLiveCmdManager::Disconnect] INFO - %s: Live DisConnect OK.", Name());
        m_reporting = notify;
        m_state = kDisconnected;
        m_reportConnected = false;
        m_reportDisconnected = false;
        ClearLoggedIn();
        ClearSessionResults();
        CloseSocket();
    }
    if (notify)
        ReportDisconnected();
}

bool CBryLiveCmdManager::Send(std::vector<uint8_t> request)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (m_state != kConnected)
        return false;
    async_request_command(std::move(request));
    return true;
}

bool CBryLiveCmdManager::StartLiveStream(uint32_t mask)
{
    if (!Send(CBryRequest::Control(BRY_DVR_CTL_CMD_CHANNEL_CHANGE, {mask})))
        return false;
    qDebug("[CBryLiveCmdManager::StartLiveStream] INFO - %s: StartLiveStream::Channel = %x", Name(), mask);
    return true;
}

bool CBryLiveCmdManager::GetCameraStatus()
{
    uint32_t code = BRY_DVR_CTL_CMD_CAMERA_STATUS;
    {
        std::lock_guard<std::mutex> lock(m_resultMutex);
        if (m_capabilities.camStatusEx != 0)
            code = BRY_DVR_CTL_CMD_CAMERA_STATUS_EX;
    }
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (m_state == kNeverConnected)
        return false;
    async_request_command(CBryRequest::Control(code, {0}));
    return true;
}

bool CBryLiveCmdManager::GetCameraConfig(int channel)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (m_state != kConnected)
        return false;
    {
        std::lock_guard<std::mutex> resultLock(m_resultMutex);
        m_config.Clear();
    }
    m_wait.Arm();
    async_request_command(CBryRequest::Control(BRY_DVR_CTL_CMD_CAMERA_CONFIG, {uint32_t(channel)}));
    return true;
}

uint32_t CBryLiveCmdManager::LogCode(LogKind kind)
{
    return kind == kEventLog ? BRY_DVR_CTL_CMD_EVENT_LOG : BRY_DVR_CTL_CMD_SYSTEM_LOG;
}

bool CBryLiveCmdManager::GetLogCount(LogKind kind, const LogQuery& query)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (m_state != kConnected)
        return false;
    uint32_t pageSize = 0;
    {
        std::lock_guard<std::mutex> resultLock(m_resultMutex);
        pageSize = m_logs[kind].StartCount(query.pageSize);
    }
    m_wait.Arm();
    async_request_command(CBryRequest::Control(
        LogCode(kind), {query.firstSelector, 0, pageSize, BRY_PACKED_TIME(query.start), BRY_PACKED_TIME(query.end),
                        kind == kEventLog ? query.secondSelector : 0}));
    return true;
}

bool CBryLiveCmdManager::GetLogPage(LogKind kind, const LogQuery& query, uint32_t firstRow, bool& needsWait)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    needsWait = false;
    if (m_state != kConnected)
        return false;
    uint32_t pageSize = 0;
    {
        std::lock_guard<std::mutex> resultLock(m_resultMutex);
        needsWait = m_logs[kind].StartPage(firstRow, query.pageSize);
        pageSize = m_logs[kind].PageSize();
    }
    if (!needsWait)
        return true;
    m_wait.Arm();
    async_request_command(CBryRequest::Control(
        LogCode(kind), {query.firstSelector, firstRow, pageSize, BRY_PACKED_TIME(query.start),
                        BRY_PACKED_TIME(query.end), kind == kEventLog ? query.secondSelector : 0}));
    return true;
}

bool CBryLiveCmdManager::PTZPanTilt(const _YVOPTZPANTILT& action)
{
    const uint32_t pan = uint32_t(action.nPanSpeed);
    const uint32_t tilt = uint32_t(action.nTiltSpeed);
    const uint32_t both = std::max(pan, tilt);
    struct Move {
        uint32_t code;
        uint32_t speed;
    };
    // Directions 1 to 9: stop, then the eight moves.
    const Move moves[] = {{kPtzStop, 0}, {2, tilt}, {1, both}, {4, pan}, {6, both},
                          {7, tilt},     {8, both}, {5, pan},  {3, both}};
    Move move{kPtzNone, 0};
    if (action.nDirection >= 1 && action.nDirection <= 9)
        move = moves[action.nDirection - 1];
    if (action.nZoom == 3)
        move.code = kPtzZoomIn;
    else if (action.nZoom == 2)
        move.code = kPtzZoomOut;
    switch (action.nFocus) {
    case 2: move.code = kPtzFocusFar; break;
    case 3: move.code = kPtzFocusNear; break;
    case 4: move.code = kPtzFocusAuto; break;
    case 5:
    case 6:
        if (!Capabilities().afOnOff)
            return false;
        move.code = action.nFocus == 5 ? kPtzFocusOn : kPtzFocusOff;
        break;
    default: break;
    }
    if (action.nIris == 2)
        move.code = kPtzIrisClose;
    else if (action.nIris == 3)
        move.code = kPtzIrisOpen;
    if (action.nZoom == 1 || action.nFocus == 1 || action.nIris == 1)
        move = {kPtzStop, 0};
    return Send(CBryRequest::Ptz(move.code, uint32_t(action.nChannel), 0, move.speed));
}

bool CBryLiveCmdManager::PTZPreset(const _YVOPTZPRESET& action)
{
    return Send(CBryRequest::Ptz(kPtzGoPreset, uint32_t(action.nChannel), uint32_t(action.nPreset) + 1, 0));
}

bool CBryLiveCmdManager::PTZSetPreset(const _YVOPTZPRESET& action)
{
    return Send(CBryRequest::Ptz(kPtzSetPreset, uint32_t(action.nChannel), uint32_t(action.nPreset) + 1, 0));
}

bool CBryLiveCmdManager::PTZTour(const _YVOPTZTOUR& action)
{
    const uint32_t code = action.nOperation == 1   ? kPtzTourStart
                          : action.nOperation == 2 ? kPtzTourPause
                          : action.nOperation == 3 ? kPtzTourStop
                                                   : kPtzNone;
    if (!Send(CBryRequest::Ptz(code, uint32_t(action.nChannel), uint32_t(action.nParam) + 1, 0)))
        return false;
    qDebug("[CBryLiveCmdManager::PTZTour] INFO - PTZTour Send : %u[ TourType = %d, param[0] = %d param[1] = %d",
           code, action.nOperation, action.nChannel, action.nParam);
    return true;
}

bool CBryLiveCmdManager::SetMicData(const char* data, int length)
{
    if (!data || length < int(CBryRequest::kMicAudioSize))
        return false;
    return Send(CBryRequest::MicAudio(data, QDateTime::currentDateTime()));
}

bool CBryLiveCmdManager::EnableAudioTwoWay(bool on)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (m_state != kConnected || m_twoWayAudio == on)
        return false;
    m_twoWayAudio = on;
    async_request_command(
        CBryRequest::Control(on ? BRY_DVR_CTL_CMD_AUDIO_TWOWAY_ON : BRY_DVR_CTL_CMD_AUDIO_TWOWAY_OFF, {0}));
    return true;
}

CBryCapabilities CBryLiveCmdManager::Capabilities() const
{
    std::lock_guard<std::mutex> lock(m_resultMutex);
    return m_capabilities;
}

ts_S2_ipcam_status CBryLiveCmdManager::StatusInfo() const
{
    std::lock_guard<std::mutex> lock(m_resultMutex);
    return m_status;
}

CBryCameraConfig CBryLiveCmdManager::CameraConfig() const
{
    std::lock_guard<std::mutex> lock(m_resultMutex);
    return m_config;
}

uint32_t CBryLiveCmdManager::LogTotal(LogKind kind) const
{
    std::lock_guard<std::mutex> lock(m_resultMutex);
    return m_logs[kind].Total();
}

QString CBryLiveCmdManager::FormatLog(LogKind kind, int firstRow, int pageSize) const
{
    std::lock_guard<std::mutex> lock(m_resultMutex);
    return m_logs[kind].Format(firstRow, pageSize);
}

bool CBryLiveCmdManager::OnLoginReply(const PACKET_HEADER& reply, bool accepted)
{
    if (!accepted) {
        qDebug("[CBryLiveCmdManager::OnLoginReply] ERROR - %s: the recorder refused the login (%u)", Name(),
               reply.U32(Bry::kOffsetCode));
        m_loginRefused = true;
        return false;
    }
    m_loginRefused = false;
    m_state = kConnected;
    m_extras = LoginExtras();
    if (reply.U32(kExtrasMarkOffset) == kExtrasPresent) {
        m_extras.present = true;
        for (size_t i = 0; i < 3; ++i)
            m_extras.masks[i] = reply.U32(kExtrasMaskOffset + 4 * i);
        std::copy_n(reply.bytes + kExtrasFlagsOffset, 4, m_extras.flags);
        m_extras.flag5 = reply.U8(kExtrasFlag5Offset);
    }
    async_request_command(CBryRequest::Control(BRY_DVR_CTL_CMD_INFO));
    uint32_t selection = 0;
    m_owner.With([&](IBryLiveOwner& owner) { selection = owner.LoginSelection(*this); });
    if (selection != 0) {
        async_request_command(CBryRequest::Control(BRY_DVR_CTL_CMD_CHANNEL_CHANGE, {selection}));
        qDebug("[CBryLiveCmdManager::OnLoginReply] INFO - %s: StartLiveStream::Channel = %x", Name(), selection);
    }
    m_reportConnected = true;
    return true;
}

CBryStep CBryLiveCmdManager::DispatchPacket(const uint8_t* packet, size_t available)
{
    const uint32_t type = Bry::U32(packet, Bry::kOffsetType);
    switch (type) {
    case Bry::kTypeVideo:
    case Bry::kTypeAudio:
    case Bry::kTypeAudio2:
        return ReceiveFrame(packet, available, type);
    case Bry::kTypeDvrControl:
        break;
    default:
        return CBryStep::Done(Bry::kHeaderSize);
    }
    switch (Bry::U32(packet, Bry::kOffsetCode)) {
    case BRY_DVR_CTL_CMD_CAMERA_STATUS: return ReceiveStatus(packet, available, false);
    case BRY_DVR_CTL_CMD_CAMERA_STATUS_EX: return ReceiveStatus(packet, available, true);
    case BRY_DVR_CTL_CMD_INFO: return ReceiveInfo(packet, available);
    case BRY_DVR_CTL_CMD_CAMERA_CONFIG: return ReceiveConfig(packet, available);
    case BRY_DVR_CTL_CMD_SYSTEM_LOG: return ReceiveLog(kSystemLog, packet, available);
    case BRY_DVR_CTL_CMD_EVENT_LOG: return ReceiveLog(kEventLog, packet, available);
    default: return CBryStep::Done(Bry::kHeaderSize);
    }
}

CBryStep CBryLiveCmdManager::ReceiveFrame(const uint8_t* packet, size_t available, uint32_t type)
{
    const uint32_t length = Bry::U32(packet, Bry::kOffsetCode);
    if (length > Bry::kMaxFramePayload) {
        qDebug("[CBryLiveCmdManager::ReceiveFrame] ERROR - %s: frame of %u bytes refused", Name(), length);
        return CBryStep::Error();
    }
    const CBryStep step = CBryStep::Packet(Bry::kHeaderSize + length, available);
    const bool video = type == Bry::kTypeVideo;
    if (step.kind != CBryStep::Consumed || (!video && length < CBryFrameRecord::kAudioPrefixSize))
        return step;
    RECEIVE_BUF frame;
    frame.Fill(packet, video);
    m_owner.With([&frame](IBryLiveOwner& owner) { owner.OnLiveFrame(frame); });
    return step;
}

// Camera status, as entries (code 61) or as the extended block (code 102). A
// reply announcing more entries than a recorder can have is skipped.
CBryStep CBryLiveCmdManager::ReceiveStatus(const uint8_t* packet, size_t available, bool extended)
{
    if (available < kStatusEntriesOffset)
        return CBryStep::Wait(kStatusEntriesOffset);
    const uint32_t count = Bry::U32(packet, kStatusCountOffset);
    if (count > ts_S2_ipcam_status::kMaxEntries) {
        qDebug("[CBryLiveCmdManager::ReceiveStatus] ERROR - %s: status of %u cameras skipped", Name(), count);
        return CBryStep::Done(Bry::kHeaderSize);
    }
    const size_t size = extended ? kStatusExSize
                                 : kStatusEntriesOffset
                                       + ts_S2_ipcam_status::kEntrySize * std::max(count, kStatusMinimumEntries);
    const CBryStep step = CBryStep::Packet(size, available);
    if (step.kind != CBryStep::Consumed)
        return step;
    std::lock_guard<std::mutex> lock(m_resultMutex);
    m_status.count = count;
    if (extended) {
        m_status.format = Bry::U32(packet, kStatusExFormatOffset);
        m_status.extended.assign(packet + kStatusCountOffset,
                                 packet + kStatusCountOffset + ts_S2_ipcam_status::kExtendedBlockSize);
    } else {
        m_status.format = ts_S2_ipcam_status::kFormatEntries;
        m_status.entries.assign(packet + kStatusEntriesOffset,
                                packet + kStatusEntriesOffset + ts_S2_ipcam_status::kEntrySize * count);
    }
    return step;
}

CBryStep CBryLiveCmdManager::ReceiveInfo(const uint8_t* packet, size_t available)
{
    const uint32_t hasText = Bry::U32(packet, Bry::kOffsetParam1);
    const uint32_t length = Bry::U32(packet, kTextLengthOffset);
    if (hasText == 0 || length == 0) {
        std::lock_guard<std::mutex> lock(m_resultMutex);
        m_capabilities.ClearTextOffers();
        return CBryStep::Done(Bry::kHeaderSize);
    }
    if (length > Bry::kMaxTextLength) {
        qDebug("[CBryLiveCmdManager::ReceiveInfo] ERROR - %s: capability text of %u bytes refused", Name(), length);
        return CBryStep::Error();
    }
    const CBryStep step = CBryStep::Packet(Bry::kHeaderSize + length, available);
    if (step.kind != CBryStep::Consumed)
        return step;
    std::lock_guard<std::mutex> lock(m_resultMutex);
    m_capabilities.Parse(TextOf(packet, length), m_status.firmware);
    return step;
}

CBryStep CBryLiveCmdManager::ReceiveConfig(const uint8_t* packet, size_t available)
{
    const uint32_t length = Bry::U32(packet, kTextLengthOffset);
    if (length > Bry::kMaxTextLength) {
        qDebug("[CBryLiveCmdManager::ReceiveConfig] ERROR - %s: configuration text of %u bytes refused", Name(),
               length);
        return CBryStep::Error();
    }
    const CBryStep step = CBryStep::Packet(Bry::kHeaderSize + length, available);
    if (step.kind != CBryStep::Consumed)
        return step;
    {
        std::lock_guard<std::mutex> lock(m_resultMutex);
        m_config.Parse(TextOf(packet, length));
    }
    m_wait.Wake();
    return step;
}

CBryStep CBryLiveCmdManager::ReceiveLog(LogKind kind, const uint8_t* packet, size_t available)
{
    CBryStep step;
    uint32_t total = 0;
    {
        std::lock_guard<std::mutex> lock(m_resultMutex);
        step = m_logs[kind].Receive(packet, available);
        total = m_logs[kind].Total();
    }
    if (step.kind == CBryStep::ProtocolError)
        qDebug("[CBryLiveCmdManager::ReceiveLog] ERROR - %s: log reply too large", Name());
    if (step.kind != CBryStep::Consumed)
        return step;
    qDebug("[CBryLiveCmdManager::ReceiveLog] INFO - %s: %s Count = %u", Name(),
           kind == kEventLog ? "Event Log" : "System Log", total);
    m_wait.Wake();
    return step;
}

void CBryLiveCmdManager::AfterReceived()
{
    bool report = false;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        std::swap(report, m_reportConnected);
    }
    if (report)
        ReportConnected();
}

void CBryLiveCmdManager::OnError(const char* where, const asio::error_code& error)
{
    qDebug("[CBryLiveCmdManager::OnError] ERROR - %s: %s failed: %s", Name(), where, error.message().c_str());
    m_failure = m_loginRefused          ? YVO_FAILURE_LOGIN_REFUSED
                : m_state == kConnected ? YVO_FAILURE_STREAM_ENDED
                                        : YVO_FAILURE_UNREACHABLE;
    m_state = kDisconnected;
    m_reportConnected = false;
    ClearLoggedIn();
    ClearSessionResults();
    m_reportDisconnected = m_reporting;
}

void CBryLiveCmdManager::AfterError()
{
    bool report = false;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        std::swap(report, m_reportDisconnected);
    }
    if (!report)
        return;
    _YVONOTIFYMSG message;
    message.nType = YVO_MSG_DISCONNECTED;
    message.nValue = m_failure;
    m_owner.With([&message](IBryLiveOwner& owner) {
        owner.OnLiveFailed();
        owner.OnLiveMessage(message);
    });
}

void CBryLiveCmdManager::ClearSessionResults()
{
    std::lock_guard<std::mutex> lock(m_resultMutex);
    for (CBryLogBook& log : m_logs)
        log.Reset();
    m_config.Clear();
}

void CBryLiveCmdManager::ReportConnected()
{
    _YVONOTIFYMSG message;
    message.nType = YVO_MSG_CONNECTED;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        message.bHasCapability = m_extras.present ? 1 : 0;
        std::copy_n(m_extras.flags, 4, message.aCapability);
        message.nCapability5 = m_extras.flag5;
        message.nChannelMask1 = m_extras.masks[0];
        message.nChannelMask2 = m_extras.masks[1];
        message.nChannelMask3 = m_extras.masks[2];
    }
    m_owner.With([&message](IBryLiveOwner& owner) { owner.OnLiveMessage(message); });
}

void CBryLiveCmdManager::ReportDisconnected()
{
    _YVONOTIFYMSG message;
    message.nType = YVO_MSG_DISCONNECTED;
    m_owner.With([&message](IBryLiveOwner& owner) { owner.OnLiveMessage(message); });
}
