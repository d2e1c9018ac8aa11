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
// load average. Each side is measured three times per step and its worst time printed.
// With --ramp, steps of 16 more cameras follow until either side drops frames (or shows no
// picture within 30 s); the bench then says what stopped the program (processor, pool,
// network or queue) and sets its ceiling beside ffmpeg's. A first picture later than 5 s is
// named with what held it up, and sets no ceiling. With --cycles N the cameras' views are
// opened, played for the measured time and closed N times, and the process's memory is
// printed after each close. The plug-in opens each camera's second stream as well, so the
// server serves twice as many sessions to the engine as to ffmpeg.
// Needs BREVMONT_SOURCE_DIR (the test server script and the shipped catalogue).
#include "Brevmont.h"
#include "CBenchApplication.h"
#include "CBenchClip.h"
#include "CBenchClock.h"
#include "CBenchOptions.h"
#include "CCycleMemory.h"
#include "CEngineStep.h"
#include "CFfmpegStep.h"
#include "CHeapReturn.h"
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
// The clip outlasts connecting and the settling between the measured times.
constexpr int kClipMarginSeconds = 15;
constexpr int kSettleMs = 2000;

void PrintLine(const QString& line, QStringList& table)
{
    table << line;
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

void PrintRow(const CStepFigures& figures, QStringList& table)
{
    PrintLine(figures.Row(), table);
    const QString note = figures.FirstPictureNote();
    if (!note.isEmpty())
        PrintLine(QStringLiteral("        ") + note, table);
}

// Opens the views of the cameras, lets them play and closes them again and again; the
// process's memory after each close.
void RunCycles(CEngineStep& engine, const CBenchOptions& options)
{
    std::printf("%d cameras opened, played %d s after their first pictures and closed, %d times\n", options.streams,
                options.seconds, options.cycles);
    CCycleMemory memory;
    memory.PrintStart(QStringLiteral("first picture median/slowest"));
    for (int cycle = 1; cycle <= options.cycles; ++cycle) {
        const CStepFigures figures = engine.Cycle(options.streams);
        CBenchClock::Pump(kSettleMs);
        memory.AfterClose(figures.FirstPictureText());
    }
    memory.PrintEnd();
}

// The ceilings of both sides and what stopped the ramp.
void PrintEnd(const CStepFigures& engine, const std::optional<CStepFigures>& ffmpeg, int engineCeiling,
              int ffmpegCeiling, const std::optional<CStepFigures>& atCeiling, QStringList& table)
{
    const int cores = QThread::idealThreadCount();
    table << QString();
    if (!engine.Held())
        table << QStringLiteral("stopped at %1 cameras: the program did not hold (%2)")
                     .arg(engine.Streams())
                     .arg(engine.Limit());
    if (!ffmpeg)
        table << QStringLiteral("stopped at %1 cameras: ffmpeg left out").arg(engine.Streams());
    else if (!ffmpeg->Held())
        table << QStringLiteral("stopped at %1 cameras: ffmpeg did not hold (%2)")
                     .arg(ffmpeg->Streams())
                     .arg(ffmpeg->Limit());
    const bool ffmpegKnown = ffmpeg && !ffmpeg->Held();
    table << QStringLiteral("ceiling: program %1 cameras, ffmpeg %2%3 cameras; program/ffmpeg %4%5 % (goal 85 %)")
                 .arg(engineCeiling)
                 .arg(ffmpegKnown ? QString() : QStringLiteral(">= "))
                 .arg(ffmpegCeiling)
                 .arg(ffmpegKnown ? QString() : QStringLiteral("<= "))
                 .arg(ffmpegCeiling > 0 ? 100.0 * engineCeiling / ffmpegCeiling : 0, 0, 'f', 0);
    if (!atCeiling)
        return;
    table << QStringLiteral("cores at the program's ceiling: the program %1 of %2 (%3 %, goal 85 %), the machine %4, "
                            "of which %5 taken by the host")
                 .arg(atCeiling->SideCores(), 0, 'f', 1)
                 .arg(cores)
                 .arg(100 * atCeiling->SideCores() / cores, 0, 'f', 0)
                 .arg(atCeiling->MachineCores(), 0, 'f', 1)
                 .arg(atCeiling->StolenCores(), 0, 'f', 1);
}

} // namespace

int main(int argc, char** argv)
{
    // As the program does at its start.
    CHeapReturn::FixThresholds();
    CBenchApplication application(argc, argv);
    CBenchOptions options;
    if (!options.Parse(application.arguments(),
                       "Live cameras through libZarrow4, the engine and the display beside ffmpeg.", true))
        return 1;
    QTemporaryDir dir;
    const QString clip = dir.filePath("bench.h264.mkv");
    // Each side plays the clip from its start: first pictures, then every measured time.
    const int clipSeconds = CStepFigures::kSamples * options.seconds + CStepFigures::kFirstPictureTimeoutMs / 1000
                          + kClipMarginSeconds;
    if (!CBenchClip::MakeTold(clip, options, clipSeconds))
        return 1;
    RtspTestServer server;
    COnvifDeviceProcess device;
    if (!server.StartCounting(clip) || !device.Start()) {
        std::fprintf(stderr, "the RTSP server or the ONVIF device did not start\n");
        return 1;
    }
    Brevmont window;
    const qint64 baseline = CSystemFigures::ResidentBytes(QCoreApplication::applicationPid());
    CEngineStep engine(server, device.Port(), options, baseline);
    if (options.cycles > 0) {
        RunCycles(engine, options);
        return 0;
    }
    CFfmpegStep ffmpeg(server, options);
    const QString title = QStringLiteral("%1 (%2 Mbit/s) over RTSP/TCP into %3x%4 views, worst of 3 x %5 s, %6 cores; "
                                         "both sides receive the same streams from the server over loopback TCP")
                              .arg(options.ClipText())
                              .arg(CBenchClip::BitRate(clip, clipSeconds) / 1e6, 0, 'f', 2)
                              .arg(options.view.width())
                              .arg(options.view.height())
                              .arg(options.seconds)
                              .arg(QThread::idealThreadCount());
    QStringList table = {title, CStepFigures::Header()};
    std::printf("%s\n%s\n", qPrintable(table[0]), qPrintable(table[1]));
    int engineCeiling = 0;
    int ffmpegCeiling = 0;
    std::optional<CStepFigures> atCeiling;
    for (int streams = options.streams; streams <= kMostStreams; streams += kRampStep) {
        const CStepFigures engineFigures = engine.Run(streams);
        CBenchClock::Pump(kSettleMs);
        PrintRow(engineFigures, table);
        const std::optional<CStepFigures> ffmpegFigures = ffmpeg.Run(streams);
        if (ffmpegFigures)
            PrintRow(*ffmpegFigures, table);
        CBenchClock::Pump(kSettleMs);
        if (engineFigures.Held()) {
            engineCeiling = streams;
            atCeiling = engineFigures;
        }
        if (ffmpegFigures && ffmpegFigures->Held())
            ffmpegCeiling = streams;
        if (!options.ramp) {
            std::printf("\n%s\n", qPrintable(engineFigures.OverloadText()));
            if (ffmpegFigures)
                std::printf("%s\n", qPrintable(ffmpegFigures->OverloadText()));
            break;
        }
        if (!engineFigures.Held() || !ffmpegFigures || !ffmpegFigures->Held()) {
            PrintEnd(engineFigures, ffmpegFigures, engineCeiling, ffmpegCeiling, atCeiling, table);
            break;
        }
    }
    if (options.ramp)
        std::printf("\n%s\n", qPrintable(table.join('\n')));
    return 0;
}
