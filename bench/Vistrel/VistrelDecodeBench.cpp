// Decodes a 1080p25 H.264 clip through DECODER_Decode, to a 480x270 view and
// to full size, and with FFmpeg alone on one thread; prints frames per second
// per core (frames over the CPU time the process used). Each variant runs in
// several rounds, every run between two runs of FFmpeg, and is compared with the
// mean of those two; medians and the spread (lowest to highest) are printed.
// Usage: bench_vistrel_decode [rounds]   (7 unless given)
#include "CBenchClip.h"
#include "CBenchClock.h"
#include "CBenchUsage.h"
#include "CLibWrapBase.h"
#include "CTestMediaClip.h"
#include "YVODefine.h"

#include <QCoreApplication>
#include <QTemporaryDir>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

namespace {

// Seconds on the monotonic clock, which setting the system time does not move. Its zero point is
// arbitrary, so use the difference of two calls and not a single value.
double WallSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The rate divides by CPU time, so spreading the work over several threads does not raise it: 250
// frames for 2 s of CPU are 125 per core, even when the wall time was 0.5 s. Without measurable
// CPU time the rate is 0 instead of a division by zero.
struct Result {
    int frames = 0;
    double cpu = 0;
    double wall = 0;
    double PerCore() const { return cpu > 0 ? frames / cpu : 0; }
};

// The run returns its own frame count. Both clocks are read directly around it, so whatever it
// does besides decoding, such as creating and freeing the decoder, is part of the figures.
Result Measure(const std::function<int()>& run)
{
    Result result;
    const double cpu = CBenchClock::CpuSeconds(), wall = WallSeconds();
    result.frames = run();
    result.cpu = CBenchClock::CpuSeconds() - cpu;
    result.wall = WallSeconds() - wall;
    return result;
}

// Median, lowest and highest of the values.
struct Spread {
    double median = 0, low = 0, high = 0;
};

// Takes its own copy, as sorting would otherwise lose the order of the runs in a Series. For 4, 1,
// 3, 2 the sorted values are 1, 2, 3, 4 and middle is 2, so the median is (2 + 3) / 2 = 2.5, with
// 1 and 4 as the ends.
Spread SpreadOf(std::vector<double> values)
{
    // An empty vector has no front, back or middle element to read.
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    const double median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {median, values.front(), values.back()};
}

// Opens a new decoder on each call, so no state carries over from one run to the next. Gives 0
// frames when the decoder does not open.
int DecodeWithFfmpeg(const QVector<QByteArray>& units)
{
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    // Has to be set before avcodec_open2, which sets up the decoder's threads.
    context->thread_count = 1;
    if (avcodec_open2(context, codec, nullptr) < 0)
        return 0;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    int frames = 0;
    for (const QByteArray& unit : units) {
        // FFmpeg's bitstream readers may read past the end of the input, so the data must be
        // followed by zeroed padding. The copy is made inside the measured time.
        QByteArray padded = unit;
        padded.append(QByteArray(AV_INPUT_BUFFER_PADDING_SIZE, 0));
        packet->data = reinterpret_cast<uint8_t*>(padded.data());
        // The unit's own size without the padding, so the zeros are not taken for stream data.
        packet->size = unit.size();
        avcodec_send_packet(context, packet);
        // A packet may yield no frame or several, so frames are taken until the decoder has none
        // ready.
        while (avcodec_receive_frame(context, frame) == 0)
            ++frames;
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    return frames;
}

// Counts the units for which the decode call reports success, one call per unit. Main passes 0 x 0
// for the full-size variant. The instance lives for one call of this function, so each run starts
// with a new one, as on the FFmpeg side.
int DecodeWithVistrel(CLibWrapBase& library, const QVector<QByteArray>& units, int width, int height)
{
    auto create = reinterpret_cast<PFN_DECODER_Create>(library.GetProc(0, "DECODER_Create"));
    auto release = reinterpret_cast<PFN_DECODER_Release>(library.GetProc(1, "DECODER_Release"));
    auto decode = reinterpret_cast<PFN_DECODER_Decode>(library.GetProc(2, "DECODER_Decode"));
    // Without all three entry points nothing is created, and the run counts 0 frames.
    if (!create || !release || !decode)
        return 0;
    void* instance = create();
    int frames = 0;
    _DISP_FILTER_OPTION filter{0, ""};
    for (const QByteArray& unit : units) {
        // Both structures start zeroed for each unit, so nothing written into them during one call
        // reaches the next.
        _MEDIA_BUFFER_T buffer{};
        buffer.nMediaKind = MEDIA_KIND_VIDEO;
        buffer.nCodec = AVCODEC_TYPE_H264;
        buffer.pData = reinterpret_cast<const uint8_t*>(unit.constData());
        buffer.nLength = uint32_t(unit.size());
        _MEDIA_INFO_T info{};
        info.nOutWidth = uint32_t(width);
        info.nOutHeight = uint32_t(height);
        frames += decode(instance, &buffer, &info, &filter) ? 1 : 0;
    }
    release(&instance);
    return frames;
}

// One variant's runs: frames per core second, frames per wall second, share of FFmpeg's rate.
struct Series {
    const char* name;
    std::function<int()> run;
    std::vector<double> perCore, wall, share;
};

// The baseline has no shares, as it is what the others are measured against, so its line ends
// after the wall rate.
void Print(const Series& series)
{
    const Spread core = SpreadOf(series.perCore);
    const Spread wall = SpreadOf(series.wall);
    std::printf("%-32s %8.1f fps/core (%6.1f-%6.1f)  %8.1f fps wall", series.name, core.median, core.low, core.high,
                wall.median);
    if (!series.share.empty()) {
        const Spread share = SpreadOf(series.share);
        std::printf("  %6.1f%% of FFmpeg (%5.1f-%5.1f%%)", share.median, share.low, share.high);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (CBenchUsage::Asked(argc, argv, "[ROUNDS]   (7)"))
        return 0;
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    const QString clip = folder.filePath(QStringLiteral("bench.h264"));
    std::printf("Making a 10 s 1080p25 H.264 clip...\n");
    // With "-bf 0" the clip has no B-frames, so decoders need not hold pictures back to reorder
    // them. "-g 50" puts a key frame at least every 2 s.
    if (!CBenchClip::MakeChecked({"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25", "-t", "10", "-pix_fmt",
                                  "yuv420p", "-c:v", "libx264", "-preset", "veryfast", "-b:v", "6M", "-g", "50", "-bf",
                                  "0", "-f", "h264"},
                                 clip, 10 * CBenchClip::kFramesPerSecond, {"-f", "h264"})) {
        std::fprintf(stderr, "ffmpeg could not make the clip\n");
        return 1;
    }
    // Split into packets in memory before any timing, so reading the file costs neither decoder
    // anything and both get the same units.
    const QVector<QByteArray> units = CTestMediaClip::Packets(clip);
    CLibWrapBase library;
    if (!library.Load(QStringLiteral("libVistrel.so"))) {
        std::fprintf(stderr, "libVistrel.so not found beside the program\n");
        return 1;
    }
    // Text that is not a number becomes 0 in atoi and is raised to 1 round.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    // The callables hold units and library by reference, so both must outlive every series.
    Series baseline{"FFmpeg decode, one thread", [&] { return DecodeWithFfmpeg(units); }, {}, {}, {}};
    Series variants[] = {
        {"DECODER_Decode to 480x270 I420", [&] { return DecodeWithVistrel(library, units, 480, 270); }, {}, {}, {}},
        {"DECODER_Decode full size I420", [&] { return DecodeWithVistrel(library, units, 0, 0); }, {}, {}, {}},
    };
    // Adds one value to each list per run, so the same index in perCore and wall means the same
    // run.
    auto record = [](Series& series, const Result& result) {
        series.perCore.push_back(result.PerCore());
        series.wall.push_back(result.wall > 0 ? result.frames / result.wall : 0);
    };
    // Warm-up, then baseline, variant, baseline, variant, ..., baseline.
    baseline.run();
    for (Series& variant : variants)
        variant.run();
    std::printf("%d rounds, each variant between two FFmpeg runs...\n", rounds);
    // The loop reads perCore.back() before its first variant, so one baseline figure has to exist
    // by then.
    record(baseline, Measure(baseline.run));
    for (int round = 0; round < rounds; ++round) {
        for (Series& variant : variants) {
            // Read before the next baseline run is recorded, which replaces what back() returns.
            // Each baseline run between two variants serves both: 7 rounds of 2 variants need 1 +
            // 14 = 15 runs.
            const double before = baseline.perCore.back();
            const Result result = Measure(variant.run);
            record(baseline, Measure(baseline.run));
            record(variant, result);
            // The mean of the two neighbours evens out a steady drift in the machine's speed: with
            // 200 before and 220 after, the reference is 210, and a variant at 189 has a share of
            // 90 %.
            const double reference = (before + baseline.perCore.back()) / 2;
            variant.share.push_back(reference > 0 ? 100.0 * result.PerCore() / reference : 0);
        }
    }
    Print(baseline);
    for (const Series& variant : variants)
        Print(variant);
    return 0;
}
