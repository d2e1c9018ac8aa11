#pragma once

#include "CProgramRig.h"

// The configuration hub of one dialog test: its own folders with a fresh work folder
// (real SQLite), the real skin, the built-in account logged in, and connection warnings
// caught. Start it in initTestCase and stop it in cleanupTestCase.
class CDialogTestHub
{
public:
    bool Start();
    void Stop();
    QString DatabasePath() const;
    // Logs the built-in account in, or everybody out.
    static bool LogIn();
    static void LogOut();

private:
    CProgramRig m_rig;
};
