// The program's live panel in its main window: started through its own start-up, logged in
// through its login dialog, N cameras of GStreamer's RTSP server (1080p25 H.264) connected
// and dropped together into the live panel laid out for N views, for N = 1, 4, 16 and 64.
// Beside it, in alternation in the same run, one "ffmpeg -threads 1 -rtsp_transport tcp -i
// URL -f null -" per stream on the same server. Prints per view count the CPU of the
// program's process and of ffmpeg's processes (in % of one core), their ratio, the pictures
// the window drew per second per view (the fewest of any view and the mean), the program's
// stages (decode, scale and colour conversion on the decode pool, paint on the GUI thread),
// its GUI thread, decode pool and other threads, the view size, the cores the machine kept
// busy and its load. Both sides receive the same streams from the server over loopback TCP;
// the camera plug-in opens each camera's second stream as well.
// With --cycles N the program instead opens the views of a device group of the cameras,
// lets them play and closes them with Disconnect All, N times, printing its memory after
// each close.
// Needs BREVMONT_SOURCE_DIR (the test server script and the shipped catalogue); best under
// xvfb-run -a -s "-screen 0 1920x1080x24".
#include "CBenchClip.h"
#include "CBenchClock.h"
#include "CBenchOptions.h"
#include "COnvifDeviceProcess.h"
#include "CProgramRig.h"
#include "CSystemFigures.h"
#include "CWindowCycles.h"
#include "CWindowRun.h"
#include "RtspTestServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

namespace {

const char kRunMode[] = "--window-run";
const char kCyclesMode[] = "--window-cycles";
constexpr int kChildTimeoutMs = 900000;
constexpr int kKillWaitMs = 5000;
constexpr int kFirstPictureTimeoutMs = 60000;
constexpr int kSettleMs = 3000;
// The clip outlasts connecting 64 cameras, their first pictures and the measured time.
constexpr int kClipMarginSeconds = 150;
constexpr double kGoalRatio = 1.3;

using Figures = QMap<QString, QString>;

// "key=value key=value" as a map.
Figures FiguresOf(const QString& line)
{
    Figures figures;
    for (const QString& field : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int equals = field.indexOf(QLatin1Char('='));
        if (equals > 0)
            figures.insert(field.left(equals), field.mid(equals + 1));
    }
    return figures;
}

// The program started as this benchmark's child in the mode, with the environment of the rig's
// user, whose folders the rig removes when it goes: it outlives the child.
void StartProgram(QProcess& child, const CProgramRig& rig, const char* mode, const QStringList& arguments)
{
    QProcessEnvironment environment = rig.Environment();
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false;*.info=false"));
    environment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    child.setProcessEnvironment(environment);
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(), QStringList(QString::fromLatin1(mode)) + arguments);
}

Figures RunProgram(int cameras, int seconds, quint16 rtspPort, quint16 onvifPort)
{
    CProgramRig rig;
    QProcess child;
    StartProgram(child, rig, kRunMode,
                 {QString::number(cameras), QString::number(seconds), QString::number(rtspPort),
                  QString::number(onvifPort)});
    child.waitForFinished(kChildTimeoutMs);
    Figures figures;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("RESULT "))
            figures.insert(FiguresOf(QString::fromLocal8Bit(line.mid(7))));
        if (line.startsWith("FAILED"))
            std::printf("program: %s\n", line.constData());
    }
    return figures;
}

