/*
 * Runs the main window in the test process: the rig's settings and the application names are
 * applied before the window instance is created, and Start then waits up to 20 seconds for a
 * login.
 */
#include "CLoggedInProgram.h"

#include "Brevmont.h"
#include "CBuiltInLogin.h"
#include "CProgramRig.h"
#include "QGlobalConfig.h"

#include <QCoreApplication>
#include <QTest>

bool CLoggedInProgram::Start(const CProgramRig& rig)
{
    rig.ApplyToThisProcess();
    QCoreApplication::setOrganizationName(QStringLiteral("ArDOVA SYSTEMS INC"));
    QCoreApplication::setApplicationName(QStringLiteral("DIZu2"));
    Brevmont::SetStartPause(0);
    m_pWindow = Brevmont::GetInstance();
    CBuiltInLogin login;
    m_pWindow->Start();
    m_pWindow->show();
    return QTest::qWaitFor([] { return QGlobalConfig::GetInstance()->IsLogined(); }, 20000);
}

void CLoggedInProgram::Stop()
{
    // Makes Stop harmless without a window, or when called twice.
    if (!m_pWindow)
        return;
    m_pWindow->closeWindowEx();
    Brevmont::DeleteInstance();
    m_pWindow = nullptr;
}
