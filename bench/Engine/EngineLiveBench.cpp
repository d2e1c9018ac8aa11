// Feeds 16 cameras of the mock plug-in at 25 frames per second with a 1080p
// H.264 clip, decoded by the engine on the main window's pool into the 16
// views (480x270) of a display panel; prints CPU per stream and the frames
// dropped, and beside them FFmpeg's own decode (and scale to 480x270) of the
// same clip on one thread.
#include "Brevmont.h"
#include "CBenchClock.h"
#include "CEngineFixture.h"
#include "CTestMediaClip.h"
#include "CVistrel.h"
#include "CYVOLiveStream.h"
#include "CYVOManage.h"
#include "LivePanel.h"

#include <QApplication>
#include <QDateTime>
#include <QTemporaryDir>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

namespace {

constexpr int kStreams = 16;
constexpr int kFramesPerSecond = 25;
constexpr int kSeconds = 20;

bool IsKeyUnit(const QByteArray& unit)
{
    for (int i = 0; i + 3 < unit.size(); ++i) {
        if (unit[i] == 0 && unit[i + 1] == 0 && unit[i + 2] == 1 && (unit[i + 3] & 0x1f) == 5)
            return true;
    }
    return false;
}

void Feed(CEngineFixture& fixture, CYVOManage* session, const QByteArray& unit)
{
    _YVODATAVIDEO video;
    video.nCodec = YVO_VIDEO_H264;
    video.nWidth = 1920;
    video.nHeight = 1080;
    video.nFrameType = IsKeyUnit(unit) ? 1u : 9u;
    _YVOSTREAMDATA frame;
    frame.nOrigin = YVO_STREAM_LIVE;
    frame.nMediaType = YVO_MEDIA_VIDEO;
    frame.pData = reinterpret_cast<uint8_t*>(const_cast<char*>(unit.constData()));
    frame.nLength = unit.size();
    frame.pInfo = &video;
    frame.tmReceive.time = QDateTime::currentSecsSinceEpoch();
    frame.tmFrame.time = frame.tmReceive.time;
    fixture.mock.NotifyStream(session->GetLiveAdapter().GetHandle(), &frame);
}

// CPU seconds FFmpeg spends on one thread to decode and scale every unit once.
double FfmpegSeconds(const QVector<QByteArray>& units)
{
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    context->thread_count = 1;
    if (avcodec_open2(context, codec, nullptr) < 0)
        return 0;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SwsContext* scaler = nullptr;
    std::vector<uint8_t> target(480 * 270 * 3 / 2);
    uint8_t* planes[3] = {target.data(), target.data() + 480 * 270, target.data() + 480 * 270 * 5 / 4};
    int strides[3] = {480, 240, 240};
    const double start = CBenchClock::CpuSeconds();
    for (const QByteArray& unit : units) {
        QByteArray padded = unit;
        padded.append(QByteArray(AV_INPUT_BUFFER_PADDING_SIZE, 0));
        packet->data = reinterpret_cast<uint8_t*>(padded.data());
        packet->size = unit.size();
        avcodec_send_packet(context, packet);
        while (avcodec_receive_frame(context, frame) == 0) {
            scaler = sws_getCachedContext(scaler, frame->width, frame->height, AVPixelFormat(frame->format), 480, 270,
                                          AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
            sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
        }
    }
    const double seconds = CBenchClock::CpuSeconds() - start;
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qSetMessagePattern(QStringLiteral("%{if-warning}%{message}%{endif}"));
    QApplication application(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("clip.h264");
    if (!CTestMediaClip::Make({"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25", "-frames:v",
                               QString::number(kFramesPerSecond * 10), "-pix_fmt", "yuv420p", "-c:v", "libx264",
                               "-preset", "veryfast", "-bf", "0", "-g", "50", "-f", "h264"},
                              path)) {
        std::fprintf(stderr, "ffmpeg could not make the clip\n");
        return 1;
    }
    const QVector<QByteArray> units = CTestMediaClip::Packets(path);

    Brevmont window;
    CEngineFixture fixture;
    SELVANTAV2::LivePanel panel;
    panel.GetVistrel()->Create(kStreams, QRect(0, 0, 1920, 1080), false, &panel);
    panel.GetVistrel()->SetViewLayout(4);
    panel.show();
    std::vector<CYVOManage*> sessions;
    std::vector<QSharedPointer<CYVOLiveStream>> streams;
    fixture.mock.SetResult("YVOLIVE_IsStreamOpened", 0);
    for (int view = 0; view < kStreams; ++view) {
        const TySpDeviceInfo camera = fixture.AddCamera();
        CYVOManage* session = fixture.SessionOf(camera);
        session->ConnectRelayStream(camera->GetGuid(), 7);
        session->SetDisplay(camera->GetGuid(), &panel, view);
        fixture.mock.SetResult("YVOLIVE_IsStreamOpened", 1);
        QSharedPointer<CYVOLiveStream> stream;
        session->ConnectRelayStream(camera->GetGuid(), 7, &stream);
        fixture.mock.SetResult("YVOLIVE_IsStreamOpened", 0);
        sessions.push_back(session);
        streams.push_back(stream);
    }

    const int frames = kFramesPerSecond * kSeconds;
    const double cpuStart = CBenchClock::CpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    std::vector<std::thread> feeders;
    for (CYVOManage* session : sessions) {
        feeders.emplace_back([&, session] {
            const auto period = std::chrono::microseconds(1000000 / kFramesPerSecond);
            auto due = std::chrono::steady_clock::now();
            for (int i = 0; i < frames; ++i) {
                Feed(fixture, session, units[i % units.size()]);
                due += period;
                std::this_thread::sleep_until(due);
            }
        });
    }
    for (std::thread& feeder : feeders)
        feeder.join();
    // Let the pool finish what is queued.
    for (const auto& stream : streams) {
        while (stream->GetQueueSize() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = CBenchClock::CpuSeconds() - cpuStart;
    long long dropped = 0;
    for (const auto& stream : streams)
        dropped += stream->GetDroppedFrames();

    const double ffmpeg = FfmpegSeconds(units);
    const double ffmpegPerStream = ffmpeg / units.size() * kFramesPerSecond;
    std::printf("%d streams of 1920x1080 at %d fps for %.1f s into %d views of 480x270\n", kStreams, kFramesPerSecond,
                wall, kStreams);
    std::printf("engine:  %.1f %% of one core per stream (%.2f cores in all), %lld of %d frames dropped\n",
                100.0 * cpu / wall / kStreams, cpu / wall, dropped, frames * kStreams);
    std::printf("ffmpeg:  %.1f %% of one core per stream (decode and scale to 480x270 on one thread)\n",
                100.0 * ffmpegPerStream);
    return 0;
}
