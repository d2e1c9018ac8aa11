#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class Brevmont;

// While it lives, logs the built-in account in whenever the login dialog is the active
// modal window, as an operator typing into it would. beforeLogin runs once, when the
// dialog is first seen, before the account is typed in.
class CBuiltInLogin : public QObject
{
public:
    explicit CBuiltInLogin(std::function<void()> beforeLogin = {});

    // Starts the main window without its start pause, shows it and logs the built-in
    // account in; null when the skin is missing or nobody is logged in after 20 s.
    static Brevmont* StartProgram();

private:
    QTimer m_timer;
};
