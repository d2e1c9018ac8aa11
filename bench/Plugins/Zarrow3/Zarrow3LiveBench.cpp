// Recorder channels of 1920x1080 H.264 at 25 frames/s, served by recorder-simulator
// processes (one per 32 channels), received through libZarrow3's exported functions on
// the first stream connection. For 16, 32 and 64 channels it prints the frames per second
// that reach the stream callback beside the simulators' send rate, the frames lost and
// this process's CPU per channel. Then, unpaced, the MB/s of payload through the
// exports beside a plain socket reader that logs in and reads the same stream: live on
// the stream connection, playback of recordings through the search handle, and the
// export of a range through the export handle.
#include "CBenchClock.h"
#include "CBenchUsage.h"
#include "CRecorderClip.h"
#include "CRecorderWire.h"
#include "CSearchRequests.h"
#include "CZarrow3Library.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// Connect works out each recorder's channel count from this same figure, so it must match the
// split in Paced. With 64 channels there are two recorders, and each numbers its channels from 0
// to 31.
constexpr int kChannelsPerRecorder = 32;
constexpr int kWarmUpMs = 3000;
constexpr int kMeasureMs = 10000;
// All of these go on one recorder and one connection, and the plain requests name them by bits in
// a 32-bit field, so the figure can't go above 32.
constexpr int kUnpacedChannels = 16;
constexpr int kUnpacedMs = 5000;
// The plain requests spell the same moment out as bytes, in PlaybackUnpaced and ExportUnpaced. A
// new start has to be entered there too, or the two readers ask for different footage.
const QDateTime kRecordingStart(QDate(2017, 10, 28), QTime(8, 0), Qt::UTC);

// The library's handlers get a pointer to this object as their context, so it must keep its
// address and outlive the handle. The fields are atomic so that a handler can count on one thread
// while the benchmark reads on another.
struct Counters {
    std::atomic<long long> frames{0};
    std::atomic<long long> bytes{0};
    std::atomic<int> disconnected{0};
    std::atomic<unsigned> touched{0};

    // Frames of other media and empty ones are left out, so both totals cover video payload only.
    // The length test has to come before the payload is read, because the last byte is found at
    // nLength - 1.
    static void OnFrame(unsigned long long, _YVOSTREAMDATA* frame, void* context)
    {
        auto* counters = static_cast<Counters*>(context);
        if (frame->nMediaType != YVO_MEDIA_VIDEO || frame->nLength <= 0)
            return;
        // Touch both ends of the payload, as a receiver that copies it would.
        counters->touched += frame->pData[0] ^ frame->pData[frame->nLength - 1];
        counters->bytes += frame->nLength;
        ++counters->frames;
    }
    // Paced reads this count to tell when a handle has finished receiving.
    static void OnMessage(unsigned long long, _YVONOTIFYMSG* message, void* context)
    {
        if (message->nType == YVO_MSG_DISCONNECTED)
            ++static_cast<Counters*>(context)->disconnected;
    }
};

// One recorder-simulator process serving channels of the clip.
class Recorder
{
public:
    // Each channel recorded for four hours from kRecordingStart.
    bool Start(const QString& directory, const QString& clip, int channels, bool paced)
    {
        QJsonArray list;
        QJsonArray recordings;
        for (int i = 0; i < channels; ++i) {
            list.append(QJsonObject{{"clip", clip}, {"paced", paced}});
            recordings.append(QJsonObject{{"channel", i},
                                          {"start", kRecordingStart.toString(Qt::ISODate)},
                                          {"end", kRecordingStart.addSecs(4 * 3600).toString(Qt::ISODate)}});
        }
        // Recorders with the same count and pacing share this name: 64 paced channels write
        // scenario-32-1.json twice. The text is the same both times, and the first simulator has
        // already reported its port by then.
        const QString path = QStringLiteral("%1/scenario-%2-%3.json").arg(directory).arg(channels).arg(paced);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(QJsonDocument(QJsonObject{{"user", "admin"},
                                             {"password", "secret"},
                                             {"capabilities", "S2_INTERFACE=Y SELVANTA_PLAY_PAUSE=Y"},
                                             {"channels", list},
                                             {"recordings", recordings}})
                       .toJson());
        // Closing flushes the buffered text to disk, so the simulator started next finds the whole
        // scenario.
        file.close();
        m_process.start(QCoreApplication::applicationDirPath() + "/recorder-simulator", {path});
        // Blocks until the simulator prints something, for at most 60 seconds. Its first line is a
        // JSON object with the port to connect to, so that output also tells that it is up.
        if (!m_process.waitForStarted() || !m_process.waitForReadyRead(60000))
            return false;
        // A line that can't be parsed or has no such field gives 0, which Start reports as a
        // failure.
        m_port = QJsonDocument::fromJson(m_process.readLine()).object().value("command").toInt();
        return m_port > 0;
    }
    // Stops the process; the frames it sent.
    long long Stop()
    {
        m_process.terminate();
        m_process.waitForFinished(30000);
        // Start has already taken the line with the port, so what is left must be one JSON object
        // with the totals. If it doesn't parse, the result is 0 frames.
        const QJsonObject totals = QJsonDocument::fromJson(m_process.readAllStandardOutput().trimmed()).object();
        return totals.value("framesSent").toVariant().toLongLong();
    }
    int Port() const { return m_port; }

private:
    QProcess m_process;
    int m_port = 0;
};

