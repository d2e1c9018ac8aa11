/*
 * Runs the audio and video codecs of libVistrel.so on clips made with FFmpeg during the test and
 * checks what comes back. The library is loaded once through VistrelLibrary; the tests then open
 * Decoder objects on it, which wrap an encoded unit in a media buffer, call decode and keep the
 * resulting info for inspection. MakeVideo writes its clips to a temporary directory shared by the
 * tests and reuses them by name. Expected values come from FFmpeg's own decoding of the same clip,
 * from pictures of known colour, or from a second Decoder given the same data. The last tests also
 * cover drawing through CVistrel, memory use and log output.
 */
#include "CHeapPeak.h"
#include "CLibWrapBase.h"
#include "CTestMediaClip.h"
#include "CVistrel.h"
#include "YVODefine.h"

#include <QTemporaryDir>
#include <QtTest>

#include <valgrind/valgrind.h>

extern "C" {
#include <libavutil/log.h>
}

#include <atomic>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace {

// The display library's functions, resolved by name as the plug-ins do.
struct VistrelLibrary {
    // Owns the loaded library, so the function pointers below are usable only while this object
    // lives and after Load() has returned true.
    CLibWrapBase library;
    PFN_DECODER_Create create = nullptr;
    PFN_DECODER_Release release = nullptr;
    PFN_DECODER_SetVideoOutput setVideoOutput = nullptr;
    PFN_DECODER_Decode decode = nullptr;
    PFN_DECODER_GetPicture getPicture = nullptr;
    PFN_DECODER_GetPositionFromOutputVideoPoint positionFromPoint = nullptr;
    PFN_ENCODER_Create createEncoder = nullptr;
    PFN_ENCODER_Release releaseEncoder = nullptr;
    PFN_ENCODER_OpenAudio openAudio = nullptr;
    PFN_ENCODER_EncodeAudio encodeAudio = nullptr;

    bool Load()
    {
        if (!library.Load(QStringLiteral("libVistrel.so")))
            return false;
        // Each lookup passes its own index, counted up from 0 in the order of the chain below, so
        // a new function belongs at the end of the chain or shifts the indices after it.
        int index = 0;
        auto resolve = [&](auto& function, const char* name) {
            // decltype of a reference parameter is itself a reference type; the reference is
            // stripped so that the cast yields the plain function pointer type.
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.GetProc(index++, name));
            return function != nullptr;
        };
        // The chain stops at the first name that is missing, leaving the later pointers null, and
        // Load() then returns false.
        return resolve(create, "DECODER_Create") && resolve(release, "DECODER_Release")
            && resolve(setVideoOutput, "DECODER_SetVideoOutput") && resolve(decode, "DECODER_Decode")
            && resolve(getPicture, "DECODER_GetPicture")
            && resolve(positionFromPoint, "DECODER_GetPositionFromOutputVideoPoint")
            && resolve(createEncoder, "ENCODER_Create") && resolve(releaseEncoder, "ENCODER_Release")
            && resolve(openAudio, "ENCODER_OpenAudio") && resolve(encodeAudio, "ENCODER_EncodeAudio");
    }
};

// One decoder instance with its last picture.
class Decoder
{
public:
    // The output format is set once, before any unit is decoded, and holds for the decoder's whole
    // life. The VistrelLibrary is kept by reference and must outlive the decoder.
    explicit Decoder(VistrelLibrary& vistrel, _DISP_VIDEO_OUTPUT format = DISP_VIDEO_I420)
        : m_vistrel(vistrel), m_instance(vistrel.create())
    {
        m_vistrel.setVideoOutput(m_instance, int(format));
    }
    // Release takes the address of the handle. The object owns that handle alone, so pass it by
    // reference or pointer rather than copying it, or the same instance would be released twice.
    ~Decoder() { m_vistrel.release(&m_instance); }

    // A width and height of 0 ask for the picture's own size. The buffer only points into the
    // unit, so the unit has to stay alive until the call returns.
    bool Video(_AV_CODEC_TYPE codec, const QByteArray& unit, int width = 0, int height = 0, uint32_t filters = 0)
    {
        _MEDIA_BUFFER_T buffer{};
        buffer.nMediaKind = MEDIA_KIND_VIDEO;
        buffer.nCodec = uint32_t(codec);
        buffer.pData = reinterpret_cast<const uint8_t*>(unit.constData());
        buffer.nLength = uint32_t(unit.size());
        return Run(buffer, width, height, filters);
    }

    // Audio reuses fields of the video buffer: param travels in nFrameType and the sample rate in
    // nHeight. For the codecs tested here param is 8000 for G.711, 32000 for G.726 and 0 for AAC.
    // The config bytes are for payloads that don't carry the stream's setup themselves.
    bool Audio(_AV_CODEC_TYPE codec, const QByteArray& unit, int param, int rate, const QByteArray& config = {})
    {
        _MEDIA_BUFFER_T buffer{};
        buffer.nMediaKind = MEDIA_KIND_AUDIO;
        buffer.nCodec = uint32_t(codec);
        buffer.nFrameType = param;
        buffer.nHeight = uint32_t(rate);
        buffer.pData = reinterpret_cast<const uint8_t*>(unit.constData());
        buffer.nLength = uint32_t(unit.size());
        buffer.pConfig = reinterpret_cast<const uint8_t*>(config.constData());
        buffer.nConfigLength = uint32_t(config.size());
        return Run(buffer, 0, 0, 0);
    }

