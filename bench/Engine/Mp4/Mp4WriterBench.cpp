// Ten minutes of 1080p25 H.264 (no B-frames, a key frame every 2 s) written by the MP4
// writer through its front, plain and fragmented, beside "ffmpeg -c copy" into MP4 on the
// same stream. Both sides take the same road: a whole process that reads the file from disk
// (the program's side is this executable run as its driver, which reads the file with
// FFmpeg's demuxer as ffmpeg does and writes through the writer); the writer alone on frames
// already in memory is printed beneath. Then ten minutes of G.711 A-law transcoded to AAC by
// the writer's transcoder (in memory) beside "ffmpeg -c:a aac" (a process). Every line names
// its road. Prints MB/s and frames/s. Everything written goes into a temporary folder of its
// own, removed at the end.
// Usage: bench_mp4_writer [folder]   (the clips are kept in the folder and reused)
#include "CAacTranscoder.h"
#include "CBenchClip.h"
#include "CBenchOutput.h"
#include "CBenchProcess.h"
#include "CBenchUsage.h"
#include "CORVIX_CAP_DATA.h"
#include "CSystemFigures.h"
#include "CTestMediaClip.h"
#include "CTestPacketReader.h"
#include "DeviceInfo.h"
#include "Mp4Export.h"
#include "QGlobalConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int kSeconds = 600;
constexpr int kAudioRate = 8000;
constexpr int kFramesPerSecond = 25;
constexpr int kRuns = 3;
constexpr int kG711FrameBytes = 160;

double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

using Timing = CBenchProcess::Timing;

Timing Best(const std::vector<Timing>& runs)
{
    return *std::min_element(runs.begin(), runs.end(), [](const Timing& a, const Timing& b) { return a.wall < b.wall; });
}

// The A-law clip holds one byte per sample.
bool MakeAudioOnce(const QStringList& arguments, const QString& path)
{
    const qint64 bytes = qint64(kSeconds) * kAudioRate;
    return QFileInfo(path).size() >= bytes || (CBenchClip::RunFfmpeg(arguments, path) && QFileInfo(path).size() >= bytes);
}

// The driver's argument that selects the program's side, and its layouts.
const char kDriveOption[] = "--drive-writer";
const char kFragmented[] = "fragmented";

// A camera in a configuration of its own, as the writer's front looks devices up.
struct WriterDevice {
    QGlobalConfig config;
    TySpDeviceInfo camera{new DEVICE_INFO};

    WriterDevice()
    {
        camera->SetDeviceType(JV_DEVICE_TYPE_ARDOVA_CAMERA);
        camera->SetManagerID(0);
        config.CreateDevice(camera, false, false);
    }
};

// One frame to write; its bytes belong to the source.
struct Frame {
    const uint8_t* data = nullptr;
    int length = 0;
    bool key = false;
};
// Gives the next frame; false after the last.
using FrameSource = std::function<bool(Frame&)>;

Timing WriteVideo(QGlobalConfig& config, const QString& device, const FrameSource& next, const QString& path,
                  bool fragmented)
{
    Mp4Export front(&config);
    std::vector<QString> devices{device};
    QElapsedTimer wall;
    wall.start();
    const double cpu = CpuSeconds();
    front.Start(path, &devices, false, fragmented);
    const qint64 start = 1709647629000;
    Frame frame;
    for (int i = 0; next(frame); ++i) {
        const qint64 time = start + qint64(i) * 1000 / kFramesPerSecond;
        Engine::CORVIX_CAP_DATA record{};
        record.nMediaType = Engine::CAP_MEDIA_VIDEO;
        record.nSeconds = time / 1000;
        record.nMilliseconds = time % 1000;
        record.nCodec = Engine::CAP_VIDEO_H264;
        record.pData = const_cast<uint8_t*>(frame.data);
        record.nLength = frame.length;
        record.info.aVideo[0] = frame.key ? 1 : 0;
        record.nWidth = 1920;
        record.nHeight = 1080;
        if (front.AddQueue(&record) < 0) {
            fprintf(stderr, "the writer refused frame %d\n", i);
            break;
        }
    }
    front.Stop();
    return {wall.nsecsElapsed() / 1e9, CpuSeconds() - cpu, true};
}

