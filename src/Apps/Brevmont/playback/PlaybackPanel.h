/*
 * Shows recorded video of one device in a grid of numbered views, together with the controls that
 * steer it. A drop reaches SetDevice, which only emits signalNeedConnectDevices;
 * slotNeedConnectDevice, which takes the same arguments, does the connecting: it finds a session,
 * gives the channels to slots and chooses a layout. A slot counts as in use while its GUID is
 * non-empty, and that state has to change together with the control manager's stream for the slot.
 * disconnectCamera keeps the two in step by closing the stream, blanking the view and then
 * clearing the GUID.
 */
#pragma once

#include "DeviceGroupInfo.h"
#include "DeviceInfo.h"
#include "DispPanel.h"
#include "_PLAYBACKDEVICEINFO.h"

#include <QList>
#include <QSharedPointer>
#include <QTimeLine>

#include <array>
#include <list>

// The header names these types only through pointers or QSharedPointer, so declarations are enough
// here, and a source that dereferences one includes its header. QTimeLine is held by value, which
// is why its full definition is included above.
class CYVOManage;
class JOVCustomSlider;
class JOVPlayBackCtrlManager;
class PlayBackCtrlWidget;
class QAction;
class QActionGroup;
class QDropEvent;
class QHBoxLayout;
class QJvMenu;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class QPirelPageNavi;
class QSignalMapper;
class QSplitter;
class QVBoxLayout;
namespace UI {
class PixmapWidget;
class PsButton;
class QJvLabel;
class QMicSpeakerDialog;
}

namespace SELVANTAV2 {

// The playback tab of a main panel: up to 64 views of recorded video on the display
// surface, a control bar with the play, step, speed, page and view buttons, and under it
// the timeline's control area. One device plays at a time (a camera, or a recorder with
// any of its channels) through the tab's playback control manager.
class PlaybackPanel : public DispPanel
{
    Q_OBJECT

public:
    // The control bar's buttons; the navigator, the speed slider and the step label take
    // the places 3, 12 and 14.
    enum BarButton {
        Sound = 0,
        Snapshot = 1,
        ExportStatus = 2,
        Layout = 4,
        Fullscreen = 5,
        DisconnectAll = 6,
        MoveFirst = 7,
        FastRewind = 8,
        Play = 9,
        FastForward = 10,
        MoveLast = 11,
        StepBackward = 13,
        StepChange = 15,
        StepForward = 16,
        // Sizes m_pButtons, so it must stay one above the highest place on the bar; a button added
        // at 17 needs 18 here.
        BarButtonCount = 17,
    };
    static constexpr int kStepCount = 7;
    static constexpr int kSpeedDelayMs = 500;
    // Narrower monitors hide the page navigator.
    static constexpr int kNarrowestNavigatorMonitor = 777;

    PlaybackPanel(QGlobalConfig* config, QWidget* parent, SvContainer* container, MainFrame_callback* callback,
                  int index);
    ~PlaybackPanel() override;

    bool Initialize() override;
    void UpdateDeviceTitle(int slot, QString title) override;
    // Only records the state; the window itself is not changed here.
    void setFullScreen(bool full) override { m_bFullScreen = full; }
    int currentPage() override;
    void currentPage(int page) override;
    void ChangeLayout(int viewLayout) override;
    void EnableLayoutBtn(bool enable) override;
    void EnableAudioBtn(bool mute) override;
    void processPreChangeMainPanel() override;
    void processPostChangeMainPanel() override;

    // Runs before a different device is connected, because the tab has one session and views of
    // the old device must not stay beside the new one.
    void disconnectAll();
    // Releases a view; with keepDevice false the last view's release ends the playback.
    void disconnectCamera(int slot, bool keepDevice);
    // Turns a drop into a connect request and opens nothing itself. An nChannel of -1 means that
    // no particular view was aimed at. The event stays the caller's property.
    void SetDevice(QDropEvent* pEvent, QObject* pSource, int nChannel);
    // Despite its name it yields a device, not a group: the first one met in a depth-first walk.
    // On false, device is left as it was, so the caller should pass in an empty one.
    static bool recursiveFindGroupFromDevice(const QList<TySpDeviceGroupInfo>& groups, TySpDeviceInfo& device);