    bool Run(_MEDIA_BUFFER_T& buffer, int width, int height, uint32_t filters)
    {
        // The info is cleared before each call, so nothing from an earlier picture can be mistaken
        // for the result of this one. The requested size goes in through the same structure that
        // brings the picture back.
        m_info = _MEDIA_INFO_T{};
        m_info.nOutWidth = uint32_t(width);
        m_info.nOutHeight = uint32_t(height);
        _DISP_FILTER_OPTION option{filters, ""};
        return m_vistrel.decode(m_instance, &buffer, &m_info, &option);
    }

    const _DECODED_PICTURE& Picture() const { return m_info.picture; }
    const _MEDIA_INFO_T& Info() const { return m_info; }
    void* Instance() const { return m_instance; }
    // Steps by the stride and not by the width, since lines in the decoder's memory may be padded.
    // Meaningful only where plane 0 holds one luma byte per pixel, as in I420.
    uint8_t Luma(int x, int y) const { return Picture().pPlane0[y * int(Picture().nStride0) + x]; }
    // The last picture as the library hands it out, lines tightly packed.
    QByteArray Packed() const
    {
        // The library sets data to a buffer of its own; the QByteArray built from it is a deep
        // copy, so the result stays valid after further decoding. A failed call gives an empty
        // array.
        unsigned char* data = nullptr;
        int length = 0;
        if (!m_vistrel.getPicture(m_instance, &data, &length, nullptr))
            return QByteArray();
        return QByteArray(reinterpret_cast<const char*>(data), length);
    }
    QByteArray Pcm() const
    {
        // For audio, plane 0 holds the samples and nStride0 is their length in bytes, not a line
        // width.
        return QByteArray(reinterpret_cast<const char*>(Picture().pPlane0), int(Picture().nStride0));
    }

private:
    // A reference, because every call goes through the function pointers resolved there.
    VistrelLibrary& m_vistrel;
    void* m_instance;
    _MEDIA_INFO_T m_info{};
};

// Input and frame count for a clip generated by an FFmpeg filter, always converted to 4:2:0 so
// that one I420 layout fits all clips.
QStringList VideoSource(const QString& source, int frames)
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), source,
            QStringLiteral("-frames:v"), QString::number(frames), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")};
}

QStringList EncoderOf(_AV_CODEC_TYPE codec)
{
    // B-frames are switched off, so pictures come out in the order of their units and a decoder
    // needs no later unit to deliver one. With a key frame at least every 5 frames, an 8-frame
    // clip holds both key and predicted pictures.
    switch (codec) {
    case AVCODEC_TYPE_H264:
        return {"-c:v", "libx264", "-bf", "0", "-g", "5", "-f", "h264"};
    case AVCODEC_TYPE_H265:
        return {"-c:v", "libx265", "-bf", "0", "-g", "5", "-x265-params", "log-level=error", "-f", "hevc"};
    case AVCODEC_TYPE_MPEG4:
        return {"-c:v", "mpeg4", "-bf", "0", "-g", "5", "-q:v", "3", "-f", "m4v"};
    // Any codec not named above is encoded as MJPEG, in which each picture stands alone and needs
    // no group settings.
    default:
        return {"-c:v", "mjpeg", "-q:v", "3", "-f", "mjpeg"};
    }
}

// A 16-bit sine block, mono.
QByteArray Sine(int samples, int rate, double amplitude)
{
    // Two bytes per sample; the memory may start uninitialized because the loop writes every
    // sample. The amplitude has to stay within 32767 to fit int16_t.
    QByteArray pcm(samples * 2, Qt::Uninitialized);
    auto* data = reinterpret_cast<int16_t*>(pcm.data());
    for (int i = 0; i < samples; ++i)
        data[i] = int16_t(std::lround(amplitude * std::sin(2 * M_PI * 440.0 * i / rate)));
    return pcm;
}

// Resident memory not backed by a file, as the Linux kernel reports it for this process, or -1 if
// it can't be read.
qint64 AnonymousResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The prefix is 8 characters long and the value is in kB: a line "RssAnon: 2048 kB" leaves
        // "2048 kB", of which the first word times 1024 gives 2097152 bytes.
        if (line.startsWith("RssAnon:"))
            return line.mid(8).simplified().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

} // namespace

// Both types are used as test data columns, which Qt stores in QVariant. The macro has to stand
// outside any namespace and before the first addColumn or QFETCH of the type.
Q_DECLARE_METATYPE(_AV_CODEC_TYPE)
Q_DECLARE_METATYPE(_DISP_VIDEO_OUTPUT)

class VistrelCodecTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot first and skips all the others if it fails, so the tests can rely on
    // the directory and the resolved functions. A slot ending in _data supplies the rows for the
    // test of the same name.
    void initTestCase();
    void videoMatchesFfmpegAtRequestedSize_data();
    void videoMatchesFfmpegAtRequestedSize();
    void outputFormatsLayOutTheirBytes_data();
    void outputFormatsLayOutTheirBytes();
    void rotationTurnsThePicture_data();
    void rotationTurnsThePicture();
    void deinterlaceJoinsTheFields();
    void fisheyeViewsLookWhereTheyShould_data();
    void fisheyeViewsLookWhereTheyShould();
    void g711DecodesAsFfmpegDoes_data();
    void g711DecodesAsFfmpegDoes();
    void aacDecodesFromAdtsAndRtpPayloads();
    void muLawEncodeDecodesBack();
    void badInputFailsCleanly();
    void viewWidthsDecodeAndScale_data();
    void viewWidthsDecodeAndScale();
    void picturesGoBackWhenTheirDecodersClose();
    void videoDecodersOpenWithoutWarnings();

