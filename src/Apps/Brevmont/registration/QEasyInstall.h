#pragma once

#include "ArModelDefineUtilV2.h"
#include "DeviceInfo.h"

#include "Scoutra/QDeviceInfo.h"
#include "Scoutra/ScoutraRecords.h"

#include "_CONNECTION_INFO_T.h"

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QReadWriteLock>
#include <QSharedPointer>
#include <QStringList>

#include <atomic>

class QDeviceCheckWorker;
class QEasyInstallSearchCallBack;
class QThreadPool;
class Scoutra;

// Easy install: searches the network for a fixed time, tries one login on every device found
// with up to eight probing workers and announces each device when it is found and again, as a
// complete record, once its login succeeded. Every search is a run of its own: stop ends it
// for good, and nothing its workers still find out reaches a later run.
class QEasyInstall : public QObject
{
    Q_OBJECT

public:
    static constexpr int kWorkers = 8;
    static constexpr unsigned long long kDefaultSearchTimeMs = 30000;
    // Property of a description: the ONVIF identity of the found device it belongs to.
    static constexpr const char* kIdentityProperty = "easyInstallIdentity";

    explicit QEasyInstall(QObject* parent);
    ~QEasyInstall() override;

    // Called on the discovery library's threads.
    virtual void insertDiscoveryItem(QSharedPointer<_DEVICE_INFO_T> record) = 0;
    // Turns a description that logged in into a complete record and announces it.
    virtual void insertDeviceInfoItem(QSharedPointer<QDeviceInfo> description) = 0;

    void setSearchTime(unsigned long long ms);
    void setAccount(const QString& id, const QString& password);
    QPair<QString, QString> getAccount() const;
    Scoutra* getScoutraPtr() const { return m_pScoutra; }
    bool isTimeOver() const { return m_bTimeOver.load(); }
    bool isEmptyDiscoveryItem() const;

    // code: the branding code; a major code (top byte) of 13 adds the ONVIF search. False
    // when no search could go out.
    bool start(unsigned int code);
    void stop();

    QSharedPointer<_DEVICE_INFO_T> popDiscoveryItem();
    // Probes one device with the connection's login; on success description is a new
    // description owned by the caller, else null with the code in result.
    bool TryDeviceLogin(_CONNECTION_INFO_T* connection, unsigned char kind, QDeviceInfo*& description,
                        _RT_DEVICEINFO& result, QString modelType);
    void removeWorker(QDeviceCheckWorker* worker);
    // True once the workers of every run, stopped ones too, have ended; waits up to timeoutMs.
    bool waitForWorkers(int timeoutMs);

    // The workers' side; run names the search a worker belongs to.
    // True when the worker should end: its run is over, or the time is over and nothing is
    // queued or being probed (the first to see that reports the finish).
    bool finishWhenDrained(quint64 run);
    QSharedPointer<_DEVICE_INFO_T> takeForProbe(quint64 run);
    void probeDone(quint64 run);
    void reportLoggedIn(quint64 run, const QSharedPointer<QDeviceInfo>& description);
    void reportFailed(quint64 run, const QString& key, const QString& address, int code);

signals:
    void signalFinishDiscovery();
    void signalDiscoveryDevice(TySpDeviceInfo device);
    void signalGetDeviceInfo(TySpDeviceInfo device);
    void signalDiscoveryDeviceFailedReason(QString mac, QString address, int code);

protected:
    // Queues a found record unless the search is not running, its time is over or the device
    // was queued in this search already; answers the run it was queued in, 0 when dropped.
    quint64 queueDiscoveryItem(const QSharedPointer<_DEVICE_INFO_T>& record);
    // Runs report only while run is the current search.
    template <typename Report>
    void reportInRun(quint64 run, Report report)
    {
        QMutexLocker lock(&m_reportMutex);
        if (run == m_run.load())
            report();
    }
    // The catalogue's model type of a model name; empty when the catalogue does not list it.
    QString CatalogueModelType(const QString& modelName) const;

    void timerEvent(QTimerEvent* event) override;

private:
    void init();
    // Ends the current run: its queue, seen list and probe count are cleared. Answers the next run.
    quint64 NextRun();
    void StopWorkers();

    std::atomic<bool> m_bTimeOver{false};
    mutable QReadWriteLock m_foundLock;
    QList<QSharedPointer<_DEVICE_INFO_T>> m_listFound;
    QStringList m_listSeen;
    int m_nProbing = 0;   // the current run's probes
    bool m_bFinishReported = false;
    QThreadPool* m_pPool = nullptr;
    QList<QDeviceCheckWorker*> m_listWorkers;
    QMutex m_workerMutex;
    Scoutra* m_pScoutra = nullptr;
    QEasyInstallSearchCallBack* m_pCallback = nullptr;
    std::atomic<unsigned long long> m_nSearchTimeMs{kDefaultSearchTimeMs};
    QDateTime m_startTime;
    int m_nTimerId = -1;
    mutable QMutex m_accountMutex;
    QString m_strLoginID;
    QString m_strPassword;
    QMutex m_reportMutex;
    std::atomic<quint64> m_run{0};
    std::atomic<bool> m_bSearching{false};
    ArModelDefineUtilV2 m_catalogue;
};
