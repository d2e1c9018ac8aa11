#pragma once

#include "Titlebar.h"

namespace SELVANTAV2 {

// The title bar of the main window and of popup main panels: the kit's title bar with
// the program-wide commands as signals.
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

signals:
    void signalProgramLogin();
    void lockScreen();
    void setupDlg();
    void signalPreference();
    void aboutDlg();
    void dockEvent(bool bEnable);
    void customDropEvent();

private:
    bool m_bCloned = false;
};

} // namespace SELVANTAV2