private:
    QString MakeVideo(const QString& name, _AV_CODEC_TYPE codec, const QString& source, int frames,
                      const QStringList& extra = {});

    // Holds the clips for the whole run and is deleted, files included, with the test object.
    QTemporaryDir m_dir;
    VistrelLibrary m_vistrel;
};

void VistrelCodecTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_vistrel.Load());
}

QString VistrelCodecTest::MakeVideo(const QString& name, _AV_CODEC_TYPE codec, const QString& source, int frames,
                                    const QStringList& extra)
{
    const QString path = m_dir.filePath(name);
    // A clip is encoded only by the first caller of its name. Later callers get that file whatever
    // they pass, so a name must always go with the same codec, source, frame count and extra
    // options. An empty string means that the encoding failed.
    if (!QFile::exists(path) && !CTestMediaClip::Make(VideoSource(source, frames) + extra + EncoderOf(codec), path))
        return QString();
    return path;
}

void VistrelCodecTest::videoMatchesFfmpegAtRequestedSize_data()
{
    QTest::addColumn<_AV_CODEC_TYPE>("codec");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("tolerance");
    const struct {
        const char* name;
        _AV_CODEC_TYPE codec;
    } codecs[] = {{"h264", AVCODEC_TYPE_H264}, {"h265", AVCODEC_TYPE_H265},
                  {"mpeg4", AVCODEC_TYPE_MPEG4}, {"mjpeg", AVCODEC_TYPE_MJPEG}};
    for (const auto& codec : codecs) {
        // At its own size the picture is not scaled and has to match FFmpeg's almost byte for
        // byte. The scaled rows allow a mean difference of 3 or 4 levels per byte, because two
        // scalers round and weigh pixels differently.
        QTest::addRow("%s own size", codec.name) << codec.codec << 0 << 0 << 0.01;
        QTest::addRow("%s a little smaller", codec.name) << codec.codec << 250 << 190 << 3.0;
        QTest::addRow("%s smaller", codec.name) << codec.codec << 160 << 96 << 3.0;
        // Far smaller views take block means of the frame first: a quarter exactly, and a
        // size between that the scaler finishes.
        QTest::addRow("%s quarter", codec.name) << codec.codec << 80 << 60 << 3.0;
        // 320x240 to 70x50 shrinks by about 4.6 and 4.8, so neither side is a whole fraction of
        // the source.
        QTest::addRow("%s below a quarter", codec.name) << codec.codec << 70 << 50 << 3.0;
        // An eighth would be 40x30; 36x26 lies just under it, at a factor of about 9.
        QTest::addRow("%s below an eighth", codec.name) << codec.codec << 36 << 26 << 4.0;
    }
}

void VistrelCodecTest::videoMatchesFfmpegAtRequestedSize()
{
    QFETCH(_AV_CODEC_TYPE, codec);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, tolerance);
    // Named after the codec, so all rows of one codec share a single clip.
    const QString clip = MakeVideo(QStringLiteral("clip%1").arg(int(codec)), codec,
                                   QStringLiteral("testsrc2=size=320x240:rate=25"), 8);
    QVERIFY(!clip.isEmpty());
    const int outWidth = width ? width : 320, outHeight = height ? height : 240;
    const QByteArray reference = CTestMediaClip::Decode(
        clip, {}, {"-vf", QStringLiteral("scale=%1:%2:flags=bilinear").arg(outWidth).arg(outHeight), "-pix_fmt",
                   "yuv420p", "-f", "rawvideo"});
    // One luma byte per pixel and two quarter-size chroma planes: 250x190 gives 47500 * 3 / 2 =
    // 71250 bytes. This holds only for even sizes, which all rows use.
    const int frameBytes = outWidth * outHeight * 3 / 2;
    QCOMPARE(reference.size(), 8 * frameBytes);

    Decoder decoder(m_vistrel);
    int pictures = 0;
    for (const QByteArray& unit : CTestMediaClip::Packets(clip)) {
        // A unit that yields no picture is passed over here, but the count after the loop still
        // demands all 8.
        if (!decoder.Video(codec, unit, width, height))
            continue;
        const _DECODED_PICTURE& picture = decoder.Picture();
        QCOMPARE(int(picture.nWidth), outWidth);
        QCOMPARE(int(picture.nHeight), outHeight);
        QCOMPARE(*decoder.Info().pFormat, uint32_t(DISP_VIDEO_I420));
        // The sequence number starts at 1 and rises by one with each picture of this decoder.
        QCOMPARE(picture.nSequence, uint32_t(pictures + 1));
        const QByteArray packed = decoder.Packed();
        QCOMPARE(packed.size(), frameBytes);
        // The reference is all frames end to end, so picture n starts at n * frameBytes. This
        // relies on pictures arriving in the clip's order.
        const auto* expected = reinterpret_cast<const uint8_t*>(reference.constData()) + pictures * frameBytes;
        const double difference = CTestMediaClip::MeanAbsoluteDifference(
            reinterpret_cast<const uint8_t*>(packed.constData()), expected, frameBytes);
        QVERIFY2(difference <= tolerance, qPrintable(QStringLiteral("picture %1 differs by %2").arg(pictures).arg(difference)));
        ++pictures;
    }
    QCOMPARE(pictures, 8);
}