// Kept behind a unique_ptr, because the atomics can't be moved and the registered handlers hold
// the address of counters. The vector may grow without disturbing either.
struct Live {
    void* handle = nullptr;
    Counters counters;
};

// Live handles, each on its recorder with its channels on the first stream.
std::vector<std::unique_ptr<Live>> Connect(const CZarrow3Library& library, const std::vector<std::unique_ptr<Recorder>>& recorders,
                                           int channels)
{
    std::vector<std::unique_ptr<Live>> lives;
    for (size_t r = 0; r < recorders.size(); ++r) {
        auto live = std::make_unique<Live>();
        live->handle = library.Create(YVO_INTERFACE_LIVE);
        // Handlers and streams are set up before the connection is opened, so that frames are
        // counted from the first one on. Paced depends on that when it compares received with
        // sent.
        library.RegisterHandler(live->handle, YVO_HANDLER_STREAM, reinterpret_cast<void*>(&Counters::OnFrame),
                                &live->counters);
        library.RegisterHandler(live->handle, YVO_HANDLER_MESSAGE, reinterpret_cast<void*>(&Counters::OnMessage),
                                &live->counters);
        // The last recorder takes what remains. With 16 channels the first gets min(32, 16) = 16;
        // with 64 the second gets min(32, 64 - 32) = 32.
        const int count = std::min(kChannelsPerRecorder, channels - int(r) * kChannelsPerRecorder);
        for (int channel = 0; channel < count; ++channel) {
            library.OpenStream(live->handle, CZarrow3Library::StreamXml(1, channel));
            library.SetChannel(live->handle, channel, true, false, false);
        }
        library.Connect(live->handle,
                        CZarrow3Library::ConnectionXml("127.0.0.1", recorders[r]->Port(), "admin", "secret"));
        lives.push_back(std::move(live));
    }
    return lives;
}

// The member pointer picks which counter is added up. Handles are read one after another while
// frames may still arrive, so the sum isn't a snapshot of one instant.
long long Sum(const std::vector<std::unique_ptr<Live>>& lives, std::atomic<long long> Counters::*field)
{
    long long sum = 0;
    for (const auto& live : lives)
        sum += (live->counters.*field).load();
    return sum;
}

