#pragma once

#include "CYVOBase.h"
#include "DeviceGroupInfo.h"
#include "DeviceInfo.h"
#include "DispPanel.h"
#include "YVOSearchMessageCallback.h"

#include <QDateTime>
#include <QList>
#include <QRecursiveMutex>
#include <QSharedPointer>
#include <QTimer>

#include <array>
#include <functional>
#include <map>

class CPBManage;
class CYVOManage;
class QAction;
class QJvMenu;
class QDropEvent;
class QHBoxLayout;
class QKeyEvent;
class QMouseEvent;
class QPirelButton;
class QPirelPageNavi;
class QSignalMapper;
class QVBoxLayout;
namespace UI {
class PixmapWidget;
class QMicSpeakerDialog;
}

namespace SELVANTAV2 {

// The display panel of live video: a monitor in which the display surface lays out up to
// 64 views, and under it a control bar with the panel-wide buttons and the page
// navigator. Devices dropped from the side panel's trees, or asked for by them, play in
// its views.
class LivePanel : public DispPanel, public YVOSearchMessageCallback
{
    Q_OBJECT

public:
    // The control bar's buttons.
    enum BarButton {
        MicVolume = 0,
        AudioVolume = 1,
        Snapshot = 2,
        EventSpot = 3,
        Layout = 4,
        Fullscreen = 5,
        DisconnectAll = 6,
        BarButtonCount = 7,
    };

    LivePanel(QGlobalConfig* config, QWidget* parent, SvContainer* container, MainFrame_callback* callback,
              int tabIndex);
    LivePanel(QGlobalConfig* config, bool initialize, QWidget* parent, SvContainer* container,
              MainFrame_callback* callback, int tabIndex);
    // A bare surface holder without container: builds no widgets.
    explicit LivePanel(QWidget* parent = nullptr);
    ~LivePanel() override;

    bool Initialize() override;
    void UpdateDeviceTitle(int view, QString title) override;
    void setFullScreen(bool on) override;
    bool IsFullScreen() const { return m_bFullScreen; }
    int currentPage() override;
    void currentPage(int page) override;
    void ChangeLayout(int layout) override;
    void EnableLayoutBtn(bool enable) override;
    void CloseStream(int view) override;
    void processPreChangeMainPanel() override;
    void processPostChangeMainPanel() override;
    void OnUpDatePreference() override;

    virtual void RelayViewLayout(int viewCount);
    virtual void CloseStreamAll();
    virtual void GroupConnectStream(int& view, TySpDeviceGroupInfo& group);
    virtual void DeviceConnectStream(int& view, TySpDeviceInfo& device);
    // Builds and sends one PTZ request through the device's session.
    virtual void DoPtzAction(TySpDeviceInfo& device, int action, int value);
    // Speeds and action of a drag offset in the view; with send, sends a changed action.
    void MakePtzAction(QRectF& rect, int dx, int dy, bool send);

    // Whether the view plays back a recording of the device instead of live
    // video; called from decode workers.
    bool CheckInstPlayChannel(int view, QSharedPointer<DEVICE_INFO>& device);

    // View menus, created once; filled when they open.
    void InitContextMenu();
    QJvMenu* GetMainMenu() const { return m_pMainMenu; }
    QJvMenu* GetPtzMenu() const { return m_pPtzMenu; }
    QJvMenu* GetInstPlayMenu() const { return m_pInstPlayMenu; }
    QJvMenu* GetDigitalZoomMenu() const { return m_pDZoomMenu; }
    QJvMenu* GetRotationMenu() const { return m_pRotMenu; }
    int GetRewindMs() const { return m_nRewindMs; }
    // How many of the time-bar and recording-info timers run.
    int ActiveInstPlayTimers() const { return int(m_timeBarTimer.isActive()) + int(m_recInfoTimer.isActive()); }

