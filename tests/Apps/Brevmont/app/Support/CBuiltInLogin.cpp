/*
 * Polls every 20 ms for the login dialog and fills it in with key events, which works even while
 * the dialog blocks its caller in a modal loop. StartProgram keeps such a helper alive until the
 * login is through.
 */
#include "CBuiltInLogin.h"

#include "Brevmont.h"
#include "QGlobalConfig.h"
#include "QProgramLogin.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <utility>

CBuiltInLogin::CBuiltInLogin(std::function<void()> beforeLogin)
{
    connect(&m_timer, &QTimer::timeout, [beforeLogin = std::move(beforeLogin)]() mutable {
        auto* dialog = qobject_cast<UI::QProgramLogin*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The function is emptied before it is called, so a tick that arrives while it runs its
        // own event loop cannot start it again.
        if (beforeLogin)
            std::exchange(beforeLogin, nullptr)();
        const QList<QLineEdit*> fields = dialog->findChildren<QLineEdit*>();
        fields.at(0)->setText(QStringLiteral("qorvy"));
        fields.at(1)->setText(QStringLiteral("qorvy"));
        QTest::keyClick(fields.at(1), Qt::Key_Return);
    });
    m_timer.start(20);
}

Brevmont* CBuiltInLogin::StartProgram()
{
    Brevmont::SetStartPause(0);
    Brevmont* window = Brevmont::GetInstance();
    // The login dialog opens from the event loop.
    CBuiltInLogin login;
    window->Start();
    if (!window->GetSkinEntry())
        return nullptr;
    window->show();
    // The wait processes events, which is what lets the dialog open and the helper's timer fire.
    return QTest::qWaitFor([] { return QGlobalConfig::GetInstance()->IsLogined(); }, 20000) ? window : nullptr;
}
