/*
 * Checks how RTP payloads of H.264 become a byte stream with start codes, and how picture sizes
 * are read from an H.264 SPS and an MPEG-4 VOL header. BuildSps and BuildVol turn a struct of
 * field values into header bytes through BitWriter, so a row states only the fields it is about.
 * The _data slots put input and expected output into rows, and the slot of the same stem runs the
 * parser on each row. Outputs start with known values, so rows with rejected input also show that
 * the parser left them alone.
 */
#include "VideoEsHeaders.h"

#include "TestBytes.h"

#include <QtTest>

namespace {

// Writes bits most significant first, with the exp-Golomb codes of H.264.
class BitWriter
{
public:
    // Takes the low count bits of value, highest first. A count of 0 writes nothing, which UE(0)
    // relies on for its empty run of zeros.
    BitWriter& Bits(uint32_t value, int count)
    {
        for (int i = count - 1; i >= 0; --i)
            m_bits.append((value >> i) & 1);
        return *this;
    }
    BitWriter& UE(uint32_t value)
    {
        // The code is value + 1 in binary after one zero for each bit behind its leading 1: 4
        // becomes 5, binary 101, and goes out as 00101. The 64-bit type keeps value + 1 from
        // wrapping to 0.
        const uint64_t code = uint64_t(value) + 1;
        int length = 0;
        while ((code >> length) > 1)
            ++length;
        Bits(0, length);
        return Bits(uint32_t(code), length + 1);
    }
    // Positive values take the odd codes, the others the even ones: 1 gives 1, 0 gives 0, -8 gives
    // 16.
    BitWriter& SE(int32_t value) { return UE(value > 0 ? uint32_t(2 * value - 1) : uint32_t(-2 * value)); }
    QByteArray Bytes() const
    {
        // Rounds up to whole bytes, so 9 bits give 2 bytes, and the unused low bits of the last
        // byte stay 0.
        QByteArray out((m_bits.size() + 7) / 8, 0);
        for (int i = 0; i < m_bits.size(); ++i)
            out[i / 8] = char(out[i / 8] | (m_bits[i] << (7 - i % 8)));
        return out;
    }

private:
    QVector<int> m_bits;
};

// The defaults describe an uncropped picture of 20 * 16 = 320 by 15 * 16 = 240 pixels.
struct SpsFields
{
    int profile = 66;
    int chromaFormat = 1;
    bool scalingLists = false;
    int pocType = 0;
    int pocCycle = 0;
    int widthInMbs = 20;
    // A map unit is 16 rows high, or 32 when frameMbsOnly is false.
    int heightInMapUnits = 15;
    bool frameMbsOnly = true;
    // Counted in crop units, not pixels: the unit depends on chroma format and, for rows, on
    // frameMbsOnly.
    int crop[4] = {0, 0, 0, 0}; // left, right, top, bottom
};

// An SPS from profile_idc on, with the VUI flag at the end.
QByteArray BuildSps(const SpsFields& f)
{
    BitWriter w;
    w.Bits(uint32_t(f.profile), 8).Bits(0, 8).Bits(30, 8).UE(0);
    // With other profiles, such as the default 66, chromaFormat and scalingLists never reach the
    // data.
    if (f.profile == 100 || f.profile == 244) {
        w.UE(uint32_t(f.chromaFormat));
        if (f.chromaFormat == 3)
            w.Bits(0, 1);
        w.UE(0).UE(0).Bits(0, 1).Bits(f.scalingLists, 1);
        if (f.scalingLists) {
            // 4:4:4 has four more 8x8 lists, for its chroma planes. A reader that stops at 8 takes
            // the remaining flags for the fields that follow.
            const int lists = f.chromaFormat == 3 ? 12 : 8;
            // List 0 falls back to the default; list 1 counts up from 9; the others are absent.
            w.Bits(1, 1).SE(-8);
            w.Bits(1, 1);
            for (int i = 0; i < 16; ++i)
                w.SE(1);
            for (int i = 2; i < lists; ++i)
                w.Bits(0, 1);
        }
    }
    w.UE(0).UE(uint32_t(f.pocType));
    if (f.pocType == 0) {
        w.UE(2);
    } else if (f.pocType == 1) {
        w.Bits(0, 1).SE(0).SE(0).UE(uint32_t(f.pocCycle));
        // The cycle count goes out as given, but at most 256 offsets follow it. With 300, a reader
        // that doesn't stop at 256 eats into the size fields.
        for (int i = 0; i < qMin(f.pocCycle, 256); ++i)
            w.SE(1);
    }
    w.UE(1).Bits(0, 1).UE(uint32_t(f.widthInMbs - 1)).UE(uint32_t(f.heightInMapUnits - 1)).Bits(f.frameMbsOnly, 1);
    if (!f.frameMbsOnly)
        w.Bits(0, 1);
    w.Bits(1, 1);
    const bool cropped = f.crop[0] || f.crop[1] || f.crop[2] || f.crop[3];
    w.Bits(cropped, 1);
    if (cropped)
        w.UE(uint32_t(f.crop[0])).UE(uint32_t(f.crop[1])).UE(uint32_t(f.crop[2])).UE(uint32_t(f.crop[3]));
    // No VUI, then the stop bit; Bytes pads the rest with zeros.
    return w.Bits(0, 1).Bits(1, 1).Bytes();
}

struct VolFields
{
    bool layerIdentifier = false;
    int aspect = 1;
    bool controlParameters = false;
    int shape = 0;
    int resolution = 30000;
    bool fixedRate = true;
    bool firstMarker = true;
    int width = 352;
    int height = 288;
};

QByteArray BuildVol(const VolFields& f)
{
    BitWriter w;
    w.Bits(0, 1).Bits(1, 8).Bits(f.layerIdentifier, 1);
    if (f.layerIdentifier)
        w.Bits(2, 4).Bits(1, 3);
    w.Bits(uint32_t(f.aspect), 4);
    // 15 is the extended aspect ratio, which brings its own 8-bit width and height.
    if (f.aspect == 15)
        w.Bits(12, 8).Bits(11, 8);
    w.Bits(f.controlParameters, 1);
    // These VBV fields take 83 bits with their markers, so a wrong length for one of them shifts
    // the size behind.
    if (f.controlParameters)
        w.Bits(1, 2).Bits(1, 1).Bits(1, 1).Bits(0x7FFF, 15).Bits(1, 1).Bits(0x7FFF, 15).Bits(1, 1).Bits(0x7FFF, 15)
            .Bits(1, 1).Bits(7, 3).Bits(0x7FF, 11).Bits(1, 1).Bits(0x7FFF, 15).Bits(1, 1);
    w.Bits(uint32_t(f.shape), 2).Bits(f.firstMarker, 1).Bits(uint32_t(f.resolution), 16).Bits(1, 1).Bits(f.fixedRate, 1);
    if (f.fixedRate) {
        // Finds the smallest width of at least one bit with 2^bits >= resolution: 30000 needs 15
        // bits, 1 needs 1.
        int bits = 1;
        while ((1 << bits) < f.resolution)
            ++bits;
        w.Bits((1u << bits) - 1, bits); // all ones: a wrong width shifts the size
    }
    // Only a rectangular layer, shape 0, carries a size, with a marker bit before, between and
    // after the two numbers.
    if (f.shape == 0)
        w.Bits(1, 1).Bits(uint32_t(f.width), 13).Bits(1, 1).Bits(uint32_t(f.height), 13).Bits(1, 1);
    // The length has to be given, because the literal starts with zero bytes and would otherwise
    // end at once.
    return QByteArray("\x00\x00\x01\x20", 4) + w.Bits(0, 8).Bytes();
}

const QByteArray kStart("\0\0\0\1", 4);

} // namespace

