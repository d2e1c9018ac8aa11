#pragma once

#include "CMessageSender.h"
#include "CRecordedExtent.h"
#include "CYVOBase.h"
#include "PlaybackTypes.h"
#include "YVODefine.h"
#include "_EventItem.h"
#include "_PLAYBACKDEVICEINFO.h"
#include "_TEXTIN_FILTER_ITEM.h"
#include "stVA_EVENT_META.h"

#include <QDateTime>

#include <QMutex>
#include <QReadWriteLock>
#include <QRecursiveMutex>
#include <QSharedPointer>
#include <QStringList>

#include <list>
#include <map>
#include <vector>

class CPBManage;
class CYVOChannelStatus;
class CYVOClipStream;
class CYVOPlayback;
class CYVOSearchStream;
class QWidget;
class YVOSearchMessageCallback;
class CYVOLiveStream;
class QGlobalConfig;

namespace SELVANTAV2 {
class DispPanel;
}

// The panel kind a view layout change comes from.
enum REQ_PANEL : int { REQ_PANEL_LIVE = 0, REQ_PANEL_PLAYBACK = 1 };

// The engine's session of one device (a camera, or a recorder with its
// channel cameras): binds the device's plug-in, connects it, keeps its state
// from the plug-in's messages and serves its live channel streams.
class CYVOManage : public CYVOBase, public CMessageSender
{
public:
    CYVOManage(int managerId, JV_DEVICE_TYPE type, const QString& guid, int modelId, QGlobalConfig* config,
               bool receiveEvents);
    ~CYVOManage() override;

    bool Connect(const QString& address, int port, int webPort, const QString& user, const QString& password,
                 LiveProtocol protocol = LIVE_PROTOCOL_DEFAULT, bool flag = false) override;
    void Disconnect() override;
    bool Reconnect() override;
    bool IsConnected() override;
    // Whether the session was asked to connect and not asked to disconnect since.
    bool IsConnectRequested() const { return m_bConnectRequested; }
    void DisconnectStreamAll() override;
    bool DoPTZ(const char* xml) override;
    bool DoManualTrigger(int output, int channel) override;
    void ClearStreamAll() override;
    void UpdateStatus() override;
    void SetStreamType(YVO_LIVE_STREAM_TYPE type) override;
    void SetEventChannel(QSharedPointer<DEVICE_INFO> device) override;
    bool IsSupportOrlix() override;
    void SetSupportOrlix(bool enable, QString server, QString id, QString password) override;

    virtual void DisconnectStream(const QString& key);
    // Gives the key a started stream and asks the plug-in to open it; true when
    // the plug-in took the request (or the stream was open already).
    virtual bool ConnectRelayStream(const QString& key, unsigned long long flags,
                                    QSharedPointer<CYVOLiveStream>* out = nullptr,
                                    QSharedPointer<CYVOLiveStream>* use = nullptr);
    virtual bool UpdateRelayStream(const QString& key, unsigned long long flags);
    virtual bool DoPTZ(_YVOPTZBASE* action);
    virtual QSharedPointer<CYVOLiveStream> ClearStream(const QString& key, bool flag);
    virtual void SetViewLayout(int layout, REQ_PANEL panel);
    virtual QString GetIpfromKelpo();
    virtual void GetAudioInfo(QString key, _AV_CODEC_TYPE& codec, int& bits, int& rate);
    virtual bool StartAudioCapture(QString key);
    virtual void StopAudioCapture(QString key);
    virtual void OnYVOLiveMessageCore(unsigned long long source, _YVONOTIFYMSG* message);

    static void OnYVOLiveMessage(unsigned long long source, _YVONOTIFYMSG* message, void* context);
    static void OnYVOLiveStream(unsigned long long source, _YVOSTREAMDATA* frame, void* context);
    // The data-type word of the plug-in's open check for a stream flag word.
    static unsigned long long ConvertStreamFlagTo(unsigned long long flags);

    void OnYVOLiveStreamCore(unsigned long long source, _YVOSTREAMDATA* frame);
    void OnUpdateStatus(int type, std::list<CYVOChannelStatus>* list);
    void SetEventStatus(int type, int channel, int state, int value, unsigned int time);

