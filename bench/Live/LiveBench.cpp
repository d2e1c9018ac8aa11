// Cameras of the catalogue's generic model served by GStreamer's RTSP server over
// interleaved TCP, played through libZarrow4, the engine and the display library into
// views spread over as many live panels as needed; then, on the same server, one
// "ffmpeg -rtsp_transport tcp -i URL -f null -" per stream. Prints a row per side: CPU per
// stream; frames dropped of those the cameras sent at 25 frames/s (the receiver's own
// drops, frames that never arrived, and frames more than 1 s behind in the engine's decode
// queue at the end: live, that late is lost); first picture median and slowest; decode
// queue at the end; resident memory per stream (the engine: growth of this process;
// ffmpeg: proportional set of its processes); the share of the cameras' frames the server
// did send (it waits for a receiver that reads too slowly) and its CPU per stream; the
// load average. With --ramp, steps of 16 more cameras follow until the engine drops
// frames or a first picture takes longer than 5 s. The plug-in opens each camera's second
// stream as well, so the server serves twice as many sessions to the engine as to ffmpeg.
// Needs BREVMONT_SOURCE_DIR (the test server script and the shipped catalogue).
#include "Brevmont.h"
#include "CBenchApplication.h"
#include "CBenchClip.h"
#include "CBenchClock.h"
#include "CBenchOptions.h"
#include "CEngineStep.h"
#include "CFfmpegStep.h"
#include "COnvifDeviceProcess.h"
#include "CSystemFigures.h"
#include "RtspTestServer.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <optional>

namespace {

constexpr int kRampStep = 16;
// Bounds a ramp that never drops: 16 full panels.
constexpr int kMostStreams = 1024;
// The clip outlasts connecting, the first pictures and the measured time.
constexpr int kClipMarginSeconds = 45;
constexpr int kSettleMs = 2000;

void PrintRow(const CStepFigures& figures, QStringList& table)
{
    table << figures.Row();
    std::printf("%s\n", qPrintable(table.back()));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    CBenchApplication application(argc, argv);
    CBenchOptions options;
    if (!options.Parse(application.arguments(),
                       "Live cameras through libZarrow4, the engine and the display beside ffmpeg.", true))
        return 1;
    QTemporaryDir dir;
    const QString clip = dir.filePath("bench.h264.mkv");
    const int clipSeconds = options.seconds + kClipMarginSeconds;
    std::printf("making a %d s clip, %s ...\n", clipSeconds, qPrintable(options.ClipText()));
    std::fflush(stdout);
    if (!CBenchClip::Make(clip, options, clipSeconds)) {
        std::fprintf(stderr, "ffmpeg could not make the clip\n");
        return 1;
    }
    RtspTestServer server;
    COnvifDeviceProcess device;
    if (!server.StartCounting(clip) || !device.Start()) {
        std::fprintf(stderr, "the RTSP server or the ONVIF device did not start\n");
        return 1;
    }
    Brevmont window;
    const qint64 baseline = CSystemFigures::ResidentBytes(QCoreApplication::applicationPid());
    CEngineStep engine(server, device.Port(), options, baseline);
    CFfmpegStep ffmpeg(server, options);
    const QString title = QStringLiteral("%1 (%2 Mbit/s) over RTSP/TCP into %3x%4 views, measured for %5 s, %6 cores")
                              .arg(options.ClipText())
                              .arg(CBenchClip::BitRate(clip, clipSeconds) / 1e6, 0, 'f', 2)
                              .arg(options.view.width())
                              .arg(options.view.height())
                              .arg(options.seconds)
                              .arg(QThread::idealThreadCount());
    QStringList table = {title, CStepFigures::Header()};
    std::printf("%s\n%s\n", qPrintable(table[0]), qPrintable(table[1]));
    for (int streams = options.streams; streams <= kMostStreams; streams += kRampStep) {
        const CStepFigures engineFigures = engine.Run(streams);
        CBenchClock::Pump(kSettleMs);
        PrintRow(engineFigures, table);
        if (const std::optional<CStepFigures> ffmpegFigures = ffmpeg.Run(streams))
            PrintRow(*ffmpegFigures, table);
        CBenchClock::Pump(kSettleMs);
        if (!options.ramp || !engineFigures.Held())
            break;
    }
    if (options.ramp)
        std::printf("\n%s\n", qPrintable(table.join('\n')));
    return 0;
}
