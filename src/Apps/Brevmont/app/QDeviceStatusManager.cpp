/*
 * Runs a loop on its own thread that alternates between two timed jobs: a status pass over the
 * device sessions and a reconnect kick. Each job keeps its own time stamp and mutex, so the loop
 * may come round more often than either job is due. A pass copies each session's connection state
 * to its device and child devices, and a finished pass may also broadcast to the main window.
 * Other threads reach the loop through the pause and finish flags, and through a busy flag that
 * logout polls before it pauses the work.
 */
#include "QDeviceStatusManager.h"

#include "Brevmont.h"
#include "CCallTrace.h"
#include "CServiceClock.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "QDeviceEventManager.h"
#include "QGlobalConfig.h"
#include "QReconnectManager.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QReadLocker>
#include <QThread>
#include <QWriteLocker>

#include <vector>

QDeviceStatusManager* QDeviceStatusManager::pDeviceStatusManager = nullptr;
QMutex QDeviceStatusManager::initDeviceStatusMgrMutex;

namespace {

// Pause in milliseconds between two looks at m_bBusy while a logout waits.
constexpr unsigned long kLogoutPollMs = 10;

bool IsDoingSetupApply()
{
    // Without a main window the answer is false, so the checks go on.
    Brevmont* window = Brevmont::GetExisting();
    return window && window->IsDoingSetupApply();
}

void StopServiceAtExit()
{
    QDeviceStatusManager::GetInstance()->setFinishThread(true);
}

} // namespace

QDeviceStatusManager* QDeviceStatusManager::GetInstance()
{
    if (!pDeviceStatusManager) {
        QMutexLocker locker(&initDeviceStatusMgrMutex);
        if (!pDeviceStatusManager)
            pDeviceStatusManager = new QDeviceStatusManager();
    }
    return pDeviceStatusManager;
}

QDeviceStatusManager::QDeviceStatusManager(QObject* parent)
    : QObject(parent)
{
    init();
}

QDeviceStatusManager::~QDeviceStatusManager()
{
    // The loop uses this object's mutexes and flags, so the thread has to end before they are
    // destroyed.
    setFinishThread(true);
}

void QDeviceStatusManager::init()
{
    // Stopped before the application object goes, should the shut-down not have done it.
    qAddPostRoutine(StopServiceAtExit);
    m_thread.Start(this, QStringLiteral("QDeviceStatusManager"));
}

bool QDeviceStatusManager::IsFinished()
{
    QReadLocker locker(&m_lckFlags);
    return m_bFinish;
}

bool QDeviceStatusManager::IsPause()
{
    QReadLocker locker(&m_lckFlags);
    return m_bPause;
}

void QDeviceStatusManager::Pause()
{
    QWriteLocker locker(&m_lckFlags);
    m_bPause = true;
}

void QDeviceStatusManager::Resume()
{
    QWriteLocker locker(&m_lckFlags);
    m_bPause = false;
}

// The order matters: the flag is set first, then the sleeper is woken, and only then is the thread
// stopped. Stopping before the wake-up could leave the caller waiting for the rest of a loop
// pause.
void QDeviceStatusManager::setFinishThread(bool bFinish)
{
    {
        QWriteLocker locker(&m_lckFlags);
        m_bFinish = bFinish;
    }
    {
        QMutexLocker locker(&m_mtSleep);
        m_cvSleep.wakeAll();
    }
    m_thread.Stop();
}

void QDeviceStatusManager::SleepUnlessFinished(unsigned long ms)
{
    // The finish flag is read with m_mtSleep held, and setFinishThread needs that mutex to wake. A
    // finish request therefore cannot fall unnoticed between the test and the wait. An early
    // wake-up merely brings the next look forward, since both jobs test their own intervals.
    QMutexLocker locker(&m_mtSleep);
    if (!IsFinished())
        m_cvSleep.wait(&m_mtSleep, CServiceClock::RealMs(ms));
}

void QDeviceStatusManager::process()
{
    while (!IsFinished()) {
        const unsigned long long now = static_cast<unsigned long long>(CServiceClock::NowMs());
        CheckStatusDevice(now, false);
        CheckReconnectStream(now);
        SleepUnlessFinished(kLoopMs);
    }
    emit finished();
}

void QDeviceStatusManager::UpdateDeviceStatus()
{
    CheckStatusDevice(static_cast<unsigned long long>(CServiceClock::NowMs()), true);
}

void QDeviceStatusManager::CheckStatusDevice(unsigned long long now, bool force)
{
    // The service thread and callers of UpdateDeviceStatus both come here; the mutex lets one pass
    // run at a time and guards the check and broadcast stamps.
    QMutexLocker check(&m_mtCheck);
    if ((!force && IsPause()) || !QGlobalConfig::GetInstance()->IsLogined())
        return;
    if (IsDoingSetupApply()) {
        // Checked on the first pass after the merge.
        m_nLastCheckTime = 0;
        SleepUnlessFinished(kLoopMs);
        return;
    }
    if (now - m_nLastCheckTime <= static_cast<unsigned long long>(kCheckIntervalSeconds) * 1000)
        return;
    CYVOManager* registry = QGlobalConfig::GetInstance()->GetYVOManager();
    // The list holds shared pointers, so a session stays alive during the pass even if the
    // registry drops it. A null registry gives an empty list, and the pass still counts as
    // finished.
    const QList<QSharedPointer<CYVOManage>> listSessions = registry ? registry->GetAll() : QList<QSharedPointer<CYVOManage>>();
    for (const QSharedPointer<CYVOManage>& spSession : listSessions) {
        CServiceClock::Sleep(kSessionGapMs);
        // An abandoned pass leaves m_nLastCheckTime as it was, so the next loop may try again
        // without waiting out the interval.
        if (!CheckSession(spSession))
            return;
    }
    m_nLastCheckTime = now;
    // The preference is in seconds. A broadcast goes out only with a finished pass, so the period
    // is rounded up to the next one: with status_check at 12 and passes ending up 5.1 s apart, it
    // goes out at 15.3 s.
    const unsigned long long period = static_cast<unsigned long long>(QGlobalConfig::GetInstance()->m_stPreference.status_check) * 1000;
    if (now - m_nLastBroadcastTime >= period)
        Broadcast(now);
}