void VistrelCodecTest::outputFormatsLayOutTheirBytes_data()
{
    // A red picture: BT.601 limited range Y 81, U 90, V 240.
    QTest::addColumn<_DISP_VIDEO_OUTPUT>("format");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QByteArray>("firstBytes");
    // 3072 pixels, which makes 4608 bytes for the planar formats, 6144 at two bytes per pixel,
    // 9216 at three and 12288 at four.
    const int pixels = 64 * 48;
    QTest::newRow("I420") << DISP_VIDEO_I420 << pixels * 3 / 2 << QByteArray("\x51\x51");
    QTest::newRow("YV12") << DISP_VIDEO_YV12 << pixels * 3 / 2 << QByteArray("\x51\x51");
    // Blue, green, red, alpha in memory. The explicit length is needed because a QByteArray made
    // from a bare literal ends at the first zero byte.
    QTest::newRow("RGB32") << DISP_VIDEO_RGB32 << pixels * 4 << QByteArray("\x00\x00\xff\xff", 4);
    QTest::newRow("RGB24") << DISP_VIDEO_RGB24 << pixels * 3 << QByteArray("\xff\x00\x00", 3);
    // Two pixels share one U and one V: Y 0x51, U 0x5a (90), Y 0x51, V 0xf0 (240). UYVY below
    // holds the same four values with the chroma first.
    QTest::newRow("YUY2") << DISP_VIDEO_YUY2 << pixels * 2 << QByteArray("\x51\x5a\x51\xf0");
    QTest::newRow("UYVY") << DISP_VIDEO_UYVY << pixels * 2 << QByteArray("\x5a\x51\xf0\x51");
    // Full red is 31 << 11 = 0xF800, stored low byte first.
    QTest::newRow("RGB565") << DISP_VIDEO_RGB565 << pixels * 2 << QByteArray("\x00\xf8", 2);
}

void VistrelCodecTest::outputFormatsLayOutTheirBytes()
{
    QFETCH(_DISP_VIDEO_OUTPUT, format);
    QFETCH(int, bytes);
    QFETCH(QByteArray, firstBytes);
    // With a quantizer of 0 x264 codes without loss, so the colour reaches the decoder unchanged
    // and the tolerance of 3 is left for the conversion alone.
    const QString clip = MakeVideo(QStringLiteral("red.h264"), AVCODEC_TYPE_H264,
                                   QStringLiteral("color=c=red:size=64x48"), 1, {"-qp", "0"});
    QVERIFY(!clip.isEmpty());
    Decoder decoder(m_vistrel, format);
    QVERIFY(decoder.Video(AVCODEC_TYPE_H264, CTestMediaClip::Packets(clip).value(0)));
    const _DECODED_PICTURE& picture = decoder.Picture();
    QCOMPARE(*decoder.Info().pFormat, uint32_t(format));
    const QByteArray packed = decoder.Packed();
    QCOMPARE(packed.size(), bytes);
    // The picture's own buffer may hold padded lines and so be larger than the packed copy, but
    // never smaller.
    QVERIFY(picture.nBytes >= uint32_t(bytes));
    const QByteArray first = packed.left(firstBytes.size());
    for (int i = 0; i < firstBytes.size(); ++i)
        QVERIFY2(std::abs(int(uint8_t(first[i])) - int(uint8_t(firstBytes[i]))) <= 3, first.toHex().constData());
    if (format == DISP_VIDEO_I420 || format == DISP_VIDEO_YV12) {
        // The second plane is U for I420 and V for YV12.
        const int second = picture.pPlane1[0];
        QVERIFY(std::abs(second - (format == DISP_VIDEO_I420 ? 90 : 240)) <= 3);
        // In the packed copy the second plane starts after 64 * 48 = 3072 luma bytes and the third
        // after another 32 * 24 = 768, at 3840.
        QCOMPARE(uint8_t(packed[64 * 48]), picture.pPlane1[0]);
        QCOMPARE(uint8_t(packed[64 * 48 + 32 * 24]), picture.pPlane2[0]);
    }
}

void VistrelCodecTest::rotationTurnsThePicture_data()
{
    QTest::addColumn<uint32_t>("filters");
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<bool>("turned");
    QTest::newRow("clockwise") << uint32_t(YVO_FILTER_ROTATION_CW90) << true << true;
    QTest::newRow("anticlockwise") << uint32_t(YVO_FILTER_ROTATION_ACW90) << false << true;
    // With both flags set the picture keeps its size and direction; the clockwise column is then
    // not looked at.
    QTest::newRow("both cancel") << uint32_t(YVO_FILTER_ROTATION_CW90 | YVO_FILTER_ROTATION_ACW90) << false << false;
}

void VistrelCodecTest::rotationTurnsThePicture()
{
    QFETCH(uint32_t, filters);
    QFETCH(bool, clockwise);
    QFETCH(bool, turned);
    const QString clip = MakeVideo(QStringLiteral("clip2"), AVCODEC_TYPE_H264,
                                   QStringLiteral("testsrc2=size=320x240:rate=25"), 8);
    const QByteArray unit = CTestMediaClip::Packets(clip).value(0);
    // Two decoders get the same unit, so the filter is the only difference between their pictures.
    Decoder plain(m_vistrel), rotated(m_vistrel);
    QVERIFY(plain.Video(AVCODEC_TYPE_H264, unit));
    QVERIFY(rotated.Video(AVCODEC_TYPE_H264, unit, 0, 0, filters));
    const int width = 320, height = 240;
    QCOMPARE(int(rotated.Picture().nWidth), turned ? height : width);
    QCOMPARE(int(rotated.Picture().nHeight), turned ? width : height);
    for (int y = 0; y < int(rotated.Picture().nHeight); y += 7) {
        for (int x = 0; x < int(rotated.Picture().nWidth); x += 5) {
            // Maps a point of the turned picture back to the plain one. Clockwise, the top left
            // corner (0, 0) comes from the bottom left (0, 239); anticlockwise it comes from the
            // top right (319, 0). The loops step by 7 and 5, which samples the picture without
            // visiting each pixel.
            const int sx = !turned ? x : clockwise ? y : width - 1 - y;
            const int sy = !turned ? y : clockwise ? height - 1 - x : x;
            QCOMPARE(rotated.Luma(x, y), plain.Luma(sx, sy));
        }
    }
}

