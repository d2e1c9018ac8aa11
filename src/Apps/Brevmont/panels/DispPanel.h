#pragma once

#include "DeviceGroupInfo.h"
#include "DeviceInfo.h"
#include "EPrimaryClassification.h"
#include "LayoutItem.h"
#include "_CH_EVT_INFO.h"

#include <QAudio>
#include <QColor>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPixmap>
#include <QPointer>
#include <QRecursiveMutex>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <atomic>
#include <functional>

class CVistrel;
class MainFrame_callback;
class QAction;
class QBoxLayout;
class QDialog;
class QMouseEvent;
class QGlobalConfig;
class QJvMenu;
class QSignalMapper;
class SvContainer;
class TabBar;
struct _NOTIFY_DEVICE_EVENT;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class PixmapWidget;
class QSelecteLayoutDialog;
}

namespace SELVANTAV2 {

class MainPanel;

// A tab panel that shows video: it owns the display surface of its views, which device
// each view shows, the views' event-channel records and the on-screen display settings.
class DispPanel : public QWidget
{
    Q_OBJECT

public:
    // Drops a panel from everything that draws into it from other threads.
    using ReleaseHandler = void (*)(DispPanel* panel);
    // Whether the system has an audio device of the kind; tests give their own.
    using AudioDeviceProbe = std::function<bool(QAudio::Mode)>;
    static void SetAudioDeviceProbe(AudioDeviceProbe probe);

    static constexpr int kSlotCount = 64;
    // Event channels at most at one time.
    static constexpr int kMaxEventChannels = 16;
    static constexpr int kDefaultViewLayout = 4;

    DispPanel(QGlobalConfig* config, QWidget* parent, SvContainer* container, MainFrame_callback* callback,
              int tabIndex);
    // A panel made outside a tab widget: no container and no frame.
    explicit DispPanel(QWidget* parent = nullptr);
    ~DispPanel() override;

    // The panel's display surface, created with the panel; null once a derived panel has
    // destroyed it.
    CVistrel* GetVistrel() const { return m_pVistrel; }

    virtual void UpdateDeviceTitle(int, QString) {}
    virtual QString getTitle() const { return m_strTitle; }
    // Loads the first file "<name>.*" of the program's images folder as the video-loss
    // logo; true.
    virtual bool getPixmapEx(QString name);
    // The first file "<name>.*" of the program's images folder; empty when there is none.
    static QString FindImage(const QString& name);
    // Builds the panel's widgets; false without container or skin.
    virtual bool Initialize() { return false; }
    virtual void setTitle(const QString& title) { m_strTitle = title; }
    virtual void setFullScreen(bool) {}
    virtual void currentPage(int) {}
    virtual int currentPage() { return 0; }
    virtual void ChangeLayout(int) {}
    // Opens the layout picker at the monitor's bottom-right corner, or closes it when it
    // shows; true.
    virtual bool CreateSelectChView(int);
    // What the main window asks of every display panel; the live and playback panels act.
    virtual void EnableLayoutBtn(bool) {}
    // The new microphone and speaker mute states (true: muted).
    virtual void EnableMicBtn(bool) {}
    virtual void EnableAudioBtn(bool) {}
    // Shows the event's device in the panel's event-view slot.
    virtual void ViewEventChannel(_NOTIFY_DEVICE_EVENT*) {}
    virtual void CloseStream(int) {}
    // Sets or clears the recording mark of the views that show the camera of the key.
    virtual void SetEnableERecord(QString&, bool) {}
    // Bracket a change of the owner main panel.
    virtual void processPreChangeMainPanel() {}
    virtual void processPostChangeMainPanel() {}
    virtual void OnUpDatePreference() {}
    // The kind, fixed when the tab widget creates the panel.
    virtual EPrimaryClassification getClassification() const { return m_eClassification; }

    void setClassification(EPrimaryClassification kind) { m_eClassification = kind; }
    int GetTabIndex() const { return m_nTabIndex; }
    void SetTabIndex(int index) { m_nTabIndex = index; }
    MainFrame_callback* GetCallback() const { return m_pCallback; }
    void SetCallback(MainFrame_callback* callback) { m_pCallback = callback; }
    SvContainer* GetContainer() const { return m_pContainer; }
    // The main panel that shows the panel; null until one takes it.
    MainPanel* GetMainPanel() const { return m_pMainPanel; }
    // Moves the panel to a main panel between the two change hooks.
    void SetMainPanel(MainPanel* panel);
    // The tab bar whose layout buttons serve the panel while its layout is edited.
    TabBar* GetTabBar() const;
    void SetTabBar(TabBar* bar);

