/*
 * Measures what showing the cameras costs the process, by reading cumulative counters at the start
 * and end of a fixed time and reporting the differences. Begin opens the views and waits until
 * they draw and settle, Measure stores the starting figures in the members, and Report reads the
 * same counters again, prints them and ends the process. The members hold nothing useful until
 * Measure has run.
 */
#include "CWindowRun.h"

#include "CStageTimes.h"
#include "CSystemFigures.h"
#include "CVistrel.h"
#include "LivePanel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using Vistrel::CStageTimes;

namespace {

// Pictures settle into their pace before the measured time.
constexpr int kSettleMs = 3000;

} // namespace

CWindowRun::CWindowRun(int cameras, int seconds, quint16 rtspPort, quint16 onvifPort)
    : CWindowSteps(cameras, rtspPort, onvifPort), m_seconds(seconds)
{
}

void CWindowRun::Begin()
{
    SELVANTAV2::LivePanel* live = Live();
    live->ChangeLayout(Grid());
    emit live->signalNeedConnectDevices({}, m_listCameras, 0);
    // AllDrewSince takes a missing count as 0, so with an empty list one picture in each view is
    // enough.
    const QList<quint64> none;
    WaitFor(QStringLiteral("pictures in every view"), [this, none] { return AllDrewSince(none); },
            [this] { QTimer::singleShot(kSettleMs, [this] { Measure(); }); });
}

void CWindowRun::Measure()
{
    const qint64 pid = QCoreApplication::applicationPid();
    // Stage timing is switched on before the starting values are read, so the stages' work in the
    // measured time is counted.
    CStageTimes::SetEnabled(true);
    m_threads = CSystemFigures::ThreadCpuSeconds(pid);
    m_process = CSystemFigures::CpuSeconds(pid);
    m_machine = CSystemFigures::MachineBusySeconds();
    for (int stage = 0; stage < CStageTimes::StageCount; ++stage)
        m_stages[stage] = CStageTimes::Seconds(CStageTimes::Stage(stage));
    m_stored = CStageTimes::Runs(CStageTimes::Convert);
    m_replaced = CStageTimes::Events(CStageTimes::Replaced);

    m_listDrawn = DrawnPictures();
    // A busy event loop can fire the timer late, so the rates are divided by the time that really
    // passed and not by m_seconds.
    auto* clock = new QElapsedTimer();
    clock->start();
    QTimer::singleShot(m_seconds * 1000, [this, clock] { Report(double(clock->elapsed()) / 1000); });
}

// Shares of one core over the measured time, in %.
void CWindowRun::Report(double seconds)
{
    const qint64 pid = QCoreApplication::applicationPid();
    // CPU seconds to percent of one core: from 3 s to 10.5 s over 15 s gives 50 %. Work on several
    // cores can exceed 100 %.
    const auto share = [seconds](double before, double after) { return (after - before) / seconds * 100; };
    double gui = 0;
    double pool = 0;
    double other = 0;
    const auto after = CSystemFigures::ThreadCpuSeconds(pid);
    for (auto it = after.begin(); it != after.end(); ++it) {
        // A thread that started after Measure has no stored figure and counts from 0. One that
        // ended before this point is not in the list and adds nothing.
        const double used = share(m_threads.value(it.key()).second, it->second);
        // On Linux the main thread's ID equals the process ID, and the main thread runs the GUI.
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
        // Drawn pictures are a running count, hence the difference: 375 more in 15 s are 25 per
        // second.
        const double rate = double(Surface()->GetDrawnPictures(view) - m_listDrawn[view]) / seconds;
        fewest = std::min(fewest, rate);
        total += rate;
    }
    QRect rect;
    Surface()->GetRect(0, rect);
    // Stage times are in microseconds, so a frame of 40 ms becomes a limit of 40000.
    const int64_t frameUs = int64_t(Surface()->FrameMs()) * 1000;
    const auto ms = [](CStageTimes::Spread spread, double quantile) {
        return double(CStageTimes::Quantile(spread, quantile)) / 1000;
    };
    // The 5th, 50th and 95th percentile and, as quantile 1, the longest. Joined by slashes without
    // spaces, because the reader of the RESULT line splits it at spaces.
    const auto spread = [&ms](CStageTimes::Spread spread) {
        return QStringLiteral("%1/%2/%3/%4")
            .arg(ms(spread, 0.05), 0, 'f', 1)
            .arg(ms(spread, 0.5), 0, 'f', 1)
            .arg(ms(spread, 0.95), 0, 'f', 1)
            .arg(ms(spread, 1), 0, 'f', 1);
    };
    const uint64_t gaps = CStageTimes::Samples(CStageTimes::StoreGap);
    // Of 1000 gaps with 50 longer than a frame, 95 % are within it. Without any gap the figure is
    // 0, which avoids dividing by zero.
    std::printf("RESULT timing frame=%d gap=%s within=%.1f topaint=%s late=%.1f frames=%.1f\n", Surface()->FrameMs(),
                qPrintable(spread(CStageTimes::StoreGap)),
                gaps ? double(gaps - CStageTimes::Above(CStageTimes::StoreGap, frameUs)) / double(gaps) * 100 : 0,
                qPrintable(spread(CStageTimes::StoreToPaint)),
                double(CStageTimes::Above(CStageTimes::FrameLate, frameUs)) / seconds,
                double(CStageTimes::Samples(CStageTimes::FrameLate)) / seconds);
    // The parent process merges both RESULT lines into one map, so a key must not appear in both.
    // The machine figure is divided by 100 again to give busy cores: 640 % becomes 6.4.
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
