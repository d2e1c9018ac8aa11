#pragma once

#include "JvCursorPosCalculator.h"
#include "Titlebar.h"

class QAction;
class QJvMenu;

namespace SELVANTAV2 {

// The title bar of the main window and of popup main panels: the kit's title bar with
// the system menu of program-wide commands, moving by drag, and docking a popup back
// into another main panel when its bar is let go over that panel's tab area.
class TitlebarEx : public UI::Titlebar
{
    Q_OBJECT

public:
    TitlebarEx(QWidget* parent, SvContainer* container, unsigned int flags);

    // Set for the bar of a popup main panel.
    bool isCloned() const { return m_bCloned; }
    void setCloned(bool cloned) { m_bCloned = cloned; }
    // Where the last left press hit the bar, in percent of its width and of its height.
    double GetPressRatioX() const { return m_dXPercent; }
    double GetPressRatioY() const { return m_dYPercent; }
    bool IsDocking() const { return m_bDocking; }
    // The menu of the last display; null before the first.
    QJvMenu* GetSysMenu() const { return m_pSysMenu; }

    void startDrag(QMouseEvent* event);
    void endDrag(QMouseEvent* event);

signals:
    void signalProgramLogin();
    void lockScreen();
    void setupDlg();
    void signalPreference();
    void aboutDlg();
    void dockEvent(bool bEnable);
    void customDropEvent();

public slots:
    void slotDisplayMenu();
    void slotActProgramLogin();
    void slotActProgramLock();
    void slotActJOVSetup();
    void slotActPreference();
    void slotActAbout();
    void slotActExit();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void initSysMenuAction();
    // Fills the menu for the login, lock and level of the moment.
    void FillSysMenu();
    QWidget* DockingPanel() const;

    QPoint m_ptPress;
    bool m_bDocking = false;
    QJvMenu* m_pSysMenu = nullptr;
    QAction* m_pActLogin = nullptr;
    QAction* m_pActLock = nullptr;
    QAction* m_pActSetup = nullptr;
    QAction* m_pActPreference = nullptr;
    QAction* m_pActAbout = nullptr;
    QAction* m_pActExit = nullptr;
    bool m_bCloned = false;
    JvCursorPosCalculator m_edges;
};

} // namespace SELVANTAV2
