// Sixteen channels of 1080p25 H.264 (no B-frames, a key frame every 2 s) exported through the
// clip sink, interleaved by time, into the clip container and into one MP4 file per channel;
// beside one "ffmpeg -c copy" process writing the sixteen streams into MP4 files. Both sides
// take the same road: a whole process that reads the file from disk once per channel (the
// program's side is this executable run as its driver, reading with FFmpeg's demuxer as
// ffmpeg does); the sink alone on frames already in memory is printed beneath. Every line
// names its road. Prints MB/s and frames/s. Every export goes into a temporary folder of its
// own, emptied before the next run and removed at the end.
// Usage: bench_clip_export [folder]   (the clip is kept in the folder and reused)
#include "CBenchClip.h"
#include "CBenchOutput.h"
#include "CBenchProcess.h"
#include "CBenchUsage.h"
#include "CEngineFixture.h"
#include "CSystemFigures.h"
#include "CTestMediaClip.h"
#include "CTestPacketReader.h"
#include "CYVOClipStream.h"
#include "CYVOManage.h"
#include "YVODefine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kSeconds = 60;
constexpr int kFramesPerSecond = 25;
constexpr int kChannels = 16;
constexpr int kRuns = 3;
// The driver's argument that selects the program's side.
const char kDriveOption[] = "--drive-export";
constexpr int kClipFormat = 1;
constexpr int kMp4Format = 4;

// Fills in frame number index of a channel (its bytes belong to the source) and its key-frame
// flag; false after the channel's last frame.
using FrameSource = std::function<bool(int channel, int index, _YVOSTREAMDATA& frame, bool& key)>;

// Wall seconds of one export of every channel through a fresh session and sink, the frames
// interleaved by time until the first channel ends.
double Export(CEngineFixture& fixture, const TySpDeviceInfo& recorder, int format, const QString& path,
              const FrameSource& next)
{
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1709647629, Qt::UTC);
    CYVOManage session(0, JV_DEVICE_TYPE_ARDOVA_NVR, recorder->GetGuid(), CEngineFixture::kRecorderModel,
                       fixture.config.get(), false);
    CYVOClipStream* sink = session.ConnectExportSession();
    if (!sink)
        return -1;
    for (const TySpDeviceInfo& child : recorder->GetChildDevices())
        session.OpenExportStream(child->GetGuid(), start, 1);
    session.SetExportFormat(format);
    session.SetExportFilePath(path);
    QElapsedTimer wall;
    wall.start();
    if (!session.Export(-1, start, start.addSecs(kSeconds), true))
        return -1;
    _YVODATAVIDEO video;
    video.nCodec = YVO_VIDEO_H264;
    video.nWidth = 1920;
    video.nHeight = 1080;
    _YVOSTREAMDATA frame;
    frame.nMediaType = YVO_MEDIA_VIDEO;
    frame.pInfo = &video;
    bool more = true;
    for (int i = 0; more; ++i) {
        const qint64 time = start.toMSecsSinceEpoch() + qint64(i) * 1000 / kFramesPerSecond;
        frame.tmReceive.time = time / 1000;
        frame.tmReceive.millitm = uint16_t(time % 1000);
        for (int channel = 0; channel < kChannels; ++channel) {
            bool key = false;
            more = next(channel, i, frame, key);
            if (!more)
                break;
            video.nFrameType = key ? 1 : 2;
            frame.nChannel = uint32_t(channel);
            sink->OnReceive(&frame);
        }
    }
    _YVONOTIFYMSG end;
    end.nType = YVO_MSG_EXPORT_STOPPED;
    end.nParam = 1;
    sink->OnNotifyMessage(&end);
    const double seconds = wall.nsecsElapsed() / 1e9;
    frame.pData = nullptr;
    session.DisconnectExportSession();
    return seconds;
}

void Print(const char* name, double seconds, double megabytes, int frames)
{
    printf("%-56s %8.2f s %9.1f MB/s %10.0f frames/s\n", name, seconds, megabytes / seconds, frames / seconds);
}

// A recorder of sixteen channels in a fixture of its own, and the player file the clip
// container takes in.
struct ExportDevice {
    CEngineFixture fixture;
    TySpDeviceInfo recorder = fixture.AddRecorder(kChannels);

    bool Prepare()
    {
        recorder->SetAddress("127.0.0.1");
        QFile player(QDir(fixture.config->GetDirectory(APP_DIRECTORY_MODULE)).filePath("Fennick.exe"));
        return fixture.IsReady() && player.open(QIODevice::WriteOnly) && player.write(QByteArray(1 << 20, 'p')) > 0;
    }
};

double Best(const std::vector<double>& runs)
{
    return *std::min_element(runs.begin(), runs.end());
}

double BestWall(const std::vector<CBenchProcess::Timing>& runs)
{
    double best = -1;
    for (const CBenchProcess::Timing& run : runs) {
        if (!run.ok)
            return -1;
        best = best < 0 ? run.wall : std::min(best, run.wall);
    }
    return best;
}

// The frames already in memory, every channel the same.
FrameSource InMemory(const QVector<QByteArray>& units, const QVector<bool>& keys)
{
    return [&units, &keys](int, int index, _YVOSTREAMDATA& frame, bool& key) {
        if (index >= units.size())
            return false;
        frame.pData = reinterpret_cast<uint8_t*>(const_cast<char*>(units[index].constData()));
        frame.nLength = int(units[index].size());
        key = keys[index];
        return true;
    };
}