// Runs two measurements at once. The rate and CPU come from a window after the warm-up, while the
// loss compares everything sent with everything received since the handles connected. A recorder
// that doesn't start ends this run only, and main goes on with the next.
void Paced(const CZarrow3Library& library, const QString& directory, const QString& clip, int channels)
{
    std::vector<std::unique_ptr<Recorder>> recorders;
    for (int first = 0; first < channels; first += kChannelsPerRecorder) {
        recorders.push_back(std::make_unique<Recorder>());
        if (!recorders.back()->Start(directory, clip, std::min(kChannelsPerRecorder, channels - first), true)) {
            std::printf("cannot start recorder-simulator\n");
            return;
        }
    }
    QElapsedTimer run;
    run.start();
    std::vector<std::unique_ptr<Live>> lives = Connect(library, recorders, channels);
    CBenchClock::Pump(kWarmUpMs);
    // Counters and CPU time keep running from before the window, so both are taken here and
    // subtracted afterwards.
    const long long framesBefore = Sum(lives, &Counters::frames);
    const double cpuBefore = CBenchClock::CpuSeconds();
    QElapsedTimer measure;
    measure.start();
    CBenchClock::Pump(kMeasureMs);
    const double seconds = double(measure.elapsed()) / 1000;
    const double cpu = CBenchClock::CpuSeconds() - cpuBefore;
    const long long framesMeasured = Sum(lives, &Counters::frames) - framesBefore;

    // Stopped recorders close their connections after the last frame: drain, then count.
    long long sent = 0;
    // Recorders stop one after another, and a later one may go on sending meanwhile. Its frames
    // still enter both totals.
    for (auto& recorder : recorders)
        sent += recorder->Stop();
    // Taken before the drain, so that waiting for the last frames doesn't lower the send rate.
    // That rate is an average over the whole run, including the warm-up, not just the measured
    // window.
    const double runSeconds = double(run.elapsed()) / 1000;
    QElapsedTimer drain;
    drain.start();
    auto drained = [&lives] {
        for (const auto& live : lives) {
            // A handle counts as drained at its second disconnect message, not its first. Two
            // recorders therefore need four messages in all, two on each handle.
            if (live->counters.disconnected < 2)
                return false;
        }
        return true;
    };
    // After ten seconds the count is taken as it stands, and frames that haven't arrived by then
    // show up as lost.
    while (!drained() && drain.elapsed() < 10000)
        CBenchClock::Pump(50);
    const long long received = Sum(lives, &Counters::frames);
    // Closed while the counters still exist, since the handlers point into them.
    for (auto& live : lives)
        library.Close(live->handle);

    // For 32 channels at full rate this shows 800.0 frames/s and 25.00 per channel. Four CPU
    // seconds in a ten-second window would be 40 % of a core, or 1.25 % per channel.
    std::printf("%2d channels, %zu recorder(s): %7.1f frames/s through the exports (%5.2f per channel), "
                "simulators sent %7.1f frames/s; lost %lld of %lld; CPU %5.2f %% of one core per channel\n",
                channels, recorders.size(), double(framesMeasured) / seconds,
                double(framesMeasured) / seconds / channels, double(sent) / runSeconds, sent - received, sent,
                100.0 * cpu / seconds / channels);
    std::fflush(stdout);
}

// Logs in with the class, sends the request and reads for a while: bytes per second.
double PlainReader(int port, uint32_t connectionClass, const QByteArray& request, int ms)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(socket);
        return 0;
    }
    // The replacements below put in exactly as many bytes as they take out, five for the user and
    // six for the password. Another length would shift every field behind it. The values must be
    // those in the scenario file.
    QByteArray login = CRecorderWire::Packet(CRecorderWire::Login);
    CRecorderWire::Put32(login, 12, 1);
    login.replace(16, 5, "admin");
    login.replace(24, 6, "secret");
    // The callers pass 100 for the live stream and 127 for playback and export.
    CRecorderWire::Put32(login, 40, connectionClass);
    ::send(socket, login.constData(), size_t(login.size()), 0);
    ::send(socket, request.constData(), size_t(request.size()), 0);
    // Login and request have gone out back to back without waiting for an answer, so the answer to
    // the login is read and counted with the stream.
    std::vector<char> buffer(256 * 1024);
    long long bytes = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        // The time is checked between reads only, so a blocking read can run past ms. The rate is
        // divided by the time that really passed for that reason.
        const ssize_t count = ::recv(socket, buffer.data(), buffer.size(), 0);
        // Zero means that the peer closed the connection and a negative count is an error. Either
        // one ends the reading early, with the rate taken over the shorter time.
        if (count <= 0)
            break;
        // Counts every byte from the socket, including packet headers, while the figures for the
        // exports hold payload only.
        bytes += count;
    }
    const double seconds = double(clock.elapsed()) / 1000;
    ::close(socket);
    return double(bytes) / seconds;
}

