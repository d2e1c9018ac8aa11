#include "CArdovaNVRTCP.h"

#include "CArdovaNVRTCP_CH.h"
#include "CDeviceReaper.h"
#include "CSockUtil.h"

#include <QtDebug>

#include <chrono>
#include <thread>

namespace Corvix {

namespace {

constexpr int kLookMs = 20;
// How long a channel device may take to reach its close before its connections are ended.
constexpr int kChannelQuietMs = 1000;
constexpr int kStopSpeed = 5;

const char* const kDirections[8] = {"move=left",  "move=upleft",    "move=up",   "move=upright",
                                    "move=right", "move=downright", "move=down", "move=downleft"};

bool IsStopCode(int code)
{
    return code >= CORVIX_CMD_PTZ_STOP_MOVE && code <= CORVIX_CMD_PTZ_STOP_FOCUS;
}

bool IsActionCode(int code)
{
    return (code >= CORVIX_CMD_PTZ_MOVE && code <= CORVIX_CMD_PTZ_PRESET_GO) || code == CORVIX_CMD_PTZ_SMART_FOCUS;
}

// Actions without a stop of their own: their connection closes after the reply.
bool HasNoStop(int code)
{
    return code == CORVIX_CMD_PTZ_PRESET_SAVE || code == CORVIX_CMD_PTZ_PRESET_GO || code == CORVIX_CMD_PTZ_SMART_FOCUS;
}

// The action text of a control-form command; empty for a code that has none.
QByteArray ControlAction(int code, int value)
{
    switch (code) {
    case CORVIX_CMD_PTZ_IRIS: return value ? "iris=open" : "iris=close";
    case CORVIX_CMD_PTZ_ZOOM: return value ? "zoom=tele" : "zoom=wide";
    case CORVIX_CMD_PTZ_FOCUS: return value ? "focus=near" : "focus=far";
    case CORVIX_CMD_PTZ_PRESET_SAVE: return "presetsave=" + QByteArray::number(qint64(value) + 1);
    case CORVIX_CMD_PTZ_PRESET_GO: return "preset=" + QByteArray::number(qint64(value) + 1);
    case CORVIX_CMD_PTZ_SMART_FOCUS: return "smartfocus=start";
    case CORVIX_CMD_PTZ_STOP_IRIS: return "iris=stop";
    case CORVIX_CMD_PTZ_STOP_ZOOM: return "zoom=stop";
    case CORVIX_CMD_PTZ_STOP_FOCUS: return "focus=stop";
    default: return QByteArray();
    }
}

} // namespace

CArdovaNVRTCP::CArdovaNVRTCP(const DEV_CREATE_PARAM* param) : CBaseRTP(param), m_ptzUserAgent(kUserAgent)
{
    for (int i = 0; i < kChannels; ++i) {
        m_channels[i] = nullptr;
        m_tags[i] = -1;
    }
    MakeAuth(m_ptzAuth);
}

CArdovaNVRTCP::~CArdovaNVRTCP()
{
    StopWorker();
    for (int i = 0; i < kChannels; ++i) {
        if (CArdovaNVRTCP_CH* device = m_channels[i]) {
            Give(device, CORVIX_CMD_DISCONNECT, 0, 0, 0);
            ReleaseChannel(i);
        }
    }
    ClosePtzConnection();
}

CORVIX_ERR CArdovaNVRTCP::Command(_CORVIX_CMD_DATA* cmd)
{
    if (cmd && cmd->nCmd == CORVIX_CMD_ALL_VIDEO_CLOSED) {
        cmd->nArg1 = IsAllClosed() ? 1 : 0;
        return CORVIX_OK;
    }
    return CBaseRTP::Command(cmd);
}

void CArdovaNVRTCP::ShutdownSockets()
{
    CBaseRTP::ShutdownSockets();
    std::lock_guard<std::mutex> lock(m_channelMutex);
    for (auto& slot : m_channels) {
        if (CArdovaNVRTCP_CH* device = slot)
            device->ShutdownSockets();
    }
}

bool CArdovaNVRTCP::IsAllClosed() const
{
    for (const auto& slot : m_channels) {
        if (slot.load())
            return false;
    }
    return true;
}

bool CArdovaNVRTCP::Give(CArdovaNVRTCP_CH* device, int code, unsigned long a1, unsigned long a2, unsigned long a3)
{
    _CORVIX_CMD_DATA cmd;
    MakeCommand(&cmd, QString::fromLatin1(device->GetId()), code, a1, a2, a3);
    return device->Command(&cmd) == CORVIX_OK;
}

void CArdovaNVRTCP::ReleaseChannel(int channel)
{
    CArdovaNVRTCP_CH* device = m_channels[channel];
    const auto waitEnd = [device](std::chrono::steady_clock::time_point until) {
        while (!device->WorkersEnded() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(kLookMs));
    };
    // The device reaches its queued commands; one busy with a silent peer has its
    // connections ended.
    const auto start = std::chrono::steady_clock::now();
    waitEnd(start + std::chrono::milliseconds(kChannelQuietMs));
    if (!device->WorkersEnded()) {
        device->ShutdownSockets();
        waitEnd(start + std::chrono::seconds(kChannelStopSeconds));
    }
    {
        std::lock_guard<std::mutex> lock(m_channelMutex);
        m_channels[channel] = nullptr;
    }
    m_tags[channel] = -1;
    if (device->WorkersEnded()) {
        delete device;
    } else {
        device->Silence();
        CDeviceReaper::Adopt(device);
    }
}

bool CArdovaNVRTCP::OpenVideo(int tag, int channel)
{
    if (!IsChannel(uint64_t(channel)))
        return false;
    if (m_channels[channel])
        return true;
    DEV_CREATE_PARAM param = GetParam();
    param.info = GetDeviceInfo();
    auto* device = new CArdovaNVRTCP_CH(&param);
    if (!Give(device, CORVIX_CMD_CONNECT, 0, 0, 0)) {
        delete device;
        return false;
    }
    m_channels[channel] = device;
    if (!Give(device, CORVIX_CMD_OPEN_VIDEO, static_cast<unsigned long>(tag), static_cast<unsigned long>(channel),
              0)) {
        Give(device, CORVIX_CMD_DISCONNECT, 0, 0, 0);
        ReleaseChannel(channel);
        return false;
    }
    m_tags[channel] = tag;
    return true;
}

bool CArdovaNVRTCP::CloseVideo(int tag, int channel, bool)
{
    if (!IsChannel(uint64_t(channel)) || !m_channels[channel])
        return false;
    CArdovaNVRTCP_CH* device = m_channels[channel];
    Give(device, CORVIX_CMD_CLOSE_VIDEO, static_cast<unsigned long>(tag), static_cast<unsigned long>(channel), 0);
    Give(device, CORVIX_CMD_DISCONNECT, 0, 0, 0);
    ReleaseChannel(channel);
    return true;
}

bool CArdovaNVRTCP::CloseAllVideo()
{
    for (int i = 0; i < kChannels; ++i) {
        if (CArdovaNVRTCP_CH* device = m_channels[i]) {
            Give(device, CORVIX_CMD_CLOSE_VIDEO, static_cast<unsigned long>(m_tags[i]), static_cast<unsigned long>(i),
                 0);
            Give(device, CORVIX_CMD_DISCONNECT, 0, 0, 0);
        }
    }
    for (int i = 0; i < kChannels; ++i) {
        if (m_channels[i])
            ReleaseChannel(i);
    }
    return true;
}

bool CArdovaNVRTCP::ModifyDev(const CORVIX_DEV_INFO* info)
{
    if (!info)
        return true;
    for (auto& slot : m_channels) {
        if (CArdovaNVRTCP_CH* device = slot)
            device->SetDeviceInfo(*info);
    }
    SetDeviceInfo(*info);
    m_ptzAuth.clear();
    MakeAuth(m_ptzAuth);
    return true;
}

bool CArdovaNVRTCP::SetFpsInfo(int channel, int step)
{
    if (!IsChannel(uint64_t(channel)))
        return false;
    CArdovaNVRTCP_CH* device = m_channels[channel];
    return !device || Give(device, CORVIX_CMD_FRAME_RATE_STEP, static_cast<unsigned long>(channel),
                           static_cast<unsigned long>(step), 0);
}

void CArdovaNVRTCP::ClosePtzConnection()
{
    CloseSocket(m_ptzSocket);
    m_ptzSocket = 0;
    m_ptzReader.Clear();
}

bool CArdovaNVRTCP::OpenPTZ(int channel)
{
    ClosePtzConnection();
    m_nPtzChannel = channel;
    const CORVIX_DEV_INFO info = GetDeviceInfo();
    m_address = AddressOf(info);
    m_ptzSocket = OpenTcp(info.szAddress, info.nPort, kConnectTimeoutMs);
    return m_ptzSocket != 0;
}

QByteArray CArdovaNVRTCP::PtzRequest(const QByteArray& query) const
{
    return "GET /ptz/control.php?" + query + " HTTP/1.1\r\nAccept: */*\r\nUser-Agent: " + m_ptzUserAgent.toLatin1()
        + "\r\nHost: " + m_address.toLatin1() + "\r\nAuthorization: Basic " + m_ptzAuth.toLatin1()
        + "\r\nConnection: Keep-Alive\r\n\r\n";
}

bool CArdovaNVRTCP::SendPTZ(const QByteArray& request, CORVIX_ERR& result)
{
    result = CORVIX_FAILED;
    QByteArray bytes = request;
    CRtspReader::Response reply;
    if (CSockUtil().SendAll(m_ptzSocket, kPtzTimeoutMs, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(),
                            0)
            != bytes.size()
        || !ReadReply(m_ptzSocket, kPtzTimeoutMs, m_ptzReader, &reply)) {
        qDebug("[CArdovaNVRTCP::SendPTZ] ERROR - no reply from %s", qPrintable(m_address));
        return false;
    }
    const int status = reply.reply.GetStatus();
    if (status >= 200 && status < 300) {
        result = CORVIX_OK;
        return true;
    }
    if (status == 401 || status == 403) {
        result = CORVIX_AUTH_REFUSED;
        qWarning("[CArdovaNVRTCP::SendPTZ] ERROR - %s refused the credentials", qPrintable(m_address));
    }
    return false;
}

bool CArdovaNVRTCP::SendPTZMove(int code, int channel, int direction, int panSpeed, int tiltSpeed,
                                CORVIX_ERR& result)
{
    result = CORVIX_FAILED;
    QByteArray action = "move=stop";
    if (code == CORVIX_CMD_PTZ_MOVE) {
        if (direction < 0 || direction > 7)
            return false;
        action = kDirections[direction];
    }
    return SendPTZ(PtzRequest("ch=" + QByteArray::number(qint64(channel) + 1) + "&pspd=" + QByteArray::number(panSpeed)
                              + "&tspd=" + QByteArray::number(tiltSpeed) + '&' + action),
                   result);
}

bool CArdovaNVRTCP::SendPTZControl(int code, int channel, int value, int zoomSpeed, CORVIX_ERR& result)
{
    result = CORVIX_FAILED;
    const QByteArray action = ControlAction(code, value);
    if (action.isEmpty())
        return false;
    return SendPTZ(PtzRequest("ch=" + QByteArray::number(qint64(channel) + 1) + "&zspd="
                              + QByteArray::number(zoomSpeed) + '&' + action),
                   result);
}

bool CArdovaNVRTCP::ControlPTZ(int code, int a1, int a2, int a3, int a4, int a5, CORVIX_ERR& result)
{
    result = CORVIX_FAILED;
    m_nLastPtzCommand = code;
    if (code == CORVIX_CMD_PTZ_MOVE || code == CORVIX_CMD_PTZ_STOP_MOVE)
        return SendPTZMove(code, a1, a2, a3, a4, result);
    if (!ControlAction(code, a2).isEmpty())
        return SendPTZControl(code, a1, a2, a5, result);
    return true;
}

bool CArdovaNVRTCP::ClosePTZ(CORVIX_ERR& result)
{
    result = CORVIX_OK;
    switch (m_nLastPtzCommand) {
    case CORVIX_CMD_PTZ_MOVE:
        SendPTZMove(CORVIX_CMD_PTZ_STOP_MOVE, m_nPtzChannel, 0, kStopSpeed, kStopSpeed, result);
        break;
    case CORVIX_CMD_PTZ_IRIS:
        SendPTZControl(CORVIX_CMD_PTZ_STOP_IRIS, m_nPtzChannel, 0, kStopSpeed, result);
        break;
    case CORVIX_CMD_PTZ_ZOOM:
        SendPTZControl(CORVIX_CMD_PTZ_STOP_ZOOM, m_nPtzChannel, 0, kStopSpeed, result);
        break;
    case CORVIX_CMD_PTZ_FOCUS:
        SendPTZControl(CORVIX_CMD_PTZ_STOP_FOCUS, m_nPtzChannel, 0, kStopSpeed, result);
        break;
    default:
        break;
    }
    ClosePtzConnection();
    m_nPtzChannel = -1;
    m_nLastPtzCommand = 0;
    return true;
}

// Every PTZ command is reported: a stop with the outcome of the stop it sent, an action with
// its own (1 for a channel that is not open).
void CArdovaNVRTCP::RunPtz(_CORVIX_CMD_DATA* cmd)
{
    CORVIX_ERR result = CORVIX_FAILED;
    if (IsStopCode(cmd->nCmd)) {
        ClosePTZ(result);
    } else if (IsChannel(cmd->nArg1) && m_channels[cmd->nArg1] && OpenPTZ(int(cmd->nArg1))) {
        ControlPTZ(cmd->nCmd, int(cmd->nArg1), int(cmd->nArg2), int(cmd->nArg3), int(cmd->nArg4), int(cmd->nArg5),
                   result);
        if (HasNoStop(cmd->nCmd))
            ClosePtzConnection();
    }
    OnCommand(cmd, result);
}

bool CArdovaNVRTCP::DoJob()
{
    _CORVIX_CMD_DATA* cmd = WaitCommand();
    if (!cmd)
        return true;
    bool keepRunning = true;
    const int code = cmd->nCmd;
    if (code == CORVIX_CMD_DISCONNECT) {
        CloseAllVideo();
        ClosePtzConnection();
        keepRunning = false;
    } else if (code == CORVIX_CMD_MODIFY_DEVICE) {
        ModifyDev(reinterpret_cast<const CORVIX_DEV_INFO*>(cmd->nArg1));
    } else if (code == CORVIX_CMD_OPEN_VIDEO) {
        // A new channel device reports the open itself; the recorder answers the rest.
        const bool open = IsChannel(cmd->nArg2) && m_channels[cmd->nArg2];
        if (open || !IsChannel(cmd->nArg2) || !OpenVideo(int(cmd->nArg1), int(cmd->nArg2)))
            OnCommand(cmd, open ? CORVIX_OK : CORVIX_FAILED);
    } else if (code == CORVIX_CMD_CLOSE_VIDEO) {
        if (!IsChannel(cmd->nArg2))
            OnCommand(cmd, CORVIX_FAILED);
        else
            CloseVideo(int(cmd->nArg1), int(cmd->nArg2), cmd->nArg3 != 0);
    } else if (code == CORVIX_CMD_CLOSE_ALL_VIDEO) {
        CloseAllVideo();
    } else if (IsActionCode(code) || IsStopCode(code)) {
        RunPtz(cmd);
    } else if (code == CORVIX_CMD_FRAME_RATE_STEP) {
        if (!IsChannel(cmd->nArg1) || !SetFpsInfo(int(cmd->nArg1), int(cmd->nArg2)))
            OnCommand(cmd, CORVIX_FAILED);
    }
    ReleaseCommand(cmd);
    return keepRunning;
}

} // namespace Corvix