    // The GUID shown in a slot; empty for an empty slot or one out of range.
    QString GetDeviceID(int slot) const;
    // True for an occupied slot; device is then its record (null when no longer configured).
    bool GetDevice(int slot, TySpDeviceInfo& device) const;
    int GetViewLayout() const { return m_nViewLayout; }
    // Stores the layout number; the surface is not changed.
    void SetViewLayout(int layout) { m_nViewLayout = layout; }
    const CLayoutItem& GetCurrentLayoutItem() const { return m_currentLayout; }
    // The open layout picker; null when none (it deletes itself when closed).
    UI::QSelecteLayoutDialog* GetSelectLayoutView() const;
    // The surface's context menu while a layout is edited; null until the derived panel
    // makes it.
    QJvMenu* GetCustomLayoutMenu() const { return m_pCustomLayoutMenu; }
    const QPixmap& GetVideoLossLogo() const { return m_videoLossLogo; }

    // Applies the on-screen display preferences to a created surface.
    void UpdateOSDInfo();
    // The surface's date-time format for the two preference values.
    static QString DateTimeFormat(int dateFormat, int timeFormat);

    bool IsEnableEventChannel(int view) const;
    // Makes a view an event channel or a normal view again; false for a view out of range
    // or a seventeenth channel.
    bool SetEventChannel(int view, bool enable);
    void SetEventChannelDisableAll() {}
    // The event channel that shows or may take the device; the caller holds the event mutex.
    bool GetEventChannelInfo(QString guid, QSharedPointer<_CH_EVT_INFO>& info);
    QSharedPointer<_CH_EVT_INFO> EventInfo(int view) const;
    QRecursiveMutex& EventMutex() { return m_eventMutex; }
    // Starts the view's one-second event timer.
    void StartEventTimer(int view);

    // Called when any panel goes away, before its display surface does.
    static void SetReleaseHandler(ReleaseHandler handler);

    // Shared by every panel: microphone and speaker volume and mute, under their mutex.
    static int m_nMic;
    static int m_nSpeaker;
    static bool m_bMicMute;
    static bool m_bSpeakerMute;
    static QMutex m_mtMicSpeaker;

public slots:
    void slotPreferenceChange();
    void closeWindow();
    virtual void slotFisheyePanomorphCeiling(bool check);
    virtual void slotFisheyePanomorphWall(bool check);
    virtual void slotFisheyeQuadCeiling(bool check);
    virtual void slotFisheyeQuadWall(bool check);

    // View actions on the selected view; the ones that need a device do nothing on an
    // empty view. A triggering checkable action is checked to the new state.
    void slotActAudio();
    void slotActRotation();
    void slotActRotClock0();
    void slotActRotClock90();
    void slotActRotClock180();
    void slotActRotCounterClock90();
    void slotActRotCounterClock180();
    // Leaves rotation mode keeping the angle, and stores it.
    void slotActRotExit();
    // Stores the view's angle in its device record and the configuration database.
    void slotExitRotation(int view, float angle);
    void slotActDigitalZoom();
    void slotActDZoomExit();
    void slotActAspectRatio();