    // Instant playback: the view's playback manager (created when missing), its end, and
    // the per-minute recording flags of the view for the surface.
    QSharedPointer<CPBManage> CreatePBManage(int view);
    virtual void DeletePBManage(int view);
    QSharedPointer<CPBManage> GetPBManage(int view);
    bool GetRecInfo(int view, std::map<unsigned long long, bool>& map);

    // Audio, events and emergency-record marks.
    void EnableMicBtn(bool mute) override;
    void EnableAudioBtn(bool mute) override;
    void ViewEventChannel(_NOTIFY_DEVICE_EVENT* event) override;
    void SetEnableERecord(QString& guid, bool on) override;
    void SetEventState(int view, int state);
    void SetCaptionBgColor(int view, QColor color);

    // The playback session's callbacks.
    void OnYVOThumbnailDataCallback(CYVOManage*, unsigned long long, unsigned char*, int, int) override {}
    void OnConnect(CYVOManage*) override {}
    void OnDisconnect(CYVOManage*) override {}
    void OnRecStartEndInfoCallback(CYVOManage* session, const QDateTime& first, const QDateTime& last) override;
    void OnDeviceRec1MinInfo(CYVOManage* session, COMMONDEFINE::REC_RANGE_1MIN_INFO_EX* info) override;
    void OnDeviceRec30MinInfo(CYVOManage*, COMMONDEFINE::REC_RANGE_30MIN_INFO_EX*) override {}
    void OnDeviceRec1DayInfo(CYVOManage*, COMMONDEFINE::REC_RANGE_1DAY_INFO_EX*) override {}
    void OnExportSize(CYVOManage*, unsigned long long) override {}
    bool IsInstPlayMode() override { return true; }
    int GetInstPlayThreadCount() override { return 1; }

    // Reads a drop from this main panel's device or group tree into a connect request.
    void SetDevice(QDropEvent* pEvent, QObject* pSource, int nChannel);
    // Whether some live panel shows the device on its visible page; whether every visible
    // view of it lies in a layout of five or more views per page.
    static bool IsShowDevice(TySpDeviceInfo& device);
    static bool IsSecondStreamDevice(TySpDeviceInfo& device);
    // The live stream type the preference asks for.
    static YVO_LIVE_STREAM_TYPE PreferredStreamType();
    void ChangeAllStreamType(YVO_LIVE_STREAM_TYPE type);
    void bottomButtonShowHide(int index, bool show);
    // Whether the logged-in user may use the device (a recorder channel also through its recorder).
    static bool MayUse(const TySpDeviceInfo& device);
    // Asks where a snapshot goes: (parent, caption, proposed file, filter) -> chosen file,
    // empty when cancelled. Tests replace the file dialog.
    using SaveFileChooser = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;
    static void SetSaveFileChooser(SaveFileChooser chooser);
    // Snapshot of the whole display area.
    void SnapshotDisplay();
    QPirelButton* GetBarButton(int index) const;
    QPirelPageNavi* GetPageNavi() const { return m_pPageNavi; }
    UI::PixmapWidget* GetControlBar() const { return m_pControlBar; }
    UI::QMicSpeakerDialog* GetVolumePopup(int kind) const { return kind == 0 ? m_pMicPopup : m_pSpeakerPopup; }

signals:
    void clicked(int flag);
    void signalNeedConnectDevices(const QList<TySpDeviceGroupInfo>& lstGroupInfo,
                                  const QList<TySpDeviceInfo>& lstDeviceInfo, int nChannel);
    void signalNeedDisconnectDevices(const QList<TySpDeviceGroupInfo>& lstGroupInfo,
                                     const QList<TySpDeviceInfo>& lstDeviceInfo, int nChannel);
    void signalTimeJump(int view, QDateTime time);
    void signalUpdateRecInfo();
    void signalChangeLiveClose();

public slots:
    void slotClickMenuButtons(int index);
    void slotKeyPressChildWidget();
    void slotDropEvent(QDropEvent* pEvent, QObject* pSource, int nChannel);
    void slotNeedConnectDevices(const QList<TySpDeviceGroupInfo>& lstGroupInfo,
                                const QList<TySpDeviceInfo>& lstDeviceInfo, int nChannel);
    void slotNeedDisconnectDevices(const QList<TySpDeviceGroupInfo>& lstGroupInfo,
                                   const QList<TySpDeviceInfo>& lstDeviceInfo, int nChannel);
    void slotDisconnect(int nChannel);
    void slotKeyPress(QKeyEvent* pEvent);
    void slotUpdatePage(int nViewLayout, int nCurPage, bool bUpdatePage);
    void slotChangeLayout(CLayoutItem* pLayoutItem);
    void slotUpdateCurrentPage();
    void slotClickedPrevBtn();
    void slotClickedNextBtn();
    void slotExchangeChannel(int nFromChannel, int nToChannel);
    void slotChangeLoginStatus(bool bLogin);
    void slotChangeConfig(int nFlag);
    void slotSelectLayoutEscPress();
    void slotSelectChViewCloseRequested() {}
    void slotSelectChannelEvent(int) {}