    int GetMaxChannel();
    QSharedPointer<DEVICE_INFO> GetChildDevice(int channel);
    int GetProtocolID();
    QSharedPointer<DEVICE_INFO> getDeviceInfo();
    bool GetCameraConfig(int channel, bool& flag1, QString& text, bool& flag2);
    bool SetMicData(char* data, int length);
    int SetChannel(int channel, bool enable, bool secondStream, bool applyNow);
    int RemoveChannel(int channel);
    int RemoveAllChannel();

    bool SetDisplay(QString key, SELVANTAV2::DispPanel* panel, int view, bool flag = false);
    int ClearDisplay(QString key, SELVANTAV2::DispPanel* panel, int view, bool clearVideo, bool flag = false,
                     bool unused = false);
    int GetStreamDisplayCount(QString key);
    int GetStreamCount();
    bool setFisheyeFiler(QString key, int code, QString option);
    int getFisheyeFiler(QString key);
    QString GetRecordFileName(const QString& key);
    QString GetDeviceName(const QString& key);
    bool CheckOperationERecord(const QString& key);

    // Titles over the device's web interface (synchronous, up to 2 s each); only the given record is used.
    QString GetDeviceTitle(QSharedPointer<DEVICE_INFO> device);
    bool SetDeviceTitle(QSharedPointer<DEVICE_INFO> device, QString title);
    bool GetChildCameraTitle(QSharedPointer<DEVICE_INFO> device, std::vector<QString>& titles);
    bool SetChildCameraTitle(QSharedPointer<DEVICE_INFO> device, QString title);

    // Host of the name service that resolves relay-registered devices; one value for the program.
    static QString GetDdnsServer();
    static void SetDdnsServer(const QString& host);

    int GetModelID() const { return m_nModelID; }
    QGlobalConfig* GetGlobalConfig() const { return m_pConfig; }
    bool IsSubscribeEvents() const { return m_bReceiveEvents; }
    // Whether the registry of its configuration holds this session for its manager id: only
    // that session's connection tells the device's state.
    bool IsRegistrySession() const;

    // ---- Playback and recording search ----------------------------------------
    // A playback display channel (0-based view index) and the device it shows.
    struct PLAYBACKDEVICEINFOEX
    {
        int nDisplayChannel = 0;
        QString strGuid;
    };
    using PLAYBACK_DIRECTION = ::PLAYBACK_DIRECTION;
    static constexpr PLAYBACK_DIRECTION PLAYBACK_NONE = ::PLAYBACK_NONE;
    static constexpr PLAYBACK_DIRECTION PLAYBACK_FORWARD = ::PLAYBACK_FORWARD;
    static constexpr PLAYBACK_DIRECTION PLAYBACK_BACKWARD = ::PLAYBACK_BACKWARD;

    virtual CYVOPlayback* ConnectPlaybackStream(CPBManage* manager, YVOSearchMessageCallback* owner,
                                                    QDateTime time, PLAYBACK_DIRECTION direction,
                                                    unsigned streamFlags, int extra);
    virtual void DisconnectPlaybackStream();
    // After the connection was lost: a new playback stream of the preset views at the time,
    // its search connection started anew. False when there is nothing to play or the
    // connection could not even be started; its outcome comes as the owner's OnConnect or
    // OnDisconnect.
    bool ReconnectPlaybackStream(CPBManage* manager, YVOSearchMessageCallback* owner, const QDateTime& time);
    virtual bool IsPlaybackInitialized();
    virtual void PresetPlaybackDevice(CPBManage* manager, YVOSearchMessageCallback* owner,
                                      std::list<_PLAYBACKDEVICEINFO>* devices);
    virtual void RemovePlaybackDevice(unsigned long displayChannel, bool keepSession);
    virtual void RemovePlaybackDeviceAll();
    virtual bool TimeJump(int year, int month, int day, int hour, int minute, int second, int overlappedId);
    virtual bool Pause(bool useTime);
    virtual bool Resume();
    virtual bool ForwardPlay(int speedStep);
    virtual bool BackwardPlay(int speedStep);
    virtual bool SetPlaybackSpeed(int speedStep, bool forward);
    virtual bool StepForward();
    virtual bool StepBackward();
    virtual bool Preview();
    virtual bool GoToFirst();
    virtual bool GoToLast();
    virtual void SetPlaybackStreamType(int type);
    virtual int GetPlaybackStreamType();
    virtual bool GetOverlapIDs(const QDateTime& time, std::vector<int>* ids);
    virtual void OnPlaybackInnerNotificationCore(unsigned message, unsigned long long param);

