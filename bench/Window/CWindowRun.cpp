#include "CWindowRun.h"

#include "Brevmont.h"
#include "CBuiltInLogin.h"
#include "CEngineFixture.h"
#include "CStageTimes.h"
#include "CSystemFigures.h"
#include "CVistrel.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "LivePanel.h"
#include "MainPanel.h"
#include "ProgramMain.h"
#include "QGlobalConfig.h"
#include "TabWidget.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using Vistrel::CStageTimes;

namespace {

constexpr int kGenericCameraModel = 6;
constexpr int kPollMs = 100;
constexpr int kStepLimitMs = 180000;
// Pictures settle into their pace before the measured time.
constexpr int kSettleMs = 3000;

int GridOf(int cameras)
{
    return std::max(1, int(std::ceil(std::sqrt(double(cameras)))));
}

SELVANTAV2::LivePanel* LiveOf(Brevmont* window)
{
    SELVANTAV2::MainPanel* main = window ? window->GetMainPanel(0) : nullptr;
    TabWidget* tabs = main ? main->GetTabWidget() : nullptr;
    for (int i = 0; tabs && i < tabs->count(); ++i) {
        if (auto* live = qobject_cast<SELVANTAV2::LivePanel*>(tabs->Display(i)))
            return live;
    }
    return nullptr;
}

int ConnectedSessions()
{
    CYVOManager* registry = QGlobalConfig::GetInstance()->GetYVOManager();
    const auto sessions = registry ? registry->GetAll() : QList<QSharedPointer<CYVOManage>>();
    return int(std::count_if(sessions.begin(), sessions.end(),
                             [](const QSharedPointer<CYVOManage>& session) { return session->IsConnected(); }));
}

} // namespace

CWindowRun::CWindowRun(int cameras, int seconds, quint16 rtspPort, quint16 onvifPort)
    : m_cameras(cameras), m_seconds(seconds), m_rtspPort(rtspPort), m_onvifPort(onvifPort)
{
}

int CWindowRun::Main(int argc, char** argv)
{
    Brevmont::SetStartPause(0);
    return BrevmontMain(argc, argv, [this](Brevmont*) {
        new CBuiltInLogin();
        WaitFor(QStringLiteral("the login"), [] { return QGlobalConfig::GetInstance()->IsLogined(); },
                [this] { AfterLogin(); });
    });
}

void CWindowRun::WaitFor(const QString& what, const std::function<bool()>& check, const std::function<void()>& next)
{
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
        poll->stop();
        poll->deleteLater();
        delete clock;
        next();
    });
    poll->start(kPollMs);
}

void CWindowRun::End(int status)
{
    std::fflush(stdout);
    std::_Exit(status);
}

CVistrel* CWindowRun::Surface() const
{
    SELVANTAV2::LivePanel* live = LiveOf(Brevmont::GetExisting());
    return live ? live->GetVistrel() : nullptr;
}

void CWindowRun::AfterLogin()
{
    for (int i = 0; i < m_cameras; ++i)
        m_listCameras.append(CEngineFixture::OnvifCameraRecord(kGenericCameraModel, QStringLiteral("camera %1").arg(i + 1),
                                                               m_rtspPort, m_onvifPort, QString(), QString()));
    if (!QGlobalConfig::GetInstance()->CreateDevice(m_listCameras, true, true)) {
        std::printf("FAILED storing the cameras\n");
        End(2);
    }
    Brevmont::ConnectDeviceAll();
    WaitFor(QStringLiteral("the sessions"), [this] { return ConnectedSessions() >= m_cameras && Surface(); },
            [this] { DropCameras(); });
}

void CWindowRun::DropCameras()
{
    SELVANTAV2::LivePanel* live = LiveOf(Brevmont::GetExisting());
    live->ChangeLayout(GridOf(m_cameras));
    emit live->signalNeedConnectDevices({}, m_listCameras, 0);
    WaitFor(QStringLiteral("pictures in every view"),
            [this] {
                for (int view = 0; view < m_cameras; ++view) {
                    if (Surface()->GetDrawnPictures(view) == 0)
                        return false;
                }
                return true;
            },
            [this] { QTimer::singleShot(kSettleMs, [this] { Measure(); }); });
}