void VistrelCodecTest::deinterlaceJoinsTheFields()
{
    // Every other line light: the two fields of an interlaced picture in motion.
    const QString clip = MakeVideo(QStringLiteral("combed.h264"), AVCODEC_TYPE_H264,
                                   QStringLiteral("color=c=gray:size=64x48"), 1,
                                   {"-vf", "geq=lum='if(mod(Y,2),235,16)':cb=128:cr=128", "-qp", "0"});
    QVERIFY(!clip.isEmpty());
    const QByteArray unit = CTestMediaClip::Packets(clip).value(0);
    // Mean step between neighbouring lines in column 10, over the 47 pairs that 48 lines make.
    auto lineToLine = [](const Decoder& decoder) {
        double sum = 0;
        for (int y = 0; y + 1 < 48; ++y)
            sum += std::abs(int(decoder.Luma(10, y)) - int(decoder.Luma(10, y + 1)));
        return sum / 47;
    };
    Decoder plain(m_vistrel), deinterlaced(m_vistrel);
    QVERIFY(plain.Video(AVCODEC_TYPE_H264, unit));
    QVERIFY(deinterlaced.Video(AVCODEC_TYPE_H264, unit, 0, 0, YVO_FILTER_DEINTERLACE));
    QCOMPARE(int(deinterlaced.Picture().nHeight), 48);
    // Lines of 16 and 235 differ by 219 at every step, well over 150 if left alone. Once the
    // fields are joined the lines have to be nearly equal, with the height still at 48.
    QVERIFY(lineToLine(plain) > 150);
    QVERIFY(lineToLine(deinterlaced) < 10);
}

void VistrelCodecTest::fisheyeViewsLookWhereTheyShould_data()
{
    // The source is light above its middle line and dark below it.
    QTest::addColumn<uint32_t>("filter");
    QTest::addColumn<QPointF>("lightAt");
    QTest::addColumn<QPointF>("darkAt");
    // The positions are fractions of the output picture. In the 200x120 picture requested by the
    // test, (0.25, 0.25) is pixel (50, 30) in the upper left quarter and (0.25, 0.75) is pixel
    // (50, 90) in the lower left.
    QTest::newRow("quad ceiling: first view up, third down")
        << uint32_t(YVO_FILTER_QUAD_CEILING) << QPointF(0.25, 0.25) << QPointF(0.25, 0.75);
    QTest::newRow("panorama ceiling: lower strip faces up")
        << uint32_t(YVO_FILTER_PERI_CEILING) << QPointF(0.5, 0.6) << QPointF(0.5, 0.1);
    QTest::newRow("panorama wall: up is up")
        << uint32_t(YVO_FILTER_PERI_WALL) << QPointF(0.5, 0.2) << QPointF(0.5, 0.8);
}

void VistrelCodecTest::fisheyeViewsLookWhereTheyShould()
{
    QFETCH(uint32_t, filter);
    QFETCH(QPointF, lightAt);
    QFETCH(QPointF, darkAt);
    const QString clip = MakeVideo(QStringLiteral("halves.h264"), AVCODEC_TYPE_H264,
                                   QStringLiteral("color=c=gray:size=320x240"), 1,
                                   {"-vf", "geq=lum='if(lt(Y,H/2),220,30)':cb=128:cr=128", "-qp", "0"});
    QVERIFY(!clip.isEmpty());
    Decoder decoder(m_vistrel);
    QVERIFY(decoder.Video(AVCODEC_TYPE_H264, CTestMediaClip::Packets(clip).value(0), 200, 120, filter));
    QCOMPARE(int(decoder.Picture().nWidth), 200);
    QCOMPARE(int(decoder.Picture().nHeight), 120);
    // The halves are coded without loss at 220 and 30; the limits of 180 and 70 leave room for
    // blending while still telling them apart.
    QVERIFY(decoder.Luma(int(lightAt.x() * 200), int(lightAt.y() * 120)) > 180);
    QVERIFY(decoder.Luma(int(darkAt.x() * 200), int(darkAt.y() * 120)) < 70);
    // Both start outside the accepted range, so a call that reports success without writing the
    // tilt fails the check below.
    float pan = -1, tilt = -1;
    // Points are in pixels of the output picture: (50, 30) lies inside 200x120 and returns 0,
    // while an x of 500 is past the right edge and returns -1.
    QCOMPARE(m_vistrel.positionFromPoint(decoder.Instance(), 50, 30, &pan, &tilt), 0LL);
    QVERIFY(tilt >= 0 && tilt <= 90);
    QCOMPARE(m_vistrel.positionFromPoint(decoder.Instance(), 500, 30, &pan, &tilt), -1LL);
}

