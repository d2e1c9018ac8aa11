/*
 * Runs one device's sessions through four adapters (live, search, setup, export), each bound to
 * the plug-in file that the device model names. Plug-in callbacks enter through static functions
 * whose context is the session. They pass a check of the adapter's handle and then reach the Core
 * methods, which update device status, forward frames or call the owner. Live streams are found by
 * channel and then by key under m_mtStream. Playback and export each use an outer lock for whole
 * operations and a small inner lock for the stream pointer, so callbacks can fetch the stream
 * while an operation waits in the plug-in.
 */
#include "CYVOManage.h"

#include "CCallTrace.h"
#include "CEntityDeviceModel.h"
#include "CPBManage.h"
#include "CSearchResultText.h"
#include "CServiceClock.h"
#include "CYVOClipStream.h"
#include "CYVOSearchOverlappedInfoParam.h"
#include "CYVOSearchStream.h"
#include "YVOSearchMessageCallback.h"
#include "_YVORECRANGE.h"
#include "CVistrel.h"
#include "CXML.h"
#include "CYVOLiveStream.h"
#include "CYVOLiveStreamParam.h"
#include "CYVOManager.h"
#include "CurrentTimeb64.h"
#include "DeviceFailureReason.h"
#include "DeviceInfo.h"
#include "DispPanel.h"
#include "Parse_Rtsp_Uri.h"
#include "QActiveLogDatabase.h"
#include "QDeviceEventManager.h"
#include "QGlobalConfig.h"
#include "QReconnectManager.h"
#include "YVODefine.h"

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>

extern "C" {
#include <libavcodec/codec_id.h>
}
#include <QReadLocker>
#include <QWriteLocker>

namespace {

// Device event settings consulted per event kind (DEVICE_INFO on-event entries).
enum EventSetting { SETTING_MOTION = 0, SETTING_ALARM1 = 1, SETTING_ALARM2 = 2, SETTING_VIDEO_LOSS = 4,
                    SETTING_AUDIO = 6, SETTING_TRIGGER = 8 };

// These numbers are cast straight to TREE_CAMERA_STATUS, so they have to keep the values of that
// type.
enum TreeStatus { TREE_DISCONNECTED = 0, TREE_CONNECTED = 1, TREE_RECORDING = 4 };

// Status types of the channel status list.
enum StatusType {
    // An entry of the status list carries one of these values. The switches compare it as a whole,
    // so a combination of two bits would match no case and be ignored.
    STATUS_CONNECTED = 0x1,
    STATUS_FISHEYE = 0x10,
    STATUS_FISHEYE_CODE = 0x20,
    STATUS_FISHEYE_MODEL = 0x40,
    STATUS_RECORD_VIDEO = 0x10000,
    STATUS_RECORD_AUDIO = 0x20000,
    STATUS_PTZ = 0x40000,
    STATUS_FPS_RECORD = 0x80000,
    STATUS_BPS_RECORD = 0x100000,
    STATUS_FPS_MONITOR = 0x200000,
    STATUS_BPS_MONITOR = 0x400000,
    STATUS_VIDEO_CODEC = 0x800000,
    STATUS_RESOLUTION = 0x1000000,
    STATUS_AUDIO_CODEC = 0x2000000,
    STATUS_FIRMWARE = 0x8000000,
    STATUS_VA_KIND = 0x10000000,
    STATUS_VA_OPTION = 0x20000000,
};

// The status types that mean the same for a recorder's channel and for a camera.
void ApplyCommonStatus(_DEVSTATUS& status, int type, const QString& value)
{
    // The conversion is done once for the numeric cases. A text value such as a resolution turns
    // into 0 here, which goes unused because its case takes the string.
    const int number = value.toInt();
    switch (type) {
    case STATUS_PTZ: status.SetAvailablePTZ(number != 0); break;
    case STATUS_FPS_RECORD: status.SetFPSRec(number); break;
    case STATUS_BPS_RECORD: status.SetBPSRec(number); break;
    case STATUS_FPS_MONITOR: status.SetFPSMon(number); break;
    case STATUS_BPS_MONITOR: status.SetBPSMon(number); break;
    case STATUS_VIDEO_CODEC: status.SetVideoCodec(value); break;
    case STATUS_RESOLUTION: status.SetResolutionStr(value); break;
    case STATUS_AUDIO_CODEC: status.SetAudioCodec(value); break;
    // The callers send everything they do not handle themselves through here, so an unknown type
    // has to pass without effect.
    default: break;
    }
}

// A channel's fisheye lens model code, with the model name a known code implies.
void ApplyFisheyeCode(DEVICE_INFO& child, int code)
{
    // A channel that supports a fisheye lens but reports code 0 gets code 1. With no model name
    // set, such a channel therefore ends up with code 1 and the name IMV1-1/3. The support flag
    // has to be set before this runs, or the 0 stays.
    if (child.IsSupportFishEyeLens() && code == 0)
        code = 1;
    child.SetFishEyeLensModelCode(code);
    // A name that is already there wins over the implied one. A model entry that comes later in
    // the same list still replaces the implied name, since it is stored without this check.
    if (code == 2 && child.GetFishEyeLensModel().isEmpty())
        child.SetFishEyeLensModel(QStringLiteral("Q7716PXTN"));
    else if (code == 1 && child.GetFishEyeLensModel().isEmpty())
        child.SetFishEyeLensModel(QStringLiteral("IMV1-1/3"));
}

// Delay before a lost connection is tried again.
constexpr int kReconnectDelaySeconds = 10;

// A missing device and a missing settings entry both count as switched off, so callers can pass
// the result of a lookup without testing it first.
bool IsSettingEnabled(const QSharedPointer<DEVICE_INFO>& device, int setting)
{
    const _ON_EVENT_INFO* info = device ? device->GetOnEventInfo(setting) : nullptr;
    return info && info->IsEnabled();
}

// Converts the plug-in's zero-terminated UTF-32 text. A null pointer gives a null string, and at
// most 4096 code points are taken, so a text without an end cannot run on indefinitely.
QString TextOf(const char32_t* text)
{
    if (!text)
        return QString();
    int length = 0;
    while (text[length] && length < 4096)
        ++length;
    return QString::fromUcs4(reinterpret_cast<const uint*>(text), length);
}

// Builds the list of PTZ abilities that Connect hands to the plug-in as one text. A device with
// the first and last option gives "PTZ SMART_FOCUS", and one without any option gives an empty
// text.
QString PtzWords(const DEVICE_INFO& device)
{
    QStringList words;
    if (device.GetOptPTZ())
        words << QStringLiteral("PTZ");
    if (device.GetOptMPTZ())
        words << QStringLiteral("M_PTZ");
    if (device.GetOptBuiltinPTZ())
        words << QStringLiteral("BUILTIN_PTZ");
    if (device.GetOptSmartFocus())
        words << QStringLiteral("SMART_FOCUS");
    return words.join(QLatin1Char(' '));
}

// The parts of a stream's address. A camera stream without one (a camera registered without
// its description) plays at the stream document's default path and the record's stream port.
_RTSP_URI_PARTS StreamUri(const DEVICE_INFO& device, const _DEVICE_STREAM_INFO& stream, bool main)
{
    // A stream of a recorder goes to the splitter even when its address is empty, since the
    // defaults below hold for cameras alone. The valid flag of the result then tells the caller
    // whether a path was found.
    if (!stream.strName.isEmpty() || !IsCameraDevice(device.GetDeviceType()))
        return SplitRtspUri(stream.strName);
    const CYVOLiveStreamParam defaults;
    _RTSP_URI_PARTS parts;
    // The parts are filled by hand and did not come from the splitter, so they are marked valid
    // here. Connect would otherwise pass an empty probe path.
    parts.valid = true;
    parts.path = main ? defaults.strURL1 : defaults.strURL2;
    parts.port = int(device.GetStreamPort());
    return parts;
}

} // namespace

QString CYVOManage::m_strDdnsServer = QStringLiteral("ddns.kelpo.net");
QMutex CYVOManage::m_mtDdnsServer;

// The server name is shared by all sessions and may be changed from another thread, so it is
// copied out under the static lock instead of being returned by reference.
QString CYVOManage::GetDdnsServer()
{
    QMutexLocker locker(&m_mtDdnsServer);
    return m_strDdnsServer;
}

void CYVOManage::SetDdnsServer(const QString& host)
{
    QMutexLocker locker(&m_mtDdnsServer);
    m_strDdnsServer = host;
}

// The Init methods read the configuration and the model number, so both are set in the initializer
// list before the body runs. Each adapter is bound separately, which lets live view, search, setup
// and export hold their own connection to the same device. m_bConstructed is set last, when the
// adapters and the login user are in place.
CYVOManage::CYVOManage(int managerId, JV_DEVICE_TYPE type, const QString& guid, int modelId,
                       QGlobalConfig* config, bool receiveEvents)
    : CYVOBase(managerId, type, guid), m_pConfig(config), m_nModelID(modelId), m_bReceiveEvents(receiveEvents)
{
    InitLive();
    InitSearch();
    InitExport();
    InitSetup();
    m_strLoginUser = m_pConfig ? m_pConfig->Get_LoginUser() : QString();
    m_bConstructed = true;
}

// The order matters: the export is ended while its adapter still works, the handlers are removed
// so that no new callback is given this object, then the playback is released and the live streams
// are dropped. The libraries are unloaded after that, because the streams use decoders that come
// from them.
CYVOManage::~CYVOManage()
{
    // An export still running ends here, before the sink and the plug-in go.
    DisconnectExportSession();
    for (int type : {YVO_HANDLER_MESSAGE, YVO_HANDLER_STREAM}) {
        m_liveAdapter.UnregisterAllHandlers(type);
        m_searchAdapter.UnregisterAllHandlers(type);
        m_setupAdapter.UnregisterAllHandlers(type);
        m_exportAdapter.UnregisterAllHandlers(type);
    }
    ReleasePlayback();
    {
        // Streams go before the libraries their decoders came from.
        QMutexLocker locker(&m_mtStream);
        m_mapChannels.clear();
        m_mapStreams.clear();
    }
    m_liveAdapter.Unload();
    m_searchAdapter.Unload();
    m_setupAdapter.Unload();
    m_exportAdapter.Unload();
    qDebug("~CYVOManage()");
}

// False means that there is no configuration or no such model. Several callers ignore the result
// and go on with the default-constructed entity.
bool CYVOManage::LookupModel(CEntityDeviceModel& model) const
{
    return m_pConfig && m_pConfig->GetEntity(ENTITY_TYPE_DEVICE_MODEL, m_nModelID, &model);
}

// Looks up the protocol of the device model and loads the plug-in file it names from the module
// directory. Each adapter passes through here once, from its Init method, before it registers any
// handler.
void CYVOManage::BindAdapter(CYVOAdapterBase& adapter)
{
    CEntityDeviceModel model;
    LookupModel(model);
    const CEntityProtocol protocol = model.GetProtocol();
    const QString directory = m_pConfig ? m_pConfig->GetDirectory(APP_DIRECTORY_MODULE) : QString();
    adapter.LoadBy(directory, protocol.GetFileName(), protocol.GetFileExtName());
}

// The this pointer given as context is what the static callbacks cast back to the session. It has
// to stay valid until the destructor unregisters the handlers.
void CYVOManage::InitLive()
{
    BindAdapter(m_liveAdapter);
    m_liveAdapter.RegisterHandler(YVO_HANDLER_MESSAGE, reinterpret_cast<void*>(&CYVOManage::OnYVOLiveMessage), this);
    m_liveAdapter.RegisterHandler(YVO_HANDLER_STREAM, reinterpret_cast<void*>(&CYVOManage::OnYVOLiveStream), this);
}

void CYVOManage::InitSearch()
{
    BindAdapter(m_searchAdapter);
    m_searchAdapter.RegisterHandler(YVO_HANDLER_MESSAGE, reinterpret_cast<void*>(&CYVOManage::OnYVOSearchMessage),
                                    this);
    m_searchAdapter.RegisterHandler(YVO_HANDLER_STREAM, reinterpret_cast<void*>(&CYVOManage::OnYVOSearchStream),
                                    this);
    // This sets the remembered value alone. The adapter is told about a stream type when
    // SetPlaybackStreamType is called.
    m_nPlaybackStreamType = 2;
}

// The export adapter is loaded just for models that can be searched. Its handlers are not
// registered here but in ConnectExportSession, and DisconnectExportSession removes them again, so
// no export callback arrives between two exports.
void CYVOManage::InitExport()
{
    CEntityDeviceModel model;
    if (LookupModel(model) && model.GetUseSearch())
        BindAdapter(m_exportAdapter);
}

void CYVOManage::InitSetup()
{
    BindAdapter(m_setupAdapter);
    m_setupAdapter.RegisterHandler(YVO_HANDLER_MESSAGE, reinterpret_cast<void*>(&CYVOManage::OnYVOSetupMessage),
                                   this);
}

// 0 stands for a model that cannot be looked up. The number is passed on when a live stream is
// created.
int CYVOManage::GetProtocolID()
{
    CEntityDeviceModel model;
    return LookupModel(model) ? static_cast<int>(model.GetProtocolID()) : 0;
}

// The record is looked up by GUID on each call and not kept, so a device that has left the
// configuration gives null here. Callers therefore test the result every time.
QSharedPointer<DEVICE_INFO> CYVOManage::getDeviceInfo()
{
    if (!m_pConfig || m_strDeviceGuid.isEmpty())
        return QSharedPointer<DEVICE_INFO>();
    return m_pConfig->GetDevice(m_strDeviceGuid);
}

// Stores the login for a later Reconnect, finds the address to use and starts the live connection.
// The event channels are set before the connection is made. The result is false when the device is
// unknown or the name service finds no address; otherwise it is what the adapter reports. The
// outcome reaches OnConnected or OnDisconnected as a message.
bool CYVOManage::Connect(const QString& address, int port, int webPort, const QString& user,
                         const QString& password, LiveProtocol protocol, bool flag)
{
    CCallTrace::Record("CYVOManage::Connect");
    const QSharedPointer<DEVICE_INFO> device = getDeviceInfo();
    if (!device)
        return false;
    const unsigned int oemCode = GetOemCode();
    if (IsCameraDevice(device->GetDeviceType()) || m_bReceiveEvents)
        SetEventChannel(device);

    {
        // Never held across a plug-in call: its threads take this lock to deliver frames.
        QMutexLocker locker(&m_mtStream);
        m_strAddress = address;
        m_nPort = port;
        m_nWebPort = webPort;
        m_strUser = user;
        m_strPassword = password;
        m_eLiveProtocol = protocol;
        m_bConnectFlag = flag;
        // From here on a lost connection is put on the reconnect list by OnDisconnected.
        // Disconnect clears the flag again.
        m_bConnectRequested = true;
    }

    // The member keeps the address as it was given, while the resolved one is used for this
    // attempt. A reconnect thus asks the name service again and follows a device whose address has
    // changed.
    QString target = address;
    if (device->GetEnableKelpo()) {
        target = ResolveKelpo(device);
        if (target.isEmpty())
            return false;
        device->SetKelpoAddress(target);
    }
    // Without a login of its own the device is reached with the credentials of its main stream URI.
    _DEVICE_STREAM_INFO stream;
    device->GetStreamInfo(static_cast<int>(device->GetHighStream()), stream);
    const _RTSP_URI_PARTS uri = StreamUri(*device, stream, true);
    // User and password are taken from the same source: when the caller gives no user, both come
    // from the stream URI, even if a password was given.
    const bool fromUri = user.isEmpty() && !uri.user.isEmpty();
    m_liveAdapter.SetStreamProbe(uri.valid ? uri.path : QString(), uri.port);
    return m_liveAdapter.Connect(target, port, webPort, fromUri ? uri.user : user, fromUri ? uri.password : password,
                                 QString(), oemCode, true, 0, PtzWords(*device));
}

