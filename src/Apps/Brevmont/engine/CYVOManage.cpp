#include "CYVOManage.h"

#include "CEntityDeviceModel.h"
#include "CVistrel.h"
#include "CXML.h"
#include "CYVOLiveStream.h"
#include "CYVOManager.h"
#include "CurrentTimeb64.h"
#include "DeviceInfo.h"
#include "DispPanel.h"
#include "Parse_Rtsp_Uri.h"
#include "QDeviceEventManager.h"
#include "QGlobalConfig.h"
#include "QReconnectManager.h"
#include "YVODefine.h"

#include <QDateTime>
#include <QMutexLocker>
#include <QReadLocker>
#include <QWriteLocker>

namespace {

// Device event settings consulted per event kind (DEVICE_INFO on-event entries).
enum EventSetting { SETTING_MOTION = 0, SETTING_ALARM1 = 1, SETTING_ALARM2 = 2, SETTING_VIDEO_LOSS = 4,
                    SETTING_AUDIO = 6, SETTING_TRIGGER = 8 };

enum TreeStatus { TREE_DISCONNECTED = 0, TREE_CONNECTED = 1, TREE_RECORDING = 4 };

// Status types of the channel status list.
enum StatusType {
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
};

// The status types that mean the same for a recorder's channel and for a camera.
void ApplyCommonStatus(_DEVSTATUS& status, int type, const QString& value)
{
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
    default: break;
    }
}

// A channel's fisheye lens model code, with the model name a known code implies.
void ApplyFisheyeCode(DEVICE_INFO& child, int code)
{
    if (child.IsSupportFishEyeLens() && code == 0)
        code = 1;
    child.SetFishEyeLensModelCode(code);
    if (code == 2 && child.GetFishEyeLensModel().isEmpty())
        child.SetFishEyeLensModel(QStringLiteral("Q7716PXTN"));
    else if (code == 1 && child.GetFishEyeLensModel().isEmpty())
        child.SetFishEyeLensModel(QStringLiteral("IMV1-1/3"));
}

// Delay before a lost connection is tried again.
constexpr int kReconnectDelaySeconds = 10;

bool IsSettingEnabled(const QSharedPointer<DEVICE_INFO>& device, int setting)
{
    const _ON_EVENT_INFO* info = device ? device->GetOnEventInfo(setting) : nullptr;
    return info && info->IsEnabled();
}

QString TextOf(const char32_t* text)
{
    if (!text)
        return QString();
    int length = 0;
    while (text[length] && length < 4096)
        ++length;
    return QString::fromUcs4(reinterpret_cast<const uint*>(text), length);
}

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

} // namespace

QString CYVOManage::m_strDdnsServer = QStringLiteral("ddns.kelpo.net");
QMutex CYVOManage::m_mtDdnsServer;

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

