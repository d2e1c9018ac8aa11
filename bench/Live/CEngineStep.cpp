/*
 * Opens a number of cameras into a wall of views and measures how well the engine keeps up with
 * them. Run opens them through Open, takes several samples and keeps the worst, then adds the
 * memory growth; Cycle opens them the same way and only lets them play. Sample reads running
 * counters before and after an interval in which Qt events are pumped, and stores the differences.
 * The wall, the rig and the camera list are locals of Run and Cycle, so they last for one call.
 */
#include "CEngineStep.h"

#include "Brevmont.h"
#include "CThreadPool.h"

#include "CBenchClip.h"
#include "CBenchClock.h"
#include "CBenchOptions.h"
#include "CCountedLiveStream.h"
#include "CFirstPictures.h"
#include "CLiveCameraRig.h"
#include "CMeasuredTime.h"
#include "CSystemFigures.h"
#include "CViewWall.h"
#include "CYVOManage.h"
#include "LivePanel.h"
#include "RtspTestServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Frames queued beyond one second behind would be shown too late for a live view.
constexpr int kLateQueuedFrames = 25;

using Cameras = std::vector<QSharedPointer<CCountedLiveStream>>;

struct Totals {
    long long received = 0;
    long long dropped = 0;
    int deepestQueue = 0;
    int queued = 0;
    // Queued more than a second behind now; shown more than a second after arrival so far.
    int queuedLate = 0;
    long long shownLate = 0;
    std::vector<long long> shown;
};

// The received, dropped, late and shown counts keep growing while a camera lives, so callers use
// differences of them. The queue figures describe the moment of the call and are used as they are.
Totals TotalsOf(const Cameras& cameras)
{
    Totals totals;
    for (const auto& camera : cameras) {
        const int queued = camera->GetQueueSize();
        totals.received += camera->ReceivedFrames();
        totals.dropped += camera->GetDroppedFrames();
        totals.deepestQueue = std::max(totals.deepestQueue, queued);
        totals.queued += queued;
        // With 30 frames queued, 5 are late; with 10, none. The floor of 0 keeps one camera's
        // short queue from offsetting another's long one.
        totals.queuedLate += std::max(0, queued - kLateQueuedFrames);
        totals.shownLate += camera->LateFrames();
        totals.shown.push_back(camera->ShownFrames());
    }
    return totals;
}

// CPU seconds of the decode pool's workers so far.
double DecodeSeconds()
{
    double seconds = 0;
    for (const auto& thread : CSystemFigures::ThreadCpuSeconds(QCoreApplication::applicationPid())) {
        // Threads are told apart by name alone: under another prefix their time would be missing
        // here and the pool would seem idle.
        if (thread.first.startsWith(QLatin1String("Decode")))
            seconds += thread.second;
    }
    return seconds;
}

int DecodeWorkers()
{
    Brevmont* window = Brevmont::GetExisting();
    // Without a main window the count is 0, and Sample then leaves the pool's share unset.
    return window ? window->GetThreadPool()->GetWorkerCount() : 0;
}

// One measured time of the cameras' figures.
CStepFigures Sample(const CStepFigures& step, const Cameras& cameras, RtspTestServer& server, int seconds)
{
    CStepFigures figures = step;
    const Totals before = TotalsOf(cameras);
    const double cpu = CBenchClock::CpuSeconds();
    const double decode = DecodeSeconds();
    const double machine = CSystemFigures::MachineBusySeconds();
    const double stolen = CSystemFigures::MachineStolenSeconds();
    CMeasuredTime time(server);
    CBenchClock::Pump(seconds * 1000);
    const Totals after = TotalsOf(cameras);
    // Finish sets the length that the figures below divide by; until then Seconds() is 0.
    time.Finish();
    const double used = CBenchClock::CpuSeconds() - cpu;
    // Dropped and shown-late frames count by their growth over the interval, the late part of the
    // queue by its state at the end. Growth of 2 and 3 with 5 queued late makes 10 frames lost.
    figures.Take(time, used, after.received - before.received,
                 after.dropped - before.dropped + after.shownLate - before.shownLate + after.queuedLate);
    figures.SetShown(before.shown, after.shown, time.Seconds());
    figures.SetQueue(after.deepestQueue, after.queued);
    figures.SetCores(used / time.Seconds(), (CSystemFigures::MachineBusySeconds() - machine) / time.Seconds(),
                          (CSystemFigures::MachineStolenSeconds() - stolen) / time.Seconds());
    // Four workers that used 30 CPU seconds in 10 s were 0.75 busy. The check also prevents a
    // division by zero.
    if (const int workers = DecodeWorkers())
        figures.SetPoolBusy((DecodeSeconds() - decode) / (workers * time.Seconds()));
    return figures;
}

} // namespace