// The request flag is cleared first, so that the disconnect message caused by this call does not
// queue a reconnect. The streams are closed while the adapter is still connected, since closing
// them needs calls to the plug-in.
void CYVOManage::Disconnect()
{
    CCallTrace::Record("CYVOManage::Disconnect");
    m_bConnectRequested = false;
    DisconnectStreamAll();
    ClearStreamAll();
    m_liveAdapter.Disconnect();
    m_bConnected = false;
}

bool CYVOManage::Reconnect()
{
    QMutexLocker locker(&m_mtStream);
    const QString address = m_strAddress;
    const QString user = m_strUser;
    const QString password = m_strPassword;
    return Connect(address, m_nPort, m_nWebPort, user, password, LIVE_PROTOCOL_DEFAULT, true);
}

bool CYVOManage::IsConnected()
{
    return m_liveAdapter.IsConnected();
}

QString CYVOManage::GetIpfromKelpo()
{
    return ResolveKelpo(getDeviceInfo());
}

// Gives the adapter the server and the device's login there, then asks it for the address. The
// settings must come before the question. An empty result means that the device does not use the
// service or was not found, and callers treat it as a failed connection.
QString CYVOManage::ResolveKelpo(const QSharedPointer<DEVICE_INFO>& device)
{
    if (!device || !device->GetEnableKelpo())
        return QString();
    const QString server = GetDdnsServer();
    m_liveAdapter.SetSupportOrlix(true, server, device->GetKelpoID(), device->GetOrlixUserPW());
    QString address;
    m_liveAdapter.GetOrlixAddress(address);
    return address;
}

// Builds a bit mask with one bit for each child that has motion, first alarm or video loss
// switched on. With such a setting on children 0 and 2 the mask is 1 + 4 = 5.
void CYVOManage::SetEventChannel(QSharedPointer<DEVICE_INFO> device)
{
    if (!device)
        return;
    uint32_t mask = 0;
    const QList<TySpDeviceInfo>& children = device->GetChildDevices();
    for (int i = 0; i < children.size(); ++i) {
        const TySpDeviceInfo& child = children.at(i);
        if (IsSettingEnabled(child, SETTING_MOTION) || IsSettingEnabled(child, SETTING_ALARM1)
            || IsSettingEnabled(child, SETTING_VIDEO_LOSS))
            mask |= 1u << (i % 32);
    }
    // A camera has one channel of its own, so the mask from the children is replaced. It becomes 1
    // when this session wants events and 0 when it does not.
    if (IsCameraDevice(device->GetDeviceType()))
        mask = m_bReceiveEvents ? 1 : 0;
    m_liveAdapter.SetEventChannel(static_cast<int>(mask));
}

bool CYVOManage::IsSupportOrlix()
{
    return m_liveAdapter.IsSupportOrlix();
}

void CYVOManage::SetSupportOrlix(bool enable, QString server, QString id, QString password)
{
    m_liveAdapter.SetSupportOrlix(enable, server, id, password);
}

// A recorder counts its children and a camera uses the channel number of its record. An unknown
// device or another type gives 1, so a loop over the channels still runs once. A recorder without
// children gives 0.
int CYVOManage::GetMaxChannel()
{
    const QSharedPointer<DEVICE_INFO> device = getDeviceInfo();
    if (!device)
        return 1;
    if (IsNVRDevice(m_eDeviceType))
        return device->GetChildDeviceCount();
    if (IsCameraDevice(m_eDeviceType))
        return static_cast<int>(device->GetDeviceMaxChannel());
    return 1;
}

// A camera answers for any channel number with its own record. A recorder's child is found by the
// channel number stored in it, not by its position in the list. Null means that no child has this
// channel.
QSharedPointer<DEVICE_INFO> CYVOManage::GetChildDevice(int channel)
{
    const QSharedPointer<DEVICE_INFO> device = getDeviceInfo();
    if (!device)
        return QSharedPointer<DEVICE_INFO>();
    if (IsCameraDevice(m_eDeviceType))
        return device;
    if (IsNVRDevice(m_eDeviceType)) {
        for (const TySpDeviceInfo& child : device->GetChildDevices()) {
            if (child->GetDeviceChannel() == channel)
                return child;
        }
    }
    return QSharedPointer<DEVICE_INFO>();
}

// Live messages.

void CYVOManage::OnYVOLiveMessage(unsigned long long source, _YVONOTIFYMSG* message, void* context)
{
    if (context && message)
        static_cast<CYVOManage*>(context)->OnYVOLiveMessageCore(source, message);
}

void CYVOManage::OnYVOLiveStream(unsigned long long source, _YVOSTREAMDATA* frame, void* context)
{
    if (context && frame)
        static_cast<CYVOManage*>(context)->OnYVOLiveStreamCore(source, frame);
}

// Runs in the plug-in's callback. Messages from a handle other than the live adapter's are
// ignored.
void CYVOManage::OnYVOLiveMessageCore(unsigned long long source, _YVONOTIFYMSG* message)
{
    if (!message || source != m_liveAdapter.GetHandle())
        return;
    switch (message->nType) {
    case YVO_MSG_CONNECTED:
        OnConnected();
        break;
    case YVO_MSG_DISCONNECTED:
        OnDisconnected(message->nValue);
        break;
    case YVO_MSG_STREAM_OPENED: {
        QSharedPointer<_DEVSTATUS> status;
        // An opened stream clears an earlier failure, but not while the device is disconnected,
        // because the reason for the lost connection would then disappear from the display.
        if (m_bConnected && QDeviceEventManager::GetInstance()->GetDeviceStatus(m_strDeviceGuid, status))
            status->SetFailureReason(YVO_FAILURE_NONE);
        // The lock protects the size that is printed, since streams may be added or removed in
        // other threads at the same time.
        QMutexLocker locker(&m_mtStream);
        qDebug("StreamOpened %d\n", static_cast<int>(m_mapStreams.size()));
        break;
    }
    case YVO_MSG_STREAM_CLOSED:
        OnStreamClosed(*message);
        break;
    case YVO_MSG_EVENT:
        // A session that asked for no events passes none on, whatever its plug-in sends.
        if (m_bReceiveEvents)
            OnDeviceEvent(*message);
        break;
    default:
        break;
    }
}

// The device must not be null here; both callers have checked it. The children get the same state,
// so a recorder that goes away takes its channels with it in the tree.
void CYVOManage::SetTreeStatus(const QSharedPointer<DEVICE_INFO>& device, int status)
{
    device->SetDeviceStatus(TREE_CAMERA_STATUS(status));
    for (const TySpDeviceInfo& child : device->GetChildDevices())
        child->SetDeviceStatus(TREE_CAMERA_STATUS(status));
}

// Several sessions can exist for one device. The one that the registry returns for this manager
// number speaks for the device; the others keep quiet about its status.
bool CYVOManage::IsRegistrySession() const
{
    CYVOManager* registry = m_pConfig ? m_pConfig->GetYVOManager() : nullptr;
    return registry && registry->Get(m_nManagerID) == this;
}

// Marks the session as connected and, for the registry session, resets the failure, colours the
// tree, takes over the channel names from the device and writes the log entry.
void CYVOManage::OnConnected()
{
    // This comes before the registry check, because each session needs its own state: the
    // stream-opened message and the camera status both read it.
    m_bConnected = true;
    // A second connection of a window or a recording tells nothing about the device.
    if (!IsRegistrySession())
        return;
    const QSharedPointer<DEVICE_INFO> device = getDeviceInfo();
    QSharedPointer<_DEVSTATUS> status;
    if (!device || !QDeviceEventManager::GetInstance()->GetDeviceStatus(m_strDeviceGuid, status))
        return;
    status->SetConnected(true);
    status->SetFailureReason(YVO_FAILURE_NONE);
    SetTreeStatus(device, TREE_CONNECTED);
    const int channels = GetMaxChannel();
    for (int channel = 0; channel < channels; ++channel) {
        const char32_t* name = m_liveAdapter.GetStreamName(channel);
        // The child is looked up only when the plug-in has a name for the channel, so a channel
        // without one keeps the name it has.
        const QSharedPointer<DEVICE_INFO> child = name ? GetChildDevice(channel) : QSharedPointer<DEVICE_INFO>();
        if (child)
            child->SetDeviceNameFromServer(TextOf(name));
    }
    LogStateChange(device, true, YVO_FAILURE_NONE);
}

// Writes one log entry for each change of state. A connected device counts as -1 and a
// disconnected one as its failure reason, so the same failure repeated by ten reconnect attempts
// gives one entry, while a different reason or a success gives another.
void CYVOManage::LogStateChange(const QSharedPointer<DEVICE_INFO>& device, bool connected, int reason)
{
    const int state = connected ? -1 : reason;
    // The exchange stores the new state and returns the old one in a single step, so two threads
    // that report the same state cannot both log it.
    if (m_nLoggedState.exchange(state) == state)
        return;
    _DeviceLogType kind = DEVLOG_DEVICE_CONNECT;
    if (!connected) {
        // A refused login and a device that could not be reached have their own kinds of entry. An
        // unsupported codec is counted with the failed connections, and any other reason is logged
        // as a plain disconnect.
        kind = reason == YVO_FAILURE_LOGIN_REFUSED ? DEVLOG_DEVICE_LOGIN_FAILED
               : reason == YVO_FAILURE_UNREACHABLE || reason == YVO_FAILURE_CODEC_UNSUPPORTED
                   ? DEVLOG_DEVICE_CONNECT_FAILED
                   : DEVLOG_DEVICE_DISCONNECT;
    }
    Database::QActiveLogDatabase::GetInstance()->addDeviceLog(kind, device->GetDeviceName(true), m_strLoginUser,
                                                              DeviceFailureReason::Text(reason));
}

// The counterpart of OnConnected. It also passes the reason to the children, so that each channel
// of a recorder can show why it has no picture.
void CYVOManage::OnDisconnected(int reason)
{
    m_bConnected = false;
    if (!IsRegistrySession())
        return;
    const QSharedPointer<DEVICE_INFO> device = getDeviceInfo();
    QSharedPointer<_DEVSTATUS> status;
    if (!device || !QDeviceEventManager::GetInstance()->GetDeviceStatus(m_strDeviceGuid, status))
        return;
    status->SetConnected(false);
    status->SetFailureReason(reason);
    for (const TySpDeviceInfo& child : device->GetChildDevices()) {
        QSharedPointer<_DEVSTATUS> childStatus;
        if (QDeviceEventManager::GetInstance()->GetDeviceStatus(child->GetGuid(), childStatus))
            childStatus->SetFailureReason(reason);
    }
    SetTreeStatus(device, TREE_DISCONNECTED);
    CYVOManager* registry = m_pConfig ? m_pConfig->GetYVOManager() : nullptr;
    // A connection closed on request has cleared the flag already and is not tried again.
    if (m_bConnectRequested && registry) {
        // The list gets the registry's shared pointer instead of this, so that a session waiting
        // for its next attempt is not destroyed in the meantime. A session that has already left
        // the registry is not queued.
        const QSharedPointer<CYVOManage> self = registry->GetSharedPtr(m_nManagerID);
        if (self)
            QReconnectManager::GetInstance()->AddDevice(
                std::make_pair(self, CServiceClock::Now().addSecs(kReconnectDelaySeconds)));
    }
    LogStateChange(device, false, reason);
}

void CYVOManage::OnStreamClosed(const _YVONOTIFYMSG& message)
{
    // For this message the parameter is a pointer to the stream's description. It may be null,
    // which is a case of its own.
    const auto* payload = reinterpret_cast<const _YVOMSGSTREAMPARAM*>(static_cast<uintptr_t>(message.nParam));
    if (!payload) {
        // Closed by the plug-in itself: the reason stays with the device until it works again.
        QSharedPointer<_DEVSTATUS> status;
        if (message.nValue != YVO_FAILURE_NONE
            && QDeviceEventManager::GetInstance()->GetDeviceStatus(m_strDeviceGuid, status))
            status->SetFailureReason(message.nValue);
        return;
    }
    qDebug("YVO_MESSAGE_STREAM_CLOSED Error: [%d] Channel : %d\n", message.nValue, static_cast<int>(payload->nChannel));
    StopChannelStream(payload->nChannel);
}

// Stops the first stream with this channel number and resets it, but leaves it in the map. A later
// ConnectRelayStream for the same key finds it there and opens it again with the views it still
// has.
void CYVOManage::StopChannelStream(unsigned long long channel)
{
    QMutexLocker locker(&m_mtStream);
    for (const auto& entry : m_mapStreams) {
        if (entry.second && entry.second->GetChannel() == channel) {
            entry.second->Stop();
            entry.second->Reset();
            break;
        }
    }
}

// For a recorder the channel is the position in the list of children, and a position beyond the
// end counts as off. The caller has already turned away negative channels. Other IP devices use
// their own settings whatever the channel, and any other device type has no events.
bool CYVOManage::IsEventEnabled(const QSharedPointer<DEVICE_INFO>& device, int channel, int setting)
{
    if (IsNVRDevice(device->GetDeviceType())) {
        const QList<TySpDeviceInfo>& children = device->GetChildDevices();
        return channel < children.size() && IsSettingEnabled(children.at(channel), setting);
    }
    return IsIPDevice(device->GetDeviceType()) && IsSettingEnabled(device, setting);
}