CYVOManage::~CYVOManage()
{
    for (int type : {YVO_HANDLER_MESSAGE, YVO_HANDLER_STREAM}) {
        m_liveAdapter.UnregisterAllHandlers(type);
        m_searchAdapter.UnregisterAllHandlers(type);
        m_setupAdapter.UnregisterAllHandlers(type);
        m_exportAdapter.UnregisterAllHandlers(type);
    }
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

bool CYVOManage::LookupModel(CEntityDeviceModel& model) const
{
    return m_pConfig && m_pConfig->GetEntity(ENTITY_TYPE_DEVICE_MODEL, m_nModelID, &model);
}

void CYVOManage::BindAdapter(CYVOAdapterBase& adapter)
{
    CEntityDeviceModel model;
    LookupModel(model);
    const CEntityProtocol protocol = model.GetProtocol();
    const QString directory = m_pConfig ? m_pConfig->GetDirectory(APP_DIRECTORY_MODULE) : QString();
    adapter.LoadBy(directory, protocol.GetFileName(), protocol.GetFileExtName());
}

void CYVOManage::InitLive()
{
    BindAdapter(m_liveAdapter);
    m_liveAdapter.RegisterHandler(YVO_HANDLER_MESSAGE, reinterpret_cast<void*>(&CYVOManage::OnYVOLiveMessage), this);
    m_liveAdapter.RegisterHandler(YVO_HANDLER_STREAM, reinterpret_cast<void*>(&CYVOManage::OnYVOLiveStream), this);
}

void CYVOManage::InitSearch()
{
    BindAdapter(m_searchAdapter);
    m_nPlaybackStreamType = 2;
}

void CYVOManage::InitExport()
{
    CEntityDeviceModel model;
    if (LookupModel(model) && model.GetUseSearch())
        BindAdapter(m_exportAdapter);
}

void CYVOManage::InitSetup()
{
    BindAdapter(m_setupAdapter);
}

int CYVOManage::GetProtocolID()
{
    CEntityDeviceModel model;
    return LookupModel(model) ? static_cast<int>(model.GetProtocolID()) : 0;
}

QSharedPointer<DEVICE_INFO> CYVOManage::getDeviceInfo()
{
    if (!m_pConfig || m_strDeviceGuid.isEmpty())
        return QSharedPointer<DEVICE_INFO>();
    return m_pConfig->GetDevice(m_strDeviceGuid);
}

bool CYVOManage::Connect(const QString& address, int port, int webPort, const QString& user,
                         const QString& password, LiveProtocol protocol, bool flag)
{
    const QSharedPointer<DEVICE_INFO> device = getDeviceInfo();
    if (!device)
        return false;
    const _JVLOGO_INFO_T* logo = m_pConfig->GetLogoInfo();
    const unsigned int oemCode = logo ? logo->BrandingCode : 0;
    if (IsCameraDevice(device->GetDeviceType()) || m_bReceiveEvents)
        SetEventChannel(device);

    QMutexLocker locker(&m_mtStream);
    m_strAddress = address;
    m_nPort = port;
    m_nWebPort = webPort;
    m_strUser = user;
    m_strPassword = password;
    m_eLiveProtocol = protocol;
    m_bConnectFlag = flag;
    m_bConnectRequested = true;

    QString target = address;
    if (device->GetEnableKelpo()) {
        target = ResolveKelpo(device);
        if (target.isEmpty())
            return false;
    }
    return m_liveAdapter.Connect(target, port, webPort, user, password, QString(), oemCode, true, 0,
                                 PtzWords(*device));
}

void CYVOManage::Disconnect()
{
    m_bConnectRequested = false;
    DisconnectStreamAll();
    ClearStreamAll();
    m_liveAdapter.Disconnect();
    m_bConnected = false;
}

bool CYVOManage::Reconnect()
{
    return Connect(m_strAddress, m_nPort, m_nWebPort, m_strUser, m_strPassword, LIVE_PROTOCOL_DEFAULT, true);
}

bool CYVOManage::IsConnected()
{
    return m_liveAdapter.IsConnected();
}

QString CYVOManage::GetIpfromKelpo()
{
    return ResolveKelpo(getDeviceInfo());
}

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

void CYVOManage::OnYVOLiveMessageCore(unsigned long long source, _YVONOTIFYMSG* message)
{
    if (!message || source != m_liveAdapter.GetHandle())
        return;
    switch (message->nType) {
    case YVO_MSG_CONNECTED:
        OnConnected();
        break;
    case YVO_MSG_DISCONNECTED:
        OnDisconnected();
        break;
    case YVO_MSG_STREAM_OPENED: {
        QMutexLocker locker(&m_mtStream);
        qDebug("StreamOpened %d\n", static_cast<int>(m_mapStreams.size()));
        break;
    }
    case YVO_MSG_STREAM_CLOSED:
        OnStreamClosed(*message);
        break;
    case YVO_MSG_EVENT:
        OnDeviceEvent(*message);
        break;
    default:
        break;
    }
}

void CYVOManage::SetTreeStatus(const QSharedPointer<DEVICE_INFO>& device, int status)
{
    device->SetDeviceStatus(TREE_CAMERA_STATUS(status));
    for (const TySpDeviceInfo& child : device->GetChildDevices())
        child->SetDeviceStatus(TREE_CAMERA_STATUS(status));
}

void CYVOManage::OnConnected()
{
    m_bConnected = true;
    const QSharedPointer<DEVICE_INFO> device = getDeviceInfo();
    QSharedPointer<_DEVSTATUS> status;
    if (!device || !QDeviceEventManager::GetInstance()->GetDeviceStatus(m_strDeviceGuid, status))
        return;
    status->SetConnected(true);
    SetTreeStatus(device, TREE_CONNECTED);
    const int channels = GetMaxChannel();
    for (int channel = 0; channel < channels; ++channel) {
        const char32_t* name = m_liveAdapter.GetStreamName(channel);
        const QSharedPointer<DEVICE_INFO> child = name ? GetChildDevice(channel) : QSharedPointer<DEVICE_INFO>();
        if (child)
            child->SetDeviceNameFromServer(TextOf(name));
    }
}

void CYVOManage::OnDisconnected()
{
    m_bConnected = false;
    const QSharedPointer<DEVICE_INFO> device = getDeviceInfo();
    QSharedPointer<_DEVSTATUS> status;
    if (!device || !QDeviceEventManager::GetInstance()->GetDeviceStatus(m_strDeviceGuid, status))
        return;
    status->SetConnected(false);
    SetTreeStatus(device, TREE_DISCONNECTED);
    CYVOManager* registry = m_pConfig ? m_pConfig->GetYVOManager() : nullptr;
    if (m_bConnectRequested && registry) {
        const QSharedPointer<CYVOManage> self = registry->GetSharedPtr(m_nManagerID);
        if (self)
            QReconnectManager::GetInstance()->AddDevice(
                std::make_pair(self, QDateTime::currentDateTime().addSecs(kReconnectDelaySeconds)));
    }
}

void CYVOManage::OnStreamClosed(const _YVONOTIFYMSG& message)
{
    const auto* payload = reinterpret_cast<const _YVOMSGSTREAMPARAM*>(static_cast<uintptr_t>(message.nParam));
    if (!payload)
        return;
    qDebug("YVO_MESSAGE_STREAM_CLOSED Error: [%d] Channel : %d\n", message.nValue, static_cast<int>(payload->nChannel));
    QMutexLocker locker(&m_mtStream);
    for (const auto& entry : m_mapStreams) {
        if (entry.second && entry.second->GetChannel() == payload->nChannel) {
            entry.second->Stop();
            entry.second->Reset();
            break;
        }
    }
}

bool CYVOManage::IsEventEnabled(const QSharedPointer<DEVICE_INFO>& device, int channel, int setting)
{
    if (IsNVRDevice(device->GetDeviceType())) {
        const QList<TySpDeviceInfo>& children = device->GetChildDevices();
        return channel < children.size() && IsSettingEnabled(children.at(channel), setting);
    }
    return IsIPDevice(device->GetDeviceType()) && IsSettingEnabled(device, setting);
}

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
        StoreMetadata(sub, event->nData);
        return;
    }
    if (type >= 16 && type <= 39) {
        if (static_cast<unsigned int>(channel) > 256)
            return;
        {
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
        // The setting of the alarm input the event reports.
        if (IsEventEnabled(device, channel, sub == 1 ? SETTING_ALARM1 : SETTING_ALARM2))
            SetEventStatus(6, channel, state, sub, time);
        break;
    case 7:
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

void CYVOManage::SetEventStatus(int type, int channel, int state, int value, unsigned int time)
{
    __timeb64 stamp = CurrentTimeb64();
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
        qint64 none[2] = {0, 0};
        events->AddEvent(static_cast<unsigned int>(type), device->GetGuid(), stamp, none);
        break;
    }
    case 6: {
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
        qint64 audio = static_cast<uint32_t>(value);
        events->AddEvent(10, device->GetGuid(), stamp, &audio);
        break;
    }
    default:
        break;
    }
    events->UpdateEventInfo(device->GetGuid(), type, &stamp, state, 0);
}