    bool ForwardPlay();
    bool BackwardPlay();
    bool TimeJump(const QDateTime& time, int overlappedId);
    int GetPlaybackSpeed();
    static float AdjustPlaybackSpeed(int step);
    bool GetPresetPlaybackDevices(std::vector<QString>& guids);
    // The views of the playback set with the GUIDs of the devices they show, by view.
    std::list<_PLAYBACKDEVICEINFO> GetPresetPlaybackViews();
    bool requestRangeRec1MinInfo(const QDateTime& time, int range);
    bool requestRangeRec30MinInfo(const QDateTime& time, int range);
    bool requestRangeRec1DayInfo(const QDateTime& time, int range);
    bool requestRecStartEndInfo();
    bool RequestThumbnail(int channel, const QDateTime& time, unsigned long long context, int value);
    int GetYVOQueueSize();
    void ClearYVOPlaybackBuffer();
    CPBManage* GetPBManage();
    bool setPlaybackFisheyeFiler(int displayChannel, int mask, const QString& option);
    int getPlaybackFisheyeFiler(int displayChannel);
    void swapDispChannel(int displayChannel1, int displayChannel2);
    // Set by the playback stream when it paused the session itself: the next
    // forward play is sent as a resume.
    void SetResumeFlag(bool resume) { m_bResumePlayback = resume; }
    CYVOSearchAdapter& GetSearchAdapter() { return m_searchAdapter; }
    // The session's messages to itself.
    CMessageSender& GetInnerSender() { return m_innerSender; }

    void OnYVOSearchMessageCore(unsigned long long source, _YVONOTIFYMSG* message);
    void OnYVOSearchStreamCore(unsigned long long source, _YVOSTREAMDATA* frame);
    static void OnYVOSearchMessage(unsigned long long source, _YVONOTIFYMSG* message, void* context);
    static void OnYVOSearchStream(unsigned long long source, _YVOSTREAMDATA* frame, void* context);
    static void OnPlaybackInnerNotification(unsigned message, quint64 param, quint64 context);
    // The data type of a playback or export stream for the caller's stream flags.
    static unsigned long long PlaybackDataType(unsigned flags);

    // ---- Event, video-analytics and text-input searches -----------------------
    bool GetEventCount(std::vector<QString>* guids, const QDateTime& start, const QDateTime& end,
                       std::vector<int>& eventTypes, int n, int* count);
    bool GetVAEventCount(std::vector<QString>* guids, const QDateTime& start, const QDateTime& end,
                         std::vector<int>& eventTypes, int n, int* count);
    bool GetEvents(std::vector<QString>* guids, const QDateTime& start, const QDateTime& end, int startIndex,
                   int endIndex, std::vector<int>& eventTypes, int n, std::vector<_EventItem>* out);
    bool GetVAEvents(std::vector<QString>* guids, const QDateTime& start, const QDateTime& end, int startIndex,
                     int endIndex, std::vector<int>& eventTypes, int n, std::vector<_EventItem>* out);
    int GetTextInCount(std::vector<QString>* guids, QDateTime start, QDateTime end,
                       std::vector<_TEXTIN_FILTER_ITEM>* filters, int maxLimits);
    bool GetTextInDatas(std::vector<QString>* guids, int page, QDateTime start, QDateTime end,
                        std::vector<_TEXTIN_FILTER_ITEM>* filters, std::vector<_EventItem>* out, int pageSize);
    bool GetTextInDetailDatas(_EventItem item, std::vector<QString>* out);

    // ---- Export ------------------------------------------------------------------
    // A device whose export streams are open, with the stream flags it was opened with.
    struct ClipDeviceInfo
    {
        QString strGuid;
        unsigned nFlags = 0;
    };

    virtual void OpenExportStream(QString guid, QDateTime start, unsigned flags);
    virtual void OpenExportStreamEx(std::list<QString> guids, QDateTime start, unsigned flags);
    virtual void CloseExportStream(QString guid, unsigned flags);
    virtual void CloseExportStreamAll(unsigned flags);
    virtual bool Export(int overlappedId, const QDateTime& start, const QDateTime& end, bool includeViewer);
    virtual void CancelExport();
    virtual bool PauseExport();
    virtual bool ResumeExport();
    virtual bool IsExportInitialized();
    virtual void SetExportStreamType(bool stream1);