// Sorts the plug-in's events: type 15 stores overlay data, types 16 to 39 are passed on without
// asking the device's settings, and the remaining known types count only when the matching setting
// is on. What passes goes to SetEventStatus.
void CYVOManage::OnDeviceEvent(const _YVONOTIFYMSG& message)
{
    const QSharedPointer<DEVICE_INFO> device = getDeviceInfo();
    const auto* event = reinterpret_cast<const _YVOEVENTDATA*>(static_cast<uintptr_t>(message.nParam));
    if (!device || !event)
        return;
    const int type = static_cast<int>(event->nEventType);
    const int channel = event->nChannel;
    const int state = event->nEventValue;
    const int sub = event->nEventIndex;
    const auto time = static_cast<unsigned int>(event->nEventTime);
    if (type == 15) {
        // For this type the data field is a pointer to the metadata, while for the types below it
        // is a plain number.
        StoreMetadata(sub, event->nData);
        return;
    }
    if (type >= 16 && type <= 39) {
        // The conversion to unsigned turns a negative channel into a huge number, so one
        // comparison rejects both ends: -1 becomes 4294967295. Channel 256 itself still passes.
        if (static_cast<unsigned int>(channel) > 256)
            return;
        {
            // The time is taken from the local clock in milliseconds, not from the event. It is
            // written under the same lock as the rest of the metadata, because the frame callback
            // copies the whole structure.
            QWriteLocker locker(&m_lckMetadata);
            m_metadata.mapRuleTimes[static_cast<int>(event->nData)] =
                static_cast<unsigned long long>(QDateTime::currentMSecsSinceEpoch());
        }
        SetEventStatus(type, channel, state, static_cast<int>(event->nData), time);
        return;
    }
    if (channel < 0)
        return;
    switch (type) {
    case 2:
        if (IsEventEnabled(device, channel, SETTING_MOTION))
            SetEventStatus(2, channel, state, 0, time);
        break;
    case 3:
        if (IsEventEnabled(device, channel, SETTING_VIDEO_LOSS))
            SetEventStatus(3, channel, state, 0, time);
        break;
    case 6:
        // The setting of the alarm input the event reports: sub-number 0 is input 1.
        if (IsEventEnabled(device, channel, sub == 0 ? SETTING_ALARM1 : SETTING_ALARM2))
            SetEventStatus(6, channel, state, sub, time);
        break;
    case 7:
        // Two tests come before the setting here: the device must be an IP device and the output
        // number must not be negative, since it is stored with the event as it stands.
        if (IsIPDevice(device->GetDeviceType()) && sub >= 0 && IsEventEnabled(device, channel, SETTING_TRIGGER))
            SetEventStatus(7, channel, state, sub, time);
        break;
    case 10:
        if (IsEventEnabled(device, channel, SETTING_AUDIO))
            SetEventStatus(10, channel, state, static_cast<int>(event->nData), time);
        break;
    default:
        break;
    }
}

// The metadata arrives in two halves: sub-number 0 brings the rules with two values, any other
// brings the shapes with one value. Each half replaces its own fields and leaves the other half,
// so a frame gets the latest of both.
void CYVOManage::StoreMetadata(int subNumber, unsigned long long data)
{
    const auto* meta = reinterpret_cast<const stVA_EVENT_META*>(static_cast<uintptr_t>(data));
    if (!meta)
        return;
    QWriteLocker locker(&m_lckMetadata);
    if (subNumber == 0) {
        m_metadata.listRules = meta->listRules;
        m_metadata.nValue1 = meta->nValue1;
        m_metadata.nValue2 = meta->nValue2;
    } else {
        m_metadata.nValue = meta->nValue;
        m_metadata.listShapes = meta->listShapes;
    }
}

// Records an event for the device behind the channel. The first switch stores the types that have
// an entry of their own, with the extra data in the form each type needs. The update after it
// applies to the other types too, so video loss (type 3) changes the status without adding an
// entry.
void CYVOManage::SetEventStatus(int type, int channel, int state, int value, unsigned int time)
{
    __timeb64 stamp = CurrentTimeb64();
    // An event time of 0 means that the device sent none, and the current time stays. A given time
    // is in whole seconds, so the milliseconds of the current time must not be left in it.
    if (time != 0) {
        stamp.time = time;
        stamp.millitm = 0;
    }
    const QSharedPointer<DEVICE_INFO> device = GetChildDevice(channel);
    if (!device)
        return;
    QDeviceEventManager* events = QDeviceEventManager::GetInstance();
    switch (type) {
    case 2: case 16: case 18: case 19: case 20: case 22: case 33: case 38: case 39: {
        // These types carry no picture area of their own, so an empty block of the full size is
        // passed.
        unsigned char none[QDeviceEventManager::kMotionDataBytes] = {};
        events->AddEvent(static_cast<unsigned int>(type), device->GetGuid(), stamp, none);
        break;
    }
    case 6: {
        // Inputs are counted from 1 in the entry but from 0 in the event: sub-number 0 is stored
        // as input 1.
        int32_t input = value + 1;
        events->AddEvent(6, device->GetGuid(), stamp, &input);
        break;
    }
    case 7: {
        int32_t output = value;
        events->AddEvent(7, device->GetGuid(), stamp, &output);
        break;
    }
    case 10: {
        // Going through the unsigned type keeps the 32 bits as they are. A value of -1 is stored
        // as 4294967295 and is not sign-extended to a negative 64-bit number.
        qint64 audio = static_cast<uint32_t>(value);
        events->AddEvent(10, device->GetGuid(), stamp, &audio);
        break;
    }
    default:
        break;
    }
    if (type != YVO_EVENT_NONE)
        events->UpdateEventInfo(device->GetGuid(), YVO_EVENT_TYPE(type), &stamp, state, 0);
}

// Live streams.

unsigned long long CYVOManage::ConvertStreamFlagTo(unsigned long long flags)
{
    return (flags & 3) | ((flags & 4) << 1) | 4;
}

// Takes the lock itself, and many callers already hold it, so m_mtStream has to be a recursive
// lock. The shared pointer keeps the stream alive after it has left the map.
QSharedPointer<CYVOLiveStream> CYVOManage::FindStream(const QString& key)
{
    QMutexLocker locker(&m_mtStream);
    const auto found = m_mapStreams.find(key);
    return found == m_mapStreams.end() ? QSharedPointer<CYVOLiveStream>() : found->second;
}

// Returns a snapshot, so that the caller can walk through the streams without holding the lock
// while others are opened or closed.
QList<QSharedPointer<CYVOLiveStream>> CYVOManage::Streams()
{
    QMutexLocker locker(&m_mtStream);
    QList<QSharedPointer<CYVOLiveStream>> streams;
    for (const auto& entry : m_mapStreams)
        streams << entry.second;
    return streams;
}

// Opens the live stream of the device whose GUID is the key, or reports success when it is already
// open. The caller gets an existing stream through the third parameter, even if the stream has to
// be opened again; for a newly created one that parameter is left alone.
bool CYVOManage::ConnectRelayStream(const QString& key, unsigned long long flags, QSharedPointer<CYVOLiveStream>* out,
                                    QSharedPointer<CYVOLiveStream>* use)
{
    const QSharedPointer<CYVOLiveStream> found = FindStream(key);
    if (found) {
        if (out)
            *out = found;
        // Being in the map does not mean being open: a stream stays there after a failed attempt
        // or after the plug-in closed it. Then the way below is taken again with the same object.
        if (m_liveAdapter.IsStreamOpened(ConvertStreamFlagTo(flags), static_cast<int>(found->GetChannel())))
            return UpdateRelayStream(key, flags);
    }
    const QSharedPointer<DEVICE_INFO> device = m_pConfig ? m_pConfig->GetDevice(key) : QSharedPointer<DEVICE_INFO>();
    if (!device)
        return false;
    const int channel = device->GetDeviceChannel();
    // A stream still opening keeps the views already bound to it.
    const QSharedPointer<CYVOLiveStream> stream =
        (use && *use) ? *use
        : found       ? found
                      : QSharedPointer<CYVOLiveStream>(new CYVOLiveStream(this, static_cast<unsigned long long>(channel),
                                                                          key, static_cast<unsigned long long>(GetProtocolID())));
    _DEVICE_STREAM_INFO high;
    device->GetStreamInfo(static_cast<int>(device->GetHighStream()), high);
    _DEVICE_STREAM_INFO low;
    // A device may name a low stream that its list does not contain. The last stream is used then:
    // low stream 2 with two entries gives index 1.
    const int lowIndex = static_cast<int>(device->GetLowStream()) < device->GetStreamInfoCount()
                             ? static_cast<int>(device->GetLowStream())
                             : device->GetStreamInfoCount() - 1;
    device->GetStreamInfo(lowIndex, low);
    const _RTSP_URI_PARTS first = StreamUri(*device, high, true);
    const _RTSP_URI_PARTS second = StreamUri(*device, low, false);
    // A URI that cannot be read opens nothing: a default path would show another stream.
    // The URI is not logged, as it may hold credentials.
    if ((!high.strName.isEmpty() && !first.valid) || (!low.strName.isEmpty() && !second.valid)) {
        qDebug("[CYVOManage::ConnectRelayStream] ERROR - the stream URI of channel %d cannot be read", channel);
        return false;
    }
    const unsigned int protocolType = device->GetProtocolType();
    // 1 and 3 are the special values; any other protocol number falls back to TCP.
    const QString transport = protocolType == 1 ? QStringLiteral("UDP")
                              : protocolType == 3 ? QStringLiteral("HTTP")
                                                  : QStringLiteral("TCP");
    {
        // The stream is entered in both maps and started before the plug-in is asked to open it.
        // Frames can arrive before OpenStream returns, and the frame callback drops those whose
        // channel is not in the map. The lock is released first, because that callback needs it.
        QMutexLocker locker(&m_mtStream);
        m_mapStreams[key] = stream;
        m_mapChannels[channel] = key;
    }
    stream->Start();
    // Both paths are passed in one call, but just one port, which is the one of the main stream.
    const bool opened = m_liveAdapter.OpenStream(flags, channel, first.path, second.path, transport, first.port);
    if (!opened)
        qDebug("[CYVOManage::ConnectRelayStream] ERROR - the plug-in did not open channel %d", channel);
    return opened;
}

bool CYVOManage::UpdateRelayStream(const QString&, unsigned long long)
{
    return true;
}

// Stops the stream first, then closes it in the plug-in and at last takes it out of the maps. When
// the device has left the configuration, its channel number is unknown; the plug-in calls are then
// skipped and the stream is still removed.
void CYVOManage::DisconnectStream(const QString& key)
{
    {
        QMutexLocker locker(&m_mtStream);
        const auto found = m_mapStreams.find(key);
        if (found != m_mapStreams.end() && found->second) {
            found->second->Stop();
            found->second->Reset();
        }
    }
    if (const QSharedPointer<DEVICE_INFO> device = m_pConfig ? m_pConfig->GetDevice(key) : nullptr) {
        // All bits set stands for every kind of data of this channel, so video and audio are
        // closed together.
        m_liveAdapter.CloseStream(static_cast<unsigned long long>(-1), device->GetDeviceChannel());
        m_liveAdapter.RemoveChannel(device->GetDeviceChannel());
    }
    ClearStream(key, true);
}

void CYVOManage::DisconnectStreamAll()
{
    std::map<QString, QSharedPointer<CYVOLiveStream>> streams;
    {
        QMutexLocker locker(&m_mtStream);
        // Swapping empties the map in one step under the lock. The streams are then stopped and
        // closed without it, so a frame callback that needs the lock is not blocked while the
        // plug-in is called. Frames that arrive in the meantime find no channel and are dropped.
        streams.swap(m_mapStreams);
        m_mapChannels.clear();
    }
    for (const auto& entry : streams) {
        if (!entry.second)
            continue;
        entry.second->Stop();
        entry.second->Reset();
        m_liveAdapter.CloseStream(static_cast<unsigned long long>(-1), static_cast<int>(entry.second->GetChannel()));
    }
    m_liveAdapter.RemoveAllChannel();
}

void CYVOManage::ClearStreamAll()
{
    QMutexLocker locker(&m_mtStream);
    m_mapStreams.clear();
    m_mapChannels.clear();
}

// Takes the stream out of both maps and hands it to the caller, who thereby decides when it is
// destroyed. An unknown key gives null.
QSharedPointer<CYVOLiveStream> CYVOManage::ClearStream(const QString& key, bool)
{
    QMutexLocker locker(&m_mtStream);
    const auto found = m_mapStreams.find(key);
    if (found == m_mapStreams.end())
        return QSharedPointer<CYVOLiveStream>();
    QSharedPointer<CYVOLiveStream> stream = found->second;
    m_mapStreams.erase(found);
    if (stream) {
        stream->Stop();
        m_mapChannels.erase(static_cast<int>(stream->GetChannel()));
    }
    return stream;
}

// Finds the stream for a frame in two steps, from channel to key and from key to stream, and
// passes the frame on with a copy of the current metadata attached.
void CYVOManage::OnYVOLiveStreamCore(unsigned long long source, _YVOSTREAMDATA* frame)
{
    if (!frame || source != m_liveAdapter.GetHandle())
        return;
    QSharedPointer<CYVOLiveStream> stream;
    {
        QMutexLocker locker(&m_mtStream);
        const auto channel = m_mapChannels.find(static_cast<int>(frame->nChannel));
        if (channel == m_mapChannels.end())
            return;
        const auto found = m_mapStreams.find(channel->second);
        if (found == m_mapStreams.end() || !found->second)
            return;
        // The shared pointer is taken under the lock and used after it, so the stream cannot be
        // destroyed during the call below and other threads are not held up while it handles the
        // frame.
        stream = found->second;
    }
    stVA_EVENT_META* metadata = nullptr;
    {
        QReadLocker locker(&m_lckMetadata);
        // Each frame gets its own copy, because the next event may change the shared structure
        // while this frame is still waiting to be shown. The read lock lets several frame
        // callbacks copy at once.
        metadata = new stVA_EVENT_META(m_metadata);
    }
    void* const previous = frame->pMetaData;
    frame->pMetaData = metadata;
    // The return value decides who owns the copy: true means that the stream has taken it, false
    // that it has to be deleted here.
    if (!stream->OnYVOStream(source, frame))
        delete metadata;
    // The frame belongs to the plug-in, so its pointer is put back as it was and the plug-in does
    // not see the copy.
    frame->pMetaData = previous;
}

// Fails when the stream is not in the map, so ConnectRelayStream has to come before this call.
bool CYVOManage::SetDisplay(QString key, SELVANTAV2::DispPanel* panel, int view, bool)
{
    QMutexLocker locker(&m_mtStream);
    const QSharedPointer<CYVOLiveStream> stream = FindStream(key);
    return stream && stream->AddRenderChannel(panel, view);
}

// Takes the view off the stream and returns how many views are left, from which a caller can tell
// whether the stream is still watched. An unknown stream counts as 0.
int CYVOManage::ClearDisplay(QString key, SELVANTAV2::DispPanel* panel, int view, bool clearVideo, bool flag, bool)
{
    int remaining = 0;
    {
        // The lock ends before the surface is touched, so the work on the display does not hold up
        // the frame callback.
        QMutexLocker locker(&m_mtStream);
        if (const QSharedPointer<CYVOLiveStream> stream = FindStream(key))
            remaining = stream->RemoveRenderChannel(panel, view, flag);
    }
    CVistrel* surface = panel ? panel->GetVistrel() : nullptr;
    if (!surface)
        return remaining;
    // Also when the stream was closed first: the view watches no stream any more.
    surface->SetDecoder(view, nullptr);
    if (clearVideo)
        surface->ClearVideo(view);
    return remaining;
}

int CYVOManage::GetStreamDisplayCount(QString key)
{
    QMutexLocker locker(&m_mtStream);
    const QSharedPointer<CYVOLiveStream> stream = FindStream(key);
    return stream ? stream->GetRenderChannelCount() : 0;
}

int CYVOManage::GetStreamCount()
{
    QMutexLocker locker(&m_mtStream);
    return static_cast<int>(m_mapStreams.size());
}

