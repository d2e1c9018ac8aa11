#pragma once

#include "CAppRig.h"

#include <QTemporaryDir>

#include <memory>

class Brevmont;
class QGlobalConfig;
namespace SELVANTAV2 {
class LivePanel;
}

// The program window on the real skin over an app rig with databases and the admin
// logged in: a live panel in its embedded main panel and one in a popup main panel.
class CTwoLivePanels
{
public:
    ~CTwoLivePanels();

    // False when any part could not be made.
    bool Start();
    // A configuration loaded from the database as a new start or setup loads it, with a
    // user "admin" who may use everything logged in.
    static std::unique_ptr<QGlobalConfig> Loaded();

    std::unique_ptr<CAppRig> rig;
    Brevmont* window = nullptr;
    SELVANTAV2::LivePanel* lives[2] = {};

private:
    QTemporaryDir m_home;
};