void VistrelCodecTest::g711DecodesAsFfmpegDoes_data()
{
    // The input column exists because these streams have no header: FFmpeg must be told the
    // format, rate and sample size before it can decode the reference.
    QTest::addColumn<_AV_CODEC_TYPE>("codec");
    QTest::addColumn<int>("param");
    QTest::addColumn<QStringList>("encode");
    QTest::addColumn<QStringList>("input");
    QTest::newRow("mu-law") << AVCODEC_TYPE_G711U << 8000 << QStringList{"-c:a", "pcm_mulaw", "-f", "mulaw"}
                            << QStringList{"-f", "mulaw", "-ar", "8000", "-ac", "1"};
    QTest::newRow("A-law") << AVCODEC_TYPE_G711A << 8000 << QStringList{"-c:a", "pcm_alaw", "-f", "alaw"}
                           << QStringList{"-f", "alaw", "-ar", "8000", "-ac", "1"};
    // Here param is the bit rate, not the sample rate: 4 bits per sample at 8000 samples per
    // second make 32000.
    QTest::newRow("G.726 32k") << AVCODEC_TYPE_G726 << 32000
                               << QStringList{"-c:a", "g726le", "-b:a", "32k", "-f", "g726le"}
                               << QStringList{"-f", "g726le", "-code_size", "4", "-ar", "8000"};
}

void VistrelCodecTest::g711DecodesAsFfmpegDoes()
{
    QFETCH(_AV_CODEC_TYPE, codec);
    QFETCH(int, param);
    QFETCH(QStringList, encode);
    QFETCH(QStringList, input);
    const QString path = m_dir.filePath(QStringLiteral("audio%1").arg(int(codec)));
    QVERIFY(CTestMediaClip::Make(QStringList{"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=8000", "-t", "0.2"} + encode, path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray coded = file.readAll();
    const QByteArray reference = CTestMediaClip::Decode(path, input, {"-f", "s16le", "-c:a", "pcm_s16le"});
    QVERIFY(!reference.isEmpty());

    // One decoder takes all blocks in turn. G.726 adapts to the samples before, so a fresh decoder
    // for each block would drift from the reference.
    Decoder decoder(m_vistrel);
    QByteArray decoded;
    // 160 bytes are 160 samples of G.711 (20 ms) but 320 samples of 4-bit G.726 (40 ms).
    const int block = 160;
    for (int offset = 0; offset < coded.size(); offset += block) {
        QVERIFY(decoder.Audio(codec, coded.mid(offset, block), param, 8000));
        QCOMPARE(decoder.Info().nAudio1, 16u);
        QCOMPARE(decoder.Info().nAudio2, 8000u);
        QCOMPARE(decoder.Picture().nStride12, 1u);
        decoded += decoder.Pcm();
    }
    // Exact equality is possible because these codecs define each decoded sample in integers.
    QCOMPARE(decoded, reference);
}

void VistrelCodecTest::aacDecodesFromAdtsAndRtpPayloads()
{
    const QString path = m_dir.filePath(QStringLiteral("tone.aac"));
    QVERIFY(CTestMediaClip::Make({"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=16000", "-t", "0.5",
                                  "-c:a", "aac", "-b:a", "32k", "-f", "adts"},
                                 path));
    const QVector<QByteArray> frames = CTestMediaClip::Packets(path);
    QVERIFY(frames.size() > 4);

    // The same units as an RTP payload: AU headers and the decoder configuration apart.
    const auto* adts = reinterpret_cast<const uint8_t*>(frames[0].constData());
    // The ADTS header stores the object type less one in two bits, then the rate index in four;
    // the channel count is split over two bytes, its top bit in the third byte and the other two
    // in the fourth.
    const int profile = (adts[2] >> 6) + 1, rateIndex = (adts[2] >> 2) & 0xF;
    const int channels = ((adts[2] & 1) << 2) | (adts[3] >> 6);
    QByteArray config(2, 0);
    // Packs 5 bits of object type, 4 of rate index and 4 of channels. AAC-LC (2) at 16000 Hz
    // (index 8) in mono gives 0x14 0x08.
    config[0] = char((profile << 3) | (rateIndex >> 1));
    config[1] = char(((rateIndex & 1) << 7) | (channels << 3));

    Decoder fromAdts(m_vistrel), fromRtp(m_vistrel);
    int decodedFrames = 0;
    for (const QByteArray& frame : frames) {
        // Drops the ADTS header, 7 bytes long when it carries no checksum.
        const QByteArray raw = frame.mid(7);
        QByteArray payload(4, 0);
        // The first two bytes give the length of the AU headers in bits: one header of 16.
        payload[1] = 16;
        // The AU header holds the size in its upper 13 bits and an index of 0 in the lower 3. A
        // unit of 256 bytes gives 256 << 3 = 0x0800, so the bytes 08 00.
        payload[2] = char((raw.size() << 3) >> 8);
        payload[3] = char((raw.size() << 3) & 0xFF);
        payload += raw;
        const bool adtsOk = fromAdts.Audio(AVCODEC_TYPE_AAC, frame, 0, 16000);
        const bool rtpOk = fromRtp.Audio(AVCODEC_TYPE_AAC, payload, 0, 16000, config);
        // Both decoders see every frame, since AAC overlaps each frame with the one before. They
        // must therefore succeed, fail and sound alike, frame by frame.
        QCOMPARE(rtpOk, adtsOk);
        if (!adtsOk)
            continue;
        QCOMPARE(fromAdts.Info().nAudio2, 16000u);
        QCOMPARE(fromRtp.Pcm(), fromAdts.Pcm());
        ++decodedFrames;
    }
    // Up to two frames may give no sound, which leaves room for a decoder that needs a frame to
    // start.
    QVERIFY(decodedFrames >= frames.size() - 2);
}

void VistrelCodecTest::muLawEncodeDecodesBack()
{
    void* encoder = m_vistrel.createEncoder();
    // The encoder turns down AAC and 8-bit samples, and the same instance must still open for
    // 16-bit mu-law afterwards.
    QVERIFY(!m_vistrel.openAudio(encoder, AVCODEC_TYPE_AAC, 8000, 16));
    QVERIFY(!m_vistrel.openAudio(encoder, AVCODEC_TYPE_G711U, 8000, 8));
    QVERIFY(m_vistrel.openAudio(encoder, AVCODEC_TYPE_G711U, 8000, 16));
    const QByteArray pcm = Sine(320, 8000, 12000);
    char* out = nullptr;
    unsigned int outLength = 0;
    QVERIFY(m_vistrel.encodeAudio(encoder, pcm.constData(), unsigned(pcm.size()), out, outLength));
    // 320 samples of two bytes each become one byte each.
    QCOMPARE(outLength, 320u);
    // Copied before the encoder is released, so nothing reads through out after that. Release also
    // sets the handle to null, as checked below.
    const QByteArray coded(out, int(outLength));
    m_vistrel.releaseEncoder(&encoder);
    QVERIFY(!encoder);

    Decoder decoder(m_vistrel);
    QVERIFY(decoder.Audio(AVCODEC_TYPE_G711U, coded, 8000, 8000));
    const QByteArray back = decoder.Pcm();
    QCOMPARE(back.size(), pcm.size());
    const auto* a = reinterpret_cast<const int16_t*>(pcm.constData());
    const auto* b = reinterpret_cast<const int16_t*>(back.constData());
    for (int i = 0; i < 320; ++i)
        QVERIFY2(std::abs(a[i] - b[i]) <= std::abs(a[i]) / 16 + 8, qPrintable(QString::number(i)));
}

void VistrelCodecTest::badInputFailsCleanly()
{
    // The bytes come from a fixed formula, so every run feeds the decoder the same garbage.
    QByteArray garbage(4096, 0);
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919) ^ (i >> 3));
    // A single decoder goes through all the failures below, changing codec on the way, and must
    // still decode a real H.264 picture at the end.
    Decoder decoder(m_vistrel);
    // No codec on a decoder that has decoded nothing yet.
    QVERIFY(!decoder.Video(AVCODEC_TYPE_NONE, garbage));
    for (int codec = AVCODEC_TYPE_MJPEG; codec <= AVCODEC_TYPE_H265; ++codec) {
        QVERIFY(!decoder.Video(_AV_CODEC_TYPE(codec), garbage));
        QVERIFY(!decoder.Video(_AV_CODEC_TYPE(codec), QByteArray()));
    }
    QVERIFY(!decoder.Video(_AV_CODEC_TYPE(77), garbage));
    QVERIFY(!decoder.Audio(_AV_CODEC_TYPE(77), garbage, 0, 8000));
    QVERIFY(!decoder.Audio(AVCODEC_TYPE_AAC, garbage, 0, 8000, QByteArray("\xff\xff\xff", 3)));
    // A huge requested size is held to the largest picture the library makes.
    const QString clip = MakeVideo(QStringLiteral("clip2"), AVCODEC_TYPE_H264,
                                   QStringLiteral("testsrc2=size=320x240:rate=25"), 8);
    QVERIFY(decoder.Video(AVCODEC_TYPE_H264, CTestMediaClip::Packets(clip).value(0), 100000, 3));
    QCOMPARE(decoder.Picture().nWidth, 8192u);
    QVERIFY(!m_vistrel.decode(nullptr, nullptr, nullptr, nullptr));
    // Releasing a null handle address has to return without harm; there is no result to check.
    m_vistrel.release(nullptr);
}