    // The pointers behind this and the following getters start as null, so a caller that runs
    // before the widgets are built has to expect null.
    JOVPlayBackCtrlManager* GetCtrlManager() const { return m_pPBCtrlManager; }
    PlayBackCtrlWidget* GetCtrlWidget() const { return m_pPBCtrlWidget; }
    UI::PsButton* GetBarButton(int index) const;
    QPirelPageNavi* GetPageNavi() const { return m_pPageNavi; }
    UI::PixmapWidget* GetControlArea() const { return m_pControlArea; }
    QSplitter* GetSplitter() const { return m_pSplitter; }
    QWidget* GetMonitor() const { return m_pMonitor; }
    QWidget* GetDisplayContainer() const { return m_pWindowContainer; }
    JOVCustomSlider* GetSpeedSlider() const { return m_pSpeedSlider; }
    QLabel* GetSpeedLabel() const { return m_pSpeedLabel; }
    UI::QJvLabel* GetStepLabel() const { return m_pStepLabel; }
    QJvMenu* GetStepMenu() const { return m_pStepMenu; }
    QJvMenu* GetContextMenu() const { return m_pContextMenu; }
    QJvMenu* GetRotationMenu() const { return m_pRotMenu; }
    QJvMenu* GetDigitalZoomMenu() const { return m_pDZoomMenu; }
    UI::QMicSpeakerDialog* GetSpeakerDialog() const { return m_pSpeakerDialog; }
    int GetPlaybackStep() const { return m_nPlaybackStep; }
    // The skin picture button 9 shows: 58 while playing, 57 otherwise.
    quint32 GetPlayImage() const { return m_nPlayImage; }
    quint32 GetSoundImage() const { return m_nSoundImage; }

signals:
    void clicked(int flag);
    // When both lists are filled, slotNeedConnectDevice goes by the groups and takes its device
    // from them.
    void signalNeedConnectDevices(const QList<TySpDeviceGroupInfo>& lstGroupInfo,
                                  const QList<TySpDeviceInfo>& lstDeviceInfo, int nChannel);
    void signalNeedDisconnectDevices(const QList<TySpDeviceGroupInfo>& lstGroupInfo,
                                     const QList<TySpDeviceInfo>& lstDeviceInfo, int nChannel);
    void showExportStatus();
    void showBookmarkSearch();
    void signalChangeLiveClose();

public slots:
    void slotClickMenuButtons(int index);
    void slotSelectLayoutEscPress();
    void slotChangeLayout(CLayoutItem* pLayoutItem);
    // Ends the playback too when nChannel was the last view in use.
    void slotDisconnect(int nChannel);
    void slotKeyPress(QKeyEvent* pEvent);
    void slotTimeJumpSetup();
    void slotPlaybackStepAct(QAction* pAct);
    void slotSplitterMoved(int, int index);
    void slotChangeSpeakerValue(int nValue);
    void slotSpeakerClickedMute();
    void slotSpeakerEscPress();
    void slotClickedPrevBtn();
    void slotClickedNextBtn();
    void slotNeedConnectDevice(const QList<TySpDeviceGroupInfo>& lstGroupInfo,
                               const QList<TySpDeviceInfo>& lstDeviceInfo, int nChannel);
    // Ignores its channel number: the views to release are found from the groups and devices, so a
    // device shown in several views loses them all at once.
    void slotNeedDisconnectDevices(const QList<TySpDeviceGroupInfo>& lstGroupInfo,
                                   const QList<TySpDeviceInfo>& lstDeviceInfo, int nChannel);
    // Takes ownership of pEvent and deletes it, so the sender must pass a heap-allocated event,
    // must not touch it afterwards and must not connect a second receiver that uses it.
    void slotDropEvent(QDropEvent* pEvent, QObject* pSource, int nChannel);
    void slotUpdatePage(int nViewLayout, int nCurPage, bool bUpdatePage);
    void slotChangeLoginStatus(bool bLogin);
    void slotPlaybackSpeedChange();
    void slotPlaybackSpeedSliderValueChange();
    void slotChangeSelectChannel(int slot);
    void slotContextMenu(QMouseEvent* pEvent);
    void slotActSnapShot();
    void slotActDisconnect();
    void slotActCloseFullscreen();
    void slotDisplayWidgetSizeChange(QResizeEvent* event = nullptr);
    void slotPlaybackCtrlWidgetSizeChange();
    void slotUpdateCurrentPage();
    void slotDigitalZoomContextMenu(QMouseEvent* pEvent);
    void slotRotContextMenu(QMouseEvent* pEvent);
    // Also serves as a move: when one of the two views is empty, the channel changes place and its
    // old view is left empty.
    void slotExchangeChannel(int nFromChannel, int nToChannel);
    void slotFisheyePanomorphCeiling(bool check) override;
    void slotFisheyePanomorphWall(bool check) override;
    void slotFisheyeQuadCeiling(bool check) override;
    void slotFisheyeQuadWall(bool check) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Construction and the bar.
    bool CreateMonitor();
    bool CreateMenuButtons();
    bool CreateLeftAlignButtons(QHBoxLayout* layout);
    bool CreateCenterAlignButtons(QHBoxLayout* layout);
    bool CreateRightAlignButtons(QHBoxLayout* layout);
    bool AddBarButton(QHBoxLayout* layout, int index);
    void SetButtonImage(int index, quint32 image);
    QWidget* CreatePlayRows();
    QWidget* CreateStepBar();
    void initPlaybackStepMenu();
    void CreateControlArea();
    void CreateSurface();
    void ConnectSurface();
    void InitContextMenu();

