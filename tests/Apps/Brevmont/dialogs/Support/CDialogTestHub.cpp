/*
 * Sets up and tears down the global configuration for a dialog test. Start applies the rig and the
 * application names before it initialises QGlobalConfig, then hands over the container and logs
 * in; it stops early if the rig or the skin is not available. Stop goes the other way, starting
 * with the logout.
 */
#include "CDialogTestHub.h"

#include "CConnectionWarningGuard.h"
#include "CKitTestEnvironment.h"
#include "QGlobalConfig.h"
#include "Utility.h"

#include <QCoreApplication>

namespace {

const QString kAccount = QStringLiteral("qorvy");

} // namespace

bool CDialogTestHub::Start()
{
    if (!m_rig.IsValid())
        return false;
    m_rig.ApplyToThisProcess();
    QCoreApplication::setOrganizationName(QStringLiteral("ArDOVA SYSTEMS INC"));
    QCoreApplication::setApplicationName(QStringLiteral("DIZu2"));
    CConnectionWarningGuard::Install();
    if (!CKitTestEnvironment::Skin())
        return false;
    QGlobalConfig::GetInstance()->init();
    // The container every window gets, as the program's start hands it out.
    QGlobalConfig::GetInstance()->SetSvContainer(CKitTestEnvironment::Container());
    return LogIn();
}

void CDialogTestHub::Stop()
{
    LogOut();
    QGlobalConfig::GetInstance()->SetSvContainer(nullptr);
    // The configuration lets go of the skin before the library is released, so it keeps no pointer
    // to it.
    QGlobalConfig::GetInstance()->SetSkinLibrary(nullptr);
    ReleaseSkinLibrary();
}

QString CDialogTestHub::DatabasePath() const
{
    return m_rig.WorkFolder() + QStringLiteral("/configDatabase.db3");
}

bool CDialogTestHub::LogIn()
{
    return QGlobalConfig::GetInstance()->Set_LoginUser(kAccount, kAccount, false);
}

void CDialogTestHub::LogOut()
{
    QGlobalConfig::GetInstance()->Set_LoginUser(QString(), QString(), false);
}
