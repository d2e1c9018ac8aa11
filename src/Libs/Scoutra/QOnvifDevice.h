#pragma once

#include "Scoutra/IDeviceInfo.h"

#include "Onvif.h"
#include "OnvifCallback.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>

// The ONVIF search: WS-Discovery matches are queued, and the worker thread reports each
// device whose description and profiles it can read with the search's account. Also the
// description, address and maintenance requests to ONVIF devices, on the caller's thread.
class QOnvifDevice : public IDeviceInfo, public OnvifCallback {
    Q_OBJECT
public:
    explicit QOnvifDevice(QObject* parent);
    ~QOnvifDevice() override;

    void init();

    // A description without a Qt parent, which the caller deletes; timeoutMs (0: none) bounds
    // all of its requests together.
    QDeviceInfo* GetDeviceInfo(_CONNECTION_INFO_T* connection, unsigned long long timeoutMs,
                               _RT_DEVICEINFO& result) override;
    bool StartDiscovery(bool clear, QString user, QString password, unsigned int clientCode) override;
    // Called inside onDiscovery it only asks the worker thread to end.
    bool StopDiscovery() override;
    // True when the device accepted the request. Each of these ends within 5 s.
    bool RequestMaintenance(unsigned short code, _CONNECTION_INFO_T* connection) override;
    bool RequestAssignIp(_CONNECTION_INFO_T* connection, QString ip, QString mask, QString gateway) override;
    bool IsArdovaDevice(_CONNECTION_INFO_T* connection);

    void onScanMatch(ParamScanMatch match) override;
    void onMetaData(_MetaDataParam param) override;
    void SendCallbackData(ParamScanMatch match);

    // The ONVIF connection for a device: a ":port" in the address is split off into the
    // record's port, port 0 becomes 80, and the device-service URL is built from both.
    static _ONVIF_CONNECT_T PrepareConnection(_CONNECTION_INFO_T* connection);

protected:
    void run() override;

private:
    bool TakePending(_DEVICE_INFO_T* device);
    // The description of a queued device, asked at its second address first when it has one.
    QDeviceInfo* Describe(const _DEVICE_INFO_T& device);
    QDeviceInfo* NewDescription(const _ONVIF_INFO_T& info, int resultOnEntry) const;
    static _STREAMINFO StreamOf(const _ONVIF_STREAMINFO& profile, int index);
    // The web port that reached the device, and its RTSP port from its first stream address
    // when it named none.
    static void TakeReachedPorts(const _CONNECTION_INFO_T& reached, const QMap<int, _ONVIF_STREAMINFO>& profiles,
                                 QDeviceInfo* description);
    static int ResultCode(int onvifCode);

    Onvif* m_pOnvif = nullptr;
    QMutex m_queueLock;                           // the table, the queue and the account
    QString m_strUser;
    QString m_strPassword;
    QMap<QByteArray, ParamScanMatch> m_mapKnown;  // by key text as the record holds it
    QList<_DEVICE_INFO_T> m_listPending;
};