    // Play controls.
    void playPauseBtnImgChange();
    void stepMenuProc(bool forward);
    void setPalyBackStepLabelText();
    void SnapshotDisplay();
    void ToggleSpeakerPopup();

    // Devices.
    // The session that plays the device: the current one, or a new one from its live session.
    QSharedPointer<CYVOManage> SessionFor(const TySpDeviceInfo& device, bool current) const;
    // The device and the channels it brings; false when nothing is to be connected.
    QList<TySpDeviceInfo> ChannelsOf(const TySpDeviceInfo& device, const QList<TySpDeviceInfo>& devices) const;
    // A negative first lets each channel look for a free slot; otherwise channel i goes to slot
    // first + i.
    void AssignSlots(const QSharedPointer<CYVOManage>& session, const QList<TySpDeviceInfo>& channels, int first);
    // Returns the slot to fill, -1 to skip this channel, or -2 when the target is out of range and
    // the caller should stop. It may release views on the way, so it is not a mere query.
    int TakeSlot(const TySpDeviceInfo& channel, bool automatic, int target, int entries);
    // Sets the GUID and the look of the view but starts no stream; the caller has to follow with
    // changeDevice on the control manager.
    void ShowInSlot(int slot, const TySpDeviceInfo& channel);
    // The views of the device say that it is away while its connection is lost.
    void ShowDeviceAway(bool away);
    // Call it after the channels are assigned, since it sizes the grid by the control manager's
    // channel count. A null session is accepted and just not told about the layout.
    void ChooseLayout(const QSharedPointer<CYVOManage>& session);
    // Leaves the stream and the slot's GUID alone, so by itself it does not free the slot.
    void ResetView(int slot);
    bool IsCurrentTab() const;
    bool AnySlotInUse() const;

    // Layout and views.
    void RelayViewLayout(int viewCount);
    void AdjustItemLayout();
    void ShowNavigatorPage(int viewCount, int page);
    void ApplyPlaybackFisheye(int filter);
    void ApplyMute(bool mute);

    // Must exist before a device is connected or released, as those paths use it directly. It also
    // holds the current session, which the panel asks for anew instead of keeping a copy.
    JOVPlayBackCtrlManager* m_pPBCtrlManager = nullptr;
    UI::PixmapWidget* m_pControlBar = nullptr;
    PlayBackCtrlWidget* m_pPBCtrlWidget = nullptr;
    UI::PixmapWidget* m_pControlArea = nullptr;
    QVBoxLayout* m_pMainLayout = nullptr;
    QHBoxLayout* m_pControlBarLayout = nullptr;
    QPirelPageNavi* m_pPageNavi = nullptr;
    // Indexed by BarButton. The braces set every entry to null, so places 3, 12 and 14, which hold
    // other widgets, do not read as stray pointers.
    std::array<UI::PsButton*, BarButtonCount> m_pButtons{};
    QSignalMapper* m_pButtonMapper = nullptr;
    QJvMenu* m_pStepMenu = nullptr;
    QActionGroup* m_pStepActionGroup = nullptr;
    QHBoxLayout* m_pStepBarLayout = nullptr;
    UI::PixmapWidget* m_pStepBar = nullptr;
    UI::QJvLabel* m_pStepLabel = nullptr;
    int m_nPlaybackStep = 0;
    JOVCustomSlider* m_pSpeedSlider = nullptr;
    QTimeLine m_speedTimeLine;
    bool m_bIgnoreSpeedSliderChange = false;
    QLabel* m_pSpeedLabel = nullptr;
    QSplitter* m_pSplitter = nullptr;
    QJvMenu* m_pContextMenu = nullptr;
    QAction* m_pActAudio = nullptr;
    QAction* m_pActSnapshot = nullptr;
    QAction* m_pActRotation = nullptr;
    QAction* m_pActDigitalZoom = nullptr;
    QAction* m_pActAspectRatio = nullptr;
    QAction* m_pActDisconnect = nullptr;
    QAction* m_pActCloseFullscreen = nullptr;
    QJvMenu* m_pDZoomMenu = nullptr;
    QAction* m_pActDZoomExit = nullptr;
    QJvMenu* m_pRotMenu = nullptr;
    std::array<QAction*, 5> m_rotations{};
    QAction* m_pActRotExit = nullptr;
    int m_nButtonSpacing = 0;
    bool m_bFullScreen = false;
    UI::QMicSpeakerDialog* m_pSpeakerDialog = nullptr;
    // Starts as the picture for not playing, which fits a tab that has no device yet.
    quint32 m_nPlayImage = 57;
    quint32 m_nSoundImage = 11;
};

} // namespace SELVANTAV2