// Live streams.

unsigned long long CYVOManage::ConvertStreamFlagTo(unsigned long long flags)
{
    return (flags & 3) | ((flags & 4) << 1) | 4;
}

QSharedPointer<CYVOLiveStream> CYVOManage::FindStream(const QString& key)
{
    QMutexLocker locker(&m_mtStream);
    const auto found = m_mapStreams.find(key);
    return found == m_mapStreams.end() ? QSharedPointer<CYVOLiveStream>() : found->second;
}

bool CYVOManage::ConnectRelayStream(const QString& key, unsigned long long flags, QSharedPointer<CYVOLiveStream>* out,
                                    QSharedPointer<CYVOLiveStream>* use)
{
    if (const QSharedPointer<CYVOLiveStream> found = FindStream(key)) {
        if (out)
            *out = found;
        if (m_liveAdapter.IsStreamOpened(ConvertStreamFlagTo(flags), static_cast<int>(found->GetChannel())))
            return UpdateRelayStream(key, flags);
    }
    const QSharedPointer<DEVICE_INFO> device = m_pConfig ? m_pConfig->GetDevice(key) : QSharedPointer<DEVICE_INFO>();
    if (!device)
        return false;
    const int channel = device->GetDeviceChannel();
    const QSharedPointer<CYVOLiveStream> stream =
        (use && *use) ? *use
                      : QSharedPointer<CYVOLiveStream>(new CYVOLiveStream(this, static_cast<unsigned long long>(channel),
                                                                          key, static_cast<unsigned long long>(GetProtocolID())));
    _DEVICE_STREAM_INFO high;
    device->GetStreamInfo(static_cast<int>(device->GetHighStream()), high);
    _DEVICE_STREAM_INFO low;
    const int lowIndex = static_cast<int>(device->GetLowStream()) < device->GetStreamInfoCount()
                             ? static_cast<int>(device->GetLowStream())
                             : device->GetStreamInfoCount() - 1;
    device->GetStreamInfo(lowIndex, low);
    const _RTSP_URI_PARTS first = SplitRtspUri(high.strName);
    const QString second = Parse_Rtsp_Uri(low.strName);
    const unsigned int protocolType = device->GetProtocolType();
    const QString transport = protocolType == 1 ? QStringLiteral("UDP")
                              : protocolType == 3 ? QStringLiteral("HTTP")
                                                  : QStringLiteral("TCP");
    {
        QMutexLocker locker(&m_mtStream);
        m_mapStreams[key] = stream;
        m_mapChannels[channel] = key;
    }
    stream->Start();
    const bool opened = m_liveAdapter.OpenStream(flags, channel, first.path, second, transport, first.port);
    if (!opened)
        qDebug("[CYVOManage::ConnectRelayStream] ERROR - the plug-in did not open channel %d", channel);
    return opened;
}

