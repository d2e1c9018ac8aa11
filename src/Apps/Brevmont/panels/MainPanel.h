#pragma once

#include "DeviceInfo.h"
#include "EPrimaryClassification.h"
#include "MainFrame_callback.h"
#include "PixmapWidget.h"
#include "TabWidget.h"

#include <QList>
#include <QMutex>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

class CWindowModes;
class QFrame;
class QGlobalConfig;
class QKeyEvent;
class QResizeEvent;
class QPropertyAnimation;
class QSplitter;
class QTimer;
class QVBoxLayout;
class SvContainer;
class SvSetupDlg;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace UI {
class QJvSidePanel;
class QProgramLockLogin;
class QProgramLogin;
} // namespace UI

namespace SELVANTAV2 {

class DispPanel;
class TitlebarEx;

// The content of an application window: a tab widget of display panels beside the side
// panel. The embedded main panel (id 0) sits in the main window under its title bar;
// popup main panels are frameless top-level windows with a title bar of their own.
// The panel also carries the login and program-lock entries.
class MainPanel : public UI::PixmapWidget, public MainFrame_callback
{
    Q_OBJECT

public:
    MainPanel(quint16 id, QWidget* parent, SvContainer* container, bool popup);
    ~MainPanel() override;

    // Builds the panel; a popup takes panel as its first tab, the embedded panel opens
    // its first live view. False without container, skin or side panel.
    bool Initialize(DispPanel* panel);
    // The same for a popup of another owner: the Flip button only with withFlip, no
    // docking into other panels, and the side panel hidden unless showSide.
    bool popupInitialize(DispPanel* panel, bool withFlip, bool showSide);
    Q_INVOKABLE bool isPopupPanel() const { return m_bPopupPanel; }

    quint16 GetId() const { return m_nId; }
    void SetId(quint16 id) { m_nId = id; }
    bool IsPopup() const { return m_bPopup; }
    TabWidget* GetTabWidget() const { return m_pTabWidget; }
    TitlebarEx* GetTitleBar() const { return m_pTitleBar; }
    bool IsSideShown() const { return m_bSideShown; }
    QList<int> GetSavedSplitterSizes() const { return m_savedSplitterSizes; }
    int GetWindowMode() const;
    UI::QProgramLogin* GetLoginDialog() const { return m_pLoginDialog; }
    UI::QProgramLockLogin* GetLockDialog() const { return m_pLockDialog; }
    // The open setup window and the private configuration it edits; null without setup.
    SvSetupDlg* GetSetupDlg() const { return m_pSetupDlg; }
    QGlobalConfig* GetSetupConfig() const { return m_pSetupConfig; }

    short getExistPanelCount(EPrimaryClassification kind);
    // False while the cursor is over this panel's drop area (its tab bar, or for a popup
    // without a visible tab bar its title bar).
    bool isCursorOnTabWithEmptyArea();
    bool isCursorOnTabWithEmptyArea(bool useTitleBar);
    void setHiddenTabBar(bool hidden);
    void setTitleName(QString title);
    void setFullScreen(bool on);
    void showScreenLockDialog();

    // Where the idle rule reads the cursor, and its tick; tests replace both.
    using CursorSource = std::function<QPoint()>;
    static void SetCursorSource(CursorSource source);
    static void SetIdleTickMs(int ms);
    int GetIdleSeconds() const { return m_nIdleSeconds; }

    void callFullScreen(bool on) override;
    UI::QJvSidePanel* getSidePanelWidget() override;

signals:
    void signalTerminatePannel(quint16 id);
    void signalScreenLockChange(bool bLock);
    void signalScreenUnLock();
    void signalDeviceRename(TySpDeviceInfo spDevice);

public slots:
    void setWindowMode(int mode);
    void moveWindow(QPoint delta);
    void closeWindow();
    void slotDockEvent(bool bEnable);
    void slotFirstTabName(QString title);
    void slotTabAttachRequested(int index, SELVANTAV2::DispPanel* panel);
    void slotTabAttachAllRequested(DispList list);
    void slotToggleSideVisible();
    // Docks the floating side panel or floats the docked one; answers whether it floats.
    bool slotToggleSideOverlay();
    void slotParentMove();
    void slotSplitterMoved(int pos, int index);
    void adjustScreenLockDialog();
    void slotAboutDlg();
    void slotSetupDlg();
    void slotSetupDlgClose();
    // The setup copy's changes reach the running program without closing the window.
    void UpdateConfigDatabase();
    void slotPreference();
    void slotDeviceRename(TySpDeviceInfo spDevice);
    // Login and program lock.
    void slotProgramLogin();
    void slotAutoLogin();
    void slotProcessTryLogin(const QString& id, const QString& password);
    void slotNewScreenLock();
    void slotProcessTryLockLogin(const QString& id, const QString& password);
    void slotScreenLockChange(bool bLock);
    void slotScreenUnLock();
    void slotAutoLockLogout();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A running Smart Discovery ends before the panel's dialogs open and before it closes.
    void StopEasyInstall();
    // The private configuration that setup edits, with its own session registry.
    void CreateSetupConfig();
    void DeleteSetupConfig();
    // Brings the changes of the setup copy into the running program; the change mask.
    quint16 ApplySetupChanges(bool logEntries);
    // A message box: the setup changes were not stored, and why.
    void TellNotStored(const QString& reason);
    bool Build(DispPanel* panel, unsigned int titleFlags);
    void BuildTitleBar(unsigned int flags);
    bool BuildTabWidget(DispPanel* panel);
    void BuildLayout();
    void PlacePopup();
    // The global rectangle of the drop area.
    QRect DropArea(bool useTitleBar) const;
    // Tells the panel's parent window that its tabs left; the caller returns at once.
    void TerminateWhenEmpty();
    void RefuseLogin(const QString& id);
    // Disables the panel (a popup keeps its title bar) and locks its display surfaces, or
    // the reverse.
    void ApplyLock(bool lock);
    void StartIdleTimer();
    bool IsSideFloating() const;
    void DockSidePanel();
    void FloatSidePanel();
    // Shows the auto-hidden floating side panel when the cursor reaches the panel's left
    // edge, and hides it once the cursor left its area.
    void AutoShowHide(const QPoint& cursor);

    TitlebarEx* m_pTitleBar = nullptr;
    SvContainer* m_pContainer;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    QWidget* m_pMainWidget = nullptr;
    QWidget* m_pDisplayWidget = nullptr;
    QWidget* m_pSideWidget = nullptr;
    bool m_bSideShown = true;
    QVBoxLayout* m_pSideLayout = nullptr;
    QVBoxLayout* m_pMainLayout = nullptr;
    UI::QJvSidePanel* m_pSidePanel = nullptr;
    UI::QProgramLogin* m_pLoginDialog = nullptr;
    UI::QProgramLockLogin* m_pLockDialog = nullptr;
    QSplitter* m_pSplitter = nullptr;
    QList<int> m_savedSplitterSizes;
    bool m_bPopup;
    quint16 m_nId;
    std::unique_ptr<CWindowModes> m_windowModes;
    double m_dOpacity = 1.0;
    QTimer* m_pOverlayTimer = nullptr;
    QTimer* m_pIdleTimer = nullptr;
    QPoint m_lastCursor;
    int m_nIdleSeconds = 0;
    bool m_bAutoLockLogout = false;
    bool m_bPopupPanel = false;
    TabWidget* m_pTabWidget = nullptr;
    QMutex m_setupMutex;
    QGlobalConfig* m_pSetupConfig = nullptr;
    SvSetupDlg* m_pSetupDlg = nullptr;
};

} // namespace SELVANTAV2
