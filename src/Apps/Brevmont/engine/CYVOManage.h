#pragma once

#include "CMessageSender.h"
#include "CYVOBase.h"
#include "YVODefine.h"
#include "stVA_EVENT_META.h"

#include <QMutex>
#include <QReadWriteLock>
#include <QRecursiveMutex>
#include <QSharedPointer>

#include <list>
#include <map>

class CYVOChannelStatus;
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

    // Host of the name service that resolves relay-registered devices; one value for the program.
    static QString GetDdnsServer();
    static void SetDdnsServer(const QString& host);

    int GetModelID() const { return m_nModelID; }
    QGlobalConfig* GetGlobalConfig() const { return m_pConfig; }
    bool IsSubscribeEvents() const { return m_bReceiveEvents; }

private:
    void InitLive();
    void InitSearch();
    void InitExport();
    void InitSetup();
    // The device model entry and its protocol; false when the catalogue has no such model.
    bool LookupModel(class CEntityDeviceModel& model) const;
    void BindAdapter(CYVOAdapterBase& adapter);
    QString ResolveKelpo(const QSharedPointer<DEVICE_INFO>& device);
    QSharedPointer<CYVOLiveStream> FindStream(const QString& key);
    void OnConnected();
    void OnDisconnected();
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
