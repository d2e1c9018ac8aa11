#pragma once

#include "CYVOBase.h"
#include "DeviceGroupInfo.h"
#include "DeviceInfo.h"
#include "DispPanel.h"

#include <QDateTime>
#include <QList>
#include <QRecursiveMutex>
#include <QSharedPointer>
#include <QTimer>

#include <array>
#include <functional>

class CYVOManage;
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
}

namespace SELVANTAV2 {

// The display panel of live video: a monitor in which the display surface lays out up to
// 64 views, and under it a control bar with the panel-wide buttons and the page
// navigator. Devices dropped from the side panel's trees, or asked for by them, play in
// its views.
class LivePanel : public DispPanel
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
    // video; called from decode workers. No view plays back yet.
    bool CheckInstPlayChannel(int view, QSharedPointer<DEVICE_INFO>& device);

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
    // Asks where a snapshot goes: (parent, caption, proposed file, filter) -> chosen file,
    // empty when cancelled. Tests replace the file dialog.
    using SaveFileChooser = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;
    static void SetSaveFileChooser(SaveFileChooser chooser);
    // Snapshot of the whole display area.
    void SnapshotDisplay();
    QPirelButton* GetBarButton(int index) const;
    QPirelPageNavi* GetPageNavi() const { return m_pPageNavi; }
    UI::PixmapWidget* GetControlBar() const { return m_pControlBar; }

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
    void slotCustomLayoutContextMenu(QMouseEvent* pEvent);
    void slotActSnapShot();
    void slotActPtzManage();
    void slotActAudio();
    void slotActMicrophone();
    void slotEmergencyRecord(int view);
    void slotExitRotation(int view, float angle);
    void slotTimeJumpWidget(int view, QDateTime time);
    void slotEventTimer();
    void slotERecordTimer();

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

private:
    bool CreateMonitor();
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
    void LoadLayouts();
    void ConnectSurface();
    void ApplyLoginButtons(quint64 authority);
    void ShowPage(int page);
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
    static CYVOManage* SessionOf(const TySpDeviceInfo& device);
    // The views per page of the current layout.
    int ViewsPerPage() const;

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
};

} // namespace SELVANTAV2