class TestVideoEsHeaders : public QObject
{
    Q_OBJECT

private slots:
    void h264Payloads_data();
    void h264Payloads();
    void spsDimensions_data();
    void spsDimensions();
    void spsScalingLists();
    void volDimensions_data();
    void volDimensions();
};

void TestVideoEsHeaders::h264Payloads_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("appended");
    // The count the call reports. It covers start code, header and data of a single unit, 4 + 3 =
    // 7, but stays 0 for a STAP-A although bytes are appended.
    QTest::addColumn<int>("written");

    const QByteArray sps = Bytes({0x67, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    const QByteArray pps = Bytes({0x68, 1, 2, 3});
    QTest::newRow("single NAL unit") << Bytes({0x41, 0x9a, 0x02}) << 0 << kStart + Bytes({0x41, 0x9a, 0x02}) << 7;
    QTest::newRow("STAP-A appends both units")
        << Bytes({0x78, 0, 10}) + sps + Bytes({0, 4}) + pps << 0 << kStart + sps + kStart + pps << 0;
    // The NAL header is rebuilt from two bytes: the upper three bits of 0x7C and the type 5 from
    // 0x85 give 0x65. Later fragments add their data only.
    QTest::newRow("FU-A start") << Bytes({0x7C, 0x85, 0xAA, 0xBB}) << 0 << kStart + Bytes({0x65, 0xAA, 0xBB}) << 7;
    QTest::newRow("FU-A middle") << Bytes({0x7C, 0x05, 0xCC, 0xDD}) << 0 << Bytes({0xCC, 0xDD}) << 2;
    QTest::newRow("NAL type 0") << Bytes({0x00, 0x00, 0x00, 0x01, 0x65}) << -1 << QByteArray() << 0;
    QTest::newRow("STAP-B") << Bytes({0x79, 0, 0, 0, 2, 0x41, 0}) << -1 << QByteArray() << 0;
    QTest::newRow("FU-B") << Bytes({0x7D, 0x85, 0, 0, 1}) << -1 << QByteArray() << 0;
    // The size field promises 10 bytes and only 4 follow, so nothing may be appended.
    QTest::newRow("STAP-A unit past the end") << Bytes({0x78, 0, 10}) + pps << -1 << QByteArray() << 0;
    QTest::newRow("FU-A without data") << Bytes({0x7C, 0x85}) << -1 << QByteArray() << 0;
}

void TestVideoEsHeaders::h264Payloads()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, result);
    QFETCH(QByteArray, appended);
    QFETCH(int, written);

    // Existing content shows that the call appends and that a rejected payload leaves the frame as
    // it was.
    QByteArray frame = "before";
    int count = 0;
    QCOMPARE(FixRTP_H264Headers(frame, &count, payload.constData(), payload.size()), result);
    QCOMPARE(frame, QByteArray("before") + appended);
    QCOMPARE(count, written);
}