    // View menus, snapshots, audio, events and emergency recording.
    void slotContextMenu(QMouseEvent* pEvent);
    void slotPtzContextMenu(QMouseEvent* pEvent);
    void slotInstPlayContextMenu(QMouseEvent* pEvent);
    void slotDigitalZoomContextMenu(QMouseEvent* pEvent);
    void slotRotContextMenu(QMouseEvent* pEvent);
    void slotActSnapShot();
    void slotActPtzManage();
    void slotActMicrophone();
    void slotEmergencyRecord(int view);
    void slotTimeJumpWidget(int view, QDateTime time);
    void slotEventTimer();
    void slotERecordTimer();
    void slotActEmergencyRecord();
    void slotActPTZControl();
    void slotActPtzExit();
    void slotActOpenWebPage();
    void slotActDisconnect();
    void slotActCloseFullscreen();
    void slotActSavePreset();
    void slotActGoPreset();
    void slotActGoTour();
    void slotActInstantPlayback();
    void slotActInstPlay1Min();
    void slotActInstPlay2Min();
    void slotActInstPlay3Min();
    void slotActInstPlay5Min();
    void slotActInstPlay10Min();
    void slotActInstPlay30Min();
    void slotActInstPlay60Min();
    void slotActInstPlayTimeJump();
    void slotActInstPlayCapture();
    void slotActInstPlayExit();
    void slotFisheyePanomorphCeiling(bool check) override;
    void slotFisheyePanomorphWall(bool check) override;
    void slotFisheyeQuadCeiling(bool check) override;
    void slotFisheyeQuadWall(bool check) override;
    virtual void slotInstantPBFisheyePanomorphCeiling(bool check);
    virtual void slotInstantPBFisheyePanomorphWall(bool check);
    virtual void slotInstantPBFisheyeQuadCeiling(bool check);
    virtual void slotInstantPBFisheyeQuadWall(bool check);
    void slotShowVARuleOverlay(bool check);
    void slotShowVAObjectOverlay(bool check);
    // The volume popups' levels, mutes and Escape.
    void slotChangeMicValue(int nValue);
    void slotMicClickedMute();
    void slotMicEscPress();
    void slotChangeSpeakerValue(int nValue);
    void slotSpeakerClickedMute();
    void slotSpeakerEscPress();

    // PTZ.
    void slotPtzMouseLButtonDown(int view);
    void slotPtzMouseMove(QRectF rect, QPoint ptDiffCursor, int& nPanSpeed, int& nTiltSpeed);
    void slotPtzMouseLButtonUp();
    void slotPtzIrisClose(int view);
    void slotPtzIrisOpen(int view);
    void slotPtzFocusNear(int view);
    void slotPtzFocusFar(int view);
    void slotPtzZoomOut(int view);
    void slotPtzZoomIn(int view);
    void slotSmartFocus(int view);
    void slotAutoFocus(int view);
    void slotPtzTimer();

