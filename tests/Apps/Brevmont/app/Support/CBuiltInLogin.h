#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// While it lives, logs the built-in account in whenever the login dialog is the active
// modal window, as an operator typing into it would. beforeLogin runs once, when the
// dialog is first seen, before the account is typed in.
class CBuiltInLogin : public QObject
{
public:
    explicit CBuiltInLogin(std::function<void()> beforeLogin = {});

private:
    QTimer m_timer;
};
