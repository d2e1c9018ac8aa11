#pragma once

#include "CYVOConstantStreamArea.h"
#include "CYVOExportCamera.h"

// The export area of the camera plug-in: every operation answers a constant.
class CYVOExport : public CYVOConstantStreamArea<CYVOExportCamera>
{
public:
    int Start(QString) override { return 0; }
    void Stop() override {}
    bool IsStarted() override { return false; }
    long long CalcDataSize(QString) override { return 0; }
};