CEngineStep::CEngineStep(RtspTestServer& server, quint16 onvifPort, const CBenchOptions& options,
                         qint64 baselineBytes)
    : m_server(server), m_onvifPort(onvifPort), m_options(options), m_baselineBytes(baselineBytes)
{
}

void CEngineStep::Open(const CViewWall& wall, CLiveCameraRig& rig, Cameras& cameras, CStepFigures& figures) const
{
    const int streams = figures.Streams();
    CFirstPictures pictures(streams);
    QElapsedTimer opening;
    opening.start();
    for (int index = 0; index < streams; ++index) {
        const TySpDeviceInfo camera = rig.AddCamera(m_server.Port());
        CYVOManage* session = rig.SessionOf(camera);
        cameras.push_back(QSharedPointer<CCountedLiveStream>::create(
            session, static_cast<unsigned long long>(camera->GetDeviceChannel()), camera->GetGuid(),
            static_cast<unsigned long long>(session->GetProtocolID())));
        // One index stands for the clock, the panel and the view of a camera, so all three must
        // follow the order in which the cameras are added.
        pictures.Start(index);
        rig.Show(camera, m_onvifPort, m_server.Port(), QString(), QString(), wall.PanelOf(index), wall.ViewOf(index),
                 cameras.back());
    }
    // The GUI thread opens one camera after another and shows nothing meanwhile.
    const qint64 openedMs = opening.elapsed();
    std::printf("engine: cameras opened in %lld ms\n", openedMs);
    std::fflush(stdout);
    // Wait also returns at the time-out; Times() then has fewer entries than there are streams,
    // which Held() takes as a failure.
    pictures.Wait([&wall](int index) { return CLiveCameraRig::HasPicture(*wall.PanelOf(index), wall.ViewOf(index)); },
                  CStepFigures::kFirstPictureTimeoutMs);
    figures.SetFirstPictures(pictures.Times());
    figures.SetFirstPictureCause(
        QStringLiteral("the GUI thread opened the cameras one after another for %1 ms (the first camera's clock runs "
                       "meanwhile); then each stream waits for its next key frame (every %2 s) and its decode; load %3")
            .arg(openedMs)
            .arg(CBenchClip::kKeyFrameSeconds)
            .arg(CSystemFigures::LoadAverage()));
}

CStepFigures CEngineStep::Run(int streams)
{
    CStepFigures figures(QStringLiteral("engine"), streams);
    const CViewWall wall(streams, m_options.view);
    std::printf("engine: %d cameras into %s ...\n", streams, qPrintable(wall.Text()));
    std::fflush(stdout);
    CLiveCameraRig rig;
    // Locals are destroyed in reverse order: this list gives up its references first, then the rig
    // goes, and last the wall whose views they were given.
    Cameras cameras;
    Open(wall, rig, cameras, figures);

    // The worst of several measured times.
    CStepFigures worst = figures;
    for (int sample = 0; sample < CStepFigures::kSamples; ++sample) {
        // Each sample starts as a copy of figures, so whichever is kept still carries the first
        // pictures.
        const CStepFigures measured = Sample(figures, cameras, m_server, m_options.seconds);
        if (sample == 0 || measured.WorseThan(worst))
            worst = measured;
    }
    figures = worst;
    // Read while the cameras are still open, as their share is the growth over the baseline: from
    // 200 to 840 MiB with 16 streams is 40 MiB each.
    const qint64 resident = CSystemFigures::ResidentBytes(QCoreApplication::applicationPid());
    figures.SetMemory(double(resident - m_baselineBytes) / streams);
    std::printf("engine: measured, closing the sessions ...\n");
    std::fflush(stdout);
    return figures;
}

CStepFigures CEngineStep::Cycle(int streams)
{
    CStepFigures figures(QStringLiteral("engine"), streams);
    const CViewWall wall(streams, m_options.view);
    CLiveCameraRig rig;
    Cameras cameras;
    Open(wall, rig, cameras, figures);
    CBenchClock::Pump(m_options.seconds * 1000);
    return figures;
}
