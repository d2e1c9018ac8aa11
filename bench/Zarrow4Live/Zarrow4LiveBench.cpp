// Sixteen cameras of the catalogue's generic model, each a 1080p25 H.264 stream of one
// GStreamer RTSP server over interleaved TCP, played by the engine through libZarrow4 into
// the 16 views (480x270) of a display panel. Then, on the same server, one
// "ffmpeg -rtsp_transport tcp -i URL -f null -" per stream. Prints, for both, CPU per
// stream, frames dropped and the time from connect to first picture.
// Needs BREVMONT_SOURCE_DIR (the test server script and the shipped catalogue).
#include "Brevmont.h"
#include "CBenchClock.h"
#include "CLiveCameraRig.h"
#include "CTestMediaClip.h"
#include "CVistrel.h"
#include "CYVOLiveStream.h"
#include "LivePanel.h"
#include "OnvifTestDevice.h"
#include "RtspTestServer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

// Sets the sessions, the views and the divisor of the per-stream figures alike. The view layout in
// RunEngine and the "16" in the texts of main are written out separately and do not follow it.
constexpr int kStreams = 16;
constexpr int kFramesPerSecond = 25;
constexpr int kMeasureSeconds = 15;
constexpr int kFirstPictureTimeoutMs = 30000;

// User and system time of another process so far.
double ProcessCpuSeconds(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = file.readAll();
    // The name in parentheses may itself hold spaces or brackets, so the split starts after the
    // last ')' and the space behind it. Index 0 is then field 3, which makes indexes 11 and 12
    // fields 14 and 15. They count clock ticks: 300 + 150 at 100 ticks per second give 4.5 s.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // Fields 14 and 15 of the file, counted after the name (field 2).
    return fields.size() > 12 ? (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK)) : 0;
}

struct Figures {
    double cpuPerStream = 0;  // share of one core
    long long dropped = 0;
    long long frames = 0;     // frames that reached the decoder or the null muxer
    // One entry per stream that showed a picture, in order of arrival, so its size is also the
    // number of streams that started.
    std::vector<double> firstPictureMs;
};

void Print(const char* name, const Figures& figures)
{
    std::vector<double> times = figures.firstPictureMs;
    std::sort(times.begin(), times.end());
    // With an even count this is the upper of the two middle values: index 8 of 16. Without any
    // picture both times print as 0, and "0 of 16 streams" tells that apart from a real time.
    const double median = times.empty() ? 0 : times[times.size() / 2];
    const double worst = times.empty() ? 0 : times.back();
    std::printf("%-7s %5.1f %% of one core per stream, %lld frames dropped of %lld, first picture after %.0f ms "
                "(median) / %.0f ms (slowest), %d of %d streams\n",
                name, 100.0 * figures.cpuPerStream, figures.dropped, figures.frames, median, worst,
                int(times.size()), kStreams);
}

Figures RunEngine(quint16 port, quint16 onvifPort)
{
    Figures figures;
    SELVANTAV2::LivePanel panel;
    // Declared after the panel and therefore destroyed before it, while the panel handed to Show
    // still exists.
    CLiveCameraRig rig;
    panel.GetVistrel()->Create(kStreams, QRect(0, 0, 1920, 1080), false, &panel);
    panel.GetVistrel()->SetViewLayout(4);
    panel.show();
    std::vector<TySpDeviceInfo> cameras;
    std::vector<QElapsedTimer> clocks(kStreams);
    std::vector<bool> shown(kStreams, false);
    for (int view = 0; view < kStreams; ++view) {
        cameras.push_back(rig.AddCamera(port));
        // Each view has its own clock because the sessions are started one after another. It runs
        // before Show, so the time spent inside that call counts too.
        clocks[view].start();
        rig.Show(cameras.back(), onvifPort, port, QString(), QString(), &panel, view);
    }
    QElapsedTimer waited;
    waited.start();
    // A stream without a picture does not stop the run: after the timeout the measurement goes on,
    // and the printed stream count shows the gap.
    while (int(figures.firstPictureMs.size()) < kStreams && waited.elapsed() < kFirstPictureTimeoutMs) {
        for (int view = 0; view < kStreams; ++view) {
            if (!shown[view] && CLiveCameraRig::HasPicture(panel, view)) {
                shown[view] = true;
                figures.firstPictureMs.push_back(double(clocks[view].elapsed()));
            }
        }
        CBenchClock::Pump(5);
    }
    std::vector<QSharedPointer<CYVOLiveStream>> streams;
    // The drop counters already hold what was lost during start-up, so their sum is taken here and
    // subtracted after the window. A camera without an opened stream adds 0 both times.
    long long droppedBefore = 0;
    for (const TySpDeviceInfo& camera : cameras) {
        streams.push_back(rig.OpenedStream(camera));
        droppedBefore += streams.back() ? streams.back()->GetDroppedFrames() : 0;
    }
    const double cpuStart = CBenchClock::CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    CBenchClock::Pump(kMeasureSeconds * 1000);
    // Divides by the time that really passed, as the pump may overrun. For example, 12 CPU seconds
    // in 15 s are 0.8 of a core, or 0.05 per stream.
    figures.cpuPerStream = (CBenchClock::CpuSeconds() - cpuStart) / (double(wall.elapsed()) / 1000.0) / kStreams;
    for (const auto& stream : streams)
        figures.dropped += stream ? stream->GetDroppedFrames() : 0;
    figures.dropped -= droppedBefore;
    // A nominal figure, not a count: 16 * 25 * 15 = 6000.
    figures.frames = 1LL * kStreams * kFramesPerSecond * kMeasureSeconds;
    std::printf("engine: measured, closing the sessions ...\n");
    std::fflush(stdout);
    return figures;
}

