#include "CLoggedInProgram.h"

#include "Brevmont.h"
#include "CProgramRig.h"
#include "QGlobalConfig.h"
#include "QProgramLogin.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

bool CLoggedInProgram::Start(const CProgramRig& rig)
{
    rig.ApplyToThisProcess();
    QCoreApplication::setOrganizationName(QStringLiteral("ArDOVA SYSTEMS INC"));
    QCoreApplication::setApplicationName(QStringLiteral("DIZu2"));
    Brevmont::SetStartPause(0);
    m_pWindow = Brevmont::GetInstance();
    // The login dialog opens from the event loop; the built-in account logs in.
    QTimer login;
    QObject::connect(&login, &QTimer::timeout, [] {
        auto* dialog = qobject_cast<UI::QProgramLogin*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        const QList<QLineEdit*> fields = dialog->findChildren<QLineEdit*>();
        fields.at(0)->setText(QStringLiteral("qorvy"));
        fields.at(1)->setText(QStringLiteral("qorvy"));
        QTest::keyClick(fields.at(1), Qt::Key_Return);
    });
    login.start(20);
    m_pWindow->Start();
    m_pWindow->show();
    return QTest::qWaitFor([] { return QGlobalConfig::GetInstance()->IsLogined(); }, 20000);
}

void CLoggedInProgram::Stop()
{
    if (!m_pWindow)
        return;
    m_pWindow->closeWindowEx();
    Brevmont::DeleteInstance();
    m_pWindow = nullptr;
}
