#pragma once

#include "CQuestionWatch.h"
#include "CStopFlag.h"
#include "CThreadPool.h"
#include "CWindowModes.h"
#include "DeviceInfo.h"
#include "EventPolicyStruct.h"
#include "EPrimaryClassification.h"
#include "JvLogoInfo.h"
#include "SvContainer.h"
#include "Ui_BrevmontClass.h"
#include "_NOTIFY_DEVICE_EVENT.h"

#include <QAudioDeviceInfo>
#include <QList>
#include <QMainWindow>
#include <QMutex>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

class CYVOManager;
class QPropertyAnimation;
namespace SELVANTAV2 {
class DispPanel;
class MainPanel;
class TitlebarEx;
} // namespace SELVANTAV2
namespace UI {
class QSplashDialog;
}

// The program's one main window and the container every panel, dialog and widget is
// given: it starts the program behind a splash, holds the main panels (the embedded one
// and the popups), runs the window modes and the container commands, and shuts the
// program down in order.
class QuickViewDlg;

class Brevmont : public QMainWindow, public SvContainer
{
    Q_OBJECT

public:
    // Workers of the pool that decodes the live streams: 16, or one per hardware thread when there are more.
    static constexpr int kMinDecodeWorkers = 16;
    static int DecodeWorkerCount(int hardwareThreads);
    // Free bytes the record path needs beyond this to start an emergency recording.
    static constexpr qint64 kMinRecordSpace = 104857600;
    // Event sounds playing at once; a flood of events plays no more.
    static constexpr int kMaxEventSounds = 8;
    // The stream flags of an emergency record stream.
    static constexpr unsigned long long kRecordStreamFlags = 7;
    // Error codes of the emergency recordings.
    enum ERecordError : int {
        ERECORD_FILE_FAILED = 1,
        ERECORD_NO_SPACE = 2,
        ERECORD_DISCONNECTED = 3,
        ERECORD_MAX_COUNT = 4,
        ERECORD_TIMEOUT = 5,
        ERECORD_STOPPED = 6,
        // No address or port, or the stream did not open: the recording never began.
        ERECORD_START_FAILED = 7,
    };
    // The free bytes of a folder.
    using FreeSpaceProbe = std::function<qint64(const QString& path)>;
    // The pause before each start-up step, in milliseconds, while the splash shows.
    static constexpr int kDefaultStartPause = 1500;

    // Builds the window, its form and the decode pool; loads nothing.
    explicit Brevmont(QWidget* parent = nullptr);
    ~Brevmont() override;
    Brevmont(const Brevmont&) = delete;
    Brevmont& operator=(const Brevmont&) = delete;

    // The main window, built on the first call (on the GUI thread).
    static Brevmont* GetInstance();
    // The main window when one exists, else null; never builds one (any thread).
    static Brevmont* GetExisting();
    // Destroys the window that GetInstance built.
    static void DeleteInstance();
    // Shortens the start-up pauses (tests); a negative value restores the default.
    static void SetStartPause(int milliseconds);
    static int StartPause();

    // The live streams' decode pool.
    CThreadPool* GetThreadPool() { return &m_threadPool; }

    void registerMetaType();
    // The whole start-up behind the splash; returns at once without a skin.
    void Start();
    // The four start-up steps; true when the widgets were made.
    bool Initialize();
    // A branded build (a brand code, or the company "NOBRAND") puts its own copyright
    // line and text colour on the splash.
    static void ApplySplashBranding(UI::QSplashDialog* splash, const _JVLOGO_INFO_T& logo);
    bool loadSkinLibrary();
    bool ChangeOemInfos();
    void setFramelessHelper();
    bool createWidgets();
    void animate(double start, double end);
    // Connects the session of every recorder and camera that the logged-in user may use.
    static void ConnectDeviceAll();

    // The exit question; 2 for Yes, anything else keeps the program running.
    int ShowQuestionExit();
    bool unloadSkinLibrary();
    // True once the shut-down has begun.
    bool IsShuttingDown() const { return m_eState != State::Running; }

    // Until the first successful login of the process.
    bool IsFirstLogin() const { return m_bFirstLogin; }
    void SetFirstLogin(bool first) { m_bFirstLogin = first; }

