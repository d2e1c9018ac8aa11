#pragma once

#include "CDeviceInfo.h"
#include "CRtspProbe.h"
#include "OnvifCallback.h"
#include "OnvifRecords.h"
#include "RTSPConnParam.h"
#include "YVODefine.h"

#include <QMutex>
#include <QObject>

#include <atomic>
#include <memory>
#include <vector>

class CDeviceChecker;
class COnvifPtz;
class CRTSPManager;
class CYVOLive;
class Onvif;
class QThread;

// The camera work of one live object: its two RTSP streams, which of them reaches the
// engine, the device checker with its thread, the live status texts and the camera's
// ONVIF event stream turned into event messages.
class CLiveManager : public QObject, public OnvifCallback
{
    Q_OBJECT
public:
    static constexpr int kStreamCount = 2;
    static constexpr qint64 kEventHoldMs = 3000;

    CLiveManager(CYVOLive* owner, int checkPeriodMs, QObject* parent = nullptr);
    ~CLiveManager() override;

    // Before Connect: the main stream that tells the camera's state when ONVIF cannot
    // ("host" of the address followed by the path; no probe without a path).
    void SetProbeStream(const QString& path, int port);
    // Before Connect: whether it subscribes to the camera's ONVIF events (on unless told).
    void SetEventsWanted(bool wanted) { m_eventsWanted = wanted; }
    bool Connect(const QString& address, int port, const QString& user, const QString& password);
    void Disconnect();
    bool IsConnected() const;

    bool OpenStream(unsigned index, const YVO_RTSP::_RTSP_CONN_PARAM* param);
    void CloseStream(unsigned index);
    bool IsConnectedStream(unsigned index);
    // An open stream's server refused the credentials at its last attempt.
    bool IsCredentialsRefused();
    // Checker thread: asks the probe stream's server; false when there is no probe stream.
    bool ProbeStream(int timeoutMs, CRtspProbe::Result* result);
    // An open stream delivered data within the last seconds.
    bool IsStreamingWithin(int seconds);
    void SetStreamType(int type) { m_requested = type; }
    // The frame function of the RTSP manager of the index: passes the delivered stream's
    // frames; the requested stream takes over at its first video key frame.
    void OnNotifyStream(_YVOSTREAMDATA* frame, int index);
    // Reopens dropped RTSP connections; the checker's tick.
    void DoCheckConnection();

    void OnUpdateDeviceInfo(const CDeviceInfo& info);
    CDeviceInfo GetDeviceInfo();

    QString GetAddress() const { return m_connection.strAddress; }
    QString GetURL() const { return m_connection.strUrl; }
    QString GetID() const { return m_connection.strUserID; }
    QString GetPassword() const { return m_connection.strPassword; }
    Onvif* GetOnvifManager() const { return m_onvif; }

    // Sends the move to the camera's ONVIF PTZ service without waiting for it; false for
    // a request of nothing that service moves.
    bool DoPTZ(const _YVOPTZPANTILT& action);
    bool DoManualTrigger(_YVOTRIGGERBASE*) { return false; }

    void OnNotifyMsg(int type, int value);
    void onScanMatch(ParamScanMatch match) override;
    void onMetaData(_MetaDataParam param) override;

    // Builds the device service URL "http://host[:port]/onvif/device_service" and the
    // ONVIF port from an address that may carry its own port.
    static QString DeviceServiceUrl(const QString& address, int webPort, QString* host, int* port);

private:
    bool EventDue(int slot, bool flag, qint64 now);

    CYVOLive* m_owner;
    QMutex m_mutex; // the RTSP slots and the device info
    std::vector<std::shared_ptr<CRTSPManager>> m_rtspManagers;
    std::unique_ptr<QThread> m_checkerThread;
    std::unique_ptr<CDeviceChecker> m_checker;
    CDeviceInfo m_deviceInfo;
    std::atomic<int> m_requested{0};
    std::atomic<int> m_delivered{0};
    qint64 m_lastEventTimes[3] = {0, 0, 0};
    Onvif* m_onvif = nullptr;
    std::atomic<bool> m_eventsWanted{true};
    std::unique_ptr<COnvifPtz> m_ptz;
    _ONVIF_CONNECT_T m_connection;
    QString m_probePath; // guarded by m_mutex with its port
    int m_probePort = 0;
};