void CWindowRun::Measure()
{
    const qint64 pid = QCoreApplication::applicationPid();
    CStageTimes::SetEnabled(true);
    m_threads = CSystemFigures::ThreadCpuSeconds(pid);
    m_process = CSystemFigures::CpuSeconds(pid);
    m_machine = CSystemFigures::MachineBusySeconds();
    for (int stage = 0; stage < CStageTimes::StageCount; ++stage)
        m_stages[stage] = CStageTimes::Seconds(CStageTimes::Stage(stage));
    m_stored = CStageTimes::Runs(CStageTimes::Convert);
    m_replaced = CStageTimes::Events(CStageTimes::Replaced);

    for (int view = 0; view < m_cameras; ++view)
        m_listDrawn.append(Surface()->GetDrawnPictures(view));
    auto* clock = new QElapsedTimer();
    clock->start();
    QTimer::singleShot(m_seconds * 1000, [this, clock] { Report(double(clock->elapsed()) / 1000); });
}

// Shares of one core over the measured time, in %.
void CWindowRun::Report(double seconds)
{
    const qint64 pid = QCoreApplication::applicationPid();
    const auto share = [seconds](double before, double after) { return (after - before) / seconds * 100; };
    double gui = 0;
    double pool = 0;
    double other = 0;
    const auto after = CSystemFigures::ThreadCpuSeconds(pid);
    for (auto it = after.begin(); it != after.end(); ++it) {
        const double used = share(m_threads.value(it.key()).second, it->second);
        if (it.key() == pid)
            gui += used;
        else if (it->first.startsWith(QLatin1String("Decode")))
            pool += used;
        else
            other += used;
    }
    double fewest = 1e9;
    double total = 0;
    for (int view = 0; view < m_cameras; ++view) {
        const double rate = double(Surface()->GetDrawnPictures(view) - m_listDrawn[view]) / seconds;
        fewest = std::min(fewest, rate);
        total += rate;
    }
    QRect rect;
    Surface()->GetRect(0, rect);
    const int64_t frameUs = int64_t(Surface()->FrameMs()) * 1000;
    const auto ms = [](CStageTimes::Spread spread, double quantile) {
        return double(CStageTimes::Quantile(spread, quantile)) / 1000;
    };
    const auto spread = [&ms](CStageTimes::Spread spread) {
        return QStringLiteral("%1/%2/%3/%4")
            .arg(ms(spread, 0.05), 0, 'f', 1)
            .arg(ms(spread, 0.5), 0, 'f', 1)
            .arg(ms(spread, 0.95), 0, 'f', 1)
            .arg(ms(spread, 1), 0, 'f', 1);
    };
    const uint64_t gaps = CStageTimes::Samples(CStageTimes::StoreGap);
    std::printf("RESULT timing frame=%d gap=%s within=%.1f topaint=%s late=%.1f frames=%.1f\n", Surface()->FrameMs(),
                qPrintable(spread(CStageTimes::StoreGap)),
                gaps ? double(gaps - CStageTimes::Above(CStageTimes::StoreGap, frameUs)) / double(gaps) * 100 : 0,
                qPrintable(spread(CStageTimes::StoreToPaint)),
                double(CStageTimes::Above(CStageTimes::FrameLate, frameUs)) / seconds,
                double(CStageTimes::Samples(CStageTimes::FrameLate)) / seconds);
    std::printf("RESULT process=%.1f gui=%.1f pool=%.1f other=%.1f decode=%.1f scale=%.1f convert=%.1f paint=%.1f "
                "fewest=%.1f mean=%.1f stored=%.1f replaced=%.1f view=%dx%d machine=%.1f\n",
                share(m_process, CSystemFigures::CpuSeconds(pid)), gui, pool, other,
                share(m_stages[CStageTimes::Decode], CStageTimes::Seconds(CStageTimes::Decode)),
                share(m_stages[CStageTimes::Scale], CStageTimes::Seconds(CStageTimes::Scale)),
                share(m_stages[CStageTimes::Convert], CStageTimes::Seconds(CStageTimes::Convert)),
                share(m_stages[CStageTimes::Paint], CStageTimes::Seconds(CStageTimes::Paint)), fewest,
                total / m_cameras, double(CStageTimes::Runs(CStageTimes::Convert) - m_stored) / seconds / m_cameras,
                double(CStageTimes::Events(CStageTimes::Replaced) - m_replaced) / seconds / m_cameras,
                rect.width(), rect.height(),
                share(m_machine, CSystemFigures::MachineBusySeconds()) / 100);
    End(0);
}
