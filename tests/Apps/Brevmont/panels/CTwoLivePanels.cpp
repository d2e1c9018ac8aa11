/*
 * Builds a window with two main panels and a live panel in each, for tests that need both. Start()
 * sets the data directory, makes the rig, opens the window and detaches a second live tab into a
 * popup, stopping at the first step that fails. The destructor also copes with a Start() that
 * stopped early.
 */
#include "CTwoLivePanels.h"

#include "Brevmont.h"
#include "LivePanel.h"
#include "MainPanel.h"
#include "QGlobalConfig.h"
#include "TabWidget.h"
#include "Utility.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

CTwoLivePanels::~CTwoLivePanels()
{
    // Popup panels are deleted one by one before the window; the embedded panel is left to it.
    if (window) {
        for (SELVANTAV2::MainPanel* panel : window->GetMainPanel()) {
            if (panel->IsPopup())
                delete panel;
        }
        delete window;
    }
    // m_home is declared after rig and would be destroyed first, so the rig is released here while
    // its directory still exists.
    rig.reset();
}

std::unique_ptr<QGlobalConfig> CTwoLivePanels::Loaded()
{
    auto config = std::make_unique<QGlobalConfig>();
    config->initLoadData();
    TySpUserInfo admin(new _JV_USER_INFO());
    admin->id = QStringLiteral("admin");
    admin->password = QStringLiteral("pw");
    admin->full_access = true;
    config->CreateUser(admin, false);
    config->Set_LoginUser(admin->id, admin->password, false);
    return config;
}

bool CTwoLivePanels::Start()
{
    if (!m_home.isValid())
        return false;
    qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
    GUI_SKIN::CSkinEntry* skin = GetSkinLibrary();
    if (!skin)
        return false;
    rig = std::make_unique<CAppRig>(true);
    if (!rig->IsReady() || !rig->LogIn())
        return false;
    rig->hub.SetSkinLibrary(skin);
    rig->engine.mock.SetResult("YVOLIVE_IsStreamOpened", 0);
    window = CAppRig::OpenWindow(skin);
    if (!window)
        return false;
    TabWidget* tabs = window->GetMainPanel(0)->GetTabWidget();
    if (!tabs->addDisplay(PRIMARY_LIVE_NEXT))
        return false;
    // Away from every window, so that the detached tab docks nowhere.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(2, 2));
    tabs->slotTabDetachRequested(1);
    if (window->GetMainPanel().size() != 2)
        return false;
    for (int i = 0; i < 2; ++i) {
        // After the detach both panels hold a live tab at index 0.
        lives[i] = qobject_cast<SELVANTAV2::LivePanel*>(window->GetMainPanel(i)->GetTabWidget()->Display(0));
        if (!lives[i])
            return false;
    }
    return true;
}
