/*
 * Takes the started program from its login to connected cameras, then leaves the rest to a
 * subclass. Main hooks into the program's start-up, AfterLogin stores and connects the cameras,
 * and Begin follows once the sessions and the video surface exist. Steps are chained through
 * WaitFor, which polls on the event loop instead of blocking it. The process leaves through End,
 * with status 2 for failed storing and 3 for a wait that took too long.
 */
#include "CWindowSteps.h"

#include "Brevmont.h"
#include "CBuiltInLogin.h"
#include "CEngineFixture.h"
#include "CVistrel.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "LivePanel.h"
#include "MainPanel.h"
#include "ProgramMain.h"
#include "QGlobalConfig.h"
#include "TabWidget.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kGenericCameraModel = 6;
constexpr int kPollMs = 100;
// Applies to each wait separately, not to the whole run.
constexpr int kStepLimitMs = 180000;

// Without a registry the count is 0, so a wait on it just keeps polling.
int ConnectedSessions()
{
    CYVOManager* registry = QGlobalConfig::GetInstance()->GetYVOManager();
    const auto sessions = registry ? registry->GetAll() : QList<QSharedPointer<CYVOManage>>();
    return int(std::count_if(sessions.begin(), sessions.end(),
                             [](const QSharedPointer<CYVOManage>& session) { return session->IsConnected(); }));
}

} // namespace

CWindowSteps::CWindowSteps(int cameras, quint16 rtspPort, quint16 onvifPort)
    : m_cameras(cameras), m_rtspPort(rtspPort), m_onvifPort(onvifPort)
{
}

// The callback only starts a wait and returns, so start-up goes on. It captures this object, which
// must therefore live as long as the program runs.
int CWindowSteps::Main(int argc, char** argv)
{
    Brevmont::SetStartPause(0);
    return BrevmontMain(argc, argv, [this](Brevmont*) {
        new CBuiltInLogin();
        WaitFor(QStringLiteral("the login"), [] { return QGlobalConfig::GetInstance()->IsLogined(); },
                [this] { AfterLogin(); });
    });
}

void CWindowSteps::WaitFor(const QString& what, const std::function<bool()>& check, const std::function<void()>& next)
{
    // On the heap, because this function returns before the first tick. The first check comes one
    // interval later, even if the condition already holds.
    auto* poll = new QTimer();
    auto* clock = new QElapsedTimer();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, what, check, next] {
        if (clock->elapsed() > kStepLimitMs) {
            std::printf("FAILED waiting for %s\n", qPrintable(what));
            End(3);
        }
        if (!check())
            return;
        // Stopped before the next step so that no further tick can run it twice. The timer is
        // deleted later because this code runs inside its own signal.
        poll->stop();
        poll->deleteLater();
        delete clock;
        next();
    });
    poll->start(kPollMs);
}

// _Exit runs no destructors or exit handlers and need not flush stdio, so lines still buffered for
// a pipe would be lost without the flush. It never returns, so callers need no return after it.
void CWindowSteps::End(int status)
{
    std::fflush(stdout);
    std::_Exit(status);
}

// Looked up anew on each call: the first live panel among the tabs of main panel 0, or null while
// the window, panel or tabs do not exist yet.
SELVANTAV2::LivePanel* CWindowSteps::Live()
{
    Brevmont* window = Brevmont::GetExisting();
    SELVANTAV2::MainPanel* main = window ? window->GetMainPanel(0) : nullptr;
    TabWidget* tabs = main ? main->GetTabWidget() : nullptr;
    for (int i = 0; tabs && i < tabs->count(); ++i) {
        if (auto* live = qobject_cast<SELVANTAV2::LivePanel*>(tabs->Display(i)))
            return live;
    }
    return nullptr;
}

CVistrel* CWindowSteps::Surface()
{
    SELVANTAV2::LivePanel* live = Live();
    return live ? live->GetVistrel() : nullptr;
}

// Rounds the square root up: 5 cameras give 2.24 and so a 3x3 layout, 16 give exactly 4x4.
int CWindowSteps::Grid() const
{
    return std::max(1, int(std::ceil(std::sqrt(double(m_cameras)))));
}

// Needs the surface to exist, which AfterLogin ensures before Begin runs.
QList<quint64> CWindowSteps::DrawnPictures() const
{
    QList<quint64> drawn;
    for (int view = 0; view < m_cameras; ++view)
        drawn.append(Surface()->GetDrawnPictures(view));
    return drawn;
}

bool CWindowSteps::AllDrewSince(const QList<quint64>& drawn) const
{
    for (int view = 0; view < m_cameras; ++view) {
        // An equal count means no new picture. A view beyond the end of the list is compared with
        // 0.
        if (Surface()->GetDrawnPictures(view) <= drawn.value(view))
            return false;
    }
    return true;
}

void CWindowSteps::AfterLogin()
{
    for (int i = 0; i < m_cameras; ++i)
        m_listCameras.append(CEngineFixture::OnvifCameraRecord(kGenericCameraModel, QStringLiteral("camera %1").arg(i + 1),
                                                               m_rtspPort, m_onvifPort, QString(), QString()));
    if (!QGlobalConfig::GetInstance()->CreateDevice(m_listCameras, true, true)) {
        std::printf("FAILED storing the cameras\n");
        End(2);
    }
    Brevmont::ConnectDeviceAll();
    // Both conditions must hold before Begin, since the subclasses use the panel and its surface
    // without checking for null.
    WaitFor(QStringLiteral("the sessions"), [this] { return ConnectedSessions() >= m_cameras && Surface(); },
            [this] { Begin(); });
}