// The program's side as a whole process: reads the file once per channel, packet by packet as
// ffmpeg reads its inputs, and exports each packet as it comes.
int Drive(const QString& input, int format, const QString& output)
{
    std::vector<std::unique_ptr<CTestPacketReader>> readers;
    for (int channel = 0; channel < kChannels; ++channel) {
        readers.push_back(std::make_unique<CTestPacketReader>(input, QStringList{"-f", "h264"}));
        if (!readers.back()->IsOpen()) {
            fprintf(stderr, "%s cannot be read\n", qPrintable(input));
            return 1;
        }
    }
    ExportDevice device;
    if (!device.Prepare())
        return 1;
    const FrameSource next = [&readers](int channel, int, _YVOSTREAMDATA& frame, bool& key) {
        CTestPacketReader& reader = *readers[size_t(channel)];
        if (!reader.Next())
            return false;
        frame.pData = const_cast<uint8_t*>(reader.Data());
        frame.nLength = reader.Size();
        key = reader.IsKey();
        return true;
    };
    return Export(device.fixture, device.recorder, format, output, next) < 0 ? 1 : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (CBenchUsage::Asked(argc, argv, "[FOLDER]   (the clip is made once per folder; a temporary one by default)"))
        return 0;
    QCoreApplication application(argc, argv);
    if (argc == 5 && qstrcmp(argv[1], kDriveOption) == 0)
        return Drive(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(), QString::fromLocal8Bit(argv[4]));
    CBenchOutput output;
    if (!output.IsValid()) {
        fprintf(stderr, "no temporary folder for the exports\n");
        return 1;
    }
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : output.Path();
    QDir().mkpath(folder);
    const QString video = QDir(folder).filePath("bench1080p25-60s.h264");
    printf("making the clip (once per folder) ...\n");
    fflush(stdout);
    if (!CBenchClip::MakeChecked({"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25", "-t", QString::number(kSeconds),
                                  "-c:v", "libx264", "-preset", "ultrafast", "-threads", "4", "-bf", "0", "-g", "50",
                                  "-b:v", "4M", "-pix_fmt", "yuv420p", "-f", "h264"},
                                 video, kSeconds * CBenchClip::kFramesPerSecond, {"-f", "h264"}))
        return 1;
    QVector<bool> keys;
    const QVector<QByteArray> units = CTestMediaClip::Packets(video, {"-f", "h264"}, &keys);
    double megabytes = 0;
    for (const QByteArray& unit : units)
        megabytes += unit.size() / 1e6;
    megabytes *= kChannels;
    const int frames = int(units.size()) * kChannels;
    printf("%d channels x %d frames of 1920x1080, %.1f MB in all\n", kChannels, int(units.size()), megabytes);

    ExportDevice device;
    if (!device.Prepare())
        return 1;
    // ffmpeg's sixteen outputs in a run's folder.
    const auto copyArguments = [&video](const QString& run) {
        QStringList arguments;
        for (int channel = 0; channel < kChannels; ++channel)
            arguments << "-f" << "h264" << "-framerate" << "25" << "-i" << video;
        for (int channel = 0; channel < kChannels; ++channel)
            arguments << "-map" << QString::number(channel) << "-c" << "copy" << "-f" << "mp4"
                      << QDir(run).filePath(QStringLiteral("ffmpeg-%1.mp4").arg(channel));
        return arguments;
    };
    const QString clipName = QStringLiteral("/bench.exe");
    const QString mp4Name = QStringLiteral("/bench_[CH].mp4");
    std::vector<CBenchProcess::Timing> clipProcess, mp4Process, copy;
    std::vector<double> clip, mp4;
    for (int run = 0; run < kRuns; ++run) {
        // In alternation: the driver (clip container, MP4), ffmpeg, the sink alone.
        clipProcess.push_back(
            CBenchProcess::RunSelf({kDriveOption, video, QString::number(kClipFormat), output.NextRun() + clipName}));
        mp4Process.push_back(
            CBenchProcess::RunSelf({kDriveOption, video, QString::number(kMp4Format), output.NextRun() + mp4Name}));
        copy.push_back(CBenchProcess::RunFfmpeg(copyArguments(output.NextRun())));
        clip.push_back(Export(device.fixture, device.recorder, kClipFormat, output.NextRun() + clipName,
                              InMemory(units, keys)));
        mp4.push_back(Export(device.fixture, device.recorder, kMp4Format, output.NextRun() + mp4Name,
                             InMemory(units, keys)));
    }
    if (Best(clip) < 0 || Best(mp4) < 0 || BestWall(clipProcess) < 0 || BestWall(mp4Process) < 0) {
        fprintf(stderr, "an export did not start\n");
        return 1;
    }
    printf("\n%d channels of %d s of 1080p25 H.264, best of %d runs (%s):\n", kChannels, kSeconds, kRuns,
           qPrintable(CSystemFigures::LoadAverage()));
    Print("clip sink -> clip container, process reading the file", BestWall(clipProcess), megabytes, frames);
    Print("clip sink -> MP4 per channel, process reading the file", BestWall(mp4Process), megabytes, frames);
    Print("ffmpeg -c copy, process reading the file", BestWall(copy), megabytes, frames);
    printf("program/ffmpeg on the same road: clip container %.2f, MP4 %.2f\n", BestWall(clipProcess) / BestWall(copy),
           BestWall(mp4Process) / BestWall(copy));
    Print("clip sink -> clip container, frames already in memory", Best(clip), megabytes, frames);
    Print("clip sink -> MP4 per channel, frames already in memory", Best(mp4), megabytes, frames);
    return 0;
}
