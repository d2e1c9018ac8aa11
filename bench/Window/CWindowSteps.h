#pragma once

#include "DeviceInfo.h"

#include <QList>
#include <QString>

#include <functional>

class CVistrel;
namespace SELVANTAV2 {
class LivePanel;
}

// A run of the started program in this process: after the login through the login dialog,
// N cameras of the generic model are stored and connected; then the run's own steps follow
// on the event loop, and the run ends the program.
class CWindowSteps
{
public:
    CWindowSteps(int cameras, quint16 rtspPort, quint16 onvifPort);
    virtual ~CWindowSteps() = default;
    CWindowSteps(const CWindowSteps&) = delete;
    CWindowSteps& operator=(const CWindowSteps&) = delete;

    int Main(int argc, char** argv);

protected:
    // Runs once the cameras are connected and the live panel is there.
    virtual void Begin() = 0;

    // Calls the check every poll until it answers true, then the next step; ends the
    // program with a message when it takes longer than the limit.
    static void WaitFor(const QString& what, const std::function<bool()>& check, const std::function<void()>& next);
    static void End(int status);
    static SELVANTAV2::LivePanel* Live();
    static CVistrel* Surface();
    // Views per side of the square layout that holds the cameras.
    int Grid() const;
    // Whether every camera's view drew more pictures than the counts say (one count a view).
    bool AllDrewSince(const QList<quint64>& drawn) const;
    QList<quint64> DrawnPictures() const;

    const int m_cameras;
    QList<TySpDeviceInfo> m_listCameras;

private:
    void AfterLogin();

    const quint16 m_rtspPort;
    const quint16 m_onvifPort;
};
