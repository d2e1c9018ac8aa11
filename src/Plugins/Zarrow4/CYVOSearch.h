#pragma once

#include "CYVOConstantStreamArea.h"
#include "CYVOSearchCamera.h"

// The search area of the camera plug-in: every operation answers a constant.
class CYVOSearch : public CYVOConstantStreamArea<CYVOSearchCamera>
{
public:
    int GetRecordStatus(QString, QString*) override { return -1; }
    int DoPlayback(QString) override { return 0; }
    int GetOverlappedInfo(QString, QString*) override { return 0; }
    int SelectOverlappedSection(QString) override { return 1; }
    int QueryEventCount(QString) override { return 0; }
    int QueryEvents(QString, QString*) override { return 0; }
    long long CalcExportDataSize(QString) override { return 0; }
};
