#pragma once

#include "CEngineFixture.h"
#include "EventInType.h"
#include "EventOutType.h"
#include "EventPolicyStruct.h"

#include <QMap>
#include <QString>

class Brevmont;
namespace GUI_SKIN {
class CSkinEntry;
}
namespace SELVANTAV2 {
class LivePanel;
}

// The services' view of the program: the engine fixture's hub (devices served by the mock
// plug-in) made the process-wide hub, with a user "admin" who may use every device and a
// user "guest" who may use none.
class CAppRig
{
public:
    // With databases, the hub opens them in the user's data folder (XDG_DATA_HOME) first.
    explicit CAppRig(bool withDatabases = false);
    ~CAppRig();
    CAppRig(const CAppRig&) = delete;
    CAppRig& operator=(const CAppRig&) = delete;

    bool IsReady() const { return m_ready; }
    // Whether the device's tree status and its status record both show the state.
    static bool IsConnectedEverywhere(const TySpDeviceInfo& device, bool connected);
    bool LogIn(const QString& user = QStringLiteral("admin"));
    void LogOut();

    // The program's main window on the skin with its embedded main panel, shown and
    // exposed; null when it could not be shown. The caller deletes it.
    static Brevmont* OpenWindow(GUI_SKIN::CSkinEntry* skin);
    // The first live tab of a main panel of the window; null without one.
    static SELVANTAV2::LivePanel* FirstLivePanel(Brevmont* window, int mainPanel = 0);

    // A policy under the key, run by the event-in type of the sources.
    TySpEventPolicy AddPolicy(const QString& key, eEventInType in, const QList<TySpDeviceInfo>& sources,
                              eEventOutType out, const QList<TySpDeviceInfo>& targets,
                              const QMap<QString, QString>& values = {});

    CEngineFixture engine;
    CTestGlobalConfig& hub;

private:
    QGlobalConfig* m_pPrevious;
    bool m_ready = false;
};