    CYVOClipStream* ConnectExportSession();
    void DisconnectExportSession();
    // Why the export of this session failed, in the operator's words; empty while it has not.
    QString ExportFailure();
    // The files the finished export of this session wrote.
    QStringList ExportFiles();
    unsigned long long GetExportSize(std::list<int>* channels, const QDateTime& start, const QDateTime& end,
                                     int overlappedId, bool includeViewer, unsigned flags);
    unsigned long long GetExportEstimate(std::list<int>* channels, const QDateTime& start, const QDateTime& end,
                                         int overlappedId, bool includeViewer, unsigned flags, bool stream1);
    // Written by the export executer before Export.
    void SetExportFilePath(const QString& path) { m_strExportFilePath = path; }
    // What each channel's recording owes the export's range (by channel number).
    void SetExportRecorded(const std::map<int, CRecordedExtent>& extents) { m_mapExportRecorded = extents; }
    // The receiver of the running export; null while none runs.
    QSharedPointer<CYVOClipStream> ClipStream();
    void SetExportPassword(const QString& password) { m_strExportPassword = password; }
    void SetExportFormat(int format) { m_nExportFormat = format; }
    // Two options of the export request, kept for the export (-1 for the number by default).
    void SetExportOptions(bool flag, int number)
    {
        m_bExportOption = flag;
        m_nExportOption = number;
    }
    std::vector<ClipDeviceInfo> GetClipDevices();
    CYVOExportAdapter& GetExportAdapter() { return m_exportAdapter; }

    void OnYVOExportMessageCore(unsigned long long source, _YVONOTIFYMSG* message);
    void OnYVOExportStreamCore(unsigned long long source, _YVOSTREAMDATA* frame);
    static void OnYVOExportMessage(unsigned long long source, _YVONOTIFYMSG* message, void* context);
    static void OnYVOExportStream(unsigned long long source, _YVOSTREAMDATA* frame, void* context);
    static void OnExportStreamNotification(unsigned message, quint64 sender, quint64 value, quint64 context);
    static void OnExportInnerNotification(unsigned message, quint64 param, quint64 context);

    // ---- Setup and firmware upgrade --------------------------------------------
    bool ConnectSetupSession(const QString& address, int port, int unused1, const QString& user,
                             const QString& password, const QString& unused2, bool isAsync, int waitTime);
    void DisconnectSetupSession();
    bool IsConnectSetupSession();
    bool ShowSetup();
    bool OpenSetup(const QString& address, int port, const QString& user, const QString& password);
    bool UpgradeFirmware();
    bool UpgradeFirmware(QWidget* parent, unsigned value, const QString& file);
    CYVOSetupAdapter& GetSetupAdapter() { return m_setupAdapter; }
    void OnYVOSetupMessageCore(unsigned long long source, _YVONOTIFYMSG* message);
    static void OnYVOSetupMessage(unsigned long long source, _YVONOTIFYMSG* message, void* context);

protected:
    // The stream registered under the key, null when none; under the stream lock.
    QSharedPointer<CYVOLiveStream> FindStream(const QString& key);
    // Stops the stream of the channel; it stays registered and takes no frames.
    void StopChannelStream(unsigned long long channel);
    // Guards the session's streams.
    QRecursiveMutex& StreamLock() { return m_mtStream; }
    // Every registered stream; under the stream lock.
    QList<QSharedPointer<CYVOLiveStream>> Streams();

private:
    // ---- Playback, searches and setup (private part) ---------------------------
    unsigned int GetOemCode() const;
    // A device entry of the activity log with the session's device and login user.
    void LogDeviceActivity(int kind, const QString& text);
    // Stops and drops the playback stream when the session goes.
    void ReleasePlayback();
    bool ConnectSearchSession(const QSharedPointer<DEVICE_INFO>& device);
    void OpenPlaybackStreams(const QDateTime& time, unsigned streamFlags);
    QSharedPointer<CYVOSearchStream> PlaybackStream();
    QDateTime PlaybackTime();
    int PlaybackState();
    int PlaybackSpeedStep();
    void PresetOne(const QSharedPointer<CYVOSearchStream>& stream, CPBManage* manager, int displayChannel,
                   const QString& guid, const QSharedPointer<DEVICE_INFO>& device, bool& needsConnect);
    // The devices of the GUIDs (the preset devices for null) with their channels.
    std::vector<QSharedPointer<DEVICE_INFO>> SearchDevices(std::vector<QString>* guids, std::list<int>& channels);
    bool CountEvents(bool analytics, std::vector<QString>* guids, const QDateTime& start, const QDateTime& end,
                     std::vector<int>& eventTypes, int n, int* count);
    bool ListEvents(bool analytics, std::vector<QString>* guids, const QDateTime& start, const QDateTime& end,
                    int startIndex, int endIndex, std::vector<int>& eventTypes, int n, std::vector<_EventItem>* out);