    // Instant playback.
    void slotInstantPlayback(int view);
    void slotPlayPause(int view, bool click);
    void slotFastBackwardPlay(int view);
    void slotStepBackward(int view);
    void slotStepForward(int view);
    void slotFastForwardPlay(int view);
    void slotExport(int view);
    void slotCloseInstantPlayback(int view);
    void slotTimeJump(int view, QDateTime time);
    void slotUpdateTimeBar();
    void slotUpdateRecInfo();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The session that serves the device's live stream in this panel: the registry's.
    virtual CYVOManage* SessionOf(const TySpDeviceInfo& device) const;

    bool CreateMonitor();
    // The panel's layout named "live_layout", with the monitor at its top.
    void LayOutMonitor();
    bool CreateMenuButtons();
    bool CreateLeftAlignButtons(QHBoxLayout* layout);
    bool CreateCenterAlignButtons(QHBoxLayout* layout);
    bool CreateRightAlignButtons(QHBoxLayout* layout);
    bool AddBarButton(QHBoxLayout* layout, int index);
    void SetBarButtonImage(int index, quint32 image);
    void CreateSurfaceWindow();
    // Fits the surface's window into the monitor.
    void PlaceSurface();
    void SetSurfaceTooltips();
    // The skin's view pictures, the branding background and the surface's context.
    void DressSurface();
    void LoadLayouts();
    void ConnectSurface();
    void ApplyLoginButtons(quint64 authority);
    void ShowPage(int page);
    // Opens the microphone (kind 0) or speaker popup, or closes the one that shows.
    void ToggleVolumePopup(int kind);
    // Asks for the file and saves the picture; an unwritten file is reported.
    void SaveSnapshot(const QImage& picture, const QString& filePart);
    // Tells every shown device's session which of its views are visible and the stream
    // choice; with a view count, also the layout.
    void RelayChannels(int viewCount, bool withLayout);
    // The surface calls that release a view from its device.
    void ResetView(int view);
    void ShowViewButtons(int view);
    // Releases a view from the device it shows before another takes it.
    void ReleaseForReplace(int view, const QString& oldGuid);
    void ConnectDeviceOrChannels(int& view, TySpDeviceInfo& device);
    void ConnectTrees(bool connect);
    // A PTZ button of the view: its device takes the action.
    void PtzButton(int view, int action);
    // The views per page of the current layout.
    int ViewsPerPage() const;

    // Menus and actions.
    QAction* NewAction(const char* text, const char* slot, bool checkable = false, bool withCheck = false);
    QJvMenu* NewMenu(const QString& title = QString());
    void CreateMainMenuActions();
    void CreatePtzMenuActions();
    void CreateInstPlayMenuActions();
    void CreateModeMenuActions();
    void InstPlayMinutes(int minutes);
    void RunNumberDialog(bool tour, int index);
    // The view's manager with a main session, or null.
    QSharedPointer<CPBManage> ActiveManager(int view);
    void ApplyLiveFisheye(int mode);
    void ApplyPlaybackFisheye(int mode);
    void PlayFast(int view, bool forward);
    // Plays the view's instant playback forward at speed 1, its play button showing so.
    void PlayForward(int view, CPBManage& manager);
    // The session callbacks' work, on the GUI thread.
    void ApplyRecEnd(CYVOManage* session, const QDateTime& last);
    void StoreRec1MinInfo(CYVOManage* session, const COMMONDEFINE::REC_RANGE_1MIN_INFO_EX& info);
    void MarkView(int view, const QString& guid);
    // Sets the microphone's or speaker's mute here; the caller holds the audio mutex.
    void ApplyMute(bool microphone, bool mute);
    void ToggleMute(bool microphone);

