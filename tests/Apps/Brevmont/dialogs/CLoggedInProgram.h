#pragma once

class Brevmont;
class CProgramRig;

// The program's main window started in this process on the rig's work folder, with the
// built-in account logged in through the login dialog.
class CLoggedInProgram
{
public:
    // False when the program did not start or nobody got logged in.
    bool Start(const CProgramRig& rig);
    void Stop();
    Brevmont* Window() const { return m_pWindow; }

private:
    Brevmont* m_pWindow = nullptr;
};
