#include "CYVOLiveAdapter.h"

#include "CYVOChannelStatusParam.h"
#include "CYVOLiveConnParam.h"
#include "CYVOLiveRelayParam.h"
#include "CYVOLiveStreamParam.h"
#include "YVODefine.h"

namespace {

enum LiveFunction {
    FN_DO_PTZ_ACTION = 117,
    FN_SET_PTZ_ACTION = 118,
    FN_TOGGLE_RELAY = 119,
    FN_GET_CHANNEL_STATUS = 120,
    FN_GET_STREAM_NAME = 121,
    FN_SET_VIEW_LAYOUT = 122,
    FN_SET_STREAM_TYPE = 123,
    FN_SET_EVENT_CHANNEL = 124,
    FN_IS_SUPPORT_ORLIX = 125,
    FN_SET_SUPPORT_ORLIX = 126,
    FN_GET_ORLIX_ADDRESS = 127,
    FN_SET_MIC_DATA = 128,
    FN_ENABLE_AUDIO_TWO_WAY = 129,
    FN_GET_CAMERA_CONFIG = 130,
    FN_DO_MANUAL_TRIGGER = 138,
    FN_SET_CHANNEL = 139,
    FN_REMOVE_CHANNEL = 140,
    FN_REMOVE_ALL_CHANNEL = 141,
};

using PTZFunction = int (*)(void* handle, _YVOPTZBASE* record);

// Stream data type and channel of a stream document.
CYVOLiveStreamParam StreamParam(unsigned long long dataType, int channel)
{
    CYVOLiveStreamParam param;
    param.nStreamDataType = static_cast<int>(dataType);
    param.nChannel = channel;
    return param;
}

} // namespace

const CYVOAdapterBase::HandlerNames CYVOLiveAdapter::kHandlers = {
    CYVOLiveAdapter::kName, "YVOLIVE_RegisterHandler", "YVOLIVE_UnregisterHandler", "YVOLIVE_UnregisterAllHandlers"};

int CYVOLiveAdapter::CallWithXml(int id, const char* name, const char* operation, ISerializable& param)
{
    return CallXml(kName, id, name, operation, param);
}

bool CYVOLiveAdapter::Connect(const QString& address, int port, int webPort, const QString& user,
                              const QString& password, const QString& modelParam, unsigned int oemCode,
                              bool isAsync, int waitTime, const QString& ptzType)
{
    CYVOLiveConnParam param;
    param.strAddress = address;
    param.nPort = port;
    param.nWebPort = webPort;
    param.strUser = user;
    param.strPassword = password;
    param.strModelParam = modelParam;
    param.nOemCode = static_cast<int>(oemCode);
    param.bIsAsync = isAsync;
    param.strPtzType = ptzType;
    param.strStreamPath = m_strStreamPath;
    param.nStreamPort = m_nStreamPort;
    if (waitTime > 0)
        param.nAsyncWaitTime = waitTime;
    return CallWithXml(FN_CONNECT, "YVOLIVE_Connect", "Connect", param) != 0;
}

void CYVOLiveAdapter::Disconnect()
{
    CallGuardedVoid(kName, FN_DISCONNECT, "YVOLIVE_Disconnect", "Disconnect");
}

bool CYVOLiveAdapter::IsConnected()
{
    return CallGuarded<bool>(kName, FN_IS_CONNECTED, "YVOLIVE_IsConnected", "IsConnected", false);
}

bool CYVOLiveAdapter::OpenStream(unsigned long long dataType, int channel, const QString& url1,
                                 const QString& url2, const QString& protocol, int port)
{
    CYVOLiveStreamParam param = StreamParam(dataType, channel);
    param.strProtocol = protocol;
    if (port > 0)
        param.nPort = port;
    if (!url1.isEmpty())
        param.strURL1 = url1;
    if (!url2.isEmpty())
        param.strURL2 = url2;
    return CallWithXml(FN_OPEN_STREAM, "YVOLIVE_OpenStream", "OpenStream", param) != 0;
}

void CYVOLiveAdapter::CloseStream(unsigned long long dataType, int channel)
{
    CYVOLiveStreamParam param = StreamParam(dataType, channel);
    CallWithXml(FN_CLOSE_STREAM, "YVOLIVE_CloseStream", "CloseStream", param);
}

