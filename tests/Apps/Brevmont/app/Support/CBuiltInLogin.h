#pragma once

#include <QObject>
#include <QTimer>

// While it lives, logs the built-in account in whenever the login dialog is the active
// modal window, as an operator typing into it would.
class CBuiltInLogin : public QObject
{
public:
    CBuiltInLogin();

private:
    QTimer m_timer;
};