// The exports and the plain reader take turns on the same recorder rather than sharing it, so
// neither slows the other down.
void Unpaced(const CZarrow3Library& library, const QString& directory, const QString& clip)
{
    std::vector<std::unique_ptr<Recorder>> recorders;
    recorders.push_back(std::make_unique<Recorder>());
    if (!recorders.back()->Start(directory, clip, kUnpacedChannels, false))
        return;
    std::vector<std::unique_ptr<Live>> lives = Connect(library, recorders, kUnpacedChannels);
    CBenchClock::Pump(1000);
    const long long before = Sum(lives, &Counters::bytes);
    const double cpuBefore = CBenchClock::CpuSeconds();
    QElapsedTimer clock;
    clock.start();
    CBenchClock::Pump(kUnpacedMs);
    const double seconds = double(clock.elapsed()) / 1000;
    const double exportsRate = double(Sum(lives, &Counters::bytes) - before) / seconds;
    const double cpu = CBenchClock::CpuSeconds() - cpuBefore;
    // The handles go before the plain reader connects, which leaves it the simulator to itself.
    for (auto& live : lives)
        library.Close(live->handle);
    QByteArray select = CRecorderWire::ControlPacket(0);
    // One bit for each channel: 16 channels give 0xFFFF. The shift is done in 64 bits, so that 32
    // channels would still give 0xFFFFFFFF instead of an undefined shift.
    CRecorderWire::Put32(select, 16, uint32_t((1ull << kUnpacedChannels) - 1));
    const double plainRate = PlainReader(recorders.front()->Port(), 100, select, kUnpacedMs);
    recorders.front()->Stop();
    std::printf("unpaced, %d channels on one connection: %7.1f MB/s of payload through the exports "
                "(%4.0f %% of one core), plain socket reader %7.1f MB/s\n",
                kUnpacedChannels, exportsRate / 1e6, 100.0 * cpu / seconds, plainRate / 1e6);
}

// A search or export handle and what reached its stream callback.
struct Recorded {
    void* handle = nullptr;
    Counters counters;
};

// Per second of an unpaced run after a second's start: payload bytes, frames and the
// share of one core.
struct Measured {
    // These are rates, not totals. A cpu of 1 is one core fully used, and the callers multiply by
    // 100 to print it.
    double bytes = 0;
    double frames = 0;
    double cpu = 0;
};

// The transfer must already be running and must last through the second of start and the five
// measured ones, or idle time would pull the rates down. For example, 500,000,000 bytes in 5 s
// become 100.0 MB/s in print.
Measured Measure(const Counters& counters)
{
    CBenchClock::Pump(1000);
    const long long bytesBefore = counters.bytes;
    const long long framesBefore = counters.frames;
    const double cpuBefore = CBenchClock::CpuSeconds();
    QElapsedTimer clock;
    clock.start();
    CBenchClock::Pump(kUnpacedMs);
    const double seconds = double(clock.elapsed()) / 1000;
    Measured measured;
    measured.bytes = double(counters.bytes - bytesBefore) / seconds;
    measured.frames = double(counters.frames - framesBefore) / seconds;
    measured.cpu = (CBenchClock::CpuSeconds() - cpuBefore) / seconds;
    return measured;
}

// Plays the recordings of the channels from the start through the search handle, as
// fast as the connection takes them, beside a plain reader asking for the same playback.
void PlaybackUnpaced(const CZarrow3Library& library, const QString& directory, const QString& clip)
{
    Recorder recorder;
    if (!recorder.Start(directory, clip, kUnpacedChannels, false))
        return;
    Recorded search;
    search.handle = library.Create(YVO_INTERFACE_SEARCH);
    library.search.RegisterHandler(search.handle, YVO_HANDLER_STREAM, reinterpret_cast<void*>(&Counters::OnFrame),
                                   &search.counters);
    library.search.Connect(search.handle,
                           CZarrow3Library::SearchConnectionXml("127.0.0.1", recorder.Port(), "admin", "secret"));
    QElapsedTimer wait;
    wait.start();
    // Here the streams are opened after the connection is up, unlike in the live runs. The wait
    // gives up after ten seconds and the requests are then made anyway.
    while (!library.search.IsConnected(search.handle) && wait.elapsed() < 10000)
        CBenchClock::Pump(20);
    for (int channel = 0; channel < kUnpacedChannels; ++channel)
        library.search.OpenStream(search.handle, CZarrow3Library::StreamXml(1, channel));
    CSearchRequests::Playback forward;
    forward.time = kRecordingStart;
    library.search.DoPlayback(search.handle, CSearchRequests::PlaybackXml(forward));
    const Measured measured = Measure(search.counters);
    // The counters live on this stack frame, so the handle has to be closed before the function
    // returns.
    library.Close(search.handle);

    QByteArray play = CRecorderWire::ControlPacket(14);
    // The channel bits are at offset 20 in this request, not at 16 as in the live one.
    CRecorderWire::Put32(play, 20, uint32_t((1ull << kUnpacedChannels) - 1));
    // The same moment as kRecordingStart: year less 2000, month, day, hour, minute, second.
    const char start[6] = {17, 10, 28, 8, 0, 0};
    // The explicit length is needed because the array holds zero bytes; without it the copy would
    // end after the hour.
    play.replace(24, 6, QByteArray(start, 6));
    const double plainRate = PlainReader(recorder.Port(), 127, play, kUnpacedMs);
    recorder.Stop();
    std::printf("playback, unpaced, %d channels through the search handle: %7.1f MB/s of payload, %7.1f frames/s "
                "(%4.0f %% of one core), plain socket reader %7.1f MB/s\n",
                kUnpacedChannels, measured.bytes / 1e6, measured.frames, 100.0 * measured.cpu, plainRate / 1e6);
}