void VistrelCodecTest::viewWidthsDecodeAndScale_data()
{
    // The sizes the engine asks for are multiples of 4; the odd ones leave lines
    // that FFmpeg's vector code cannot fill in whole blocks.
    QTest::addColumn<int>("width");
    // 228 widths from 100 to 1916. 100 leaves 4 when divided by 8 and the step is 8, so every
    // width is a multiple of 4 but none of 8.
    for (int width = 100; width <= 1920; width += 8)
        QTest::addRow("%d", width) << width;
}

// Each width is decoded at that size and drawn into a view twice, the first
// picture still held by a reader while the second is stored.
void VistrelCodecTest::viewWidthsDecodeAndScale()
{
    QFETCH(int, width);
    // Three quarters of the width, rounded down to a multiple of 4 and at least 4: a width of 108
    // gives 81, then 80.
    const int height = std::max(4, (width * 3 / 4) & ~3);
    const QString clip = MakeVideo(QStringLiteral("red.h264"), AVCODEC_TYPE_H264,
                                   QStringLiteral("color=c=red:size=64x48"), 1, {"-qp", "0"});
    QVERIFY(!clip.isEmpty());
    Decoder decoder(m_vistrel);
    QVERIFY(decoder.Video(AVCODEC_TYPE_H264, CTestMediaClip::Packets(clip).value(0), width, height));
    QCOMPARE(int(decoder.Picture().nWidth), width);

    CVistrel vistrel;
    QVERIFY(vistrel.Create(1, QRect(0, 0, 320, 240), false, nullptr));
    QVERIFY(vistrel.SetViewLayout(1));
    // Copies the structure but not the pixels: the picture pointers still lead into the decoder's
    // memory, so the decoder must stay open and decode nothing more until rendering is done.
    _MEDIA_INFO_T info = decoder.Info();
    info.nChannel = 0;
    info.nMediaKind = MEDIA_KIND_VIDEO;
    QImage pictures[2];
    QString name;
    for (QImage& picture : pictures) {
        QVERIFY(vistrel.MediaRender(&info, false));
        QVERIFY(vistrel.GetImage(0, picture, name));
    }
    // Checked only after both rounds, so that storing the second picture would be caught if it
    // wrote over the first.
    for (const QImage& picture : pictures) {
        // The stored image has the decoded size, not that of the 320x240 window.
        QCOMPARE(picture.size(), QSize(width, height));
        // Room for FFmpeg's widest block writes at the end of every line.
        QCOMPARE(picture.bytesPerLine() % 32, 0);
        const QRgb centre = picture.pixel(width / 2, height / 2);
        QVERIFY2(qRed(centre) > 230 && qGreen(centre) < 25 && qBlue(centre) < 25,
                 qPrintable(QColor(centre).name()));
    }
}