    // Editing the surface's layouts: starting from the picker, merging and splitting
    // views, storing the result under a name, dropping it, deleting a stored layout.
    void slotAddLayout();
    void slotModifyLayout(CLayoutItem* pLayoutItem);
    void slotDeleteLayout(CLayoutItem* pLayoutItem);
    void slotCustomLayoutContextMenu(QMouseEvent* pEvent);
    void slotActMerge();
    void slotActUnmerge();
    void slotActSaveLayout();
    void slotActCancelLayout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // Runs the release handler; a subclass whose members workers reach calls
    // it first thing in its own destructor.
    void Release();
    // Destroys the surface before the derived panel's members go.
    void DestroyVistrel();
    // Background from skin colour 4.
    void setColors();
    void SetSkin(GUI_SKIN::CSkinEntry* skin) { m_pSkin = skin; }
    GUI_SKIN::CSkinEntry* Skin() const { return m_pSkin; }
    QGlobalConfig* Config() const { return m_pConfig; }
    void SetSlotGuid(int slot, const QString& guid);
    void SetCurrentLayoutItem(const CLayoutItem& item) { m_currentLayout = item; }
    // The chosen layout item becomes the current one and layout editing ends, on the
    // surface and on the owning main panel's tab bar.
    void TakeLayoutItem(const CLayoutItem& item);
    void StopEventTimer(int view);
    // The custom-layout menu and its Merge, Unmerge, Save Layout and Cancel Layout actions,
    // created once with the panel as parent.
    void CreateCustomLayoutMenu();
    // The occupied selected view, or -1; device is then its configuration record (may be null).
    int OccupiedSelect(TySpDeviceInfo* device = nullptr) const;
    // Empties a view's context menu and answers the occupied selected view (device is then
    // its record); -1 when nothing more goes in: nobody logged in, the program locked, or
    // no device in the view, which in full screen pops up closeFullScreen alone.
    int BeginViewMenu(QJvMenu* menu, QAction* closeFullScreen, bool fullScreen, QMouseEvent* event,
                      TySpDeviceInfo* device = nullptr);
    // In full screen adds a separator and closeFullScreen; then pops the menu up.
    void EndViewMenu(QJvMenu* menu, QAction* closeFullScreen, bool fullScreen, QMouseEvent* event);
    // Someone is logged in and the program is not locked.
    bool MayOpenMenu() const;
    void RotateSelected(float angle);
    // The views that show the devices: of groups their own members, of recorders their
    // channels; in the order asked, each once.
    QList<int> SlotsShowing(const QList<TySpDeviceGroupInfo>& groups, const QList<TySpDeviceInfo>& devices) const;
    // A control-bar button in the layout, its clicks mapped to its index.
    static void AddMappedButton(QBoxLayout* layout, QWidget* button, QSignalMapper* mapper, int index);
    // The monitor: the video-loss picture on skin colour 4, expanding, as the panel does.
    UI::PixmapWidget* CreateMonitorWidget(const QString& name);
    // Runs a dialog modally on top, kept for the caller; the result code.
    static int RunOnTop(QDialog* dialog);
    // The warning box with the text, modal over the panel.
    void Warn(const QString& text);
    // Whether there is an audio device of the kind (output: a view's sound, input: the
    // microphone); without one the operator is told so.
    bool CheckAudioDevice(QAudio::Mode mode);

    QWidget* m_pMonitor = nullptr;
    QWidget* m_pWindowContainer = nullptr;
    QJvMenu* m_pFisheyeMenu = nullptr;
    std::array<QAction*, 4> m_fisheyeActions{};

private:
    void CheckSender(bool on);
    void ApplyFisheye(int mode, int action);
    void StartEditing();
    // Leaves editing: the surface and the recorded tab bar.
    void EndEditing();
    // Stores the edited layout under the name; false when the database refused it.
    bool StoreEditedLayout(const QString& name, bool existing);
    bool CreateStoredLayout(const QString& name);
    bool RewriteStoredLayout(const QString& name);
    // The display panels of every main panel but this one.
    QList<DispPanel*> OtherPanels() const;
    // Whether a display panel of this panel's main panel shows the layout.
    bool IsLayoutShownHere(int layout) const;
    void ReleaseEventView(int view);

    static std::atomic<ReleaseHandler> s_releaseHandler;
    MainFrame_callback* m_pCallback = nullptr;
    MainPanel* m_pMainPanel = nullptr;
    SvContainer* m_pContainer = nullptr;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    QPixmap m_videoLossLogo;
    CVistrel* m_pVistrel;
    std::array<QString, kSlotCount> m_slotGuids;
    int m_nTabIndex = 0;
    int m_nViewLayout = kDefaultViewLayout;
    CLayoutItem m_currentLayout;
    QPointer<UI::QSelecteLayoutDialog> m_pSelectLayout;
    QPointer<TabBar> m_pTabBar;
    QJvMenu* m_pCustomLayoutMenu = nullptr;
    std::array<QAction*, 4> m_customLayoutActions{};
    QGlobalConfig* m_pConfig = nullptr;
    QList<QSharedPointer<_CH_EVT_INFO>> m_eventInfos;
    QMap<unsigned, QSharedPointer<_CH_EVT_INFO>> m_eventByView;
    QMap<QString, QSharedPointer<_CH_EVT_INFO>> m_eventByDevice;
    mutable QRecursiveMutex m_eventMutex;
    // The event timer of each view (every view may be an event channel).
    std::array<int, kSlotCount> m_eventTimers{};
    QColor m_background;
    QString m_strTitle;
    EPrimaryClassification m_eClassification = PRIMARY_LIVE_1;
    QMutex m_mainPanelMutex;
};

} // namespace SELVANTAV2
