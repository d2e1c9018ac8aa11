#pragma once

#include "OnvifCallback.h"
#include "OnvifRecords.h"

#include <QHostAddress>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

namespace OnvifLib {
class DeviceCache;
class DiscoveryThread;
class EventStreamThread;
}

// ONVIF client of one caller. Blocking calls may come from any thread, also one without an
// event loop, and from several threads at once: each call talks over connections of the
// calling thread. A call ends by the deadline of its connection record, every request and
// name look-up of it included, and at once on a thread asked to stop
// (QThread::requestInterruption). Discovery and the event stream run on threads of their own
// and report through the callback. Failures are logged without credentials.
class ONVIF_EXPORT Onvif : public QObject {
    Q_OBJECT
public:
    // callback may be null when neither discovery nor events are used; every mode behaves alike.
    static Onvif* createNew(QObject* parent, OnvifCallback* callback, int mode);
    ~Onvif() override;

    // Device management and media; 0 or one of OnvifResult.
    int GetDeviceInfo(_ONVIF_CONNECT_T connect, _ONVIF_INFO_T* info);
    int GetDeviceStatusInfo(_ONVIF_CONNECT_T connect, _ONVIF_DEVICE_STATUS_INFO* info);
    int RequestProfile(_ONVIF_CONNECT_T connect, QMap<int, _ONVIF_STREAMINFO>& profiles);
    // The address of the device's PTZ service as its capabilities or services name it; empty
    // for a device without one.
    int RequestPtzService(_ONVIF_CONNECT_T connect, QString* url);
    bool RequestAssignIp(_ONVIF_CONNECT_T connect, QString currentAddress, QString newAddress);
    int RequestRebootDevice(_ONVIF_CONNECT_T connect);
    int RequestUserReset(_ONVIF_CONNECT_T connect);
    int RequestFactoryDevice(_ONVIF_CONNECT_T connect);
    // Every named ONVIF video transmitter is supported: true for any non-blank text.
    static bool IsCompatibleDevice(QString name);

    // PTZ on the device opened by Open; Open fails for devices without a PTZ service and
    // for an account the device refuses.
    bool Open(_ONVIF_CONNECT_T connect);
    void Close();
    int PTZMove(QString profileToken, float x, float y, float z);
    int PTZStop(QString profileToken);

    // Pull-point event subscription; notifications reach OnvifCallback::onMetaData.
    bool OpenEventStream(_ONVIF_CONNECT_T connect);
    void CloseEventStream();

    // WS-Discovery; answering video transmitters reach OnvifCallback::onScanMatch. False when
    // no probe can leave: no callback, or a multicast target and no interface that carries it.
    bool DiscoveryStart();
    void DiscoveryStop();
    // Where probes go: the WS-Discovery multicast group unless set; used from the next DiscoveryStart.
    void SetDiscoveryTarget(const QHostAddress& address, quint16 port);

private:
    Onvif(QObject* parent, OnvifCallback* callback);

    OnvifCallback* m_callback;
    std::unique_ptr<OnvifLib::DeviceCache> m_cache;
    QMutex m_ptzMutex;
    _ONVIF_CONNECT_T m_ptzConnect;
    QString m_ptzUrl;
    QMutex m_threadMutex;
    std::unique_ptr<OnvifLib::EventStreamThread> m_eventStream;
    // The last failures logged, kept across checks and event streams; ONVIF_OK after a success.
    std::atomic<int> m_statusCode{ONVIF_OK};
    std::atomic<int> m_eventStreamCode{ONVIF_OK};
    std::unique_ptr<OnvifLib::DiscoveryThread> m_discovery;
    QHostAddress m_discoveryAddress;
    quint16 m_discoveryPort;
};