// The frames already in memory, in order.
FrameSource InMemory(const QVector<QByteArray>& units, const QVector<bool>& keys)
{
    return [&units, &keys, i = 0](Frame& frame) mutable {
        if (i >= units.size())
            return false;
        frame = {reinterpret_cast<const uint8_t*>(units[i].constData()), int(units[i].size()), keys[i]};
        ++i;
        return true;
    };
}

Timing TranscodeAudio(const QByteArray& alaw, int* packets)
{
    QElapsedTimer wall;
    wall.start();
    const double cpu = CpuSeconds();
    CAacTranscoder transcoder;
    transcoder.OpenEncoder();
    transcoder.OpenDecoder(Engine::CAP_AUDIO_G711A, 8000, 64000);
    *packets = 0;
    auto count = [packets](AVPacket*) { ++*packets; return 0; };
    for (int at = 0; at + kG711FrameBytes <= alaw.size(); at += kG711FrameBytes) {
        transcoder.Decode(reinterpret_cast<const uint8_t*>(alaw.constData()) + at, kG711FrameBytes);
        transcoder.Encode(count);
    }
    transcoder.Flush(count);
    return {wall.nsecsElapsed() / 1e9, CpuSeconds() - cpu, true};
}

void PrintVideo(const char* name, const Timing& timing, double megabytes, int frames)
{
    printf("%-58s %8.2f s wall %8.2f s cpu %9.1f MB/s %10.0f frames/s\n", name, timing.wall, timing.cpu,
           megabytes / timing.wall, frames / timing.wall);
}