// One ffmpeg process per stream; their CPU over the measured time and their frames per second.
Figures RunFfmpeg(int streams, int seconds, quint16 rtspPort)
{
    const QString url = QStringLiteral("rtsp://127.0.0.1:%1/stream1").arg(rtspPort);
    std::vector<std::unique_ptr<QProcess>> players;
    std::vector<QByteArray> logs(static_cast<size_t>(streams));
    for (int index = 0; index < streams; ++index) {
        players.push_back(std::make_unique<QProcess>());
        players.back()->start(QStringLiteral("ffmpeg"), {"-nostdin", "-hide_banner", "-stats_period", "0.5", "-threads",
                                                         "1", "-rtsp_transport", "tcp", "-i", url, "-f", "null", "-"});
    }
    const auto read = [&] {
        for (int index = 0; index < streams; ++index) {
            logs[size_t(index)] += players[size_t(index)]->readAllStandardError();
            // Keeps the tail, where the last progress line is.
            if (logs[size_t(index)].size() > 65536)
                logs[size_t(index)] = logs[size_t(index)].right(8192);
        }
    };
    const auto frames = [&] {
        static const QRegularExpression pattern(QStringLiteral("frame=\\s*(\\d+)"));
        long long total = 0;
        for (const QByteArray& log : logs) {
            long long last = 0;
            auto match = pattern.globalMatch(QString::fromLatin1(log.right(4096)));
            while (match.hasNext())
                last = match.next().captured(1).toLongLong();
            total += last;
        }
        return total;
    };
    const auto cpu = [&] {
        double total = 0;
        for (const auto& player : players)
            total += CSystemFigures::CpuSeconds(player->processId());
        return total;
    };
    QElapsedTimer clock;
    clock.start();
    // ffmpeg opens its output once its first picture is decoded.
    for (bool all = false; !all && clock.elapsed() < kFirstPictureTimeoutMs;) {
        CBenchClock::Pump(100);
        read();
        all = std::all_of(logs.begin(), logs.end(), [](const QByteArray& log) { return log.contains("Output #0"); });
    }
    CBenchClock::Pump(kSettleMs);
    read();
    const double cpuBefore = cpu();
    const double machineBefore = CSystemFigures::MachineBusySeconds();
    const long long framesBefore = frames();
    clock.restart();
    while (clock.elapsed() < seconds * 1000) {
        CBenchClock::Pump(100);
        read();
    }
    const double elapsed = double(clock.elapsed()) / 1000;
    Figures figures;
    figures.insert(QStringLiteral("process"), QString::number((cpu() - cpuBefore) / elapsed * 100, 'f', 1));
    figures.insert(QStringLiteral("mean"), QString::number(double(frames() - framesBefore) / elapsed / streams, 'f', 1));
    figures.insert(QStringLiteral("machine"),
                   QString::number((CSystemFigures::MachineBusySeconds() - machineBefore) / elapsed, 'f', 1));
    for (const auto& player : players)
        player->terminate();
    for (const auto& player : players)
        player->waitForFinished(5000);
    return figures;
}

void PrintRow(int views, const QString& side, const Figures& figures)
{
    const auto cell = [&figures](const char* key) { return figures.value(QLatin1String(key), QStringLiteral("-")); };
    const double process = cell("process").toDouble();
    std::printf("%5d %-7s %9s %8.1f %7s %6s %6s %8s %7s %7s %7s %7s %6s %6s %6s %9s %7s %11s\n", views, qPrintable(side),
                qPrintable(cell("process")), process / views, qPrintable(cell("fewest")), qPrintable(cell("mean")),
                qPrintable(cell("stored")), qPrintable(cell("replaced")),
                qPrintable(cell("decode")), qPrintable(cell("scale")), qPrintable(cell("convert")),
                qPrintable(cell("paint")), qPrintable(cell("gui")), qPrintable(cell("pool")), qPrintable(cell("other")),
                qPrintable(cell("view")), qPrintable(cell("machine")), qPrintable(CSystemFigures::LoadAverage()));
    std::fflush(stdout);
}

// When the program's pictures were stored and drawn: 5th/50th/95th percentile and longest in ms.
void PrintTiming(const Figures& figures)
{
    if (!figures.contains(QStringLiteral("gap")))
        return;
    const auto cell = [&figures](const char* key) { return figures.value(QLatin1String(key)).toLocal8Bit(); };
    std::printf("%13s store gap %s ms (%s %% within a frame of %s ms), store to paint %s ms, frames late by more than "
                "a frame %s/s of %s/s\n",
                "", cell("gap").constData(), cell("within").constData(), cell("frame").constData(),
                cell("topaint").constData(), cell("late").constData(), cell("frames").constData());
    std::fflush(stdout);
}