    // Starts the emergency recording of a camera that is not recording; true when it records.
    // With showError the refusals for the count and the space are reported to the operator.
    bool AddERecord(TySpDeviceInfo spCamera, bool showError);
    // Sets or clears the recording mark of every live view that shows the camera of the key.
    void SetEnableERecord(QString streamKey, bool on);
    // Replaces the free-space look-up of the record path; null restores the file system's.
    void SetFreeSpaceProbe(FreeSpaceProbe probe);

    // Whether an event popup of the device may open now: no setup merge runs, the device
    // is a camera that a quick view shows, its session is connected and a recorder
    // channel's recorder is configured.
    bool AcceptEventPopup(const TySpDeviceInfo& spDeviceInfo);
    // Every display panel of every main panel follows one panel's layout button, or takes
    // the new microphone or speaker mute state.
    void EnableLayoutBtn(bool on);
    // Custom-layout editing moves to the tab bar of the main panel that holds the panel;
    // every other tab bar leaves it.
    void EnableCustomLayout(SELVANTAV2::DispPanel* panel);
    void EnableMicBtn(bool muted);
    void EnableAudioBtn(bool muted);
    // Every main panel takes the current device names for the captions of its views.
    void RefreshDeviceCaptions();
    // Connects the event manager's action signals to this window (start-up), or
    // disconnects them (shut-down).
    void ConnectEventManager(bool connect);

    // Main panels and the container commands.
    SELVANTAV2::MainPanel* AddMainPanel(SELVANTAV2::DispPanel* panel);
    void AddAllMainPanel(QList<SELVANTAV2::DispPanel*>* panels);
    short getExistPanelCount(EPrimaryClassification kind);
    // A copy of the list. Threads other than the GUI thread hand any work on these
    // panels to the GUI thread: a panel may be deleted there at any time.
    QList<SELVANTAV2::MainPanel*> GetMainPanel();
    SELVANTAV2::MainPanel* GetMainPanel(int index);
    // The display panels of every main panel, walked on a copy of the list.
    QList<SELVANTAV2::DispPanel*> AllDisplayPanels();
    short COMMAND(unsigned int type, unsigned int kind, long long argument) override;
    short CommTabMsg(unsigned int kind, long long argument);
    short CommTitleMsg(unsigned int kind, long long argument);
    short CommMainFrameMsg(unsigned int kind, long long argument);
    short CommDispPanelMsg(unsigned int kind, long long argument);

    // The restore favorite: the current workspace stored for the logged-in user.
    void UpsertRestoreFavorite();
    // The body of the auto-restore thread: saves the restore favorite every few minutes
    // while the option is on and a user is logged in.
    void thAutoRestore();
    void StartAutoRestore();
    // Sets the stop flag and joins the auto-restore thread.
    void StopAutoRestore();

    // Window modes.
    void setFullScreen(bool on);
    int GetWindowMode() const { return m_windowModes.Mode(); }
    int GetRestoreMode() const { return m_windowModes.RestoreMode(); }
    QRect GetNormalGeometry() const { return m_windowModes.NormalGeometry(); }
    QRect GetMaximizedGeometry() const { return m_windowModes.MaximizedGeometry(); }
    SELVANTAV2::TitlebarEx* GetTitleBar() const { return m_pTitleBar; }

signals:
    void signalScreenLockChange(bool bLock);
    void signalMoveWindow();
    void signalERecordError(int nError, QString sDeviceID, QString sMsg);

public slots:
    // Asks, and shuts the program down only on Yes.
    void closeWindow();
    // The ordered shut-down; runs once.
    void closeWindowEx();
    void setWindowMode(int flag);
    void setMaxMode(bool isReset);
    // Applies the favorite of the GUID, from a favorite tree.
    void slotApplyFavorite(QString sFavoGuid);
    void slotScreenLockChange(bool bLock);
    // Takes the popup out of the list and renumbers at once; deletes it later.
    void DeleteMainPanel(quint16 uid);
    short IsCursorOnDockWidgetsArea(SELVANTAV2::MainPanel* pPanel);
    void slotChangeUserConfig(int nFlag);
    // The actions of the event policies, from the event manager.
    void slotPlaySound(QString sSoundFilePath);
    void slotShowEventPopupWindow(TySpDeviceInfo spDeviceInfo, int nScreenIndex, int nDwellTime);
    // Deletes the event popup (whose dwell ended, or before a setup merge); popups may come again.
    void slotCloseQuickView();
    void slotDoPtz(TySpDeviceInfo spDeviceInfo, TySpEventPolicy spEventPolicy);
    void slotDoManualTrigger(TySpDeviceInfo spDeviceInfo, TySpEventPolicy spEventPolicy);
    void slotViewEventChannel(int eClassifcation, NOTIFY_DEVICE_EVENT NotifyEvent);
    // Starts the camera's emergency recording, or extends one that ends within five seconds.
    void slotEmergencyRecord(TySpDeviceInfo spDeviceInfo);
    // The one place where an emergency recording is removed and its marks cleared.
    void slotERecordError(int nError, QString sDeviceID, QString sRecordFileName);
    // Set while the changes of the setup window are merged into the running configuration.
    void SetDoingSetupApply(bool bDoing) { m_bSetupApply = bDoing; }
    bool IsDoingSetupApply() { return m_bSetupApply; }

protected slots:
    void moveWindow(QPoint pt);

protected:
    void changeEvent(QEvent* event) override;
    // A close from the window manager asks like the close button.
    void closeEvent(QCloseEvent* event) override;

private:
    enum class State { Running, ShuttingDown, PanelsGone, Closed };