    QJvMenu* m_pMainMenu = nullptr;
    QJvMenu* m_pInstPlayMenuSub = nullptr;
    QJvMenu* m_pVAMenu = nullptr;
    QJvMenu* m_pPtzMenu = nullptr;
    QJvMenu* m_pGoPresetMenu = nullptr;
    QJvMenu* m_pGoTourMenu = nullptr;
    QJvMenu* m_pInstPlayMenu = nullptr;
    QJvMenu* m_pInstPlayFisheyeMenu = nullptr;
    QJvMenu* m_pDZoomMenu = nullptr;
    QJvMenu* m_pRotMenu = nullptr;
    QAction* m_pActMic = nullptr;
    QAction* m_pActAudio = nullptr;
    QAction* m_pActSnapshot = nullptr;
    QAction* m_pActERecord = nullptr;
    QAction* m_pActVARule = nullptr;
    QAction* m_pActVAObject = nullptr;
    QAction* m_pActPtz = nullptr;
    QAction* m_pActRotation = nullptr;
    QAction* m_pActDZoom = nullptr;
    QAction* m_pActAspect = nullptr;
    QAction* m_pActWebPage = nullptr;
    QAction* m_pActDisconnect = nullptr;
    QAction* m_pActCloseFull = nullptr;
    QAction* m_pActSavePreset = nullptr;
    QAction* m_pActPtzExit = nullptr;
    QAction* m_pActMoveTime = nullptr;
    QAction* m_pActInstSnapshot = nullptr;
    QAction* m_pActInstExit = nullptr;
    QAction* m_pActDZoomExit = nullptr;
    std::array<QAction*, 7> m_instPlayMinutes{};
    std::array<QAction*, 11> m_goPresets{};
    std::array<QAction*, 11> m_goTours{};
    std::array<QAction*, 4> m_instFisheyeActions{};
    std::array<QAction*, 5> m_rotations{};
    QAction* m_pActRotExit = nullptr;

    std::map<int, QSharedPointer<CPBManage>> m_instPlays;
    // The playback session of each manager, owned here: a failed connect clears the
    // manager's own pointer to it.
    std::map<int, QSharedPointer<CYVOManage>> m_instPlaySessions;
    // Which device's view each manager plays, for the decode workers' look-up.
    std::array<QString, kSlotCount> m_instPlayGuids;
    mutable QMutex m_instPlayGuidMutex;
    QMutex m_recInfoMutex;
    std::map<int, QSharedPointer<COMMONDEFINE::REC_RANGE_1MIN_INFO_EX>> m_recInfos;
    std::map<int, QDateTime> m_recEnds;

    UI::PixmapWidget* m_pControlBar = nullptr;
    QVBoxLayout* m_pPanelLayout = nullptr;
    QHBoxLayout* m_pBarLayout = nullptr;
    QPirelPageNavi* m_pPageNavi = nullptr;
    std::array<QPirelButton*, 11> m_barButtons{};
    QSignalMapper* m_pButtonMapper = nullptr;
    bool m_bFullScreen = false;
    QTimer m_ptzTimer;
    TySpDeviceInfo m_ptzDevice;
    bool m_bPtzTimerFired = false;
    int m_nPanSpeed = 0;
    int m_nTiltSpeed = 0;
    int m_nPtzAction = -1;
    int m_nSentPanSpeed = 0;
    int m_nSentTiltSpeed = 0;
    int m_nSentPtzAction = -1;
    QRecursiveMutex m_instPlayMutex;
    QTimer m_timeBarTimer;
    QTimer m_recInfoTimer;
    int m_nRewindMs = 3600000;
    QTimer m_eventTimer;
    QTimer m_eRecordTimer;
    quint64 m_nLoginAuthority = 0;
    UI::QMicSpeakerDialog* m_pMicPopup = nullptr;
    UI::QMicSpeakerDialog* m_pSpeakerPopup = nullptr;
};

} // namespace SELVANTAV2