// Starts the server and the ONVIF device for the cameras on a clip of the given length.
struct Servers {
    QTemporaryDir dir;
    CBenchOptions options;
    QString clip;
    RtspTestServer rtsp;
    COnvifDeviceProcess device;

    bool Start(bool noise, int clipSeconds)
    {
        options.noise = noise;
        clip = dir.filePath(QStringLiteral("bench.h264.mkv"));
        if (!CBenchClip::MakeTold(clip, options, clipSeconds))
            return false;
        if (!rtsp.Start(clip) || !device.Start()) {
            std::fprintf(stderr, "the RTSP server or the ONVIF device did not start\n");
            return false;
        }
        return true;
    }
};

// The program's open-play-close cycles; its lines as they come.
int Cycles(int views, int cycles, int playSeconds, bool noise)
{
    Servers servers;
    const int clipSeconds = playSeconds + kClipMarginSeconds;
    if (!servers.Start(noise, clipSeconds))
        return 1;
    std::printf("%s (%.2f Mbit/s) over RTSP/TCP, %d cores, on %s, load %s\n", qPrintable(servers.options.ClipText()),
                CBenchClip::BitRate(servers.clip, clipSeconds) / 1e6, QThread::idealThreadCount(),
                qEnvironmentVariableIsSet("DISPLAY") ? "the X display" : "no display",
                qPrintable(CSystemFigures::LoadAverage()));
    std::fflush(stdout);
    CProgramRig rig;
    QProcess child;
    QObject::connect(&child, &QProcess::readyReadStandardOutput, [&child] {
        const QByteArray text = child.readAllStandardOutput();
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        std::fflush(stdout);
    });
    QEventLoop loop;
    QObject::connect(&child, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, &QEventLoop::quit);
    QObject::connect(&child, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    // Past the start-up, each cycle may take its first pictures' time-out, its play and its close.
    const qint64 cycleMs = kFirstPictureTimeoutMs + qint64(playSeconds) * 1000 + kSettleMs;
    const qint64 guardMs = kChildTimeoutMs + cycles * cycleMs;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    StartProgram(child, rig, kCyclesMode,
                 {QString::number(views), QString::number(cycles), QString::number(playSeconds),
                  QString::number(servers.rtsp.Port()), QString::number(servers.device.Port())});
    guard.start(int(std::min<qint64>(guardMs, std::numeric_limits<int>::max())));
    if (child.state() != QProcess::NotRunning)
        loop.exec();
    if (child.error() == QProcess::FailedToStart) {
        std::printf("FAILED: the program did not start (%s)\n", qPrintable(child.errorString()));
        return 1;
    }
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished(kKillWaitMs);
        std::printf("FAILED: the program did not end\n");
        return 1;
    }
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 ? 0 : 1;
}