bool CYVOManage::setFisheyeFiler(QString key, int code, QString option)
{
    QMutexLocker locker(&m_mtStream);
    if (const QSharedPointer<CYVOLiveStream> stream = FindStream(key))
        stream->SetFishEyeFilter(static_cast<unsigned int>(code), option);
    // The result is true even when there is no such stream, so it does not tell whether the filter
    // was set.
    return true;
}

int CYVOManage::getFisheyeFiler(QString key)
{
    QMutexLocker locker(&m_mtStream);
    const QSharedPointer<CYVOLiveStream> stream = FindStream(key);
    return stream ? stream->GetFishEyeFilter() : 0;
}

QString CYVOManage::GetRecordFileName(const QString& key)
{
    QMutexLocker locker(&m_mtStream);
    const QSharedPointer<CYVOLiveStream> stream = FindStream(key);
    return stream ? stream->GetRecordFileName() : QString();
}

QString CYVOManage::GetDeviceName(const QString& key)
{
    QMutexLocker locker(&m_mtStream);
    const QSharedPointer<CYVOLiveStream> stream = FindStream(key);
    // The first character of the stream's name is left out. An empty name stays empty.
    return stream ? stream->GetDeviceName().mid(1) : QString();
}

bool CYVOManage::CheckOperationERecord(const QString& key)
{
    QMutexLocker locker(&m_mtStream);
    const QSharedPointer<CYVOLiveStream> stream = FindStream(key);
    return stream && stream->CheckOperationERecord();
}

void CYVOManage::GetAudioInfo(QString key, _AV_CODEC_TYPE& codec, int& bits, int& rate)
{
    // The outputs are reset before the lookup, so a caller that asks for an unknown stream gets no
    // codec and zeros instead of its own old values.
    codec = AVCODEC_TYPE_NONE;
    bits = 0;
    rate = 0;
    QMutexLocker locker(&m_mtStream);
    if (const QSharedPointer<CYVOLiveStream> stream = FindStream(key))
        stream->GetAudioInfo(codec, bits, rate);
}

// Capture is stopped on every stream before it starts on the requested one, so at most one stream
// of this session records the microphone. With an unknown key the others stay stopped and the
// result is false.
bool CYVOManage::StartAudioCapture(QString key)
{
    m_liveAdapter.EnableAudioTwoWay(true);
    QMutexLocker locker(&m_mtStream);
    for (const auto& entry : m_mapStreams) {
        if (entry.second)
            entry.second->StopAudioCapture();
    }
    const QSharedPointer<CYVOLiveStream> stream = FindStream(key);
    return stream && stream->StartAudioCapture();
}

void CYVOManage::StopAudioCapture(QString key)
{
    QMutexLocker locker(&m_mtStream);
    if (const QSharedPointer<CYVOLiveStream> stream = FindStream(key))
        stream->StopAudioCapture();
}

// Live and playback have separate connections and therefore separate layouts. A request for any
// other panel is ignored.
void CYVOManage::SetViewLayout(int layout, REQ_PANEL panel)
{
    if (panel == REQ_PANEL_LIVE)
        m_liveAdapter.SetViewLayout(layout);
    else if (panel == REQ_PANEL_PLAYBACK)
        m_searchAdapter.SetViewLayout(layout);
}

void CYVOManage::SetStreamType(YVO_LIVE_STREAM_TYPE type)
{
    m_liveAdapter.SetStreamType(type);
}

// True means that the command was passed on over a live connection. It does not tell whether the
// device switched the output.
bool CYVOManage::DoManualTrigger(int output, int channel)
{
    if (!m_liveAdapter.IsConnected())
        return false;
    m_liveAdapter.DoManualTrigger(output, channel);
    return true;
}

bool CYVOManage::DoPTZ(_YVOPTZBASE*)
{
    return true;
}

bool CYVOManage::GetCameraConfig(int channel, bool& flag1, QString& text, bool& flag2)
{
    return m_liveAdapter.GetCameraConfig(channel, flag1, text, flag2);
}

bool CYVOManage::SetMicData(char* data, int length)
{
    return m_liveAdapter.SetMicData(data, length);
}

int CYVOManage::SetChannel(int channel, bool enable, bool secondStream, bool applyNow)
{
    return m_liveAdapter.SetChannel(channel, enable, secondStream, applyNow);
}

int CYVOManage::RemoveChannel(int channel)
{
    return m_liveAdapter.RemoveChannel(channel);
}

int CYVOManage::RemoveAllChannel()
{
    return m_liveAdapter.RemoveAllChannel();
}

// PTZ and status.

bool CYVOManage::DoPTZ(const char* xml)
{
    if (!xml || !m_liveAdapter.IsConnected())
        return false;
    CXML document;
    if (!document.LoadXMLFromString(xml))
        return false;
    const QDomElement root = document.GetRoot();
    // Text that is not a number is read as 0 by toInt, and the same holds for the channel and the
    // speeds.
    const int command = CXML::GetChildNodeText(&root, QStringLiteral("Command"), QString()).toInt();
    const int param = CXML::GetChildNodeText(&root, QStringLiteral("Param"), QString()).toInt();
    const int channel = CXML::GetChildNodeText(&root, QStringLiteral("Channel"), QString()).toInt();
    const QDomNode speed = CXML::GetChildNode(&root, QStringLiteral("Speed"), QString());
    const int pan = CXML::GetAttributeValue(&speed, QStringLiteral("pan"), QString()).toInt();
    const int tilt = CXML::GetAttributeValue(&speed, QStringLiteral("tilt"), QString()).toInt();

    // Pan/tilt commands and their direction codes.
    static const std::map<int, int> directions = {{0, 1}, {1, 2}, {2, 6}, {3, 4}, {4, 8},
                                                  {24, 3}, {25, 5}, {26, 9}, {27, 7}};
    // Lens commands: which lens direction (1 to 3) and its code.
    static const std::map<int, std::pair<int, int>> lenses = {
        {5, {2, 2}}, {6, {2, 3}}, {30, {2, 1}}, {42, {2, 4}}, {43, {2, 5}}, {44, {2, 6}},
        {7, {1, 2}}, {8, {1, 3}}, {31, {1, 1}}, {9, {3, 3}}, {10, {3, 2}}, {32, {3, 1}}};
    if (const auto direction = directions.find(command); direction != directions.end()) {
        // The speeds go with pan and tilt alone; the three lens codes are 0 here. Command 2, for
        // example, is sent as direction 6 with the given speeds.
        m_liveAdapter.ControlPanTilt(direction->second, pan, tilt, 0, 0, 0, channel);
        return true;
    }
    if (const auto lens = lenses.find(command); lens != lenses.end()) {
        int codes[3] = {0, 0, 0};
        // The lens direction selects the place among three codes, and the other two stay 0.
        // Command 6 maps to {2, 3}, so the plug-in gets 0, 3, 0. Directions run from 1 to 3, hence
        // the minus one.
        codes[lens->second.first - 1] = lens->second.second;
        m_liveAdapter.ControlPanTilt(0, 0, 0, codes[0], codes[1], codes[2], channel);
        return true;
    }
    switch (command) {
    // The document counts presets and tours from 1, the plug-in from 0: parameter 5 moves to
    // preset 4.
    case 11: m_liveAdapter.MovePreset(param - 1, channel); return true;
    case 12: m_liveAdapter.SetPreset(param - 1, channel); return true;
    // The first argument tells the three tour commands apart. Its order differs from that of the
    // commands: 13, 14 and 15 become 3, 1 and 2.
    case 13: m_liveAdapter.ToggleTour(3, param - 1, true, channel); return true;
    case 14: m_liveAdapter.ToggleTour(1, param - 1, true, channel); return true;
    case 15: m_liveAdapter.ToggleTour(2, param - 1, true, channel); return true;
    default: return false;
    }
}

// Asks the plug-in for the status of all channels and evaluates the answer at once. The number of
// channels comes from the device's model, so nothing is asked when that cannot be found.
void CYVOManage::UpdateStatus()
{
    const QSharedPointer<DEVICE_INFO> device = getDeviceInfo();
    CEntityDeviceModel model;
    if (!device || !m_pConfig || !m_pConfig->GetEntity(ENTITY_TYPE_DEVICE_MODEL, device->GetYVOModelID(), &model))
        return;
    std::list<CYVOChannelStatus> items;
    if (m_liveAdapter.GetChannelStatus(1, model.GetMaxVideo(), -1, items))
        OnUpdateStatus(1, &items);
}

void CYVOManage::OnUpdateStatus(int type, std::list<CYVOChannelStatus>* list)
{
    const QSharedPointer<DEVICE_INFO> device = getDeviceInfo();
    if (!device || !list || list->empty())
        return;
    // The presence of children decides, not the device type: a recorder without children is
    // treated like a camera.
    if (device->GetChildDeviceCount() > 0)
        UpdateRecorderStatus(type, device, *list);
    else
        UpdateCameraStatus(device, *list);
}

// Walks through a list in which the entries of a channel normally follow each other. The status
// object is looked up again only when the channel changes. The monitoring rates are added up over
// the channels and go into the recorder's own status at the end.
void CYVOManage::UpdateRecorderStatus(int type, const QSharedPointer<DEVICE_INFO>& recorder,
                                      const std::list<CYVOChannelStatus>& list)
{
    constexpr int kMaxChildren = 64;
    QDeviceEventManager* events = QDeviceEventManager::GetInstance();
    const QList<TySpDeviceInfo>& children = recorder->GetChildDevices();
    const int count = children.size();
    int current = list.front().nChannel;
    // The first entry has to name a known child with a status object, otherwise the whole list is
    // dropped and the recorder's totals stay as they were.
    if (current < 0 || current >= count)
        return;
    QSharedPointer<_DEVSTATUS> status;
    if (!events->GetDeviceStatus(children.at(current)->GetGuid(), status))
        return;
    int fpsTotal = 0;
    int bpsTotal = 0;
    bool recordVideo = false;
    bool recordAudio = false;
    for (const CYVOChannelStatus& item : list) {
        const int index = item.nChannel;
        // Later entries with an unknown channel are skipped one by one. This comes before the list
        // is accessed, as the index is used without another check below.
        if (type != 1 || index < 0 || index >= count || index >= kMaxChildren)
            continue;
        if (index != current) {
            current = index;
            // The old pointer is cleared first. If the new channel has no status object, its
            // entries are skipped and do not end up with the previous channel.
            status.reset();
            events->GetDeviceStatus(children.at(index)->GetGuid(), status);
        }
        if (!status)
            continue;
        DEVICE_INFO& child = *children.at(index);
        const int number = item.strValue.toInt();
        switch (item.nStatusType) {
        case STATUS_CONNECTED:
            child.SetDeviceStatus(TREE_CAMERA_STATUS(number ? TREE_CONNECTED : TREE_DISCONNECTED));
            status->SetConnected(number != 0);
            break;
        case STATUS_FISHEYE: child.SetSupportFishEyeLens(number != 0); break;
        // This reads the support flag, so the entry for fisheye support has to come earlier in the
        // list than the one for the code.
        case STATUS_FISHEYE_CODE: ApplyFisheyeCode(child, number); break;
        case STATUS_FISHEYE_MODEL: child.SetFishEyeLensModel(item.strValue); break;
        case STATUS_RECORD_VIDEO:
        case STATUS_RECORD_AUDIO:
            // Recording replaces the connected state in the tree. A value of 0 leaves the tree
            // alone, so the state set by the connection entry stays.
            if (number)
                child.SetDeviceStatus(TREE_CAMERA_STATUS(TREE_RECORDING));
            if (item.nStatusType == STATUS_RECORD_VIDEO) {
                status->SetRecordVideo(number != 0);
                recordVideo = number != 0;
            } else {
                status->SetRecordAudio(number != 0);
                recordAudio = number != 0;
            }
            break;
        // The firmware is a property of the whole recorder, so it is stored there, whichever
        // channel the entry names.
        case STATUS_FIRMWARE: recorder->SetFirmwareVersion(item.strValue); break;
        default:
            // The monitoring rates are used twice: here for the sum and below for the channel
            // itself. Two channels with 15 and 30 frames per second give the recorder 45.
            fpsTotal += item.nStatusType == STATUS_FPS_MONITOR ? number : 0;
            bpsTotal += item.nStatusType == STATUS_BPS_MONITOR ? number : 0;
            ApplyCommonStatus(*status, item.nStatusType, item.strValue);
            break;
        }
    }
    QSharedPointer<_DEVSTATUS> own;
    if (!events->GetDeviceStatus(recorder->GetGuid(), own))
        return;
    own->SetFPSMon(fpsTotal);
    own->SetBPSMon(bpsTotal);
    own->SetRecordVideo(recordVideo);
    own->SetRecordAudio(recordAudio);
}

void CYVOManage::UpdateCameraStatus(const QSharedPointer<DEVICE_INFO>& device, const std::list<CYVOChannelStatus>& list)
{
    QSharedPointer<_DEVSTATUS> status;
    if (!QDeviceEventManager::GetInstance()->GetDeviceStatus(device->GetGuid(), status))
        return;
    // The state a camera falls back to when it does not record. Unlike the recorder's channels, a
    // camera is set back actively, so a finished recording does not leave its sign in the tree.
    const int connectedState = m_bConnected ? TREE_CONNECTED : TREE_DISCONNECTED;
    for (const CYVOChannelStatus& item : list) {
        const int number = item.strValue.toInt();
        switch (item.nStatusType) {
        case STATUS_CONNECTED:
            // The tree shows a camera as connected when both the device and this session say so,
            // while the status object takes the device's word alone.
            device->SetDeviceStatus(TREE_CAMERA_STATUS(number && m_bConnected ? TREE_CONNECTED : TREE_DISCONNECTED));
            status->SetConnected(number != 0);
            break;
        case STATUS_RECORD_VIDEO:
            device->SetDeviceStatus(TREE_CAMERA_STATUS(number ? TREE_RECORDING : connectedState));
            status->SetRecordVideo(number != 0);
            break;
        case STATUS_RECORD_AUDIO:
            device->SetDeviceStatus(TREE_CAMERA_STATUS(number ? TREE_RECORDING : connectedState));
            status->SetRecordAudio(number != 0);
            break;
        case STATUS_FIRMWARE: device->SetFirmwareVersion(item.strValue); break;
        case STATUS_VA_KIND: device->SetVAKind(number); break;
        case STATUS_VA_OPTION: device->SetVAOption(item.strValue); break;
        default: ApplyCommonStatus(*status, item.nStatusType, item.strValue); break;
        }
    }
}

// ---- Playback and recording search --------------------------------------------

namespace {

// Session messages about the playback, to the playback manager.
enum PlaybackMessage { PB_MSG_CONNECTED = 0, PB_MSG_DISCONNECTED = 1 };
// Messages of the session to itself.
enum InnerMessage { INNER_DISCONNECT_PLAYBACK = 0 };

// The device type for which OpenPlaybackStreams opens the channels together in one call.
constexpr int kRecorderChannelCamera = 12;

QString PlaybackProtocol(unsigned int protocolType)
{
    switch (protocolType) {
    case 1: return QStringLiteral("UDP");
    case 3: return QStringLiteral("HTTP");
    default: return QStringLiteral("TCP");
    }
}

// FFmpeg's codec of a thumbnail's video codec code; AV_CODEC_ID_NONE for others.
AVCodecID ThumbnailCodec(unsigned int codec)
{
    // A code that is not listed gives no codec, and the thumbnail is then dropped before it
    // reaches the owner.
    switch (codec) {
    case 1: return AV_CODEC_ID_MJPEG;
    case 2: return AV_CODEC_ID_MPEG4;
    case 3: return AV_CODEC_ID_H264;
    case 4: return AV_CODEC_ID_HEVC;
    default: return AV_CODEC_ID_NONE;
    }
}

// Paused is a bit added to the direction, so a paused forward playback is neither stopped nor
// playing. That is why the bit is tested and the state is not compared.
bool IsPlaying(int state)
{
    return state != CPBManage::PB_STOPPED && !(state & CPBManage::PB_PAUSED);
}

} // namespace

