#pragma once

#include "DeviceType.h"
#include "_CONNECTION_INFO_T.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class QHttpRequest;

// Asks the registered devices for their "/config.txt" again and again and reports each
// "firmware" value found. It never touches the page's tree or records: it polls the last
// list SetDevices handed over from the GUI thread, asks for a fresh one after each cycle
// (signalListWanted) without waiting for it, and hands each version back through
// signalFirmwareVersion.
class QPollingCameraStatus : public QThread
{
    Q_OBJECT

public:
    struct Target {
        QString guid;
        JV_DEVICE_TYPE type = JV_DEVICE_TYPE_UNKNOWN;
        _CONNECTION_INFO_T connection;
    };

    static constexpr quint64 kRequestTimeoutMs = 5000;
    static constexpr int kCycleWaitMs = 10000;
    static constexpr int kDeviceWaitMs = 10;

    explicit QPollingCameraStatus(QObject* parent);
    ~QPollingCameraStatus() override;

    // The list for the next cycle; listed false: the page has no device list, and the
    // thread ends.
    void SetDevices(const QList<Target>& devices, bool listed);
    // Also ends the wait between cycles and the request in flight.
    void SetStop(bool stop);
    void SetTimings(quint64 requestTimeoutMs, int cycleWaitMs);

    // The "key=value" lines of a description, up to its first zero byte; a line with
    // exactly one "=" is an entry, a carriage return ending the line is not part of it.
    static QMap<QString, QString> ConvertConfigTXT(QByteArray text);

signals:
    void signalListWanted();
    void signalFirmwareVersion(QString guid, QString version);

protected:
    void run() override;

private:
    bool TakeList(QList<Target>& devices);
    void Poll(const Target& target);
    void WaitCycle();

    QMutex m_mutex;
    QWaitCondition m_wake;
    std::atomic<bool> m_bStop{false};
    bool m_bListed = false;
    QList<Target> m_devices;
    QHttpRequest* m_pRequest = nullptr; // the request in flight, under m_mutex
    quint64 m_nRequestTimeoutMs = kRequestTimeoutMs;
    int m_nCycleWaitMs = kCycleWaitMs;
};