void TestVideoEsHeaders::spsDimensions_data()
{
    QTest::addColumn<QByteArray>("sps");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    // mid(1) drops the NAL header byte, so the data starts at profile_idc as BuildSps output does.
    QTest::newRow("camera SPS, baseline 320x180")
        << QByteArray::fromBase64("Z0LADNoFBn58BEAAAAMAQAAADIPFCqg=").mid(1) << 1 << 320 << 180;
    // 68 * 16 = 1088 rows. In 4:2:0 a crop unit is 2 rows, so a bottom crop of 4 leaves 1080.
    SpsFields hd;
    hd.widthInMbs = 120;
    hd.heightInMapUnits = 68;
    hd.crop[3] = 4;
    QTest::newRow("1920x1088 cropped to 1080") << BuildSps(hd) << 1 << 1920 << 1080;
    SpsFields high444 = hd;
    high444.profile = 244;
    high444.chromaFormat = 3;
    high444.scalingLists = true;
    // Without chroma subsampling a unit is one pixel: 1920 - 4 = 1916 and 1088 - 4 = 1084.
    high444.crop[1] = 4;
    QTest::newRow("4:4:4 with twelve scaling lists crops by one") << BuildSps(high444) << 1 << 1916 << 1084;
    SpsFields high422 = hd;
    high422.profile = 100;
    high422.chromaFormat = 2;
    QTest::newRow("4:2:2 crops rows by one") << BuildSps(high422) << 1 << 1920 << 1084;
    SpsFields mono = hd;
    mono.profile = 100;
    mono.chromaFormat = 0;
    mono.crop[0] = 1;
    QTest::newRow("monochrome crops by one") << BuildSps(mono) << 1 << 1919 << 1084;
    SpsFields interlaced;
    // 33 map units of 32 rows give 1056. The crop unit doubles to 4 rows, so a crop of 2 below
    // leaves 1048.
    interlaced.heightInMapUnits = 33;
    interlaced.frameMbsOnly = false;
    QTest::newRow("interlaced, 33 map units") << BuildSps(interlaced) << 1 << 320 << 1056;
    interlaced.crop[3] = 2;
    QTest::newRow("interlaced crop counts field pairs") << BuildSps(interlaced) << 1 << 320 << 1048;
    SpsFields poc;
    poc.pocType = 1;
    poc.pocCycle = 300;
    QTest::newRow("only 256 offsets of a long cycle") << BuildSps(poc) << 1 << 320 << 240;
    // The 5 bytes hold 40 bits, while the width code ends at bit 43, so the data stops inside it.
    QTest::newRow("cut before the height") << BuildSps(SpsFields()).left(5) << 0 << -1 << -1;
    SpsFields huge;
    huge.widthInMbs = 5000;
    QTest::newRow("absurd width") << BuildSps(huge) << 0 << -1 << -1;
    SpsFields overCropped;
    // 200 units of 2 pixels remove 400 from a width of 320.
    overCropped.crop[0] = 200;
    QTest::newRow("crop larger than the picture") << BuildSps(overCropped) << 0 << -1 << -1;
    QTest::newRow("empty") << QByteArray() << 0 << -1 << -1;
}