    void Pause();
    // The registry of the device sessions that the configuration hub serves.
    static CYVOManager* SessionRegistry();
    void ShowStep(const char* text);
    void ShowSplash();
    void QueueLoginDecision();
    // Tells the operator what the start had to do about the stored configuration, if anything.
    void TellStartupNotice();
    // Tells, once a run, that activity log entries could not be written.
    void TellLostLogEntries();
    void ShutDownServices();
    void ReleaseMainPanels();
    // Stops the event sounds still playing.
    void ReleaseSounds();
    // Deletes the event popup still open.
    void ReleaseQuickViews();
    // Ends open modal loops (dialogs, menus) so the shut-down runs from the main loop.
    bool LeaveModalLoops();
    SELVANTAV2::MainPanel* CreatePopupPanel(SELVANTAV2::DispPanel* panel);
    void WireMainPanel(SELVANTAV2::MainPanel* panel);
    // The first main panel that is not the panel's own and has the cursor over its tab
    // bar (or its title bar when the whole-window flag applies); null when none.
    SELVANTAV2::MainPanel* FindDropTarget(SELVANTAV2::DispPanel* panel, bool wholeWindowRule);
    void AttachToTarget(SELVANTAV2::MainPanel* target, SELVANTAV2::DispPanel* panel);
    void RenumberMainPanels();
    // The restore favorite's text of the workspace; empty without a logged-in user.
    QString CaptureRestoreFavorite();
    // The capture, taken by the GUI thread for the auto-restore thread; empty when the
    // stop flag ended the wait.
    QString RequestRestoreCapture();

    Ui_BrevmontClass ui;
    QMutex m_mtPanels{QMutex::Recursive};
    QList<SELVANTAV2::MainPanel*> m_listMainPanels;
    // Popups out of the list whose deletion the event loop has not run yet.
    QList<QPointer<SELVANTAV2::MainPanel>> m_listRetiredPanels;
    // The event popup, deleted when its dwell ends or at shut-down; while busy (from its
    // opening until its dwell ends, also when it was closed by hand) other popups are dropped.
    QPointer<QuickViewDlg> m_quickView;
    bool m_bQuickViewBusy = false;
    // While the popup is open: a question shown closes it, so that it covers no question.
    CQuestionWatch m_questionWatch;
    SELVANTAV2::TitlebarEx* m_pTitleBar = nullptr;
    QPropertyAnimation* m_pFadeAnimation = nullptr;
    QAudioDeviceInfo m_audioOutput;
    // The missing output device was logged: event sounds say it once.
    bool m_bNoSoundDeviceLogged = false;
    std::atomic<bool> m_bSetupApply{false};
    UI::QSplashDialog* m_pSplash = nullptr;
    quint16 m_nMainPanelId = 0;
    bool m_bFirstLogin = true;
    CThreadPool m_threadPool;
    CWindowModes m_windowModes;
    FreeSpaceProbe m_freeSpace;
    bool m_bStarted = false;
    bool m_bStarting = false;
    bool m_bLogLossTold = false;
    bool m_bCloseRequested = false;
    State m_eState = State::Running;
    std::thread m_thAutoRestore;
    CStopFlag m_stopAutoRestore;

    static std::atomic<Brevmont*> pBrevmont;
    static QMutex initBrevmontMutex;
    static std::atomic<int> s_nStartPause;
};
