// The exit question and the ordered shut-down of the main window.
#include "Brevmont.h"

#include "CERecordManager.h"
#include "CExportExecuter.h"
#include "CYVOManager.h"
#include "MainPanel.h"
#include "QActiveLogDatabase.h"
#include "QColorMessageBox.h"
#include "QDeviceEventManager.h"
#include "QDeviceStatusManager.h"
#include "QEventAudioOutput.h"
#include "QGlobalConfig.h"
#include "QReconnectManager.h"
#include "SnapshotDownloader.h"
#include "TitlebarEx.h"
#include "Utility.h"
#include "singleton.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QPropertyAnimation>
#include <QThread>

int Brevmont::ShowQuestionExit()
{
    auto* box = new QColorMessageBox(QColorMessageBox::Question, QString(),
                                     tr("Are you sure you want to exit the program?"), QColorMessageBox::YesNo,
                                     this, this);
    box->setWindowFlags(box->windowFlags() | Qt::WindowStaysOnTopHint);
    // The box has to outlive exec, because the clicked button is read from it afterwards; it is
    // then deleted by hand.
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->exec();
    const int answer = box->clickedButtonId;
    delete box;
    return answer;
}

void Brevmont::closeWindow()
{
    if (m_eState != State::Running || m_bStarting)
        return;
    // Only answer 2 goes on to the shut-down; any other answer leaves the program running.
    if (ShowQuestionExit() == 2)
        closeWindowEx();
}

// Closes at most one popup and one modal widget per call, and returns true whenever a nested event
// loop is running, even if there was nothing to close. The caller must then return, so that the
// nested loop can unwind.
bool Brevmont::LeaveModalLoops()
{
    // Level 1 is the main event loop alone; a dialog's exec adds one.
    if (QThread::currentThread()->loopLevel() <= 1)
        return false;
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
    return true;
}

// Shuts down without a question. While dialogs are open it queues itself again, and each pass ends
// one more: with two nested dialogs at level 3, two passes bring the level back to 1 and the third
// shuts down.
void Brevmont::closeWindowEx()
{
    if (m_eState != State::Running)
        return;
    if (m_bStarting) {
        // Asked during the start-up pauses: the shut-down follows the start-up.
        m_bCloseRequested = true;
        return;
    }
    if (LeaveModalLoops()) {
        // The code around an open dialog still uses the panels: shut down from the main loop.
        QMetaObject::invokeMethod(this, "closeWindowEx", Qt::QueuedConnection);
        return;
    }
    ShutDownServices();
    // The state is Closed by now, so closeEvent accepts this close.
    close();
}

// The order matters: whatever reads the panels or writes to the log runs before these are
// released. Leaving the Running state first makes closeWindow, closeWindowEx and changeEvent
// ignore calls that arrive meanwhile.
void Brevmont::ShutDownServices()
{
    m_eState = State::ShuttingDown;
    // Joins the auto-restore thread before the last capture, so the two cannot write the restore
    // favorite at the same time. The thread may be waiting for this very thread to run a capture;
    // the stop flag ends that wait, or the join would hang.
    StopAutoRestore();
    // The capture describes the present workspace, so it must come before ReleaseMainPanels.
    UpsertRestoreFavorite();
    ConnectEventManager(false);
    QDeviceStatusManager::GetInstance()->setFinishThread(true);
    QDeviceEventManager::GetInstance()->setFinishThread(true);
    ReleaseSounds();
    YVOCOMMON::singleton<CExportExecuter>::getInstance().Stop();
    DestroySnapshotDownloader(GetFileDownloader());
    SetFileDownloader(nullptr);
    ReleaseQuickViews();
    QReconnectManager::GetInstance()->Enable(false);
    QReconnectManager::GetInstance()->ClearDevices();
    GetYVOManager()->DeleteAll();
    qDebug("ERecorderManager::Release() Start\n");
    GetERecordManager()->Finalize();
    qDebug("ERecorderManager::Release() End\n");
    m_threadPool.Release();

    ReleaseMainPanels();
    m_eState = State::PanelsGone;
    delete m_pTitleBar;
    // Window mode, full screen and screen lock handling test this pointer, so it must not keep its
    // old value.
    m_pTitleBar = nullptr;
    delete m_pFadeAnimation;
    m_pFadeAnimation = nullptr;
    unloadSkinLibrary();

    Database::QActiveLogDatabase* log = Database::QActiveLogDatabase::GetInstance();
    log->addSystemLog(SYSLOG_SYSTEM_CLOSE, QString());
    // Waits without a time limit for the pending entries, the closing one included, before the log
    // thread is told to stop.
    log->waitForAllLogWrite(-1);
    log->RequestStop();
    log->wait();
    m_eState = State::Closed;
}

void Brevmont::ReleaseSounds()
{
    // Stopping an output may run deferred deletions of other sounds: each is looked at anew.
    QList<QPointer<QEventAudioOutput>> sounds;
    for (QEventAudioOutput* sound : findChildren<QEventAudioOutput*>(QString(), Qt::FindDirectChildrenOnly))
        sounds.append(sound);
    // A guarded pointer turns null when its sound is deleted by other means, and deleting null
    // does nothing.
    for (const QPointer<QEventAudioOutput>& sound : qAsConst(sounds))
        delete sound.data();
}

// Deletes directly rather than through the event loop, since the caller goes on to release the
// skin library and marks the panels as gone.
void Brevmont::ReleaseMainPanels()
{
    QMutexLocker locker(&m_mtPanels);
    for (SELVANTAV2::MainPanel* panel : qAsConst(m_listMainPanels)) {
        if (!panel)
            continue;
        panel->close();
        delete panel;
    }
    m_listMainPanels.clear();
    // Popups taken out of the list earlier and not yet deleted by the event loop.
    for (const QPointer<SELVANTAV2::MainPanel>& retired : qAsConst(m_listRetiredPanels))
        delete retired.data();
    m_listRetiredPanels.clear();
}

// Returns false when no skin is loaded, so a second call changes nothing. Both stored pointers are
// cleared after the release.
bool Brevmont::unloadSkinLibrary()
{
    if (!GetSkinEntry())
        return false;
    ReleaseSkinLibrary();
    SetSkinEntry(nullptr);
    QGlobalConfig::GetInstance()->SetSkinLibrary(nullptr);
    return true;
}

void Brevmont::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || m_eState != State::Running)
        return;
    // Screen lock dialogs are adjusted only through the first main panel; an empty list gives
    // null.
    QMutexLocker locker(&m_mtPanels);
    if (SELVANTAV2::MainPanel* panel = m_listMainPanels.value(0))
        panel->adjustScreenLockDialog();
}

void Brevmont::closeEvent(QCloseEvent* event)
{
    if (m_eState == State::Closed) {
        event->accept();
        return;
    }
    // A close request from outside never closes the window at once. While Running it is turned
    // into a queued closeWindow, which asks the question; during the shut-down it is dropped.
    event->ignore();
    if (m_eState == State::Running)
        QMetaObject::invokeMethod(this, "closeWindow", Qt::QueuedConnection);
}