    QRecursiveMutex m_mtPlayback;
    QRecursiveMutex m_mtPlaybackStream;
    QSharedPointer<CYVOSearchStream> m_spPlaybackStream;
    // The playback stream's connection is open; under the playback lock, so that it closes once.
    bool m_bPlaybackOpen = false;
    std::map<unsigned long, PLAYBACKDEVICEINFOEX> m_mapPresetDevices;
    YVOSearchMessageCallback* m_pSearchCallback = nullptr;
    std::atomic<bool> m_bResumePlayback{false};
    CMessageSender m_innerSender;
    QMutex m_mtSetup;
    // The address to connect to: the looked-up one (empty when the lookup fails)
    // for a device registered with the name service.
    QString ConnectAddress(const QSharedPointer<DEVICE_INFO>& device, const QString& address);
    int DeviceChannel(const QString& guid);
    QRecursiveMutex m_mtExport;
    QMutex m_mtClipStream;
    QSharedPointer<CYVOClipStream> m_spClipStream;
    std::vector<ClipDeviceInfo> m_vecClipDevices;
    QString m_strExportFilePath;
    QString m_strExportPassword;
    int m_nExportFormat = 0;
    std::map<int, CRecordedExtent> m_mapExportRecorded;
    bool m_bExportStream1 = false;
    bool m_bExportOption = false;
    int m_nExportOption = -1;
    // ---- end of playback, searches and setup ------------------------------------

private:
    void InitLive();
    void InitSearch();
    void InitExport();
    void InitSetup();
    // The device model entry and its protocol; false when the catalogue has no such model.
    bool LookupModel(class CEntityDeviceModel& model) const;
    void BindAdapter(CYVOAdapterBase& adapter);
    QString ResolveKelpo(const QSharedPointer<DEVICE_INFO>& device);
    void OnConnected();
    void OnDisconnected(int reason);
    // One activity-log entry per change of the device's state (connected, or the failure reason).
    void LogStateChange(const QSharedPointer<DEVICE_INFO>& device, bool connected, int reason);
    void OnStreamClosed(const _YVONOTIFYMSG& message);
    void OnDeviceEvent(const _YVONOTIFYMSG& message);
    bool IsEventEnabled(const QSharedPointer<DEVICE_INFO>& device, int channel, int setting);
    void SetTreeStatus(const QSharedPointer<DEVICE_INFO>& device, int status);
    void StoreMetadata(int subNumber, unsigned long long data);
    void UpdateRecorderStatus(int type, const QSharedPointer<DEVICE_INFO>& recorder,
                              const std::list<CYVOChannelStatus>& list);
    void UpdateCameraStatus(const QSharedPointer<DEVICE_INFO>& device, const std::list<CYVOChannelStatus>& list);

    QGlobalConfig* m_pConfig;
    QString m_strLoginUser;
    std::atomic<int> m_nLoggedState{-2}; // -1 connected, else the failure reason last logged
    QReadWriteLock m_lckMetadata;
    stVA_EVENT_META m_metadata;
    int m_nModelID;
    std::atomic<bool> m_bConnectRequested{false};
    QRecursiveMutex m_mtStream;
    std::map<QString, QSharedPointer<CYVOLiveStream>> m_mapStreams;
    std::map<int, QString> m_mapChannels;
    bool m_bConstructed = false;
    bool m_bReceiveEvents;
    int m_nPlaybackStreamType = 0;

    static QString m_strDdnsServer;
    static QMutex m_mtDdnsServer;
};