void CYVOLiveAdapter::CloseStreamAll(unsigned long long dataType)
{
    CYVOLiveStreamParam param = StreamParam(dataType, -1);
    CallWithXml(FN_CLOSE_STREAM_ALL, "YVOLIVE_CloseStreamAll", "CloseStreamAll", param);
}

bool CYVOLiveAdapter::IsStreamOpened(unsigned long long dataType, int channel)
{
    CYVOLiveStreamParam param = StreamParam(dataType, channel);
    return CallWithXml(FN_IS_STREAM_OPENED, "YVOLIVE_IsStreamOpened", "IsStreamOpened", param) != 0;
}

void CYVOLiveAdapter::CallPTZ(int id, const char* name, const char* operation, _YVOPTZBASE& record)
{
    if (const auto function = Resolve<PTZFunction>(id, name))
        GuardedVoid(kName, operation, [&] { function(Handle(), &record); });
}

void CYVOLiveAdapter::ControlPanTilt(int direction, int panSpeed, int tiltSpeed, int lens1, int lens2, int lens3,
                                     int channel)
{
    _YVOPTZPANTILT record;
    record.nChannel = channel;
    record.nDirection = direction;
    record.nZoom = lens1;
    record.nFocus = lens2;
    record.nIris = lens3;
    record.nPanSpeed = panSpeed;
    record.nTiltSpeed = tiltSpeed;
    CallPTZ(FN_DO_PTZ_ACTION, "YVOLIVE_DoPTZAction", "ControlPanTilt", record);
}

void CYVOLiveAdapter::PTZPreset(int id, const char* name, const char* operation, int action, int preset,
                                int channel)
{
    _YVOPTZPRESET record;
    record.nChannel = channel;
    record.nOperation = action;
    record.nPreset = preset;
    CallPTZ(id, name, operation, record);
}

void CYVOLiveAdapter::MovePreset(int preset, int channel)
{
    PTZPreset(FN_DO_PTZ_ACTION, "YVOLIVE_DoPTZAction", "MovePreset", 1, preset, channel);
}

void CYVOLiveAdapter::SetPreset(int preset, int channel)
{
    PTZPreset(FN_SET_PTZ_ACTION, "YVOLIVE_SetPTZAction", "SetPreset", 2, preset, channel);
}

void CYVOLiveAdapter::ToggleTour(int tourType, int tour, bool on, int channel)
{
    _YVOPTZTOUR record;
    record.nChannel = channel;
    record.nOperation = tourType;
    record.nParam = tour;
    record.bOn = on ? 1 : 0;
    CallPTZ(FN_DO_PTZ_ACTION, "YVOLIVE_DoPTZAction", "ToggleTour", record);
}

void CYVOLiveAdapter::PTZAux(const char* operation, int kind, int output, bool on, int channel)
{
    _YVOPTZAUX record;
    record.nChannel = channel;
    record.nKind = kind;
    record.nNumber = output;
    record.bOn = on ? 1 : 0;
    CallPTZ(FN_DO_PTZ_ACTION, "YVOLIVE_DoPTZAction", operation, record);
}

void CYVOLiveAdapter::ToggleAux(int output, bool on, int channel)
{
    PTZAux("ToggleAux", 0, output, on, channel);
}

void CYVOLiveAdapter::ToggleLight(bool on, int channel)
{
    PTZAux("ToggleLight", 2, 0, on, channel);
}

void CYVOLiveAdapter::ToggleWiper(bool on, int channel)
{
    PTZAux("ToggleWiper", 1, 0, on, channel);
}

void CYVOLiveAdapter::ToggleRelay(int relay, bool on, int channel)
{
    CYVOLiveRelayParam param;
    param.nChannel = channel;
    param.nRelay = relay;
    param.bOn = on;
    CallWithXml(FN_TOGGLE_RELAY, "YVOLIVE_ToggleRelay", "ToggleRelay", param);
}

void CYVOLiveAdapter::DoManualTrigger(int output, int channel)
{
    _YVOTRIGGERBASE record;
    record.nTarget = output;
    record.nValue = channel;
    CallPlain<int>(FN_DO_MANUAL_TRIGGER, "YVOLIVE_DoManualTrigger", 0, &record);
}