void TestVideoEsHeaders::spsDimensions()
{
    QFETCH(QByteArray, sps);
    QFETCH(int, result);
    QFETCH(int, width);
    QFETCH(int, height);

    seq_parameter_set_rbsp_t record = {};
    int w = -1, h = -1;
    QCOMPARE(find_sps_dimensions(reinterpret_cast<const unsigned char*>(sps.constData()),
                                 static_cast<unsigned long>(sps.size()), &record, &w, &h),
             result);
    QCOMPARE(w, width);
    QCOMPARE(h, height);
}

void TestVideoEsHeaders::spsScalingLists()
{
    SpsFields f;
    f.profile = 100;
    f.scalingLists = true;
    const QByteArray sps = BuildSps(f);
    seq_parameter_set_rbsp_t record = {};
    int w = 0, h = 0;
    QCOMPARE(find_sps_dimensions(reinterpret_cast<const unsigned char*>(sps.constData()),
                                 static_cast<unsigned long>(sps.size()), &record, &w, &h),
             1);
    QCOMPARE(w, 320);
    QCOMPARE(record.UseDefaultScalingMatrixFlag[0], 1);
    // The default flag doesn't leave the entries empty: they hold the starting scale 8.
    QCOMPARE(record.ScalingList4x4[0][15], 8);
    QCOMPARE(record.UseDefaultScalingMatrixFlag[1], 0);
    // Zigzag order 0, 1, 4, 8 ...: the third value sits at raster position 4.
    QCOMPARE(record.ScalingList4x4[1][0], 9);
    QCOMPARE(record.ScalingList4x4[1][1], 10);
    QCOMPARE(record.ScalingList4x4[1][4], 11);
    QCOMPARE(record.ScalingList4x4[1][15], 24);
}

void TestVideoEsHeaders::volDimensions_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    // Three other start codes come before the VOL one, so the parser has to search for it.
    QTest::newRow("camera configuration")
        << QByteArray::fromHex("000001b001000001b58913000001000000012000c48d8800cd0b04241443000001b24c61766335392e33372e313030")
        << 1 << 352 << 288;
    QTest::newRow("resolution 30000 skips 15 bits") << BuildVol(VolFields()) << 1 << 352 << 288;
    VolFields one;
    one.resolution = 1;
    one.width = 176;
    one.height = 144;
    QTest::newRow("resolution 1 skips 1 bit") << BuildVol(one) << 1 << 176 << 144;
    VolFields full;
    full.layerIdentifier = true;
    full.aspect = 15;
    full.controlParameters = true;
    full.fixedRate = false;
    full.width = 1280;
    full.height = 720;
    QTest::newRow("identifier, aspect and VBV fields") << BuildVol(full) << 1 << 1280 << 720;
    VolFields binary;
    // Success without a size: the result is 1 while width and height keep their starting values.
    binary.shape = 1;
    QTest::newRow("binary shape has no size") << BuildVol(binary) << 1 << -1 << -1;
    VolFields badMarker;
    badMarker.firstMarker = false;
    QTest::newRow("marker bit 0") << BuildVol(badMarker) << 0 << -1 << -1;
    QTest::newRow("no VOL start code") << QByteArray::fromHex("000001b00100000001b6") << 0 << -1 << -1;
    // After the start code 5 bytes remain, 40 bits. The fields up to the fixed rate flag take 36,
    // so the data ends inside the 15-bit increment.
    QTest::newRow("cut short") << BuildVol(VolFields()).left(9) << 0 << -1 << -1;
}

void TestVideoEsHeaders::volDimensions()
{
    QFETCH(QByteArray, data);
    QFETCH(int, result);
    QFETCH(int, width);
    QFETCH(int, height);

    int w = -1, h = -1;
    QCOMPARE(mp4_parse_vol(reinterpret_cast<const unsigned char*>(data.constData()), data.size(), &w, &h), result);
    QCOMPARE(w, width);
    QCOMPARE(h, height);
}

// Runs on QCoreApplication, without a display. The moc output is included below because the
// Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(TestVideoEsHeaders)
#include "tst_VideoEsHeaders.moc"