unsigned long long CYVOManage::PlaybackDataType(unsigned flags)
{
    // Gives the same bits as ConvertStreamFlagTo: 7 becomes 3 + 8 + 4 = 15 and 2 becomes 2 + 4 =
    // 6.
    return (flags & 3u) | ((flags << 1) & 8u) | 4u;
}

// The branding code is sent with each connection. Without a configuration or logo data it is 0.
unsigned int CYVOManage::GetOemCode() const
{
    const _JVLOGO_INFO_T* logo = m_pConfig ? m_pConfig->GetLogoInfo() : nullptr;
    return logo ? logo->BrandingCode : 0;
}

// Gives up the playback stream for good, whereas DisconnectPlaybackStream leaves the object in
// place. Until this has run, ConnectPlaybackStream refuses to open another one.
void CYVOManage::ReleasePlayback()
{
    m_innerSender.UnregisterHandler(&CYVOManage::OnPlaybackInnerNotification);
    QSharedPointer<CYVOSearchStream> stream;
    {
        QMutexLocker locker(&m_mtPlaybackStream);
        // The pointer is moved out under the small lock, and the stream is shut down without it,
        // because its workers may still ask the session for the stream.
        stream.swap(m_spPlaybackStream);
    }
    if (!stream)
        return;
    stream->Uninitialize();
    CPBManage* manager = stream->GetPBManage();
    // Another session may have become the main session in the meantime, and its entry must not be
    // removed.
    if (manager && manager->GetMainSession() == this)
        manager->SetMainSession(nullptr);
}

void CYVOManage::LogDeviceActivity(int kind, const QString& text)
{
    const QSharedPointer<DEVICE_INFO> device = getDeviceInfo();
    if (device)
        Database::QActiveLogDatabase::GetInstance()->addDeviceLog(_DeviceLogType(kind), device->GetDeviceName(true),
                                                                  m_strLoginUser, text);
}

// This lock is held just for copying the pointer and is separate from m_mtPlayback. Plug-in
// callbacks can therefore get the stream while another thread holds m_mtPlayback and waits for the
// plug-in.
QSharedPointer<CYVOSearchStream> CYVOManage::PlaybackStream()
{
    QMutexLocker locker(&m_mtPlaybackStream);
    return m_spPlaybackStream;
}

// Time, state and speed belong to the playback manager, which is reached through the stream.
// Without a stream they fall back to an invalid time, stopped and step 1.
QDateTime CYVOManage::PlaybackTime()
{
    CPBManage* manager = GetPBManage();
    return manager ? manager->GetPlayTime() : QDateTime();
}

int CYVOManage::PlaybackState()
{
    CPBManage* manager = GetPBManage();
    return manager ? manager->GetPBState() : CPBManage::PB_STOPPED;
}

int CYVOManage::PlaybackSpeedStep()
{
    CPBManage* manager = GetPBManage();
    return manager ? manager->GetSpeed() : 1;
}

// Without the name service the given address is returned unchanged. With it the result is the
// address found, or an empty one when the search fails; the old address is not used as a
// substitute.
QString CYVOManage::ConnectAddress(const QSharedPointer<DEVICE_INFO>& device, const QString& address)
{
    if (!device || !device->GetEnableKelpo())
        return address;
    const QString found = ResolveKelpo(device);
    if (!found.isEmpty())
        device->SetKelpoAddress(found);
    return found;
}

// The device must not be null, since its fields are read without a check. An empty address ends
// the attempt before the plug-in is called.
bool CYVOManage::ConnectSearchSession(const QSharedPointer<DEVICE_INFO>& device)
{
    CEntityDeviceModel model;
    LookupModel(model);
    const QString address = ConnectAddress(device, device->GetAddress());
    if (address.isEmpty())
        return false;
    // Through the name service the connection is asynchronous; the branding code goes either way.
    return m_searchAdapter.Connect(address, int(device->GetWebServerPort()), int(device->GetStreamPort()),
                                   int(device->GetSearchPort()), device->GetLoginID(), device->GetLoginPassword(),
                                   model.GetConnectionParam(), GetOemCode(), device->GetEnableKelpo(), 0);
}

// Gives each preset device a decoder and opens its stream at the given time. Decoders are numbered
// by display channel, while the plug-in is asked by device channel, so both numbers are needed for
// each entry.
void CYVOManage::OpenPlaybackStreams(const QDateTime& time, unsigned streamFlags)
{
    const QSharedPointer<CYVOSearchStream> stream = PlaybackStream();
    if (!stream || m_mapPresetDevices.empty() || !m_pConfig)
        return;
    const unsigned long long dataType = PlaybackDataType(streamFlags);
    QSharedPointer<DEVICE_INFO> first = m_pConfig->GetDevice(m_mapPresetDevices.begin()->second.strGuid);
    // The first device decides for all of them whether the channels are opened in one call or one
    // after another.
    const bool together = first && int(first->GetDeviceType()) == kRecorderChannelCamera;
    std::list<int> channels;
    for (const auto& entry : m_mapPresetDevices) {
        QSharedPointer<DEVICE_INFO> device = m_pConfig->GetDevice(entry.second.strGuid);
        if (!device)
            continue;
        // The decoder is added before the stream is opened, so that the first frames already find
        // it. If the opening fails, it is removed again.
        stream->AddDecoder(int(entry.first), device);
        if (together)
            channels.push_back(device->GetDeviceChannel());
        else if (!m_searchAdapter.OpenStream(dataType, device->GetDeviceChannel(), time,
                                             PlaybackProtocol(device->GetProtocolType())))
            stream->RemoveDecoder(int(entry.first));
    }
    if (together && !m_searchAdapter.OpenStreamEx(dataType, channels, time)) {
        // One call stands for all channels, so its failure takes away all the decoders that were
        // added.
        for (const auto& entry : m_mapPresetDevices)
            stream->RemoveDecoder(int(entry.first));
    }
}

// Creates the playback stream, connects the search adapter, opens the preset devices and starts
// playing if a direction is given. The session keeps the ownership of the returned pointer. Null
// means that the connection failed or that a playback stream exists already.
CYVOPlayback* CYVOManage::ConnectPlaybackStream(CPBManage* manager, YVOSearchMessageCallback* owner,
                                                    QDateTime time, PLAYBACK_DIRECTION direction,
                                                    unsigned streamFlags, int)
{
    QMutexLocker locker(&m_mtPlayback);
    if (PlaybackStream())
        return nullptr;
    bool connected = false;
    QSharedPointer<CYVOSearchStream> stream;
    try {
        CEntityDeviceModel model;
        LookupModel(model);
        const QSharedPointer<DEVICE_INFO> device = getDeviceInfo();
        const unsigned maxChannel = device ? device->GetDeviceMaxChannel() : 0;
        qDebug() << "DevicePtr->GetDeviceMaxChannel()" << maxChannel;
        unsigned workers = maxChannel;
        // The number of workers normally follows the channels of the device, but an owner in this
        // mode sets its own number.
        if (owner && owner->IsInstPlayMode())
            workers = unsigned(owner->GetInstPlayThreadCount());
        stream.reset(new CYVOSearchStream(manager, this, GetID(), model.GetProtocolID(), workers));
        stream->Initialize();
        {
            QMutexLocker streamLocker(&m_mtPlaybackStream);
            // The stream has to be in place before the connection is made: the steps below and the
            // plug-in's messages fetch it through PlaybackStream, and playing is refused without
            // it.
            m_spPlaybackStream = stream;
        }
        // Set before the connection attempt, so that the cleanup after a failure does not return
        // early and the adapter is disconnected.
        m_bPlaybackOpen = true;
        m_innerSender.RegisterHandler(&CYVOManage::OnPlaybackInnerNotification, reinterpret_cast<quint64>(this));
        if (manager)
            manager->SetMainSession(this);
        m_pSearchCallback = owner;
        connected = device && ConnectSearchSession(device);
        if (connected) {
            OpenPlaybackStreams(time, streamFlags);
            // With no direction nothing is played yet. The range of recordings is requested when
            // the connected message arrives, not here.
            if (direction == PLAYBACK_FORWARD)
                ForwardPlay(PlaybackSpeedStep());
            else if (direction == PLAYBACK_BACKWARD)
                BackwardPlay(PlaybackSpeedStep());
            else
                qDebug("request search data start end info");
        }
    } catch (...) {
        connected = false;
    }
    if (connected)
        return stream.data();
    // A failed open leaves no playback stream behind, so that the session can try again.
    DisconnectPlaybackStream();
    ReleasePlayback();
    return nullptr;
}

// Closes the connection and stops the stream's workers, but keeps the stream object. The open flag
// makes sure that this happens once, even when a request by the user and a message from the device
// come together.
void CYVOManage::DisconnectPlaybackStream()
{
    QMutexLocker locker(&m_mtPlayback);
    const QSharedPointer<CYVOSearchStream> stream = PlaybackStream();
    if (!stream || !m_bPlaybackOpen)
        return;
    m_bPlaybackOpen = false;
    m_searchAdapter.Disconnect();
    locker.unlock();
    // No session lock while the stream joins its workers: they may call the session.
    stream->Uninitialize();
    NotifyMessage(PB_MSG_DISCONNECTED, 0, 0, true);
}

bool CYVOManage::ReconnectPlaybackStream(CPBManage* manager, YVOSearchMessageCallback* owner, const QDateTime& time)
{
    {
        QMutexLocker locker(&m_mtPlayback);
        if (m_mapPresetDevices.empty())
            return false;
    }
    // An attempt still under way gives way to this one; no session lock while the old
    // stream joins its workers.
    DisconnectPlaybackStream();
    // Needed in addition to the line above, because the old stream object would otherwise make the
    // new connection return null.
    ReleasePlayback();
    return ConnectPlaybackStream(manager, owner, time, PLAYBACK_NONE, 7, -1) != nullptr;
}

bool CYVOManage::IsPlaybackInitialized()
{
    return !PlaybackStream().isNull();
}

// Places one device on a display channel. A device that is already there needs nothing. Without a
// stream the place is noted and the caller connects later. With a stream, a new device is opened
// at once, and a device shown elsewhere is moved, changing places with the one shown at its
// target.
void CYVOManage::PresetOne(const QSharedPointer<CYVOSearchStream>& stream, CPBManage* manager, int displayChannel,
                           const QString& guid, const QSharedPointer<DEVICE_INFO>& device, bool& needsConnect)
{
    // The channel on which the device is shown now; -1 means that it is not shown yet.
    long old = -1;
    for (const auto& entry : m_mapPresetDevices) {
        if (entry.second.strGuid == guid) {
            old = long(entry.first);
            break;
        }
    }
    const unsigned long channel = static_cast<unsigned long>(displayChannel);
    if (old == long(channel))
        return;
    if (!stream) {
        // The device is taken from its old place before it is entered at the new one, otherwise it
        // would be opened twice on connecting.
        if (old >= 0)
            m_mapPresetDevices.erase(static_cast<unsigned long>(old));
        m_mapPresetDevices[channel] = PLAYBACKDEVICEINFOEX{displayChannel, guid};
        needsConnect = true;
        return;
    }
    if (old < 0) {
        m_mapPresetDevices[channel] = PLAYBACKDEVICEINFOEX{displayChannel, guid};
        QSharedPointer<DEVICE_INFO> shown = device;
        stream->AddDecoder(displayChannel, shown);
        const QDateTime time = manager ? manager->GetPlayTime() : PlaybackTime();
        if (m_searchAdapter.IsConnected()
            && !m_searchAdapter.OpenStream(PlaybackDataType(7), device->GetDeviceChannel(), time,
                                           QStringLiteral("TCP")))
            stream->RemoveDecoder(displayChannel);
        // The jump moves the whole session to the current time, so that the new channel and those
        // already playing go on from the same point. -1 leaves the choice of overlapping
        // recordings alone.
        TimeJump(time, -1);
        return;
    }
    // Both positions are looked up before either decoder is renumbered. Afterwards two decoders
    // would share a number for a moment and the search could find the wrong one.
    const int oldIndex = stream->FindDecoder(int(old));
    const int shownIndex = stream->FindDecoder(displayChannel);
    if (oldIndex < 0) {
        DisconnectPlaybackStream();
        m_mapPresetDevices.erase(static_cast<unsigned long>(old));
    } else {
        stream->UpdateDecoder(oldIndex, displayChannel);
        if (shownIndex < 0) {
            m_mapPresetDevices.erase(static_cast<unsigned long>(old));
        } else {
            // The two devices change places. With A on 1 and B on 2, a request for A on 2 gives
            // A's decoder number 2 and B's number 1, and the map then holds B at 1 and A at 2.
            stream->UpdateDecoder(shownIndex, int(old));
            // The GUID at the target is read here, before the last line of the method overwrites
            // it with the moved device.
            m_mapPresetDevices[static_cast<unsigned long>(old)] =
                PLAYBACKDEVICEINFOEX{int(old), m_mapPresetDevices[channel].strGuid};
        }
    }
    m_mapPresetDevices[channel] = PLAYBACKDEVICEINFOEX{displayChannel, guid};
}

// Enters all devices first and connects once at the end, so that the single connection opens every
// one of them. Devices missing from the configuration are skipped. The connection call takes
// m_mtPlayback again, so that lock has to be recursive.
void CYVOManage::PresetPlaybackDevice(CPBManage* manager, YVOSearchMessageCallback* owner,
                                      std::list<_PLAYBACKDEVICEINFO>* devices)
{
    if (!devices || devices->empty() || !m_pConfig)
        return;
    QMutexLocker locker(&m_mtPlayback);
    const QSharedPointer<CYVOSearchStream> stream = PlaybackStream();
    bool needsConnect = false;
    for (const _PLAYBACKDEVICEINFO& item : *devices) {
        const QSharedPointer<DEVICE_INFO> device = m_pConfig->GetDevice(item.strGuid);
        if (device)
            PresetOne(stream, manager, item.nDisplayChannel, item.strGuid, device, needsConnect);
    }
    if (needsConnect)
        ConnectPlaybackStream(manager, owner, manager ? manager->GetPlayTime() : QDateTime(), PLAYBACK_NONE, 7,
                              -1);
}

