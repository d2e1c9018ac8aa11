#pragma once

#include "CWindowSteps.h"

#include <QMap>
#include <QPair>
#include <QString>

#include <cstdint>

// The program's side of one step, run in the started program: the cameras dropped together
// into the live panel laid out for N views, and measured once every view shows pictures.
// Prints "RESULT key=value ..." and ends the program.
class CWindowRun : public CWindowSteps
{
public:
    CWindowRun(int cameras, int seconds, quint16 rtspPort, quint16 onvifPort);

private:
    void Begin() override;
    void Measure();
    void Report(double seconds);

    int m_seconds;
    // Figures at the start of the measured time.
    QMap<qint64, QPair<QString, double>> m_threads;
    double m_process = 0;
    double m_stages[4] = {};
    uint64_t m_stored = 0;
    uint64_t m_replaced = 0;
    QList<quint64> m_listDrawn;
    double m_machine = 0;
};
