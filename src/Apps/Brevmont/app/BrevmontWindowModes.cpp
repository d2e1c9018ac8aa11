// Window modes of the main window and moving it by its title bar.
#include "Brevmont.h"

#include "MainPanel.h"
#include "TitlebarEx.h"


void Brevmont::setWindowMode(int flag)
{
    // The buttons follow the mode that Apply returns, which need not be the requested flag.
    const int mode = m_windowModes.Apply(flag);
    if (m_pTitleBar)
        m_pTitleBar->setWindowButton(mode);
}

void Brevmont::setFullScreen(bool on)
{
    // The title bar is hidden for full screen and shown again afterwards; only the first main
    // panel changes with it.
    if (m_pTitleBar)
        m_pTitleBar->setVisible(!on);
    if (SELVANTAV2::MainPanel* panel = GetMainPanel(0))
        panel->setFullScreen(on);
}

void Brevmont::setMaxMode(bool isReset)
{
    m_windowModes.Remaximise(isReset);
}

void Brevmont::moveWindow(QPoint pt)
{
    const int mode = m_windowModes.Drag(pt, m_pTitleBar);
    if (m_pTitleBar)
        m_pTitleBar->setWindowButton(mode);
    emit signalMoveWindow();
}