// Closes the device's stream and removes its decoder and its entry. The playback is disconnected
// with the last device, unless the caller wants to keep the session for devices that follow.
void CYVOManage::RemovePlaybackDevice(unsigned long displayChannel, bool keepSession)
{
    QMutexLocker locker(&m_mtPlayback);
    const auto found = m_mapPresetDevices.find(displayChannel);
    const QSharedPointer<CYVOSearchStream> stream = PlaybackStream();
    if (stream && found != m_mapPresetDevices.end()) {
        const QSharedPointer<DEVICE_INFO> device = m_pConfig ? m_pConfig->GetDevice(found->second.strGuid)
                                                             : QSharedPointer<DEVICE_INFO>();
        if (device)
            m_searchAdapter.CloseStream(~0ull, device->GetDeviceChannel());
        stream->RemoveDecoder(int(displayChannel));
    }
    if (found != m_mapPresetDevices.end())
        m_mapPresetDevices.erase(found);
    if (!keepSession && m_mapPresetDevices.empty())
        DisconnectPlaybackStream();
}

void CYVOManage::RemovePlaybackDeviceAll()
{
    QMutexLocker locker(&m_mtPlayback);
    if (m_mapPresetDevices.empty())
        return;
    DisconnectPlaybackStream();
    m_mapPresetDevices.clear();
}

// The GUIDs are appended in the order of the display channels, without clearing the caller's list.
// False means that no device is preset.
bool CYVOManage::GetPresetPlaybackDevices(std::vector<QString>& guids)
{
    QMutexLocker locker(&m_mtPlayback);
    if (m_mapPresetDevices.empty())
        return false;
    for (const auto& entry : m_mapPresetDevices)
        guids.push_back(entry.second.strGuid);
    return true;
}

std::list<_PLAYBACKDEVICEINFO> CYVOManage::GetPresetPlaybackViews()
{
    QMutexLocker locker(&m_mtPlayback);
    std::list<_PLAYBACKDEVICEINFO> views;
    for (const auto& entry : m_mapPresetDevices)
        views.push_back({entry.second.nDisplayChannel, entry.second.strGuid});
    return views;
}

void CYVOManage::OnPlaybackInnerNotification(unsigned message, quint64 param, quint64 context)
{
    if (context)
        reinterpret_cast<CYVOManage*>(context)->OnPlaybackInnerNotificationCore(message, param);
}

void CYVOManage::OnPlaybackInnerNotificationCore(unsigned message, unsigned long long)
{
    // The sender m_innerSender is shared with the export, whose handler waits for the value 1.
    // Each handler ignores the other's number, so the two must stay different.
    if (message == INNER_DISCONNECT_PLAYBACK)
        DisconnectPlaybackStream();
}

// Step 0 stands for half speed, and any other step is the factor itself: 1 plays at normal speed
// and 4 four times as fast.
float CYVOManage::AdjustPlaybackSpeed(int step)
{
    return step == 0 ? 0.5f : float(step);
}

bool CYVOManage::ForwardPlay(int speedStep)
{
    if (!PlaybackStream())
        return false;
    // The plug-in is given the manager's current time before it starts, so the forward playback
    // begins at the position shown.
    m_searchAdapter.SetPlayTime(PlaybackTime());
    // The resume flag is read and cleared in one step, so it applies to a single start and the
    // next one is an ordinary start.
    m_searchAdapter.ForwardPlay(AdjustPlaybackSpeed(speedStep), m_bResumePlayback.exchange(false));
    return true;
}

bool CYVOManage::BackwardPlay(int speedStep)
{
    if (!PlaybackStream())
        return false;
    m_searchAdapter.BackwardPlay(AdjustPlaybackSpeed(speedStep));
    return true;
}

bool CYVOManage::ForwardPlay()
{
    return ForwardPlay(PlaybackSpeedStep());
}

bool CYVOManage::BackwardPlay()
{
    return BackwardPlay(PlaybackSpeedStep());
}

int CYVOManage::GetPlaybackSpeed()
{
    return PlaybackSpeedStep();
}

// Stops the plug-in alone. The manager's state is not changed here, and TimeJump relies on that to
// continue afterwards.
bool CYVOManage::Pause(bool useTime)
{
    if (!PlaybackStream())
        return false;
    m_searchAdapter.StopPlay(PlaybackTime(), useTime);
    return true;
}

// Continues in the direction the manager reports. A stopped or paused state matches neither case
// and gives false, so the manager has to leave the paused state before it calls this.
bool CYVOManage::Resume()
{
    if (!PlaybackStream() || !GetPBManage())
        return false;
    switch (PlaybackState()) {
    case CPBManage::PB_BACKWARD: return BackwardPlay(PlaybackSpeedStep());
    case CPBManage::PB_FORWARD: return ForwardPlay(PlaybackSpeedStep());
    default: return false;
    }
}

// A new speed means starting the plug-in again with it. When nothing is playing, the plug-in is
// left alone and the result is true. The buffer is cleared in both cases, since its frames were
// requested at the old speed.
bool CYVOManage::SetPlaybackSpeed(int speedStep, bool forward)
{
    const QSharedPointer<CYVOSearchStream> stream = PlaybackStream();
    if (!stream)
        return false;
    bool result = true;
    if (IsPlaying(PlaybackState()))
        result = forward ? ForwardPlay(speedStep) : BackwardPlay(speedStep);
    stream->ClearBuffer();
    return result;
}

bool CYVOManage::StepForward()
{
    if (!PlaybackStream())
        return false;
    m_searchAdapter.NextStep(PlaybackTime());
    return true;
}

bool CYVOManage::StepBackward()
{
    if (!PlaybackStream())
        return false;
    m_searchAdapter.PreviousStep(PlaybackTime());
    return true;
}

bool CYVOManage::Preview()
{
    // No device plays a preview.
    return false;
}

bool CYVOManage::GoToFirst()
{
    if (!PlaybackStream())
        return false;
    m_searchAdapter.SeekFirst();
    return true;
}

bool CYVOManage::GoToLast()
{
    if (!PlaybackStream())
        return false;
    m_searchAdapter.SeekLast();
    return true;
}

// Moves the playback to a time and goes on playing if it was playing before. False means that
// there is no playback stream; the results of the plug-in calls are not passed on.
bool CYVOManage::TimeJump(int year, int month, int day, int hour, int minute, int second, int overlappedId)
{
    const QSharedPointer<CYVOSearchStream> stream = PlaybackStream();
    if (!stream)
        return false;
    const QDateTime time(QDate(year, month, day), QTime(hour, minute, second));
    // Where recordings overlap, the section is chosen before the jump. A negative number leaves
    // the choice as it is.
    if (overlappedId >= 0)
        m_searchAdapter.SelectOverlappedSection(time, overlappedId);
    // A running playback is stopped before the seek. Pause acts on the plug-in and not on the
    // manager, so the checks further down still see the playing state.
    if (IsPlaying(PlaybackState()))
        Pause(true);
    m_searchAdapter.Seek(time, !IsPlaying(PlaybackState()));
    if (IsPlaying(PlaybackState())) {
        // Frames from before the jump are thrown away after the seek and before the restart, so
        // that they are not shown at the new position.
        stream->ClearBuffer();
        Resume();
    }
    return true;
}

// The time is taken apart and put together again as local time. Milliseconds and the time
// specification are lost: 12:00:05.700 becomes 12:00:05.
bool CYVOManage::TimeJump(const QDateTime& time, int overlappedId)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    return TimeJump(date.year(), date.month(), date.day(), clock.hour(), clock.minute(), clock.second(),
                    overlappedId);
}

void CYVOManage::SetPlaybackStreamType(int type)
{
    m_nPlaybackStreamType = type;
    m_searchAdapter.SetPlaybackStreamType(type);
}

int CYVOManage::GetPlaybackStreamType()
{
    return m_nPlaybackStreamType;
}

bool CYVOManage::GetOverlapIDs(const QDateTime& time, std::vector<int>* ids)
{
    if (!ids)
        return false;
    // The list is emptied before the request, so after a failure the caller does not work with
    // numbers from an earlier time.
    ids->clear();
    CYVOSearchOverlappedInfoParam info;
    if (!m_searchAdapter.GetOverlappedInfo(time, info, false))
        return false;
    for (quint8 id : info.listOverlappedIDs)
        ids->push_back(id);
    return true;
}

// This and the next two requests differ in the unit of time alone. The result tells whether the
// request was sent; the data comes later as a message and goes to the owner.
bool CYVOManage::requestRangeRec1MinInfo(const QDateTime& time, int range)
{
    return PlaybackStream() && m_searchAdapter.GetRecordStatus(CYVOSearchAdapter::REC_1MIN, time, range);
}

bool CYVOManage::requestRangeRec30MinInfo(const QDateTime& time, int range)
{
    return PlaybackStream() && m_searchAdapter.GetRecordStatus(CYVOSearchAdapter::REC_30MIN, time, range);
}

bool CYVOManage::requestRangeRec1DayInfo(const QDateTime& time, int range)
{
    return PlaybackStream() && m_searchAdapter.GetRecordStatus(CYVOSearchAdapter::REC_1DAY, time, range);
}

bool CYVOManage::requestRecStartEndInfo()
{
    return PlaybackStream() && m_searchAdapter.requestRecStartEndInfo();
}

// Does not ask for a playback stream, unlike the record requests above. The pictures arrive in
// OnYVOSearchStreamCore and are dropped there if no owner is set.
bool CYVOManage::RequestThumbnail(int channel, const QDateTime& time, unsigned long long context, int value)
{
    return m_searchAdapter.requestThumbnail(channel, time, context, value);
}

int CYVOManage::GetYVOQueueSize()
{
    const QSharedPointer<CYVOSearchStream> stream = PlaybackStream();
    return stream ? stream->GetQueueSize() : 0;
}

void CYVOManage::ClearYVOPlaybackBuffer()
{
    if (const QSharedPointer<CYVOSearchStream> stream = PlaybackStream())
        stream->ClearBuffer();
}

CPBManage* CYVOManage::GetPBManage()
{
    const QSharedPointer<CYVOSearchStream> stream = PlaybackStream();
    return stream ? stream->GetPBManage() : nullptr;
}

bool CYVOManage::setPlaybackFisheyeFiler(int displayChannel, int mask, const QString& option)
{
    // The UTF-8 bytes are a temporary that ends with this call.
    if (const QSharedPointer<CYVOSearchStream> stream = PlaybackStream())
        stream->SetVideoFilter(displayChannel, mask, option.toUtf8().constData());
    return true;
}

int CYVOManage::getPlaybackFisheyeFiler(int displayChannel)
{
    const QSharedPointer<CYVOSearchStream> stream = PlaybackStream();
    return stream ? stream->GetVideoFilter(displayChannel) : 0;
}

void CYVOManage::swapDispChannel(int displayChannel1, int displayChannel2)
{
    if (const QSharedPointer<CYVOSearchStream> stream = PlaybackStream())
        stream->SwapDecoderAdapterDispchByDevCh(displayChannel1, displayChannel2);
}

void CYVOManage::OnYVOSearchMessage(unsigned long long source, _YVONOTIFYMSG* message, void* context)
{
    if (message && context)
        static_cast<CYVOManage*>(context)->OnYVOSearchMessageCore(source, message);
}

void CYVOManage::OnYVOSearchStream(unsigned long long source, _YVOSTREAMDATA* frame, void* context)
{
    if (frame && context)
        static_cast<CYVOManage*>(context)->OnYVOSearchStreamCore(source, frame);
}

// Takes thumbnails out of the stream data and hands them to the owner; any other kind of media
// ends here. A frame whose description is not for video, whose codec is unknown or which is empty
// is dropped too.
void CYVOManage::OnYVOSearchStreamCore(unsigned long long source, _YVOSTREAMDATA* frame)
{
    if (source != m_searchAdapter.GetHandle() || frame->nMediaType != YVO_MEDIA_THUMBNAIL || !m_pSearchCallback)
        return;
    const auto* video = dynamic_cast<const _YVODATAVIDEO*>(frame->pInfo);
    const AVCodecID codec = video ? ThumbnailCodec(video->nCodec) : AV_CODEC_ID_NONE;
    if (codec == AV_CODEC_ID_NONE || !frame->pData || frame->nLength <= 0)
        return;
    // A picture carries its time in the first time field.
    m_pSearchCallback->OnYVOThumbnailDataCallback(this, static_cast<unsigned long long>(frame->tmReceive.time),
                                                  frame->pData, frame->nLength, int(codec));
}

// Distributes the search adapter's messages. Changes of the connection go to the playback manager,
// the owner and the log, while answers to requests go to the owner alone. Owner and stream may
// both be missing, so each case tests what it uses.
void CYVOManage::OnYVOSearchMessageCore(unsigned long long source, _YVONOTIFYMSG* message)
{
    if (source != m_searchAdapter.GetHandle())
        return;
    YVOSearchMessageCallback* owner = m_pSearchCallback;
    const QSharedPointer<CYVOSearchStream> stream = PlaybackStream();
    switch (message->nType) {
    case YVO_MSG_CONNECTED:
        // A value other than 0 is not a usable connection, so nobody is told about one.
        if (message->nValue != 0)
            break;
        NotifyMessage(PB_MSG_CONNECTED, 0, 0, true);
        if (owner)
            owner->OnConnect(this);
        LogDeviceActivity(DEVLOG_DEVICE_PLAYBACK_CONTROL, QStringLiteral("Connect"));
        // The range of recordings is needed first by whoever shows the timeline, so it is
        // requested as soon as the connection stands.
        if (stream)
            m_searchAdapter.requestRecStartEndInfo();
        break;
    case YVO_MSG_DISCONNECTED:
        // The playback is not torn down in place. The request goes through the inner sender and
        // ends in OnPlaybackInnerNotificationCore, which disconnects the stream.
        m_innerSender.NotifyMessage(INNER_DISCONNECT_PLAYBACK, 0, 0, true);
        if (owner)
            owner->OnDisconnect(this);
        LogDeviceActivity(DEVLOG_DEVICE_PLAYBACK_CONTROL, QStringLiteral("Disconnect"));
        break;
    case YVO_MSG_STREAM_CLOSED:
        // A stream that ends with the value 0 has closed normally and leaves the session open. An
        // error ends the playback.
        if (message->nValue != 0)
            m_innerSender.NotifyMessage(INNER_DISCONNECT_PLAYBACK, 0, 0, true);
        break;
    case YVO_MSG_PLAYBACK_PAUSED:
        // Never under the session's playback lock: that lock is held across plug-in calls.
        // The picture stops where the device paused, at the last frame it sent before the
        // pause: the device's steps go on from that frame.
        if (stream)
            stream->ShowLastQueued();
        break;
    case YVO_MSG_PLAYBACK_DATA:
        // The message says that data has arrived, but another worker may have taken it already; no
        // job is added for an empty queue.
        if (stream && stream->GetQueueSize() > 0)
            stream->AddDecoderJob(0);
        break;
    case YVO_MSG_RECORD_RANGE:
        // The parameter of this and the following messages is a pointer whose type depends on the
        // message.
        if (const auto* range = reinterpret_cast<const _YVORECRANGE*>(message->nParam); range && owner)
            owner->OnRecStartEndInfoCallback(this, range->dtFirst, range->dtLast);
        break;
    case YVO_MSG_RECORD_1MIN:
        if (owner)
            owner->OnDeviceRec1MinInfo(this, reinterpret_cast<COMMONDEFINE::REC_RANGE_1MIN_INFO_EX*>(message->nParam));
        break;
    case YVO_MSG_RECORD_30MIN:
        if (owner)
            owner->OnDeviceRec30MinInfo(this,
                                        reinterpret_cast<COMMONDEFINE::REC_RANGE_30MIN_INFO_EX*>(message->nParam));
        break;
    case YVO_MSG_RECORD_1DAY:
        if (owner)
            owner->OnDeviceRec1DayInfo(this, reinterpret_cast<COMMONDEFINE::REC_RANGE_1DAY_INFO_EX*>(message->nParam));
        break;
    case YVO_MSG_STREAM_CHANGED:
        if (CPBManage* manager = GetPBManage()) {
            if (IsPlaying(manager->GetPBState())) {
                // The manager is paused and resumed, so that the plug-in starts again at the
                // current position with the changed stream.
                manager->Pause(true);
                manager->Resume();
            } else {
                QDateTime time = manager->GetPlayTime();
                // This keeps the clock fields and changes just how they are interpreted. When
                // nothing is playing, the jump to the same time fetches the picture again from the
                // changed stream.
                time.setTimeSpec(Qt::UTC);
                manager->TimeJump(time);
            }
        }
        break;
    case YVO_MSG_EXPORT_SIZE:
        if (const auto* size = reinterpret_cast<const unsigned long long*>(message->nParam); size && owner)
            owner->OnExportSize(this, *size);
        break;
    default: break;
    }
}