bool CYVOLiveAdapter::GetChannelStatus(int channelType, int maxChannel, const std::list<int>& requested,
                                       int statusType, std::list<CYVOChannelStatus>& result)
{
    return QueryChannelStatus(channelType, maxChannel, &requested, statusType, result);
}

bool CYVOLiveAdapter::GetChannelStatus(int channelType, int maxChannel, int statusType,
                                       std::list<CYVOChannelStatus>& result)
{
    return QueryChannelStatus(channelType, maxChannel, nullptr, statusType, result);
}

bool CYVOLiveAdapter::QueryChannelStatus(int channelType, int maxChannel, const std::list<int>* requested,
                                         int statusType, std::list<CYVOChannelStatus>& result)
{
    CYVOChannelStatusParam param;
    param.nChannelType = channelType;
    param.nMaxChannel = maxChannel;
    param.nStatusType = statusType;
    if (requested)
        param.listReqChannels = *requested;
    QString reply;
    if (CallXmlTextReply(kName, FN_GET_CHANNEL_STATUS, "YVOLIVE_GetChannelStatus", "GetChannelStatus",
                         m_statusMemo.Request(param), reply) < 1)
        return false;
    result.clear();
    return m_statusMemo.Read(param, reply, result);
}

const char32_t* CYVOLiveAdapter::GetStreamName(int channel)
{
    return CallPlain<const char32_t*>(FN_GET_STREAM_NAME, "YVOLIVE_GetStreamName", nullptr, channel);
}

void CYVOLiveAdapter::SetViewLayout(int layout)
{
    const bool notGrid = static_cast<unsigned int>(layout - 1) > 3;
    CallPlainVoid(FN_SET_VIEW_LAYOUT, "YVOLIVE_SetViewLayout", notGrid);
}

void CYVOLiveAdapter::SetStreamType(int type)
{
    CallPlainVoid(FN_SET_STREAM_TYPE, "YVOLIVE_SetStreamType", type);
}

int CYVOLiveAdapter::SetEventChannel(int mask)
{
    return CallPlain<int>(FN_SET_EVENT_CHANNEL, "YVOLIVE_SetEventChannel", 0, mask);
}

bool CYVOLiveAdapter::IsSupportOrlix()
{
    return CallPlain<int>(FN_IS_SUPPORT_ORLIX, "YVOLIVE_IsSupportOrlix", 0) != 0;
}

int CYVOLiveAdapter::SetSupportOrlix(bool enable, const QString& server, const QString& id, const QString& password)
{
    return CallPlain<int, int, const QString&, const QString&, const QString&>(
        FN_SET_SUPPORT_ORLIX, "YVOLIVE_SetSupportOrlix", 0, enable ? 1 : 0, server, id, password);
}

bool CYVOLiveAdapter::GetOrlixAddress(QString& address)
{
    return CallPlain<bool>(FN_GET_ORLIX_ADDRESS, "YVOLIVE_GetOrlixAddress", false, &address);
}

bool CYVOLiveAdapter::SetMicData(char* data, int length)
{
    return CallPlain<int>(FN_SET_MIC_DATA, "YVOLIVE_SetMicData", 0, data, length) != 0;
}

bool CYVOLiveAdapter::EnableAudioTwoWay(bool on)
{
    return CallPlain<int>(FN_ENABLE_AUDIO_TWO_WAY, "YVOLIVE_EnableAudioTwoWay", 0, on ? 1 : 0) != 0;
}

bool CYVOLiveAdapter::GetCameraConfig(int channel, bool& flag1, QString& text, bool& flag2)
{
    return CallPlain<int>(FN_GET_CAMERA_CONFIG, "YVOLIVE_GetCameraConfig", 0, channel, &flag1, &text, &flag2) != 0;
}

int CYVOLiveAdapter::SetChannel(int channel, bool enable, bool secondStream, bool applyNow)
{
    return CallPlain<int>(FN_SET_CHANNEL, "YVOLIVE_SetChannel", 0, channel, enable, secondStream, applyNow);
}

int CYVOLiveAdapter::RemoveChannel(int channel)
{
    return CallPlain<int>(FN_REMOVE_CHANNEL, "YVOLIVE_RemoveChannel", 0, channel);
}

int CYVOLiveAdapter::RemoveAllChannel()
{
    return CallPlain<int>(FN_REMOVE_ALL_CHANNEL, "YVOLIVE_RemoveAllChannel", 0);
}
