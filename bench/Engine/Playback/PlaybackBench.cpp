// Plays 16 channels of a 1080p25 H.264 recording from the recorder simulator through
// libZarrow3 and the playback engine into the 16 views (480x270) of a display panel for
// 20 s at speed 1 and at speed 5; prints CPU per channel, frames drawn and dropped, the
// queue's high-water mark and the play time's drift at speed 1, and beside them the ffmpeg
// program decoding and scaling the same clip to 480x270 on one thread at the same rate.
#include "CBenchClock.h"
#include "CBenchUsage.h"
#include "CEngineFixture.h"
#include "CPBManage.h"
#include "CRecorderClip.h"
#include "CRecorderDefaultScenario.h"
#include "CRecorderSimulator.h"
#include "CVistrel.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "CYVOSearchStream.h"
#include "DeviceInfo.h"
#include "DispPanel.h"
#include "YVOSearchMessageCallback.h"
#include "_PLAYBACKDEVICEINFO.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <memory>

namespace {

// The panel size and layout in main are written for this count: 1920x1080 in a grid of 4 by 4
// gives 16 views of 480x270, the size ffmpeg scales to as well. Change them together.
constexpr int kChannels = 16;
constexpr int kSeconds = 20;
constexpr int kGenericRecorderModel = 7;
// Both the recordings added for the extra channels and the play start lie on this day, so every
// view has footage from the first frame.
const QDate kDay = CRecorderDefaultScenario::FirstDay().addDays(1);

// Marking the clock reading as UTC keeps the host's time zone and daylight saving out of the date
// arithmetic.
QDateTime Wall(const QTime& time)
{
    return QDateTime(kDay, time, Qt::UTC);
}

// Receives the session's callbacks. Only the connection matters to this run, so the other events
// are dropped; the flag is atomic so that main can poll it whichever thread reports the
// connection.
class COwner : public YVOSearchMessageCallback
{
public:
    void OnYVOThumbnailDataCallback(CYVOManage*, unsigned long long, unsigned char*, int, int) override {}
    void OnConnect(CYVOManage*) override { connected = true; }
    void OnDisconnect(CYVOManage*) override {}
    void OnRecStartEndInfoCallback(CYVOManage*, const QDateTime&, const QDateTime&) override {}
    void OnDeviceRec1MinInfo(CYVOManage*, COMMONDEFINE::REC_RANGE_1MIN_INFO_EX*) override {}
    void OnDeviceRec30MinInfo(CYVOManage*, COMMONDEFINE::REC_RANGE_30MIN_INFO_EX*) override {}
    void OnDeviceRec1DayInfo(CYVOManage*, COMMONDEFINE::REC_RANGE_1DAY_INFO_EX*) override {}
    void OnExportSize(CYVOManage*, unsigned long long) override {}
    bool IsInstPlayMode() override { return false; }
    int GetInstPlayThreadCount() override { return 1; }
    std::atomic<bool> connected{false};
};

// User plus system time of children that have ended and been waited for. A running child adds
// nothing yet, so a difference is only meaningful once the process has finished.
double ChildCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// CPU share of one core that ffmpeg spends decoding and scaling the clip at the rate for the run's time.
double FfmpegShare(const QString& clip, int rate)
{
    // The total is cumulative over the whole process; subtracting this reading removes earlier
    // children, such as the speed 1 run when speed 5 is measured.
    const double before = ChildCpuSeconds();
    QElapsedTimer timer;
    timer.start();
    QProcess ffmpeg;
    // The short clip is looped without end and -t sets the length: at rate 5 that is 100 s of
    // video, read at five times real time and so lasting about 20 s, like the playback run.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-hide_banner", "-loglevel", "error", "-nostdin", "-threads", "1", "-filter_threads", "1",
                  "-readrate", QString::number(rate), "-stream_loop", "-1", "-f", "h264", "-framerate", "25", "-i",
                  clip, "-t", QString::number(kSeconds * rate), "-vf", "scale=480:270", "-f", "null", "-"});
    // No time limit, because Qt's default of 30 s could expire on a slow machine and leave the
    // child's CPU time uncounted.
    ffmpeg.waitForFinished(-1);
    // Divides by the time really taken: 3 s of CPU over 20 s gives 0.15, printed as 15.0 %.
    return (ChildCpuSeconds() - before) / (double(timer.elapsed()) / 1000.0);
}

} // namespace