int Compare(const QList<int>& counts, int seconds, int rounds, bool noise)
{
    Servers servers;
    const int clipSeconds = seconds + kClipMarginSeconds;
    if (!servers.Start(noise, clipSeconds))
        return 1;
    const RtspTestServer& server = servers.rtsp;
    const COnvifDeviceProcess& device = servers.device;
    std::printf("%s (%.2f Mbit/s) over RTSP/TCP, measured %d s after the pictures settled, %d round(s), %d cores, on %s\n",
                qPrintable(servers.options.ClipText()), CBenchClip::BitRate(servers.clip, clipSeconds) / 1e6, seconds, rounds,
                QThread::idealThreadCount(), qEnvironmentVariableIsSet("DISPLAY") ? "the X display" : "no display");
    std::printf("CPU in %% of one core; pictures/s per view drawn by the window (fewest view, mean) and handed to the "
                "display (stored) and replaced by a newer one before drawn (replaced); ffmpeg: decoded\n");
    std::printf("%5s %-7s %9s %8s %7s %6s %6s %8s %7s %7s %7s %7s %6s %6s %6s %9s %7s %11s\n", "views", "side", "CPU %",
                "per view", "fewest", "mean", "stored", "replaced", "decode", "scale", "convert", "paint", "GUI", "pool",
                "other", "view", "cores", "load 1/5");
    QStringList listRatios;
    for (int views : counts) {
        double program = 0;
        double ffmpeg = 0;
        for (int round = 0; round < rounds; ++round) {
            const Figures ours = RunProgram(views, seconds, server.Port(), device.Port());
            PrintRow(views, QStringLiteral("program"), ours);
            PrintTiming(ours);
            const Figures theirs = RunFfmpeg(views, seconds, server.Port());
            PrintRow(views, QStringLiteral("ffmpeg"), theirs);
            program += ours.value(QStringLiteral("process")).toDouble();
            ffmpeg += theirs.value(QStringLiteral("process")).toDouble();
        }
        listRatios << QStringLiteral("%1 views: program/ffmpeg %2x (goal %3x)")
                          .arg(views)
                          .arg(ffmpeg > 0 ? program / ffmpeg : 0, 0, 'f', 2)
                          .arg(kGoalRatio, 0, 'f', 1);
    }
    std::printf("\n%s\n", qPrintable(listRatios.join(QLatin1Char('\n'))));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 6 && qstrcmp(argv[1], kRunMode) == 0) {
        CWindowRun run(std::atoi(argv[2]), std::atoi(argv[3]), quint16(std::atoi(argv[4])), quint16(std::atoi(argv[5])));
        return run.Main(1, argv);
    }
    if (argc == 7 && qstrcmp(argv[1], kCyclesMode) == 0) {
        CWindowCycles run(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), quint16(std::atoi(argv[5])),
                          quint16(std::atoi(argv[6])));
        return run.Main(1, argv);
    }
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The program's live panel with 1, 4, 16 and 64 views of 1080p25 "
                                                    "cameras beside ffmpeg -threads 1 on the same streams."));
    parser.addHelpOption();
    const QCommandLineOption countsOption("views", "View counts, comma-separated (1,4,16,64).", "LIST", "1,4,16,64");
    const QCommandLineOption secondsOption("seconds", "Measured time in seconds (15).", "S", "15");
    const QCommandLineOption roundsOption("rounds", "Alternations of program and ffmpeg per count (1).", "R", "1");
    const QCommandLineOption noiseOption("noise", "Grain on every frame at a camera's bit rate.");
    const QCommandLineOption cyclesOption("cycles", "Instead: open the views of a device group of the cameras (one "
                                                    "count of --views), let them play and close them with Disconnect "
                                                    "All, N times, printing the memory after each close.",
                                          "N", "0");
    const QCommandLineOption playOption("play-seconds", "With --cycles: play after every view shows pictures (5).",
                                        "S", "5");
    parser.addOptions({countsOption, secondsOption, roundsOption, noiseOption, cyclesOption, playOption});
    parser.process(application);
    QList<int> counts;
    bool ok = true;
    for (const QString& text : parser.value(countsOption).split(QLatin1Char(','))) {
        bool one = false;
        const int views = text.toInt(&one);
        ok = ok && one && views >= 1 && views <= 64;
        counts << views;
    }
    bool secondsOk = false;
    bool roundsOk = false;
    const int seconds = parser.value(secondsOption).toInt(&secondsOk);
    const int rounds = parser.value(roundsOption).toInt(&roundsOk);
    bool cyclesOk = false;
    bool playOk = false;
    const int cycles = parser.value(cyclesOption).toInt(&cyclesOk);
    const int playSeconds = parser.value(playOption).toInt(&playOk);
    if (!ok || !secondsOk || seconds < 1 || !roundsOk || rounds < 1 || !cyclesOk || cycles < 0 || !playOk
        || playSeconds < 1 || (cycles > 0 && counts.size() != 1)) {
        std::fprintf(stderr, "bad value\n%s", qPrintable(parser.helpText()));
        return 1;
    }
    if (cycles > 0)
        return Cycles(counts.first(), cycles, playSeconds, parser.isSet(noiseOption));
    return Compare(counts, seconds, rounds, parser.isSet(noiseOption));
}
