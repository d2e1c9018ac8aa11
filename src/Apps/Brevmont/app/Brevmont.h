#pragma once

// The program's main window.
class Brevmont
{
public:
    // Connects the session of every recorder and camera that the logged-in user may use.
    static void ConnectDeviceAll();
};