int main(int argc, char** argv)
{
    if (CBenchUsage::Asked(argc, argv, "   (no options)"))
        return 0;
    // Must come before QApplication, which picks its platform plugin while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qSetMessagePattern(QStringLiteral("%{if-warning}%{message}%{endif}"));
    QApplication application(argc, argv);
    QTemporaryDir dir;
    const QString clipPath = dir.filePath("clip.h264");
    auto clip = QSharedPointer<CRecorderClip>::create();
    if (!clip->Make(clipPath, CRecorderClip::H264, 1920, 1080, 250, 25, 50)) {
        std::fprintf(stderr, "ffmpeg could not make the clip\n");
        return 1;
    }
    QVector<CRecorderScenario::Channel> channels(kChannels);
    // One clip serves as both main and sub stream, so the decoding load is the same whichever of
    // them is requested.
    for (CRecorderScenario::Channel& channel : channels)
        channel.clip = channel.subClip = clip;
    CRecorderScenario scenario = CRecorderDefaultScenario::Build(channels);
    // The default recorder keeps four channels; the others record the second day from 09:00 to 12:00.
    scenario.channels = channels;
    // Starts after the channels the default scenario already covers, so none gets a second
    // recording here.
    for (int channel = CRecorderDefaultScenario::kChannels; channel < kChannels; ++channel) {
        CRecorderCatalogue::Recording recording;
        recording.channel = channel;
        recording.start = scenario.Clock().Instant(Wall(QTime(9, 0)), true);
        recording.end = scenario.Clock().Instant(Wall(QTime(12, 0)), false);
        recording.clip = -1;
        scenario.catalogue.Add(recording);
    }
    CRecorderSimulator simulator(scenario);
    if (!simulator.Start())
        return 1;

    CYVOManager registry;
    CTestGlobalConfig config(qEnvironmentVariable("BREVMONT_SOURCE_DIR", QStringLiteral(BREVMONT_SOURCE_DIR)) + "/resources");
    // Registry and configuration refer to each other by plain pointer, so both stay locals of main
    // and outlive the session.
    config.SetYVOManager(&registry);
    registry.SetGlobalConfig(&config);
    TySpDeviceInfo recorder = CEngineFixture::RecorderRecord(kGenericRecorderModel, kChannels);
    recorder->SetAddress(QStringLiteral("127.0.0.1"));
    recorder->SetStreamPort(simulator.GetPorts().command);
    recorder->SetLoginID(QStringLiteral("admin"));
    recorder->SetLoginPassword(QStringLiteral("secret"));
    recorder->SetDeviceMaxChannel(kChannels);
    const QList<TySpDeviceInfo> cameras = recorder->GetChildDevices();
    config.CreateDevice(recorder, false, false);
    for (TySpDeviceInfo child : cameras)
        config.CreateDevice(child, false, false);

    SELVANTAV2::DispPanel panel;
    panel.GetVistrel()->Create(kChannels, QRect(0, 0, 1920, 1080), false, &panel);
    panel.GetVistrel()->SetViewLayout(4);
    panel.resize(1920, 1080);
    panel.show();
    COwner owner;
    auto manager = std::make_unique<CPBManage>();
    manager->SetDisplayControl(&panel);
    auto session = std::make_unique<CYVOManage>(1, JV_DEVICE_TYPE_ARDOVA_NVR, recorder->GetGuid(),
                                                kGenericRecorderModel, &config, false);
    manager->SetMainSession(session.get());
    const QDateTime start = Wall(QTime(10, 0));
    manager->SetPlaybackTimeCore(start, false);
    // The frame counters are read through the concrete stream type; a null result or another type
    // ends the run.
    auto* stream = dynamic_cast<CYVOSearchStream*>(
        session->ConnectPlaybackStream(manager.get(), &owner, start, CYVOManage::PLAYBACK_NONE, 7, -1));
    if (!stream)
        return 1;
    while (!owner.connected)
        CBenchClock::Pump(50);
    std::list<_PLAYBACKDEVICEINFO> devices;
    // View i shows camera i, which relies on the record having been built with kChannels children.
    for (int view = 0; view < kChannels; ++view)
        devices.push_back({view, cameras.at(view)->GetGuid()});
    session->PresetPlaybackDevice(manager.get(), &owner, &devices);
    CBenchClock::Pump(1000);

    std::printf("%d channels of 1920x1080 H.264 at 25 fps into %d views of 480x270, %d s per speed\n", kChannels,
                kChannels, kSeconds);
    for (int speed : {1, 5}) {
        // Each speed starts from a fixed place, 10:00 or 10:10. Even at speed 5 the run covers
        // only about two minutes, far from the end of the recording at 12:00.
        manager->TimeJump(speed == 1 ? start : start.addSecs(600));
        CBenchClock::Pump(1000);
        // The counters are running totals. This pair is the baseline for the totals since the
        // jump; drawnFrom, taken after two seconds of settling, is the one for the frame rate.
        const quint64 drawnBefore = stream->GetDrawnFrames();
        const quint64 droppedBefore = stream->GetDroppedFrames();
        manager->Forward(speed);
        CBenchClock::Pump(2000);
        const QDateTime playFrom = manager->GetPlayTime();
        const quint64 drawnFrom = stream->GetDrawnFrames();
        const double cpuFrom = CBenchClock::CpuSeconds();
        QElapsedTimer timer;
        timer.start();
        CBenchClock::Pump(kSeconds * 1000);
        const double wall = double(timer.elapsed()) / 1000.0;
        const double cpu = CBenchClock::CpuSeconds() - cpuFrom;
        const double played = double(playFrom.msecsTo(manager->GetPlayTime())) / 1000.0;
        const quint64 drawn = stream->GetDrawnFrames() - drawnFrom;
        // Playback stops before ffmpeg is measured, so the two don't compete for the processor.
        manager->Pause(true);
        CBenchClock::Pump(500);
        // With 8 s of CPU in 20 s of wall clock this prints 0.40 cores, and 2.5 % per channel over
        // 16 channels.
        std::printf("speed %d: %.1f %% of one core per channel (%.2f cores), %.1f frames drawn per s (%llu in the "
                    "run, %llu dropped since the jump), queue high-water %d\n",
                    speed, 100.0 * cpu / wall / kChannels, cpu / wall, double(drawn) / wall,
                    static_cast<unsigned long long>(stream->GetDrawnFrames() - drawnBefore),
                    static_cast<unsigned long long>(stream->GetDroppedFrames() - droppedBefore),
                    stream->GetQueueHighWater());
        // Expected play time is wall time multiplied by speed: 99.5 s played in 20 s at speed 5 is
        // a drift of -0.50 s.
        std::printf("         play time %.2f s in %.2f s of wall clock (drift %+.2f s)\n", played, wall,
                    played - wall * speed);
        std::printf("ffmpeg:  %.1f %% of one core for one stream (-threads 1 -readrate %d, scaled to 480x270)\n",
                    100.0 * FfmpegShare(clipPath, speed), speed);
    }
    stream->SetDrawObserver(nullptr);
    // The manager goes first because it was given a plain pointer to the session.
    manager.reset();
    session.reset();
    return 0;
}
