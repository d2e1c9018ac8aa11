#include "CAppRig.h"

#include "Brevmont.h"
#include "LivePanel.h"
#include "MainPanel.h"
#include "QDeviceEventManager.h"
#include "TabWidget.h"

#include <QTest>

namespace {

TySpUserInfo MakeUser(const QString& id, bool allDevices)
{
    TySpUserInfo spUser(new _JV_USER_INFO());
    spUser->id = id;
    spUser->password = QStringLiteral("pw");
    spUser->full_access = allDevices;
    return spUser;
}

} // namespace

CAppRig::CAppRig(bool withDatabases)
    : hub(*engine.config),
      m_pPrevious(QGlobalConfig::GetInstance())
{
    if (withDatabases)
        hub.init();
    hub.SetYVOManager(&engine.registry);
    QGlobalConfig::SetInstance(&hub);
    TySpUserInfo spAdmin = MakeUser(QStringLiteral("admin"), true);
    TySpUserInfo spGuest = MakeUser(QStringLiteral("guest"), false);
    m_ready = engine.IsReady() && hub.CreateUser(spAdmin, false) && hub.CreateUser(spGuest, false);
}

CAppRig::~CAppRig()
{
    LogOut();
    QDeviceEventManager::GetInstance()->ClearEventAll();
    QGlobalConfig::SetInstance(m_pPrevious);
}

bool CAppRig::LogIn(const QString& user)
{
    return hub.Set_LoginUser(user, QStringLiteral("pw"), false);
}

void CAppRig::LogOut()
{
    hub.Set_LoginUser(QString(), QString(), false);
}

TySpEventPolicy CAppRig::AddPolicy(const QString& key, eEventInType in, const QList<TySpDeviceInfo>& sources,
                                   eEventOutType out, const QList<TySpDeviceInfo>& targets,
                                   const QMap<QString, QString>& values)
{
    TySpEventPolicy spPolicy(new tagEventPolicyStruct());
    spPolicy->unique_key = key;
    spPolicy->event_policy_guid = key;
    spPolicy->eventin_type = in;
    spPolicy->eventin_devices = sources;
    spPolicy->eventout_type = out;
    spPolicy->eventout_devices = targets;
    spPolicy->eventout_value_map = values;
    return hub.CreateEventPolicy(spPolicy, false) ? spPolicy : TySpEventPolicy();
}

bool CAppRig::IsConnectedEverywhere(const TySpDeviceInfo& device, bool connected)
{
    QSharedPointer<_DEVSTATUS> status;
    return QDeviceEventManager::GetInstance()->GetDeviceStatus(device->GetGuid(), status)
           && status->IsConnected() == connected
           && device->GetDeviceStatus() == (connected ? TREE_CAMERA_CONNECTED : TREE_CAMERA_DISCONNECTED);
}

SELVANTAV2::LivePanel* CAppRig::FirstLivePanel(Brevmont* window, int mainPanel)
{
    SELVANTAV2::MainPanel* panel = window ? window->GetMainPanel(mainPanel) : nullptr;
    TabWidget* tabs = panel ? panel->GetTabWidget() : nullptr;
    for (int i = 0; tabs && i < tabs->count(); ++i) {
        if (auto* live = qobject_cast<SELVANTAV2::LivePanel*>(tabs->Display(i)))
            return live;
    }
    return nullptr;
}

Brevmont* CAppRig::OpenWindow(GUI_SKIN::CSkinEntry* skin)
{
    auto* window = new Brevmont();
    window->SetSkinEntry(skin);
    SELVANTAV2::MainPanel* embedded = window->AddMainPanel(nullptr);
    if (embedded)
        window->setCentralWidget(embedded);
    window->resize(1200, 800);
    window->show();
    if (!embedded || !QTest::qWaitForWindowExposed(window)) {
        delete window;
        return nullptr;
    }
    return window;
}
