#pragma once

#include "CCameraHandlerManager.h"
#include "CYVOSetupBase.h"

// The setup area of the camera plug-in: every operation answers a constant.
class CYVOSetup : public CYVOSetupBase, public CCameraHandlerManager
{
public:
    int Connect(const QString&) override { return 0; }
    void Disconnect() override {}
    bool IsConnected() override { return false; }
    bool ShowSetup() override { return false; }
};
