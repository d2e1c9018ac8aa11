// Feeds cameras of the mock plug-in (16 unless --streams says) at 25 frames per second
// with an H.264 clip, decoded by the engine on the main window's pool into views spread
// over live panels; prints CPU per stream and the frames dropped, and beside them FFmpeg's
// own decode (and scale to the view size) of the same clip on one thread. Takes the
// options of the live benchmark but --ramp.
#include "Brevmont.h"
#include "CBenchApplication.h"
#include "CBenchClip.h"
#include "CBenchClock.h"
#include "CBenchOptions.h"
#include "CEngineFixture.h"
#include "CTestMediaClip.h"
#include "CViewWall.h"
#include "CYVOLiveStream.h"
#include "CYVOManage.h"
#include "LivePanel.h"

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

constexpr int kClipSeconds = 10;

// True when the unit holds an IDR slice: the start code 00 00 01 followed by a byte whose low five
// bits are 5. 0x65 gives 5 and matches, 0x67 (a parameter set) gives 7 and the search goes on. The
// four-byte start code 00 00 00 01 is found too, one step later.
bool IsKeyUnit(const QByteArray& unit)
{
    for (int i = 0; i + 3 < unit.size(); ++i) {
        if (unit[i] == 0 && unit[i + 1] == 0 && unit[i + 2] == 1 && (unit[i + 3] & 0x1f) == 5)
            return true;
    }
    return false;
}

void Feed(CEngineFixture& fixture, CYVOManage* session, const QSize& size, const QByteArray& unit)
{
    _YVODATAVIDEO video;
    video.nCodec = YVO_VIDEO_H264;
    video.nWidth = uint32_t(size.width());
    video.nHeight = uint32_t(size.height());
    video.nFrameType = IsKeyUnit(unit) ? 1u : 9u;
    _YVOSTREAMDATA frame;
    frame.nOrigin = YVO_STREAM_LIVE;
    frame.nMediaType = YVO_MEDIA_VIDEO;
    // The frame points at the unit's own bytes. constData keeps the array from detaching, which
    // matters because all feeder threads read the same units.
    frame.pData = reinterpret_cast<uint8_t*>(const_cast<char*>(unit.constData()));
    frame.nLength = unit.size();
    frame.pInfo = &video;
    frame.tmReceive.time = QDateTime::currentSecsSinceEpoch();
    frame.tmFrame.time = frame.tmReceive.time;
    fixture.mock.NotifyStream(session->GetLiveAdapter().GetHandle(), &frame);
}

