#pragma once

#include "CCycleMemory.h"
#include "CWindowSteps.h"

#include "DeviceGroupInfo.h"

#include <QElapsedTimer>

// Open-play-close cycles in the started program, as an operator runs them: a device group
// of the cameras dropped into the live panel laid out for N views, played for a while once
// every view shows pictures, and closed with the panel's Disconnect All button. Prints the
// process's memory after each close and how it grew, then ends the program.
class CWindowCycles : public CWindowSteps
{
public:
    CWindowCycles(int cameras, int cycles, int playSeconds, quint16 rtspPort, quint16 onvifPort);

private:
    void Begin() override;
    void Open();
    void Close();
    void AfterClose();

    const int m_cycles;
    const int m_playSeconds;
    int m_cycle = 0;
    TySpDeviceGroupInfo m_group;
    CCycleMemory m_memory;
    QElapsedTimer m_opening;
    qint64 m_firstPicturesMs = 0;
};