// Decoders on threads of their own, as the decode pool runs them: each holds at least the
// picture it decodes into and the one it refers to, kept outside the C library's heaps, and
// closing the decoders gives that memory back to the system at once.
void VistrelCodecTest::picturesGoBackWhenTheirDecodersClose()
{
    if (RUNNING_ON_VALGRIND)
        QSKIP("valgrind's own allocator keeps the memory it hands out");
    constexpr int kDecoders = 4;
    const QString clip = MakeVideo(QStringLiteral("big.h264"), AVCODEC_TYPE_H264,
                                   QStringLiteral("testsrc2=size=1920x1080:rate=25"), 4);
    QVERIFY(!clip.isEmpty());
    const QVector<QByteArray> units = CTestMediaClip::Packets(clip);
    // Hands free heap memory back first, so that the baseline holds no spare pages the decoders
    // could fill without the resident size growing. The clip and its units are loaded before this
    // for the same reason.
    CHeapPeak::ReturnFreeMemory();
    const qint64 residentBefore = AnonymousResidentBytes();
    const qint64 heapBefore = CHeapPeak::AllocatedBytes();
    std::vector<std::unique_ptr<Decoder>> decoders;
    std::vector<std::thread> threads;
    std::atomic<int> pictures{0};
    for (int i = 0; i < kDecoders; ++i) {
        decoders.push_back(std::make_unique<Decoder>(m_vistrel));
        // The thread gets a plain pointer to the Decoder, which stays valid when the vector grows
        // because only the unique_ptr moves. The units are shared but only read.
        threads.emplace_back([&units, &pictures, decoder = decoders.back().get()] {
            for (const QByteArray& unit : units)
                pictures += decoder->Video(AVCODEC_TYPE_H264, unit, 160, 90) ? 1 : 0;
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    QCOMPARE(pictures.load(), kDecoders * units.size());
    // Measured after the threads have ended but with all decoders still open, so it shows what the
    // decoders hold and not what running threads use.
    const qint64 residentOpen = AnonymousResidentBytes();
    const qint64 held = residentOpen - residentBefore;
    // Resident growth less the growth of heap allocations: what is left was obtained by other
    // means than the C library's heap.
    const qint64 outsideHeap = held - (CHeapPeak::AllocatedBytes() - heapBefore);
    // Must come after the joins, since the threads work through pointers to these objects.
    decoders.clear();
    const qint64 returned = residentOpen - AnonymousResidentBytes();
    const QByteArray figures = QStringLiteral("open decoders hold %1 MiB, %2 MiB of it outside the heap; %3 MiB "
                                              "returned at their close")
                                   .arg(held / 1048576.0, 0, 'f', 1)
                                   .arg(outsideHeap / 1048576.0, 0, 'f', 1)
                                   .arg(returned / 1048576.0, 0, 'f', 1)
                                   .toUtf8();
    qDebug("%s", figures.constData());
    // Two full-size 4:2:0 pictures per decoder: 4 * 2 * 1920 * 1080 * 3 / 2 = 24883200 bytes,
    // about 23.7 MiB. The small 160x90 output adds little to it.
    const qint64 twoPictures = kDecoders * 2 * 1920 * 1080 * 3 / 2;
    QVERIFY2(outsideHeap >= twoPictures, figures.constData());
    QVERIFY2(returned >= twoPictures, figures.constData());
}

// Every view opens a decoder: a warning FFmpeg prints at each open would fill the program's
// output at every layout change.
void VistrelCodecTest::videoDecodersOpenWithoutWarnings()
{
    // Static because FFmpeg takes a plain function pointer, which a lambda can become only without
    // captures. Atomic because codec threads may log at the same time.
    static std::atomic<int> warnings{0};
    warnings = 0;
    av_log_set_callback([](void*, int level, const char*, va_list) {
        // FFmpeg's levels fall as severity rises, so this counts errors as well as warnings.
        if (level <= AV_LOG_WARNING)
            ++warnings;
    });
    const struct {
        const char* name;
        _AV_CODEC_TYPE codec;
    } codecs[] = {{"h264", AVCODEC_TYPE_H264}, {"h265", AVCODEC_TYPE_H265}, {"mpeg4", AVCODEC_TYPE_MPEG4}};
    for (const auto& codec : codecs) {
        // The same names, source and frame count as in the comparison with FFmpeg, so clips
        // already made there are reused.
        const QString clip = MakeVideo(QStringLiteral("clip%1").arg(int(codec.codec)), codec.codec,
                                       QStringLiteral("testsrc2=size=320x240:rate=25"), 8);
        QVERIFY(!clip.isEmpty());
        Decoder decoder(m_vistrel);
        QVERIFY2(decoder.Video(codec.codec, CTestMediaClip::Packets(clip).value(0)), codec.name);
    }
    // The callback is process-wide, so the default one is put back once the decoders are done.
    av_log_set_callback(av_log_default_callback);
    QCOMPARE(warnings.load(), 0);
}

// Supplies main() with a Qt application object. The test class is declared in this source file, so
// moc's output has to be included after it.
QTEST_MAIN(VistrelCodecTest)
#include "VistrelCodecTest.moc"