// CPU seconds FFmpeg spends on one thread to decode every unit once and scale it to the view.
double FfmpegSeconds(const QVector<QByteArray>& units, const QSize& view)
{
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    // Has to be set before avcodec_open2, which sets up the decoder's threads.
    context->thread_count = 1;
    if (avcodec_open2(context, codec, nullptr) < 0)
        return 0;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SwsContext* scaler = nullptr;
    const int pixels = view.width() * view.height();
    // Room for one YUV 4:2:0 picture: a full luma plane and two chroma planes of a quarter each.
    // For a 640x360 view that is 230400 + 57600 + 57600 = 345600 bytes, with the chroma planes
    // starting at 230400 and 288000.
    std::vector<uint8_t> target(size_t(pixels * 3 / 2));
    uint8_t* planes[3] = {target.data(), target.data() + pixels, target.data() + pixels * 5 / 4};
    int strides[3] = {view.width(), view.width() / 2, view.width() / 2};
    const double start = CBenchClock::CpuSeconds();
    for (const QByteArray& unit : units) {
        // The decoder may read past the end of its input, so FFmpeg asks for zeroed padding behind
        // it. The packet size below stays that of the unit, without the padding.
        QByteArray padded = unit;
        padded.append(QByteArray(AV_INPUT_BUFFER_PADDING_SIZE, 0));
        packet->data = reinterpret_cast<uint8_t*>(padded.data());
        packet->size = unit.size();
        avcodec_send_packet(context, packet);
        // A packet may yield no picture yet or more than one, so pictures are taken until the
        // decoder has none ready.
        while (avcodec_receive_frame(context, frame) == 0) {
            // The scaler is made on the first picture and reused while the picture size and format
            // stay the same, so its set-up isn't paid for per frame.
            scaler = sws_getCachedContext(scaler, frame->width, frame->height, AVPixelFormat(frame->format),
                                          view.width(), view.height(), AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr,
                                          nullptr, nullptr);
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
    CBenchApplication application(argc, argv);
    CBenchOptions options;
    if (!options.Parse(application.arguments(), "Mock plug-in cameras through the engine beside FFmpeg.", false))
        return 1;
    QTemporaryDir dir;
    const QString path = dir.filePath("clip.h264");
    if (!CBenchClip::Make(path, options, kClipSeconds)) {
        std::fprintf(stderr, "ffmpeg could not make the clip\n");
        return 1;
    }
    const QVector<QByteArray> units = CTestMediaClip::Packets(path);

    Brevmont window;
    CEngineFixture fixture;
    const CViewWall views(options.streams, options.view);
    std::vector<CYVOManage*> sessions;
    std::vector<QSharedPointer<CYVOLiveStream>> streams;
    // The mock answers 0 while a camera connects for the first time and 1 for the second connect,
    // which asks for the stream object. Putting it back to 0 afterwards lets the next camera start
    // under the same conditions.
    fixture.mock.SetResult("YVOLIVE_IsStreamOpened", 0);
    for (int index = 0; index < options.streams; ++index) {
        const TySpDeviceInfo camera = fixture.AddCamera();
        CYVOManage* session = fixture.SessionOf(camera);
        session->ConnectRelayStream(camera->GetGuid(), 7);
        session->SetDisplay(camera->GetGuid(), views.PanelOf(index), views.ViewOf(index));
        fixture.mock.SetResult("YVOLIVE_IsStreamOpened", 1);
        QSharedPointer<CYVOLiveStream> stream;
        session->ConnectRelayStream(camera->GetGuid(), 7, &stream);
        fixture.mock.SetResult("YVOLIVE_IsStreamOpened", 0);
        sessions.push_back(session);
        streams.push_back(stream);
    }

    const int frames = CBenchClip::kFramesPerSecond * options.seconds;
    const double cpuStart = CBenchClock::CpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    std::vector<std::thread> feeders;
    for (CYVOManage* session : sessions) {
        // The session is captured by value because the loop variable changes; the rest is captured
        // by reference and outlives the threads, which are joined below.
        feeders.emplace_back([&, session] {
            const auto period = std::chrono::microseconds(1000000 / CBenchClip::kFramesPerSecond);
            // Each frame has a fixed due time, so the time spent in Feed doesn't add up. At 25
            // frames per second the period is 40 ms and the tenth sleep ends 400 ms after the
            // start. A feeder that is late doesn't sleep until it has caught up.
            auto due = std::chrono::steady_clock::now();
            for (int i = 0; i < frames; ++i) {
                // Runs longer than the clip start it again: with 250 units, frame 250 is unit 0.
                Feed(fixture, session, options.size, units[i % units.size()]);
                due += period;
                std::this_thread::sleep_until(due);
            }
        });
    }
    for (std::thread& feeder : feeders)
        feeder.join();
    // Let the pool finish what is queued.
    for (const auto& stream : streams) {
        // No feeder runs any more, so the queues can only shrink. The wait lies before both clocks
        // are read, so the work on a backlog counts in the CPU and wall times.
        while (stream->GetQueueSize() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = CBenchClock::CpuSeconds() - cpuStart;
    long long dropped = 0;
    for (const auto& stream : streams)
        dropped += stream->GetDroppedFrames();

    // Runs after the engine's figures are taken, so its CPU time stays out of them.
    const double ffmpeg = FfmpegSeconds(units, options.view);
    // CPU seconds per frame times frames per second gives the load of one live stream: 0.5 s for
    // 250 units is 2 ms a frame, at 25 frames per second 0.05, printed as 5.0 %.
    const double ffmpegPerStream = ffmpeg / units.size() * CBenchClip::kFramesPerSecond;
    std::printf("%d streams of %s for %.1f s into %s\n", options.streams, qPrintable(options.ClipText()), wall,
                qPrintable(views.Text()));
    // CPU time over wall time is the number of cores in use: 20 CPU seconds in 10 s are 2 cores,
    // or 12.5 % of a core for each of 16 streams.
    std::printf("engine:  %.1f %% of one core per stream (%.2f cores in all), %lld of %d frames dropped\n",
                100.0 * cpu / wall / options.streams, cpu / wall, dropped, frames * options.streams);
    std::printf("ffmpeg:  %.1f %% of one core per stream (decode and scale to %dx%d on one thread)\n",
                100.0 * ffmpegPerStream, options.view.width(), options.view.height());
    return 0;
}