bool CYVOManage::UpdateRelayStream(const QString&, unsigned long long)
{
    return true;
}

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
        m_liveAdapter.CloseStream(static_cast<unsigned long long>(-1), device->GetDeviceChannel());
        m_liveAdapter.RemoveChannel(device->GetDeviceChannel());
    }
    ClearStream(key, true);
}

void CYVOManage::DisconnectStreamAll()
{
    QMutexLocker locker(&m_mtStream);
    for (const auto& entry : m_mapStreams) {
        if (!entry.second)
            continue;
        entry.second->Stop();
        entry.second->Reset();
        m_liveAdapter.CloseStream(static_cast<unsigned long long>(-1), static_cast<int>(entry.second->GetChannel()));
    }
    m_mapStreams.clear();
    m_mapChannels.clear();
    m_liveAdapter.RemoveAllChannel();
}

void CYVOManage::ClearStreamAll()
{
    QMutexLocker locker(&m_mtStream);
    m_mapStreams.clear();
    m_mapChannels.clear();
}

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
        stream = found->second;
    }
    stVA_EVENT_META* metadata = nullptr;
    {
        QReadLocker locker(&m_lckMetadata);
        metadata = new stVA_EVENT_META(m_metadata);
    }
    void* const previous = frame->pMetaData;
    frame->pMetaData = metadata;
    if (!stream->OnYVOStream(source, frame))
        delete metadata;
    frame->pMetaData = previous;
}