// The program's side as a whole process: reads the file packet by packet, as ffmpeg does, and
// writes each packet through the writer as it comes.
int Drive(const QString& input, const QString& output, bool fragmented)
{
    CTestPacketReader reader(input, {"-f", "h264"});
    if (!reader.IsOpen()) {
        fprintf(stderr, "%s cannot be read\n", qPrintable(input));
        return 1;
    }
    WriterDevice device;
    const FrameSource next = [&reader](Frame& frame) {
        if (!reader.Next())
            return false;
        frame = {reader.Data(), reader.Size(), reader.IsKey()};
        return true;
    };
    WriteVideo(device.config, device.camera->GetGuid(), next, output, fragmented);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (CBenchUsage::Asked(argc, argv, "[FOLDER]   (the clips are made once per folder; a temporary one by default)"))
        return 0;
    QCoreApplication application(argc, argv);
    if (argc == 5 && qstrcmp(argv[1], kDriveOption) == 0)
        return Drive(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), qstrcmp(argv[4], kFragmented) == 0);
    CBenchOutput output;
    if (!output.IsValid()) {
        fprintf(stderr, "no temporary folder for the output\n");
        return 1;
    }
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : output.Path();
    QDir().mkpath(folder);
    const QString video = QDir(folder).filePath("bench1080p25.h264");
    const QString audio = QDir(folder).filePath("bench8k.alaw");
    printf("making the clips (once per folder) ...\n");
    fflush(stdout);
    if (!CBenchClip::MakeChecked({"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25", "-t", QString::number(kSeconds),
                                  "-c:v", "libx264", "-preset", "ultrafast", "-threads", "4", "-bf", "0", "-g", "50",
                                  "-b:v", "4M", "-pix_fmt", "yuv420p", "-f", "h264"},
                                 video, kSeconds * CBenchClip::kFramesPerSecond, {"-f", "h264"})
        || !MakeAudioOnce({"-f", "lavfi", "-i", "sine=frequency=1000:sample_rate=8000", "-t", QString::number(kSeconds),
                           "-c:a", "pcm_alaw", "-f", "alaw"},
                          audio))
        return 1;
    QVector<bool> keys;
    const QVector<QByteArray> units = CTestMediaClip::Packets(video, {"-f", "h264"}, &keys);
    double megabytes = 0;
    for (const QByteArray& unit : units)
        megabytes += unit.size() / 1e6;
    printf("video: %d frames of 1920x1080, %.1f MB (%.2f Mbit/s)\n", int(units.size()), megabytes,
           megabytes * 8 / kSeconds);

    WriterDevice device;
    const QString guid = device.camera->GetGuid();
    std::vector<Timing> plain, fragmented, plainProcess, fragmentedProcess, copy;
    for (int run = 0; run < kRuns; ++run) {
        // In alternation: the driver (plain, fragmented), ffmpeg, the writer alone.
        plainProcess.push_back(CBenchProcess::RunSelf({kDriveOption, video, output.NextRun() + "/driver", "plain"}));
        fragmentedProcess.push_back(
            CBenchProcess::RunSelf({kDriveOption, video, output.NextRun() + "/driver", kFragmented}));
        copy.push_back(CBenchProcess::RunFfmpeg({"-f", "h264", "-framerate", "25", "-i", video, "-c", "copy", "-f",
                                                 "mp4", output.NextRun() + "/ffmpeg-copy.mp4"}));
        plain.push_back(WriteVideo(device.config, guid, InMemory(units, keys), output.NextRun() + "/writer", false));
        fragmented.push_back(
            WriteVideo(device.config, guid, InMemory(units, keys), output.NextRun() + "/writer", true));
    }
    printf("\nremux of %d s of 1080p25 H.264, best of %d runs (%s):\n", kSeconds, kRuns,
           qPrintable(CSystemFigures::LoadAverage()));
    PrintVideo("MP4 writer (plain), process reading the file", Best(plainProcess), megabytes, units.size());
    PrintVideo("MP4 writer (fragmented), process reading the file", Best(fragmentedProcess), megabytes, units.size());
    PrintVideo("ffmpeg -c copy, process reading the file", Best(copy), megabytes, units.size());
    printf("program/ffmpeg on the same road (wall): plain %.2f, fragmented %.2f\n",
           Best(plainProcess).wall / Best(copy).wall, Best(fragmentedProcess).wall / Best(copy).wall);
    PrintVideo("MP4 writer (plain), frames already in memory", Best(plain), megabytes, units.size());
    PrintVideo("MP4 writer (fragmented), frames already in memory", Best(fragmented), megabytes, units.size());

    QFile file(audio);
    file.open(QIODevice::ReadOnly);
    const QByteArray alaw = file.readAll();
    std::vector<Timing> ours, theirs;
    int packets = 0;
    for (int run = 0; run < kRuns; ++run) {
        ours.push_back(TranscodeAudio(alaw, &packets));
        theirs.push_back(CBenchProcess::RunFfmpeg({"-f", "alaw", "-ar", "8000", "-ac", "1", "-i", audio, "-c:a", "aac", "-b:a", "8k",
                                    "-f", "adts", output.NextRun() + "/ffmpeg-aac.aac"}));
    }
    printf("\nA-law 8000 Hz to AAC LC 8000 Hz mono, %d s of audio, best of %d runs:\n", kSeconds, kRuns);
    const Timing best = Best(ours);
    printf("%-58s %8.2f s wall %8.2f s cpu %9.0f x real time (%d packets)\n", "AAC transcoder, samples already in memory", best.wall, best.cpu,
           kSeconds / best.wall, packets);
    const Timing baseline = Best(theirs);
    printf("%-58s %8.2f s wall %8.2f s cpu %9.0f x real time\n", "ffmpeg -c:a aac, process reading the file", baseline.wall,
           baseline.cpu, kSeconds / baseline.wall);
    return 0;
}