// The frame count of ffmpeg's last progress line.
long long FfmpegFrames(const QByteArray& log)
{
    const QRegularExpression pattern(QStringLiteral("frame=\\s*(\\d+)"));
    long long frames = 0;
    // The progress numbers are running totals, so the last match wins; a log without one gives 0.
    auto match = pattern.globalMatch(QString::fromLatin1(log));
    while (match.hasNext())
        frames = match.next().captured(1).toLongLong();
    return frames;
}

Figures RunFfmpeg(quint16 port)
{
    Figures figures;
    std::vector<std::unique_ptr<QProcess>> processes;
    std::vector<QByteArray> logs(kStreams);
    std::vector<QElapsedTimer> clocks(kStreams);
    std::vector<bool> shown(kStreams, false);
    const QString url = QStringLiteral("rtsp://127.0.0.1:%1/stream1").arg(port);
    for (int i = 0; i < kStreams; ++i) {
        processes.push_back(std::make_unique<QProcess>());
        clocks[i].start();
        // The null output decodes every picture and discards it. The progress text read below
        // arrives on standard error.
        processes.back()->start(QStringLiteral("ffmpeg"), {"-nostdin", "-hide_banner", "-rtsp_transport", "tcp", "-i",
                                                           url, "-f", "null", "-"});
    }
    // ffmpeg opens its output once the first picture is decoded.
    QElapsedTimer waited;
    waited.start();
    while (int(figures.firstPictureMs.size()) < kStreams && waited.elapsed() < kFirstPictureTimeoutMs) {
        for (int i = 0; i < kStreams; ++i) {
            // Appending keeps the whole log, so a marker split across two reads is still found.
            logs[i] += processes[i]->readAllStandardError();
            if (!shown[i] && logs[i].contains("Output #0")) {
                shown[i] = true;
                figures.firstPictureMs.push_back(double(clocks[i].elapsed()));
            }
        }
        CBenchClock::Pump(5);
    }
    std::vector<double> cpuStart;
    std::vector<long long> framesStart;
    for (int i = 0; i < kStreams; ++i) {
        logs[i] += processes[i]->readAllStandardError();
        // CPU time and frames spent on connecting are taken as a baseline, so only the window
        // itself is counted.
        cpuStart.push_back(ProcessCpuSeconds(processes[i]->processId()));
        framesStart.push_back(FfmpegFrames(logs[i]));
    }
    QElapsedTimer wall;
    wall.start();
    CBenchClock::Pump(kMeasureSeconds * 1000);
    const double seconds = double(wall.elapsed()) / 1000.0;
    double cpu = 0;
    long long frames = 0;
    for (int i = 0; i < kStreams; ++i) {
        cpu += ProcessCpuSeconds(processes[i]->processId()) - cpuStart[i];
        logs[i] += processes[i]->readAllStandardError();
        frames += FfmpegFrames(logs[i]) - framesStart[i];
        // Comes after the CPU time is read, since the /proc entry does not outlive the process.
        // All are told to stop before any is waited for, so they shut down in parallel.
        processes[i]->terminate();
    }
    for (auto& process : processes)
        process->waitForFinished(5000);
    figures.cpuPerStream = cpu / seconds / kStreams;
    figures.frames = 1LL * kStreams * kFramesPerSecond * kMeasureSeconds;
    // ffmpeg drops nothing on purpose: what it did not decode in time is what it fell behind.
    figures.dropped = std::max(0LL, figures.frames - frames);
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, which picks the platform plugin; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qSetMessagePattern(QStringLiteral("%{if-warning}%{message}%{endif}"));
    QApplication application(argc, argv);
    QTemporaryDir dir;
    const QString clip = dir.filePath("bench.h264.mkv");
    std::printf("making a 1080p25 H.264 clip of 60 s ...\n");
    std::fflush(stdout);
    // No B-frames means no reordering delay. A key frame every 50 frames is one every 2 s, which
    // bounds how long a decoder joining mid-stream waits for a usable picture.
    if (!CTestMediaClip::Make({"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25", "-t", "60", "-pix_fmt",
                               "yuv420p", "-c:v", "libx264", "-preset", "veryfast", "-bf", "0", "-g", "50"},
                              clip)) {
        std::fprintf(stderr, "ffmpeg could not make the clip\n");
        return 1;
    }
    RtspTestServer server;
    OnvifFixture::OnvifTestDevice device;
    if (!server.Start(clip) || !device.start()) {
        std::fprintf(stderr, "the RTSP server or the ONVIF device did not start\n");
        return 1;
    }
    Brevmont window;
    std::printf("engine: 16 sessions ...\n");
    std::fflush(stdout);
    const Figures engine = RunEngine(server.Port(), device.port());
    std::printf("ffmpeg: 16 processes ...\n");
    std::fflush(stdout);
    // Starts only after RunEngine has returned and its panel and rig are destroyed, so the two
    // measurements do not overlap.
    const Figures ffmpeg = RunFfmpeg(server.Port());
    std::printf("%d streams of 1920x1080 at %d fps over RTSP/TCP, measured for %d s each\n", kStreams,
                kFramesPerSecond, kMeasureSeconds);
    Print("engine:", engine);
    Print("ffmpeg:", ffmpeg);
    return 0;
}