bool CYVOManage::SetDisplay(QString key, SELVANTAV2::DispPanel* panel, int view, bool)
{
    QMutexLocker locker(&m_mtStream);
    const QSharedPointer<CYVOLiveStream> stream = FindStream(key);
    return stream && stream->AddRenderChannel(panel, view);
}

int CYVOManage::ClearDisplay(QString key, SELVANTAV2::DispPanel* panel, int view, bool clearVideo, bool flag, bool)
{
    int remaining = 0;
    {
        QMutexLocker locker(&m_mtStream);
        if (const QSharedPointer<CYVOLiveStream> stream = FindStream(key))
            remaining = stream->RemoveRenderChannel(panel, view, flag);
    }
    if (clearVideo && panel && panel->GetVistrel())
        panel->GetVistrel()->ClearVideo(view);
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
    codec = AVCODEC_TYPE_NONE;
    bits = 0;
    rate = 0;
    QMutexLocker locker(&m_mtStream);
    if (const QSharedPointer<CYVOLiveStream> stream = FindStream(key))
        stream->GetAudioInfo(codec, bits, rate);
}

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

void CYVOManage::SetViewLayout(int layout, REQ_PANEL panel)
{
    if (panel == REQ_PANEL_LIVE)
        m_liveAdapter.SetViewLayout(layout);
}

void CYVOManage::SetStreamType(YVO_LIVE_STREAM_TYPE type)
{
    m_liveAdapter.SetStreamType(type);
}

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
        m_liveAdapter.ControlPanTilt(direction->second, pan, tilt, 0, 0, 0, channel);
        return true;
    }
    if (const auto lens = lenses.find(command); lens != lenses.end()) {
        int codes[3] = {0, 0, 0};
        codes[lens->second.first - 1] = lens->second.second;
        m_liveAdapter.ControlPanTilt(0, 0, 0, codes[0], codes[1], codes[2], channel);
        return true;
    }
    switch (command) {
    case 11: m_liveAdapter.MovePreset(param - 1, channel); return true;
    case 12: m_liveAdapter.SetPreset(param - 1, channel); return true;
    case 13: m_liveAdapter.ToggleTour(3, param - 1, true, channel); return true;
    case 14: m_liveAdapter.ToggleTour(1, param - 1, true, channel); return true;
    case 15: m_liveAdapter.ToggleTour(2, param - 1, true, channel); return true;
    default: return false;
    }
}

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
    if (device->GetChildDeviceCount() > 0)
        UpdateRecorderStatus(type, device, *list);
    else
        UpdateCameraStatus(device, *list);
}

void CYVOManage::UpdateRecorderStatus(int type, const QSharedPointer<DEVICE_INFO>& recorder,
                                      const std::list<CYVOChannelStatus>& list)
{
    constexpr int kMaxChildren = 64;
    QDeviceEventManager* events = QDeviceEventManager::GetInstance();
    const QList<TySpDeviceInfo>& children = recorder->GetChildDevices();
    const int count = children.size();
    int current = list.front().nChannel;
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
        if (type != 1 || index < 0 || index >= count || index >= kMaxChildren)
            continue;
        if (index != current) {
            current = index;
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
        case STATUS_FISHEYE_CODE: ApplyFisheyeCode(child, number); break;
        case STATUS_FISHEYE_MODEL: child.SetFishEyeLensModel(item.strValue); break;
        case STATUS_RECORD_VIDEO:
        case STATUS_RECORD_AUDIO:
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
        case STATUS_FIRMWARE: recorder->SetFirmwareVersion(item.strValue); break;
        default:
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
    const int connectedState = m_bConnected ? TREE_CONNECTED : TREE_DISCONNECTED;
    for (const CYVOChannelStatus& item : list) {
        const int number = item.strValue.toInt();
        switch (item.nStatusType) {
        case STATUS_CONNECTED:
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
        default: ApplyCommonStatus(*status, item.nStatusType, item.strValue); break;
        }
    }
}
