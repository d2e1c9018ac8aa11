#pragma once

#include "Scoutra/ScoutraExport.h"
#include "Scoutra/ScoutraRecords.h"

#include "_CONNECTION_INFO_T.h"

#include <QString>
#include <QThread>

#include <atomic>

class IDeviceInfoCallback;
class QDeviceInfo;

// One kind of device search: finds devices, describes one on request and sends it
// network settings and maintenance requests.
class SCOUTRA_EXPORT IDeviceInfo : public QThread {
    Q_OBJECT
public:
    explicit IDeviceInfo(QObject* parent);
    ~IDeviceInfo() override;

    void run() override = 0;
    // A new description owned by the caller, or null with the reason in result. Ends within
    // timeoutMs, the name's look-up and every request included (0: the worker's own limit);
    // on a thread asked to stop (QThread::requestInterruption), at once.
    virtual QDeviceInfo* GetDeviceInfo(_CONNECTION_INFO_T* connection, unsigned long long timeoutMs,
                                       _RT_DEVICEINFO& result) = 0;
    // clear forgets the devices reported so far, so that they are reported again.
    virtual bool StartDiscovery(bool clear, QString user, QString password, unsigned int clientCode) = 0;
    virtual bool StopDiscovery() = 0;
    // code 1 reboot, 2 reset, 3 factory default.
    virtual bool RequestMaintenance(unsigned short code, _CONNECTION_INFO_T* connection) = 0;
    virtual bool RequestAssignIp(_CONNECTION_INFO_T* connection, QString ip, QString mask, QString gateway) = 0;
    virtual unsigned short GetSearchType();

protected:
    friend class Scoutra;

    unsigned short m_nSearchType = 0;
    IDeviceInfoCallback* m_pCallback = nullptr;
    std::atomic<bool> m_bStop{true};
};