// ---- Event, video-analytics and text-input searches -----------------------------

std::vector<QSharedPointer<DEVICE_INFO>> CYVOManage::SearchDevices(std::vector<QString>* guids,
                                                                   std::list<int>& channels)
{
    std::vector<QString> preset;
    if (!guids) {
        GetPresetPlaybackDevices(preset);
        guids = &preset;
    }
    std::vector<QSharedPointer<DEVICE_INFO>> devices;
    for (const QString& guid : *guids) {
        const QSharedPointer<DEVICE_INFO> device = m_pConfig ? m_pConfig->GetDevice(guid) : QSharedPointer<DEVICE_INFO>();
        if (!device)
            continue;
        devices.push_back(device);
        channels.push_back(device->GetDeviceChannel());
    }
    return devices;
}

namespace {

// A result names a channel, and this finds the device among those that were searched. With null
// the entry stays in the list without a name.
QSharedPointer<DEVICE_INFO> DeviceOfChannel(const std::vector<QSharedPointer<DEVICE_INFO>>& devices, int channel)
{
    for (const QSharedPointer<DEVICE_INFO>& device : devices) {
        if (device->GetDeviceChannel() == channel)
            return device;
    }
    return QSharedPointer<DEVICE_INFO>();
}

void NameItem(_EventItem& item, const QSharedPointer<DEVICE_INFO>& device)
{
    if (!device)
        return;
    item.strDeviceName = device->GetDeviceName(true);
    item.strDeviceGuid = device->GetGuid();
}

// The filter text of a text-input search; false when the keyword holds a separator.
bool TextInFilter(const std::vector<_TEXTIN_FILTER_ITEM>* filters, bool withKeys, QString& filter)
{
    // The place in the list decides what an item supplies: the first the keyword, the second the
    // case flag, the third the whole-word flag; further items are ignored. With keys the result
    // looks like "Keyword=abc,CaseSensitive=1,WholeWord=0", without them like "abc,1,0". No list
    // at all gives an empty filter, which is allowed.
    filter.clear();
    if (!filters)
        return true;
    const auto flag = [](bool on) { return QString::number(on ? 1 : 0); };
    for (size_t i = 0; i < filters->size() && i < 3; ++i) {
        const _TEXTIN_FILTER_ITEM& item = (*filters)[i];
        if (i == 0) {
            // The fields are joined with commas, so a separator in the keyword would shift the
            // fields after it.
            if (!CSearchResultText::IsSafeKeyword(item.strKeyword))
                return false;
            filter += (withKeys ? QStringLiteral("Keyword=") : QString()) + item.strKeyword + QLatin1Char(',');
        } else if (i == 1) {
            filter += (withKeys ? QStringLiteral("CaseSensitive=") : QString()) + flag(item.bCaseSensitive)
                      + QLatin1Char(',');
        } else {
            filter += (withKeys ? QStringLiteral("WholeWord=") : QString()) + flag(item.bWholeWord);
        }
    }
    return true;
}

} // namespace

// Common part of the two counting methods; the first parameter selects the adapter call. A
// playback stream with a manager is needed although nothing is played, because the search uses the
// playback's connection.
bool CYVOManage::CountEvents(bool analytics, std::vector<QString>* guids, const QDateTime& start,
                             const QDateTime& end, std::vector<int>& eventTypes, int n, int* count)
{
    QMutexLocker locker(&m_mtPlayback);
    std::list<int> channels;
    SearchDevices(guids, channels);
    if (!PlaybackStream() || !GetPBManage() || !count)
        return false;
    int found = 0;
    const bool result = analytics ? m_searchAdapter.GetVAEventCount(channels, eventTypes, n, start, end, found)
                                  : m_searchAdapter.GetEventCount(channels, eventTypes, n, start, end, found);
    *count = found;
    return result;
}

// Fetches the events as one text and takes it apart. Records are separated by commas and their
// fields by a vertical bar: channel, type, date and time. An empty text is a successful search
// without results.
bool CYVOManage::ListEvents(bool analytics, std::vector<QString>* guids, const QDateTime& start,
                            const QDateTime& end, int startIndex, int endIndex, std::vector<int>& eventTypes, int n,
                            std::vector<_EventItem>* out)
{
    QMutexLocker locker(&m_mtPlayback);
    std::list<int> channels;
    const std::vector<QSharedPointer<DEVICE_INFO>> devices = SearchDevices(guids, channels);
    if (!PlaybackStream() || !GetPBManage() || !out)
        return false;
    out->clear();
    QString text;
    const bool result = analytics
                            ? m_searchAdapter.GetVAEvents(channels, eventTypes, n, start, end, startIndex, endIndex, text)
                            : m_searchAdapter.GetEvents(channels, eventTypes, n, start, end, startIndex, endIndex, text);
    if (!result)
        return false;
    if (text.isEmpty())
        return true;
    const QStringList records = CSearchResultText::Split(text, QLatin1Char(','));
    for (int i = 0; i < records.size(); ++i) {
        const QStringList fields = CSearchResultText::Split(records[i], QLatin1Char('|'));
        _EventItem item;
        // Counts from 0 within this answer and does not include the start index of the page.
        item.nNo = i;
        // The text counts channels from 1 and the devices from 0, so "3" becomes channel 2. The
        // fields are unescaped after the split, since unescaping first could bring back
        // separators. A missing field reads as 0 and gives channel -1.
        item.nChannel = CSearchResultText::Unescape(fields.value(0)).toInt() - 1;
        item.nEventType = CSearchResultText::Unescape(fields.value(1)).toInt();
        item.dtTime = CSearchResultText::ParseTime(fields.value(2), fields.value(3));
        NameItem(item, DeviceOfChannel(devices, item.nChannel));
        out->push_back(item);
    }
    return true;
}

bool CYVOManage::GetEventCount(std::vector<QString>* guids, const QDateTime& start, const QDateTime& end,
                               std::vector<int>& eventTypes, int n, int* count)
{
    return CountEvents(false, guids, start, end, eventTypes, n, count);
}

bool CYVOManage::GetVAEventCount(std::vector<QString>* guids, const QDateTime& start, const QDateTime& end,
                                 std::vector<int>& eventTypes, int n, int* count)
{
    return CountEvents(true, guids, start, end, eventTypes, n, count);
}

bool CYVOManage::GetEvents(std::vector<QString>* guids, const QDateTime& start, const QDateTime& end, int startIndex,
                           int endIndex, std::vector<int>& eventTypes, int n, std::vector<_EventItem>* out)
{
    return ListEvents(false, guids, start, end, startIndex, endIndex, eventTypes, n, out);
}

bool CYVOManage::GetVAEvents(std::vector<QString>* guids, const QDateTime& start, const QDateTime& end,
                             int startIndex, int endIndex, std::vector<int>& eventTypes, int n,
                             std::vector<_EventItem>* out)
{
    return ListEvents(true, guids, start, end, startIndex, endIndex, eventTypes, n, out);
}

// Returns 0 both for no hits and for a search that could not be made, such as one with a forbidden
// keyword. The count uses the filter with keys, while GetTextInDatas uses the one without.
int CYVOManage::GetTextInCount(std::vector<QString>* guids, QDateTime start, QDateTime end,
                               std::vector<_TEXTIN_FILTER_ITEM>* filters, int maxLimits)
{
    QMutexLocker locker(&m_mtPlayback);
    std::list<int> channels;
    SearchDevices(guids, channels);
    QString filter;
    if (!TextInFilter(filters, true, filter)) {
        qDebug("[CYVOManage::GetTextInCount] ERROR - keyword holds \",\" or \";\"");
        return 0;
    }
    if (!PlaybackStream() || !GetPBManage())
        return 0;
    // Resets an overlap number left from an earlier request, so that the count is not tied to one
    // section of overlapping recordings.
    m_searchAdapter.SetOverlapID(-1);
    int count = 0;
    m_searchAdapter.GetPosEventCount(channels, start, end, filter, maxLimits, count);
    return count;
}

bool CYVOManage::GetTextInDatas(std::vector<QString>* guids, int page, QDateTime start, QDateTime end,
                                std::vector<_TEXTIN_FILTER_ITEM>* filters, std::vector<_EventItem>* out,
                                int pageSize)
{
    QMutexLocker locker(&m_mtPlayback);
    std::list<int> channels;
    const std::vector<QSharedPointer<DEVICE_INFO>> devices = SearchDevices(guids, channels);
    QString filter;
    if (!out || !TextInFilter(filters, false, filter)) {
        qDebug("[CYVOManage::GetTextInDatas] ERROR - keyword holds \",\" or \";\"");
        return false;
    }
    QString text;
    // Pages count from 0 and both ends of the range are included. Page 2 with 50 entries asks for
    // 100 to 149, and the entries are numbered from 101.
    const int first = page * pageSize;
    const bool result =
        m_searchAdapter.GetPosEvents(channels, start, end, first, first + pageSize - 1, filter, pageSize, text);
    out->clear();
    if (text.isEmpty())
        return result;
    const QStringList records = CSearchResultText::Split(text, QLatin1Char(','));
    for (int i = 0; i < records.size(); ++i) {
        // These records separate their fields with a semicolon and have another order than events:
        // channel, text, date and time. The channel is used as it comes, without subtracting 1.
        const QStringList fields = CSearchResultText::Split(records[i], QLatin1Char(';'));
        _EventItem item;
        item.nNo = first + i + 1;
        item.dtTime = CSearchResultText::ParseTime(fields.value(2), fields.value(3));
        item.strRecordText = CSearchResultText::Unescape(fields.value(1));
        NameItem(item, DeviceOfChannel(devices, CSearchResultText::Unescape(fields.value(0)).toInt()));
        out->push_back(item);
    }
    // The adapter's result is passed on together with what could be read, so entries can be
    // present even when it is false.
    return result;
}

// The text came with the list already, so no further request to the device is needed. It is
// appended to the caller's list.
bool CYVOManage::GetTextInDetailDatas(_EventItem item, std::vector<QString>* out)
{
    if (out)
        out->push_back(item.strRecordText);
    return true;
}

// ---- Export ----------------------------------------------------------------------

namespace {

// Session messages of an export, to the export executer.
enum ExportMessage { EXPORT_MSG_FINISHED = 3, EXPORT_MSG_DISCONNECTED = 4, EXPORT_MSG_FAILED = 5,
                     // These numbers go out through the same NotifyMessage as the playback
                     // messages 0 and 1, so the two groups must not overlap.
                     EXPORT_MSG_PROGRESS = 6, EXPORT_MSG_SIZE = 7 };
// Messages of the session to itself.
enum ExportInnerMessage { INNER_DISCONNECT_EXPORT = 1 };

} // namespace

// As with the playback stream, this small lock is separate from m_mtExport, which stays held
// during calls to the plug-in. The export callbacks can so reach the clip at that time.
QSharedPointer<CYVOClipStream> CYVOManage::ClipStream()
{
    QMutexLocker locker(&m_mtClipStream);
    return m_spClipStream;
}

// -1 stands for a device that is not in the configuration. OpenExportStream and OpenExportStreamEx
// test for it before they call the plug-in.
int CYVOManage::DeviceChannel(const QString& guid)
{
    const QSharedPointer<DEVICE_INFO> device = m_pConfig ? m_pConfig->GetDevice(guid) : QSharedPointer<DEVICE_INFO>();
    return device ? device->GetDeviceChannel() : -1;
}

// Ends an export session that is still open and builds a new one. Handlers, clip and inner
// notification are in place before the connection is made, because messages can arrive during it.
// The session keeps the ownership of the returned clip, and null means that the connection failed.
CYVOClipStream* CYVOManage::ConnectExportSession()
{
    QMutexLocker locker(&m_mtExport);
    DisconnectExportSession();
    m_exportAdapter.RegisterHandler(YVO_HANDLER_MESSAGE, reinterpret_cast<void*>(&CYVOManage::OnYVOExportMessage),
                                    this);
    m_exportAdapter.RegisterHandler(YVO_HANDLER_STREAM, reinterpret_cast<void*>(&CYVOManage::OnYVOExportStream),
                                    this);
    QSharedPointer<CYVOClipStream> clip(new CYVOClipStream(*this, static_cast<unsigned long>(GetID()), m_nModelID,
                                                           nullptr));
    clip->RegisterHandler(&CYVOManage::OnExportStreamNotification, reinterpret_cast<quint64>(this));
    m_innerSender.RegisterHandler(&CYVOManage::OnExportInnerNotification, reinterpret_cast<quint64>(this));
    {
        QMutexLocker clipLocker(&m_mtClipStream);
        m_spClipStream = clip;
    }
    CEntityDeviceModel model;
    LookupModel(model);
    // The stream selection is handed over here, so a change through SetExportStreamType takes
    // effect with the next export session.
    m_exportAdapter.SetStream1(m_bExportStream1);
    const QSharedPointer<DEVICE_INFO> device = getDeviceInfo();
    const QString address = device ? ConnectAddress(device, device->GetAddress()) : QString();
    // An unknown device gives an empty address, and the first test then keeps the null pointer
    // from being used.
    const bool connected =
        !address.isEmpty()
        && m_exportAdapter.Connect(address, int(device->SafeGetSearchPort()), int(device->GetStreamPort()),
                                   device->GetLoginID(), device->GetLoginPassword(), model.GetConnectionParam(),
                                   GetOemCode(), false, 0);
    if (connected)
        return clip.data();
    DisconnectExportSession();
    return nullptr;
}

