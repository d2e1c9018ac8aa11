// Sixteen channels of 1080p25 H.264 (no B-frames, a key frame every 2 s) held in memory and
// exported through the clip sink, interleaved by time, into the clip container and into one
// MP4 file per channel; beside one "ffmpeg -c copy" process writing the sixteen streams into
// MP4 files. Prints MB/s and frames/s.
// Usage: bench_clip_export [folder]   (the clip is kept in the folder and reused)
#include "CBenchClip.h"
#include "CBenchUsage.h"
#include "CEngineFixture.h"
#include "CTestMediaClip.h"
#include "CYVOClipStream.h"
#include "CYVOManage.h"
#include "YVODefine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSeconds = 60;
constexpr int kFramesPerSecond = 25;
constexpr int kChannels = 16;
constexpr int kRuns = 3;

// Wall seconds of one export of every channel through a fresh session and sink.
double Export(CEngineFixture& fixture, const TySpDeviceInfo& recorder, int format, const QString& path,
              const QVector<QByteArray>& units, const QVector<bool>& keys)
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
    for (int i = 0; i < units.size(); ++i) {
        const qint64 time = start.toMSecsSinceEpoch() + qint64(i) * 1000 / kFramesPerSecond;
        video.nFrameType = keys[i] ? 1 : 2;
        frame.pData = reinterpret_cast<uint8_t*>(const_cast<char*>(units[i].constData()));
        frame.nLength = units[i].size();
        frame.tmReceive.time = time / 1000;
        frame.tmReceive.millitm = uint16_t(time % 1000);
        for (int channel = 0; channel < kChannels; ++channel) {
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

double RunFfmpeg(const QStringList& arguments)
{
    QElapsedTimer wall;
    wall.start();
    QProcess process;
    process.start("ffmpeg", QStringList{"-hide_banner", "-loglevel", "error", "-nostdin", "-y"} + arguments);
    process.waitForFinished(-1);
    if (process.exitCode() != 0)
        fprintf(stderr, "ffmpeg failed: %s\n", process.readAllStandardError().constData());
    return wall.nsecsElapsed() / 1e9;
}

void Print(const char* name, double seconds, double megabytes, int frames)
{
    printf("%-34s %8.2f s %9.1f MB/s %10.0f frames/s\n", name, seconds, megabytes / seconds, frames / seconds);
}

} // namespace

int main(int argc, char* argv[])
{
    if (CBenchUsage::Asked(argc, argv, "[FOLDER]   (the clip is made once per folder; a temporary one by default)"))
        return 0;
    QCoreApplication application(argc, argv);
    QTemporaryDir temporary;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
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

    CEngineFixture fixture;
    const TySpDeviceInfo recorder = fixture.AddRecorder(kChannels);
    recorder->SetAddress("127.0.0.1");
    QFile player(QDir(fixture.config->GetDirectory(APP_DIRECTORY_MODULE)).filePath("Fennick.exe"));
    if (!fixture.IsReady() || !player.open(QIODevice::WriteOnly) || player.write(QByteArray(1 << 20, 'p')) <= 0)
        return 1;
    player.close();

    QStringList copyArguments;
    for (int channel = 0; channel < kChannels; ++channel)
        copyArguments << "-f" << "h264" << "-framerate" << "25" << "-i" << video;
    for (int channel = 0; channel < kChannels; ++channel)
        copyArguments << "-map" << QString::number(channel) << "-c" << "copy" << "-f" << "mp4"
                      << QDir(folder).filePath(QStringLiteral("ffmpeg-%1.mp4").arg(channel));
    std::vector<double> clip, mp4, copy;
    for (int run = 0; run < kRuns; ++run) {
        clip.push_back(Export(fixture, recorder, 1, QDir(folder).filePath("bench.exe"), units, keys));
        mp4.push_back(Export(fixture, recorder, 4, QDir(folder).filePath("bench_[CH].mp4"), units, keys));
        copy.push_back(RunFfmpeg(copyArguments));
    }
    if (*std::min_element(clip.begin(), clip.end()) < 0 || *std::min_element(mp4.begin(), mp4.end()) < 0) {
        fprintf(stderr, "an export did not start\n");
        return 1;
    }
    printf("\n%d channels of %d s of 1080p25 H.264, best of %d runs:\n", kChannels, kSeconds, kRuns);
    Print("clip sink -> clip container", *std::min_element(clip.begin(), clip.end()), megabytes, frames);
    Print("clip sink -> MP4 per channel", *std::min_element(mp4.begin(), mp4.end()), megabytes, frames);
    Print("ffmpeg -c copy (process)", *std::min_element(copy.begin(), copy.end()), megabytes, frames);
    return 0;
}
