/*
 * Runs one ffmpeg process per stream against the local RTSP server and measures the processes from
 * outside. What they print on standard error tells when the first picture came and how many frames
 * were decoded; CPU time and memory are looked up by process id. Run checks the expected memory,
 * starts the players, waits for their pictures, takes several samples and keeps the worst. The
 * memory it measures per process stays in the object as the estimate for the next call.
 */
#include "CFfmpegStep.h"

#include "CBenchClock.h"
#include "CBenchOptions.h"
#include "CFirstPictures.h"
#include "CMeasuredTime.h"
#include "CSystemFigures.h"
#include "RtspTestServer.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <memory>
#include <vector>

namespace {

// Memory left to the rest of the machine while the processes run.
constexpr double kReservedBytes = 5.0 * (1 << 30);

// One ffmpeg process and what it printed.
struct Player {
    QProcess process;
    // Keeps everything printed, as HasPicture searches the whole text for its markers while Frames
    // looks at the end only.
    QByteArray log;
    QElapsedTimer clock;
    // When ffmpeg had probed the stream: it prints the input once it knows its streams.
    qint64 probedMs = -1;

    void Start(const QStringList& arguments)
    {
        clock.start();
        process.start(QStringLiteral("ffmpeg"), arguments);
    }
    // Takes what has already arrived without waiting for more; the rest of a line cut short is
    // appended by a later call.
    void Read() { log += process.readAllStandardError(); }
    // ffmpeg opens its output once the first picture is decoded.
    bool HasPicture()
    {
        Read();
        // Records the time of the call that first finds the text, so it is only as exact as the
        // caller's polling.
        if (probedMs < 0 && log.contains("Input #0"))
            probedMs = clock.elapsed();
        return log.contains("Output #0");
    }
    // The frame count of the last progress line.
    long long Frames()
    {
        Read();
        static const QRegularExpression pattern(QStringLiteral("frame=\\s*(\\d+)"));
        long long frames = 0;
        // Progress lines repeat, so the tail is enough and the last match wins: "frame= 10"
        // followed by "frame= 25" gives 25. Without a match the count is 0.
        auto match = pattern.globalMatch(QString::fromLatin1(log.right(4096)));
        while (match.hasNext())
            frames = match.next().captured(1).toLongLong();
        return frames;
    }
};

using Players = std::vector<std::unique_ptr<Player>>;

struct Totals {
    long long frames = 0;
    double cpu = 0;
    std::vector<long long> perStream;
};

Totals TotalsOf(const Players& players)
{
    Totals totals;
    for (const auto& player : players) {
        // Read once and used twice: a second call could find newer output, and the sum would no
        // longer match the per-stream counts.
        const long long frames = player->Frames();
        totals.frames += frames;
        totals.perStream.push_back(frames);
        totals.cpu += CSystemFigures::CpuSeconds(player->process.processId());
    }
    return totals;
}

// How long ffmpeg's stream probing took before it decoded its first picture.
QString ProbingText(const Players& players)
{
    qint64 slowest = -1;
    int probed = 0;
    for (const auto& player : players) {
        // A process that has not printed its input holds -1 and so cannot raise the maximum.
        slowest = std::max(slowest, player->probedMs);
        probed += player->probedMs >= 0 ? 1 : 0;
    }
    return QStringLiteral("ffmpeg's stream probing (it reads the stream until it knows its parameters) ended for %1 "
                          "of %2 processes, the slowest after %3 ms, before their first picture; %2 processes "
                          "started at once, load %4")
        .arg(probed)
        .arg(players.size())
        .arg(slowest)
        .arg(CSystemFigures::LoadAverage());
}

} // namespace

CFfmpegStep::CFfmpegStep(RtspTestServer& server, const CBenchOptions& options) : m_server(server), m_options(options)
{
}

std::optional<CStepFigures> CFfmpegStep::Run(int streams)
{
    // The first call works with the 64 MiB guess: 16 processes need 1 GiB and run if at least 6
    // GiB are available, 5 of them being the reserve.
    const double needed = m_bytesPerProcess * streams;
    const double available = double(CSystemFigures::AvailableBytes());
    if (needed > available - kReservedBytes) {
        std::printf("ffmpeg: %d processes would take about %.1f GiB of %.1f GiB available: left out\n", streams,
                    needed / (1 << 30), available / (1 << 30));
        return std::nullopt;
    }
    CStepFigures figures(QStringLiteral("ffmpeg"), streams);
    std::printf("ffmpeg: %d processes ...\n", streams);
    std::fflush(stdout);
    const QString url = QStringLiteral("rtsp://127.0.0.1:%1/stream1").arg(m_server.Port());
    Players players;
    CFirstPictures pictures(streams);
    for (int index = 0; index < streams; ++index) {
        players.push_back(std::make_unique<Player>());
        pictures.Start(index);
        // The null output discards the decoded pictures, so no encoding or writing of a file adds
        // to the cost. Progress every 0.1 s keeps a frame count at most about 3 frames behind at
        // 25 frames/s.
        players.back()->Start({"-nostdin", "-hide_banner", "-stats_period", "0.1", "-threads", "1", "-rtsp_transport",
                               "tcp", "-i", url, "-f", "null", "-"});
    }
    pictures.Wait([&players](int index) { return players[size_t(index)]->HasPicture(); },
                  CStepFigures::kFirstPictureTimeoutMs);
    figures.SetFirstPictures(pictures.Times());
    figures.SetFirstPictureCause(ProbingText(players));

    // The worst of several measured times.
    CStepFigures worst = figures;
    for (int sample = 0; sample < CStepFigures::kSamples; ++sample) {
        CStepFigures measured = figures;
        const Totals before = TotalsOf(players);
        const double machine = CSystemFigures::MachineBusySeconds();
        const double stolen = CSystemFigures::MachineStolenSeconds();
        CMeasuredTime time(m_server);
        // The Qt events drain the processes' pipes meanwhile.
        CBenchClock::Pump(m_options.seconds * 1000);
        const Totals after = TotalsOf(players);
        time.Finish();
        // ffmpeg drops nothing itself: the server waits for it when it falls behind.
        measured.Take(time, after.cpu - before.cpu, after.frames - before.frames, 0);
        // Counts are subtracted position by position; both lists follow the order of players,
        // which stays the same between the two readings.
        measured.SetShown(before.perStream, after.perStream, time.Seconds());
        // CPU seconds over elapsed seconds give cores: 40 CPU seconds in 10 s are 4 cores.
        measured.SetCores((after.cpu - before.cpu) / time.Seconds(),
                          (CSystemFigures::MachineBusySeconds() - machine) / time.Seconds(),
                          (CSystemFigures::MachineStolenSeconds() - stolen) / time.Seconds());
        if (sample == 0 || measured.WorseThan(worst))
            worst = measured;
    }
    figures = worst;
    double memory = 0;
    // Must come before the processes are ended. The proportional size divides shared pages among
    // the processes using them, so ffmpeg's libraries are not counted in full for each one.
    for (const auto& player : players)
        memory += double(CSystemFigures::ProportionalBytes(player->process.processId()));
    m_bytesPerProcess = memory / streams;
    figures.SetMemory(m_bytesPerProcess);
    // Every process is told to end before the first wait, so they shut down side by side. In a
    // single loop the waits of up to 5 s would add up. A process that outlasts its wait is killed
    // when its QProcess is destroyed.
    for (const auto& player : players)
        player->process.terminate();
    for (const auto& player : players)
        player->process.waitForFinished(5000);
    return figures;
}
