#pragma once

#include "DeviceInfo.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <cstdint>
#include <functional>

class CVistrel;

// The program's side of one step, run in the started program: after the login through the
// login dialog, N cameras of the generic model are stored and connected, dropped together
// into the live panel laid out for N views, and measured once every view shows pictures.
// Prints "RESULT key=value ..." and ends the program.
class CWindowRun
{
public:
    CWindowRun(int cameras, int seconds, quint16 rtspPort, quint16 onvifPort);

    int Main(int argc, char** argv);

private:
    void AfterLogin();
    void DropCameras();
    void Measure();
    void Report(double seconds);
    // Calls the check every poll until it answers true, then the next step; ends the
    // program with a message when it takes longer than the limit.
    void WaitFor(const QString& what, const std::function<bool()>& check, const std::function<void()>& next);
    static void End(int status);
    CVistrel* Surface() const;

    int m_cameras;
    int m_seconds;
    quint16 m_rtspPort;
    quint16 m_onvifPort;
    QList<TySpDeviceInfo> m_listCameras;
    // Figures at the start of the measured time.
    QMap<qint64, QPair<QString, double>> m_threads;
    double m_process = 0;
    double m_stages[4] = {};
    uint64_t m_stored = 0;
    uint64_t m_replaced = 0;
    QList<quint64> m_listDrawn;
    double m_machine = 0;
};