// Can be called at any time: without a clip there is nothing to do. The destructor, a new
// connection, a failed connection and the end of an export all come through here.
void CYVOManage::DisconnectExportSession()
{
    QMutexLocker locker(&m_mtExport);
    QSharedPointer<CYVOClipStream> clip = ClipStream();
    if (!clip)
        return;
    // The plug-in's handlers go first, so that no further frames or messages reach the clip while
    // it is taken apart.
    m_exportAdapter.UnregisterHandler(YVO_HANDLER_MESSAGE, reinterpret_cast<void*>(&CYVOManage::OnYVOExportMessage),
                                      this);
    m_exportAdapter.UnregisterHandler(YVO_HANDLER_STREAM, reinterpret_cast<void*>(&CYVOManage::OnYVOExportStream),
                                      this);
    // 7 covers all kinds of data. The streams are closed while the connection still exists.
    CloseExportStreamAll(7);
    clip->UnregisterHandler(&CYVOManage::OnExportStreamNotification);
    m_innerSender.UnregisterHandler(&CYVOManage::OnExportInnerNotification);
    CancelExport();
    // The export has been stopped and the clip shut down by CancelExport before the connection is
    // cut. The local pointer keeps the clip alive until this method is done.
    m_exportAdapter.Disconnect();
    {
        QMutexLocker clipLocker(&m_mtClipStream);
        m_spClipStream.reset();
    }
    NotifyMessage(EXPORT_MSG_DISCONNECTED, reinterpret_cast<quint64>(this), reinterpret_cast<quint64>(this), false);
}

// The reason is kept in the clip, which is gone after DisconnectExportSession. The text is then
// empty, so it has to be asked for before the teardown; the same holds for the list of files.
QString CYVOManage::ExportFailure()
{
    const QSharedPointer<CYVOClipStream> clip = ClipStream();
    return clip ? clip->FailureReason() : QString();
}

QStringList CYVOManage::ExportFiles()
{
    const QSharedPointer<CYVOClipStream> clip = ClipStream();
    return clip ? clip->WrittenFiles() : QStringList();
}

bool CYVOManage::IsExportInitialized()
{
    return !ClipStream().isNull();
}

void CYVOManage::SetExportStreamType(bool stream1)
{
    m_bExportStream1 = stream1;
}

// Opens one device's stream for the export and remembers which kinds of data it delivers. A second
// call for the same device adds its flags to the entry: 1 and then 2 gives 3.
void CYVOManage::OpenExportStream(QString guid, QDateTime start, unsigned flags)
{
    QMutexLocker locker(&m_mtExport);
    const int channel = DeviceChannel(guid);
    // A stream that does not open leaves no device in the export.
    if (channel < 0 || !m_exportAdapter.OpenStream(PlaybackDataType(flags), channel, start)) {
        qDebug("Can't open stream");
        return;
    }
    const auto found = std::find_if(m_vecClipDevices.begin(), m_vecClipDevices.end(),
                                    [&](const ClipDeviceInfo& entry) { return entry.strGuid == guid; });
    if (found != m_vecClipDevices.end())
        found->nFlags |= flags;
    else
        m_vecClipDevices.push_back(ClipDeviceInfo{guid, flags});
}

// Opens several channels with one call, which succeeds or fails as a whole. The devices are
// collected separately and entered in the list only after success. Unknown devices are left out.
void CYVOManage::OpenExportStreamEx(std::list<QString> guids, QDateTime start, unsigned flags)
{
    QMutexLocker locker(&m_mtExport);
    std::list<int> channels;
    std::vector<ClipDeviceInfo> opened;
    for (const QString& guid : guids) {
        const int channel = DeviceChannel(guid);
        if (channel < 0)
            continue;
        channels.push_back(channel);
        opened.push_back(ClipDeviceInfo{guid, flags});
    }
    if (channels.empty() || !m_exportAdapter.OpenStreamEx(PlaybackDataType(flags), channels, start)) {
        qDebug("Can't open stream");
        return;
    }
    m_vecClipDevices.insert(m_vecClipDevices.end(), opened.begin(), opened.end());
}

void CYVOManage::CloseExportStream(QString guid, unsigned flags)
{
    QMutexLocker locker(&m_mtExport);
    m_exportAdapter.CloseStream(PlaybackDataType(flags), DeviceChannel(guid));
    const auto found = std::find_if(m_vecClipDevices.begin(), m_vecClipDevices.end(),
                                    [&](const ClipDeviceInfo& entry) { return entry.strGuid == guid; });
    if (found == m_vecClipDevices.end())
        return;
    // Just the given kinds are cleared. An entry with 3 keeps 2 after closing 1 and is removed
    // once nothing is left.
    found->nFlags &= ~flags;
    if (found->nFlags == 0)
        m_vecClipDevices.erase(found);
}

void CYVOManage::CloseExportStreamAll(unsigned flags)
{
    QMutexLocker locker(&m_mtExport);
    m_exportAdapter.CloseStreamAll(PlaybackDataType(flags));
    // CloseExportStream removes entries from the list, so the loop runs over a copy. Each entry is
    // closed with its own flags, which empties the list whatever flags were passed in.
    const std::vector<ClipDeviceInfo> devices = m_vecClipDevices;
    for (const ClipDeviceInfo& entry : devices)
        CloseExportStream(entry.strGuid, entry.nFlags);
}

std::vector<CYVOManage::ClipDeviceInfo> CYVOManage::GetClipDevices()
{
    QMutexLocker locker(&m_mtExport);
    return m_vecClipDevices;
}

// Hands all settings to the clip, initializes it and starts the plug-in. It needs a session from
// ConnectExportSession with its streams opened. False covers a missing clip, no chosen format, a
// clip that cannot be initialized, a refusal by the plug-in and any exception.
bool CYVOManage::Export(int overlappedId, const QDateTime& start, const QDateTime& end, bool includeViewer)
{
    QMutexLocker locker(&m_mtExport);
    try {
        const QSharedPointer<CYVOClipStream> clip = ClipStream();
        // Without a way to export (format 0) the export is refused.
        if (!clip || (m_nExportFormat & 7) == 0)
            return false;
        // The settings have to be complete before Initialize is called below.
        clip->SetFormat(m_nExportFormat);
        clip->SetStartTime(start);
        clip->SetEndTime(end);
        clip->SetPassword(m_strExportPassword);
        clip->SetFilePath(m_strExportFilePath);
        clip->SetExportFlag(includeViewer);
        clip->SetRecordedExtents(m_mapExportRecorded);
        std::vector<QString> devices;
        for (const ClipDeviceInfo& entry : m_vecClipDevices) {
            // A device may have been deleted since its stream was opened; it is not given to the
            // clip.
            if (m_pConfig && m_pConfig->GetDevice(entry.strGuid))
                devices.push_back(entry.strGuid);
        }
        clip->SetExportChannels(devices);
        if (!clip->Initialize())
            return false;
        m_exportAdapter.SetOverlapID(-1);
        // The lowest format bit chooses the way. With it, as in format 3, the plug-in gets just
        // the times and no file. Without it, as in format 2 or 4, the plug-in is given the path
        // and the password itself.
        if (m_nExportFormat & 1)
            return m_exportAdapter.Start(start, end, overlappedId);
        return m_exportAdapter.Start(m_strExportFilePath, start, end, overlappedId, m_strExportPassword,
                                     includeViewer);
    } catch (...) {
        qDebug("[CYVOManage::Export] ERROR - Unexpected Exception.");
        return false;
    }
}

// The plug-in is stopped before the clip is shut down, so the source ends before its receiver. The
// clip object stays with the session, and its list of files can still be read.
void CYVOManage::CancelExport()
{
    QMutexLocker locker(&m_mtExport);
    m_exportAdapter.Stop();
    if (const QSharedPointer<CYVOClipStream> clip = ClipStream())
        clip->Uninitialize();
}

bool CYVOManage::PauseExport()
{
    return false;
}

bool CYVOManage::ResumeExport()
{
    return false;
}

// A missing channel list is passed as an empty one. Bit 1 of the flags becomes a yes or no of its
// own: 7 gives true and 5 gives false.
unsigned long long CYVOManage::GetExportSize(std::list<int>* channels, const QDateTime& start, const QDateTime& end,
                                             int overlappedId, bool includeViewer, unsigned flags)
{
    m_exportAdapter.SetOverlapID(overlappedId);
    return m_exportAdapter.CalcDataSize(channels ? *channels : std::list<int>(), start, end, overlappedId,
                                        includeViewer, (flags & 2) != 0);
}

// Unlike GetExportSize this asks through the search adapter, so it needs no export session. The
// stream choice is a parameter here, because the setting for the export adapter does not reach
// this one.
unsigned long long CYVOManage::GetExportEstimate(std::list<int>* channels, const QDateTime& start,
                                                 const QDateTime& end, int overlappedId, bool includeViewer,
                                                 unsigned flags, bool stream1)
{
    m_searchAdapter.SetOverlapID(overlappedId);
    return m_searchAdapter.CalcExportDataSize(channels ? *channels : std::list<int>(), start, end, overlappedId,
                                              includeViewer, (flags & 2) != 0, stream1);
}

void CYVOManage::OnYVOExportMessage(unsigned long long source, _YVONOTIFYMSG* message, void* context)
{
    if (message && context)
        static_cast<CYVOManage*>(context)->OnYVOExportMessageCore(source, message);
}

void CYVOManage::OnYVOExportStream(unsigned long long source, _YVOSTREAMDATA* frame, void* context)
{
    if (frame && context)
        static_cast<CYVOManage*>(context)->OnYVOExportStreamCore(source, frame);
}

void CYVOManage::OnYVOExportMessageCore(unsigned long long source, _YVONOTIFYMSG* message)
{
    if (source != m_exportAdapter.GetHandle())
        return;
    // The messages are not evaluated here. The clip does that and reports the outcome through
    // OnExportStreamNotification.
    if (const QSharedPointer<CYVOClipStream> clip = ClipStream())
        clip->OnNotifyMessage(message);
}

void CYVOManage::OnYVOExportStreamCore(unsigned long long source, _YVOSTREAMDATA* frame)
{
    if (source != m_exportAdapter.GetHandle())
        return;
    if (const QSharedPointer<CYVOClipStream> clip = ClipStream())
        clip->OnReceive(frame);
}

// Passes the clip's reports on to the export executer, with the session as the sender, and writes
// the log entries for the end of an export. Progress and size are passed on without a log entry.
void CYVOManage::OnExportStreamNotification(unsigned message, quint64, quint64 value, quint64 context)
{
    if (!context)
        return;
    CYVOManage* session = reinterpret_cast<CYVOManage*>(context);
    const quint64 sender = reinterpret_cast<quint64>(session);
    switch (message) {
    case CYVOClipStream::CLIP_DISCONNECTED:
        session->NotifyMessage(EXPORT_MSG_DISCONNECTED, sender, 0, false);
        session->LogDeviceActivity(DEVLOG_DEVICE_EXPORT_FAILED, QString());
        break;
    case CYVOClipStream::CLIP_FINISHED:
        // The result goes out before the teardown is requested, and the teardown sends its own
        // disconnected message. A listener therefore gets both for a successful export.
        session->NotifyMessage(EXPORT_MSG_FINISHED, sender, 1, false);
        session->LogDeviceActivity(DEVLOG_DEVICE_EXPORT_SUCCESS, QString());
        // The finished export session is torn down by the session itself.
        session->m_innerSender.NotifyMessage(INNER_DISCONNECT_EXPORT, 0, 0, true);
        break;
    case CYVOClipStream::CLIP_PROGRESS: session->NotifyMessage(EXPORT_MSG_PROGRESS, sender, value, false); break;
    case CYVOClipStream::CLIP_FAILED:
        // A failure does not request the teardown, so the clip remains and the reason can still be
        // fetched with ExportFailure.
        session->NotifyMessage(EXPORT_MSG_FAILED, sender, value, false);
        session->LogDeviceActivity(DEVLOG_DEVICE_EXPORT_FAILED, QString());
        break;
    case CYVOClipStream::CLIP_SIZE: session->NotifyMessage(EXPORT_MSG_SIZE, sender, value, false); break;
    default: break;
    }
}

void CYVOManage::OnExportInnerNotification(unsigned message, quint64, quint64 context)
{
    // The playback's handler uses the same sender with the value 0, so the number is checked
    // before anything is torn down.
    if (context && message == INNER_DISCONNECT_EXPORT)
        reinterpret_cast<CYVOManage*>(context)->DisconnectExportSession();
}

// ---- Setup and firmware upgrade ---------------------------------------------------

bool CYVOManage::ConnectSetupSession(const QString& address, int port, int, const QString& user,
                                     const QString& password, const QString&, bool isAsync, int waitTime)
{
    QMutexLocker locker(&m_mtSetup);
    const QString target = ConnectAddress(getDeviceInfo(), address);
    if (target.isEmpty())
        return false;
    return m_setupAdapter.Connect(target, port, user, password, QString(), GetOemCode(), isAsync, waitTime);
}

void CYVOManage::DisconnectSetupSession()
{
    QMutexLocker locker(&m_mtSetup);
    m_setupAdapter.Disconnect();
}

bool CYVOManage::IsConnectSetupSession()
{
    QMutexLocker locker(&m_mtSetup);
    return m_setupAdapter.IsConnected();
}

bool CYVOManage::ShowSetup()
{
    QMutexLocker locker(&m_mtSetup);
    return m_setupAdapter.ShowSetup();
}

// Uses the address exactly as given; the name service is not asked here, unlike in
// ConnectSetupSession.
bool CYVOManage::OpenSetup(const QString& address, int port, const QString& user, const QString& password)
{
    QMutexLocker locker(&m_mtSetup);
    return m_setupAdapter.OpenSetup(address, port, user, password);
}

bool CYVOManage::UpgradeFirmware()
{
    QMutexLocker locker(&m_mtSetup);
    return m_setupAdapter.UpgradeFirmware();
}

bool CYVOManage::UpgradeFirmware(QWidget* parent, unsigned value, const QString& file)
{
    QMutexLocker locker(&m_mtSetup);
    return m_setupAdapter.UpgradeFirmware(parent, value, file);
}

void CYVOManage::OnYVOSetupMessage(unsigned long long source, _YVONOTIFYMSG* message, void* context)
{
    if (message && context)
        static_cast<CYVOManage*>(context)->OnYVOSetupMessageCore(source, message);
}

// Turns the plug-in's upgrade messages into signals of the device, where a window can listen
// without knowing the session. It does not take m_mtSetup, so progress can be reported while
// UpgradeFirmware still holds that lock.
void CYVOManage::OnYVOSetupMessageCore(unsigned long long source, _YVONOTIFYMSG* message)
{
    if (source != m_setupAdapter.GetHandle())
        return;
    const QSharedPointer<DEVICE_INFO> device = getDeviceInfo();
    if (!device)
        return;
    // Here the parameter is a number and not a pointer: the progress for one message and the
    // result code for the other.
    const quint32 value = static_cast<quint32>(message->nParam);
    if (message->nType == YVO_MSG_FWUPGRADE_PROGRESS)
        emit device->signalFWUpdateProgress(m_strDeviceGuid, value);
    else if (message->nType == YVO_MSG_FWUPGRADE_END)
        emit device->signalFWUpdateStatus(m_strDeviceGuid, static_cast<YVO_FWUPGRADE_REASON_TYPE>(value));
}

// ---- end of playback, searches and setup ------------------------------------------