// Exports four hours of the channels through the export handle, as fast as the connection
// takes them, beside a plain reader asking for the same export.
void ExportUnpaced(const CZarrow3Library& library, const QString& directory, const QString& clip)
{
    Recorder recorder;
    if (!recorder.Start(directory, clip, kUnpacedChannels, false))
        return;
    Recorded exporter;
    exporter.handle = library.Create(YVO_INTERFACE_EXPORT);
    library.exporter.RegisterHandler(exporter.handle, YVO_HANDLER_STREAM, reinterpret_cast<void*>(&Counters::OnFrame),
                                     &exporter.counters);
    library.exporter.Connect(exporter.handle,
                             CZarrow3Library::ExportConnectionXml("127.0.0.1", recorder.Port(), "admin", "secret"));
    for (int channel = 0; channel < kUnpacedChannels; ++channel)
        library.exporter.OpenStream(exporter.handle, CZarrow3Library::StreamXml(1, channel));
    // The range is the whole recording, 8:00 to 12:00, the same four hours that Recorder::Start
    // writes into the scenario.
    const QDateTime end = kRecordingStart.addSecs(4 * 3600);
    library.exporter.Start(exporter.handle, CZarrow3Library::ExportInfoXml(kRecordingStart, end));
    const Measured measured = Measure(exporter.counters);
    library.Close(exporter.handle);

    QByteArray start = CRecorderWire::ControlPacket(63);
    // Converts to 0xFFFFFFFF, all 32 bits set.
    CRecorderWire::Put32(start, 16, uint32_t(-1));
    CRecorderWire::Put32(start, 20, uint32_t((1ull << kUnpacedChannels) - 1));
    const char from[6] = {17, 10, 28, 8, 0, 0};
    // The end of the range in the same layout as from. It has to follow kRecordingStart and the
    // four hours above by hand.
    const char to[6] = {17, 10, 28, 12, 0, 0};
    start.replace(24, 6, QByteArray(from, 6));
    start.replace(36, 6, QByteArray(to, 6));
    const double plainRate = PlainReader(recorder.Port(), 127, start, kUnpacedMs);
    recorder.Stop();
    std::printf("export, unpaced, %d channels through the export handle: %7.1f MB/s of payload, %7.1f frames/s "
                "(%4.0f %% of one core), plain socket reader %7.1f MB/s\n",
                kUnpacedChannels, measured.bytes / 1e6, measured.frames, 100.0 * measured.cpu, plainRate / 1e6);
}

} // namespace

int main(int argc, char* argv[])
{
    // Answered before any Qt object exists, so asking for the usage starts nothing.
    if (CBenchUsage::Asked(argc, argv, "   (no options)"))
        return 0;
    QCoreApplication application(argc, argv);
    // Drops Qt's own messages, which would otherwise mix with the results on a console.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Holds the clip and the scenario files, and is removed with them when main returns. By then
    // every run has finished with its recorders.
    QTemporaryDir directory;
    const QString clip = directory.filePath("1080p25.h264");
    CRecorderClip made;
    if (!made.Make(clip, CRecorderClip::H264, 1920, 1080, 50, 25, 25)) {
        std::printf("ffmpeg could not make the clip\n");
        return 1;
    }
    // The average frame size times 25 gives the bit rate: 50 frames with 1,000,000 bytes in all
    // come to 4.00 Mbit/s.
    long long clipBytes = 0;
    for (const CRecorderClip::Unit& unit : made.Units())
        clipBytes += unit.bytes.size();
    std::printf("clip: 1920x1080 H.264, %d frames, %.2f Mbit/s at 25 frames/s\n", made.Units().size(),
                double(clipBytes) * 8 * 25 / made.Units().size() / 1e6);
    CZarrow3Library library;
    if (!library.Load()) {
        std::printf("cannot load libZarrow3\n");
        return 1;
    }
    for (const int channels : {16, 32, 64})
        Paced(library, directory.path(), clip, channels);
    Unpaced(library, directory.path(), clip);
    PlaybackUnpaced(library, directory.path(), clip);
    ExportUnpaced(library, directory.path(), clip);
    return 0;
}