bool QDeviceStatusManager::CheckSession(const QSharedPointer<CYVOManage>& spSession)
{
    // Tested again for each session, so a logout or pause in mid-pass ends it before the next
    // device. A session without a device returns true instead and is merely skipped.
    if (!QGlobalConfig::GetInstance()->IsLogined() || IsPause())
        return false;
    const TySpDeviceInfo spDevice = spSession ? spSession->getDeviceInfo() : TySpDeviceInfo();
    if (!spDevice)
        return true;
    // Covers all work on this device; slotChangeLogginStatus polls it.
    m_bBusy = true;
    const bool connected = spSession->IsConnected();
    SetConnection(spDevice, connected);
    for (const TySpDeviceInfo& spChild : spDevice->GetChildDevices()) {
        if (spChild)
            SetConnection(spChild, connected);
    }
    if (connected) {
        const JV_DEVICE_TYPE eType = spDevice->GetDeviceType();
        if (eType == JV_DEVICE_TYPE_ARDOVA_NVR || eType == JV_DEVICE_TYPE_NVR)
            RenameChannels(*spSession, spDevice);
        spSession->UpdateStatus();
    }
    m_bBusy = false;
    return true;
}

// The device's tree state is set in any case, but signalUpdate is emitted only when a status
// record exists, and then on each pass, changed or not.
void QDeviceStatusManager::SetConnection(const TySpDeviceInfo& spDevice, bool bConnected)
{
    spDevice->SetDeviceStatus(bConnected ? TREE_CAMERA_CONNECTED : TREE_CAMERA_DISCONNECTED);
    QSharedPointer<_DEVSTATUS> spStatus;
    if (!QDeviceEventManager::GetInstance()->GetDeviceStatus(spDevice->GetGuid(), spStatus))
        return;
    spStatus->SetConnected(bConnected);
    emit spDevice->signalUpdate();
}

void QDeviceStatusManager::RenameChannels(CYVOManage& session, const TySpDeviceInfo& spRecorder)
{
    std::vector<QString> titles;
    if (!session.GetChildCameraTitle(spRecorder, titles))
        return;
    const QList<TySpDeviceInfo> listChildren = spRecorder->GetChildDevices();
    QStringList listOldNames;
    bool changed = false;
    // Titles are matched to channels by position and the shorter list ends the loop: with 16
    // channels and 4 titles, only the first 4 are touched and remembered for the way back.
    for (int index = 0; index < listChildren.size() && size_t(index) < titles.size(); ++index) {
        listOldNames.append(listChildren.at(index)->GetDeviceName());
        // SetDeviceName stands left of the || so that it runs for each channel; the other way
        // round, the first change would skip the rest.
        changed = listChildren.at(index)->SetDeviceName(titles.at(size_t(index))) || changed;
    }
    // Unchanged names end here, which keeps the regular passes from storing the recorder each
    // time.
    if (!changed)
        return;
    TySpDeviceInfo spStored = spRecorder;
    if (QGlobalConfig::GetInstance()->UpdateDevice(spStored, true))
        return;
    // Not stored: the channels keep their names and the next pass tries again.
    for (int index = 0; index < listOldNames.size(); ++index)
        listChildren.at(index)->SetDeviceName(listOldNames.at(index));
    qWarning("[QDeviceStatusManager::CheckStatusDevice] ERROR - the channel names of %s could not be stored",
             qUtf8Printable(spRecorder->GetDeviceName(true)));
}

void QDeviceStatusManager::Broadcast(unsigned long long now)
{
    emit signalNeedStatusUpdate(false);
    m_nLastBroadcastTime = now;
    // The panels refresh their captions on the main window's thread.
    if (Brevmont* window = Brevmont::GetExisting())
        QMetaObject::invokeMethod(window, [window] { window->RefreshDeviceCaptions(); }, Qt::QueuedConnection);
}

void QDeviceStatusManager::CheckReconnectStream(unsigned long long now)
{
    QMutexLocker kick(&m_mtKick);
    // With loops about 1000 ms apart, 1000, 2000 and 3000 are within the 3500 ms limit and 4000 is
    // the first beyond it. Login is not tested here; a logout stops the kicks through the pause
    // flag.
    if (IsPause() || now - m_nLastKickTime <= kKickIntervalMs || IsDoingSetupApply())
        return;
    QReconnectManager::GetInstance()->TryReconnect(kReconnectStreams);
    m_nLastKickTime = now;
}

void QDeviceStatusManager::slotChangeLogginStatus(bool bLogin)
{
    CCallTrace::Record("QDeviceStatusManager::slotChangeLogginStatus");
    if (!bLogin) {
        // Sleeps at least once before the first look at m_bBusy, and blocks the calling thread
        // until the flag is clear.
        do {
            QThread::msleep(kLogoutPollMs);
        } while (m_bBusy);
    }
    QWriteLocker locker(&m_lckFlags);
    m_bPause = !bLogin;
}
