#pragma once

#include "CServiceThread.h"
#include "DeviceInfo.h"

#include <QMutex>
#include <QObject>
#include <QReadWriteLock>
#include <QWaitCondition>

#include <atomic>

class CYVOManage;

// Watches the device sessions on a thread of its own: about every five seconds while a user
// is logged in it writes each session's connection state into the device and status
// records, renames a recorder's channels after the titles the recorder reports and lets
// the sessions refresh their channel status; about every four seconds it lets the
// reconnect manager bring lost sessions back.
class QDeviceStatusManager : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kCheckIntervalSeconds = 5;
    static constexpr unsigned long long kKickIntervalMs = 3500;
    static constexpr unsigned long kLoopMs = 1000;
    static constexpr unsigned long kSessionGapMs = 5;
    // Streams of each session that one reconnect kick opens again.
    static constexpr unsigned int kReconnectStreams = 5;

    static QDeviceStatusManager* GetInstance();
    ~QDeviceStatusManager() override;
    QDeviceStatusManager(const QDeviceStatusManager&) = delete;
    QDeviceStatusManager& operator=(const QDeviceStatusManager&) = delete;

    void CheckStatusDevice(unsigned long long now, bool force);
    void CheckReconnectStream(unsigned long long now);
    // Ends the thread and waits for it.
    void setFinishThread(bool bFinish);
    bool IsPause();
    void Pause();
    void Resume();
    // Checks every session now, paused or not.
    void UpdateDeviceStatus();

signals:
    void finished();
    void signalNeedStatusUpdate(bool bUpdate);

public slots:
    void process();
    // Login resumes the checks; logout waits for the device being checked, then pauses them.
    void slotChangeLogginStatus(bool bLogin);

private:
    explicit QDeviceStatusManager(QObject* parent = nullptr);

    void init();
    bool IsFinished();
    // False when the pass is to be abandoned.
    bool CheckSession(const QSharedPointer<CYVOManage>& spSession);
    static void SetConnection(const TySpDeviceInfo& spDevice, bool bConnected);
    static void RenameChannels(CYVOManage& session, const TySpDeviceInfo& spRecorder);
    void Broadcast(unsigned long long now);
    // Sleeps the thread; a finish request ends the sleep early.
    void SleepUnlessFinished(unsigned long ms);

    static QDeviceStatusManager* pDeviceStatusManager;
    static QMutex initDeviceStatusMgrMutex;

    unsigned long long m_nLastCheckTime = 0;
    unsigned long long m_nLastBroadcastTime = 0;
    unsigned long long m_nLastKickTime = 0;
    QMutex m_mtCheck;
    QMutex m_mtKick;
    QReadWriteLock m_lckFlags;
    bool m_bPause = false;
    bool m_bFinish = false;
    CServiceThread m_thread;
    std::atomic<bool> m_bBusy{false};
    QMutex m_mtSleep;
    QWaitCondition m_cvSleep;
};
