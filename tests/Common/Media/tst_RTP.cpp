/*
 * Tests the RTP depacketiser from single header fields up to whole captured sessions. Tests build
 * an RtpPlayer from a session description, feed it packets and compare the frames that its
 * callback collected, along with the count of bad packets. Captures from disk also go through
 * AvDecoder, so that libavcodec confirms the bytes, while hand-made packets reach the edge cases.
 * The order of packets matters, as the depacketiser remembers the last sequence number, the kept
 * parameter sets and whether it is waiting for a key frame.
 */
#include "AvDecoder.h"
#include "CDecodeMjpeg.h"
#include "H264FrameKind.h"
#include "RtpCapture.h"
#include "TestBytes.h"

#include <QtEndian>
#include <QtTest>

namespace {

// Names no parameter sets, so tests with this description get them from packets or do without.
const QByteArray kH264Sdp = "m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n";
const QByteArray kJpegSdp = "m=video 0 RTP/AVP 26\r\n";
// sizelength 13 and indexlength 3 make an access unit header 16 bits long; config 1408 is the hex
// form of the bytes 0x14 0x08.
const QByteArray kAacSdp = "m=audio 0 RTP/AVP 97\r\na=rtpmap:97 mpeg4-generic/16000/1\r\n"
                           "a=fmtp:97 mode=AAC-hbr;config=1408;sizelength=13;indexlength=3;indexdeltalength=3\r\n";
const QByteArray kPcmuSdp = "m=audio 0 RTP/AVP 0\r\n";

AVCodecID VideoCodecId(int codec)
{
    switch (codec) {
    case RTPFrame::VideoJpeg: return AV_CODEC_ID_MJPEG;
    case RTPFrame::VideoMpeg4: return AV_CODEC_ID_MPEG4;
    default: return AV_CODEC_ID_H264;
    }
}

AVCodecID AudioCodecId(int codec)
{
    switch (codec) {
    // L16 travels in network byte order, hence the big-endian PCM decoder.
    case RTPFrame::AudioLinearPcm: return AV_CODEC_ID_PCM_S16BE;
    case RTPFrame::AudioPcmu: return AV_CODEC_ID_PCM_MULAW;
    case RTPFrame::AudioPcma: return AV_CODEC_ID_PCM_ALAW;
    case RTPFrame::AudioG726: return AV_CODEC_ID_ADPCM_G726LE;
    default: return AV_CODEC_ID_AAC;
    }
}

bool HasMarker(const QByteArray& packet)
{
    return packet.size() > 1 && (static_cast<unsigned char>(packet[1]) & 0x80);
}

// Works on its own copy of the list and rewrites bytes 2 and 3 of each packet. The cast makes the
// numbers wrap: 65535 is followed by 0.
QList<QByteArray> Renumbered(QList<QByteArray> packets, int first)
{
    for (int i = 0; i < packets.size(); ++i)
        qToBigEndian<quint16>(quint16(first + i), packets[i].data() + 2);
    return packets;
}

QByteArray SpropSet(const QByteArray& sdp, int index)
{
    CSDP parsed(sdp.constData());
    // Drops the four-byte start code that the parsed set carries, since an RTP payload holds the
    // bare unit.
    return parsed.GetMedia(0)->parameterSets[index].mid(4);
}

} // namespace

class TestRTP : public QObject
{
    Q_OBJECT

private slots:
    void capturesDecode_data();
    void capturesDecode();
    void frameTypes_data();
    void frameTypes();
    void sliceFrameTypes_data();
    void sliceFrameTypes();
    void sequenceWrapLosesNothing();
    void gapResumesAtNextKeyFrame();
    void parameterSetsAloneAreKeptForTheNextIdr();
    void ppsLedUnitsAreDeliveredAsKeyFrames();
    void parameterSetsAreKeptOneByOne();
    void resumeAfterGap_data();
    void resumeAfterGap();
    void endlessFrameIsGivenUp();
    void aacAccessUnitsAreSplit();
    void jpegRestartHeadersOnLaterPackets();
    void malformedPacketsAreDroppedAndCounted_data();
    void malformedPacketsAreDroppedAndCounted();
    void producesNoFrames_data();
    void producesNoFrames();
    void frameTimeFromOnvifExtensionOnly_data();
    void frameTimeFromOnvifExtensionOnly();
    void skippedFrameAfterTimeJump();
    void metadataPayloadIsPassedOn();
    void packetHeaderFields_data();
    void packetHeaderFields();
    void createdPacketReadsBack();
};

void TestRTP::capturesDecode_data()
{
    QTest::addColumn<QString>("capture");
    QTest::addColumn<int>("mediaType");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("samples");

    // Media type 1 is video and 2 is audio. Video rows leave the audio columns at 0 and the other
    // way round; samples is the total for the capture, so 8000 at 16000 Hz is half a second.
    QTest::newRow("H.264 single NAL units") << "h264_single" << 1 << 320 << 180 << 8 << 0 << 0;
    QTest::newRow("H.264 STAP-A") << "h264_stapa" << 1 << 320 << 180 << 8 << 0 << 0;
    QTest::newRow("H.264 FU-A") << "h264_fua" << 1 << 320 << 180 << 8 << 0 << 0;
    QTest::newRow("H.264 sprop only") << "h264_sprop" << 1 << 320 << 180 << 8 << 0 << 0;
    QTest::newRow("H.264 key units led by a PPS") << "h264_pps_led" << 1 << 320 << 180 << 8 << 0 << 0;
    QTest::newRow("JPEG Q 50") << "jpeg_q50" << 1 << 320 << 240 << 4 << 0 << 0;
    QTest::newRow("JPEG in-band tables") << "jpeg_tables" << 1 << 320 << 240 << 4 << 0 << 0;
    QTest::newRow("MPEG-4 with VOL") << "mpeg4" << 1 << 352 << 288 << 8 << 0 << 0;
    QTest::newRow("PCMU") << "pcmu" << 2 << 0 << 0 << 0 << 8000 << 8000;
    QTest::newRow("L16") << "l16" << 2 << 0 << 0 << 0 << 16000 << 8000;
    QTest::newRow("G.726-32") << "g726" << 2 << 0 << 0 << 0 << 8000 << 8000;
    QTest::newRow("AAC") << "aac" << 2 << 0 << 0 << 0 << 16000 << 16000;
}

// Plays a capture, checks the first frame's fields and then decodes the frames. Video must give
// the exact number of pictures without a decoder error. Audio must match in rate and in the number
// of samples, within 2048, which is two AAC frames of 1024.
void TestRTP::capturesDecode()
{
    QFETCH(QString, capture);
    QFETCH(int, mediaType);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, pictures);
    QFETCH(int, sampleRate);
    QFETCH(int, samples);

    const RtpCapture input = RtpCapture::Load(capture);
    QVERIFY(!input.packets.isEmpty());
    RtpPlayer player(input.sdp);
    player.Play(input.packets);
    QCOMPARE(player.rtp.GetBadPacketCount(), 0ull);
    QVERIFY(!player.frames.isEmpty());
    const RTPFrame& first = player.frames.first().record;
    QCOMPARE(first.mediaType, mediaType);

    if (mediaType == RTPFrame::MediaVideo) {
        QCOMPARE(first.video.frameType, int(RTPFrame::FrameKey));
        QCOMPARE(player.frames.last().record.video.width, width);
        QCOMPARE(player.frames.last().record.video.height, height);
        // Gets no extradata, so the delivered frames themselves must bring the parameter sets.
        AvDecoder decoder(VideoCodecId(first.video.codec), QByteArray(), 0, 0, 0);
        QVERIFY(decoder.opened);
        // Parameter sets delivered as a frame of their own go to the decoder with the next frame.
        const QByteArray& streamConfig = player.m_sdp.GetMedia(0)->decoderConfig;
        QByteArray pending;
        for (const CapturedFrame& frame : player.frames) {
            if (first.video.codec == RTPFrame::VideoH264 && frame.data == streamConfig) {
                pending = frame.data;
                continue;
            }
            // pending is empty for ordinary frames; after a frame of parameter sets it puts them
            // ahead of the next picture.
            decoder.Decode(pending + frame.data);
            pending.clear();
        }
        decoder.Flush();
        QCOMPARE(decoder.errors, 0);
        QCOMPARE(decoder.pictures, pictures);
        QCOMPARE(decoder.width, width);
        QCOMPARE(decoder.height, height);
        // Parameter sets known only from the session description come first, on their own.
        QCOMPARE(player.frames.first().data == streamConfig, capture == "h264_sprop" || capture == "h264_pps_led");
        return;
    }
    QCOMPARE(first.audio.rate, sampleRate);
    // G.726 needs its bits per sample: 32000 bit/s over 8000 Hz gives 4. The other codecs pass 0.
    const int bitsPerSample = first.audio.codec == RTPFrame::AudioG726 ? first.audio.parameter / first.audio.rate : 0;
    AvDecoder decoder(AudioCodecId(first.audio.codec), player.frames.first().config, first.audio.rate, 1, bitsPerSample);
    QVERIFY(decoder.opened);
    for (const CapturedFrame& frame : player.frames)
        decoder.Decode(frame.data);
    decoder.Flush();
    QCOMPARE(decoder.errors, 0);
    QCOMPARE(decoder.sampleRate, sampleRate);
    QCOMPARE(decoder.channels, 1);
    // All the sound that went in comes out (AAC within its priming frames).
    QVERIFY2(qAbs(decoder.samples - samples) <= 2048, qPrintable(QString::number(decoder.samples)));
}

void TestRTP::frameTypes_data()
{
    QTest::addColumn<QString>("capture");
    QTest::addColumn<QList<int>>("otherTypes");
    // Every fourth frame is a key frame; the others are P frames.
    QTest::newRow("H.264 P slices") << "h264_fua"
                                    << QList<int>{RTPFrame::FrameSliceBase, RTPFrame::FrameSliceBase + 5};
    QTest::newRow("MPEG-4 P VOPs") << "mpeg4" << QList<int>{RTPFrame::FrameP};
}

void TestRTP::frameTypes()
{
    QFETCH(QString, capture);
    QFETCH(QList<int>, otherTypes);
    const RtpCapture input = RtpCapture::Load(capture);
    RtpPlayer player(input.sdp);
    player.Play(input.packets);
    QCOMPARE(player.frames.size(), 8);
    for (int i = 0; i < player.frames.size(); ++i) {
        const int type = player.frames[i].record.video.frameType;
        if (i % 4 == 0)
            QCOMPARE(type, int(RTPFrame::FrameKey));
        else
            QVERIFY2(otherTypes.contains(type), qPrintable(QString::number(type)));
    }
}

// The expected type is 8 plus the slice type for P and B, and 1 for the intra slices. For example,
// 0xA0 is 1 010 0000 in bits: macroblock 0, then the code 010 for slice type 1, hence 9. 0x8A is 1
// 0001010, slice type 9, which is SI and so gives 1.
void TestRTP::sliceFrameTypes_data()
{
    QTest::addColumn<int>("sliceHeader");
    QTest::addColumn<int>("frameType");
    // first_mb_in_slice 0 ('1'), then slice_type as exp-Golomb code.
    QTest::newRow("P (0)") << 0xC0 << 8;
    QTest::newRow("B (1)") << 0xA0 << 9;
    QTest::newRow("I (2)") << 0xB0 << 1;
    QTest::newRow("P (5)") << 0x98 << 13;
    QTest::newRow("B (6)") << 0x9C << 14;
    QTest::newRow("SI (9)") << 0x8A << 1;
}

void TestRTP::sliceFrameTypes()
{
    QFETCH(int, sliceHeader);
    QFETCH(int, frameType);
    RtpPlayer player(kH264Sdp);
    player.Feed(MakeRtpPacket(96, 1, true, Bytes({0x65, 0x88, 0x84})));
    player.Feed(MakeRtpPacket(96, 2, true, Bytes({0x41, sliceHeader, 0x80})));
    QCOMPARE(player.frames.size(), 2);
    QCOMPARE(player.frames[1].record.video.frameType, frameType);
}

void TestRTP::sequenceWrapLosesNothing()
{
    const RtpCapture input = RtpCapture::Load("jpeg_q50");
    RtpPlayer player(input.sdp);
    // Half the packets come before the wrap: ten packets would run from 65531 to 65535 and then
    // from 0 to 4. Four frames out means that neither the wrap nor the unexpected first number
    // cost one.
    player.Play(Renumbered(input.packets, 65536 - input.packets.size() / 2));
    QCOMPARE(player.frames.size(), 4);
}

void TestRTP::gapResumesAtNextKeyFrame()
{
    const RtpCapture input = RtpCapture::Load("h264_fua");
    QList<QByteArray> packets = input.packets;
    // Index of the packet after the first marker, which is the first fragment of the second frame.
    // The next line removes that frame's third fragment, so the capture must split it into at
    // least four: its start and its end both arrive, with a hole between them.
    const int secondFrame = int(std::find_if(packets.begin(), packets.end(), HasMarker) - packets.begin()) + 1;
    packets.removeAt(secondFrame + 2); // a fragment inside the second frame
    RtpPlayer player(input.sdp);
    player.Play(packets);
    // The first frame, then nothing until the next IDR frame (the fifth), then the rest.
    QCOMPARE(player.frames.size(), 5);
    QCOMPARE(player.frames[1].record.video.frameType, int(RTPFrame::FrameKey));
    AvDecoder decoder(AV_CODEC_ID_H264, QByteArray(), 0, 0, 0);
    for (const CapturedFrame& frame : player.frames)
        decoder.Decode(frame.data);
    decoder.Flush();
    QCOMPARE(decoder.errors, 0);
    QCOMPARE(decoder.pictures, 5);
}

// Sends the SPS and the PPS as frames of their own, with the marker set on both. They aren't
// delivered but kept, and the next IDR frame comes out with both in front, each behind a start
// code.
void TestRTP::parameterSetsAloneAreKeptForTheNextIdr()
{
    const QByteArray sdp = RtpCapture::Load("h264_single").sdp;
    const QByteArray sps = SpropSet(sdp, 0);
    const QByteArray pps = SpropSet(sdp, 1);
    const QByteArray idr = Bytes({0x65, 0x88, 0x84, 0x00, 0x33});
    RtpPlayer player(kH264Sdp);
    player.Feed(MakeRtpPacket(96, 1, true, sps));
    player.Feed(MakeRtpPacket(96, 2, true, pps));
    QVERIFY(player.frames.isEmpty());
    player.Feed(MakeRtpPacket(96, 3, true, idr));
    QCOMPARE(player.frames.size(), 1);
    const QByteArray startCode = Bytes({0, 0, 0, 1});
    QCOMPARE(player.frames[0].data, startCode + sps + startCode + pps + startCode + idr);
    QCOMPARE(player.frames[0].record.video.width, 320);
    QCOMPARE(player.frames[0].record.video.height, 180);
    // The size read from the SPS is also written back to the session description, which had none.
    QCOMPARE(player.m_sdp.GetMedia(0)->width, 320);
}

// Each key access unit of the capture starts with a PPS (behind its delimiter): it goes out at
// once as a key frame led by the SPS, then the PPS, and every frame carries its own pictures only.
void TestRTP::ppsLedUnitsAreDeliveredAsKeyFrames()
{
    const RtpCapture input = RtpCapture::Load("h264_pps_led");
    RtpPlayer player(input.sdp);
    player.Play(input.packets);
    QCOMPARE(player.rtp.GetBadPacketCount(), 0ull);
    // The eight pictures and, ahead of them, the frame with the sets from the session description,
    // which is why the loop starts at 1.
    QCOMPARE(player.frames.size(), 9);
    for (int i = 1; i < player.frames.size(); ++i) {
        const CapturedFrame& frame = player.frames[i];
        QCOMPARE(frame.record.video.frameType == RTPFrame::FrameKey, (i - 1) % 4 == 0);
        const QByteArray idr = Bytes({0, 0, 0, 1, 0x65});
        QCOMPARE(frame.data.count(idr), (i - 1) % 4 == 0 ? 1 : 0);
        if (frame.record.video.frameType != RTPFrame::FrameKey)
            continue;
        // Behind the delimiter: SPS, PPS, then the slices.
        QString types;
        // Writes the types as one string of hex digits: a delimiter, SPS, PPS and IDR slice give
        // 9785, and without the 9 that is 785. The string must start with 78 and hold neither
        // digit again, so no set is sent twice.
        for (const QByteArray& unit : H264AnnexBUnits(frame.data, 0))
            types += QString::number(H264NalType(unit, 4), 16);
        types.remove(QLatin1Char('9'));
        QVERIFY2(types.startsWith(QLatin1String("78")) && !types.mid(2).contains(QLatin1Char('7'))
                     && !types.mid(2).contains(QLatin1Char('8')),
                 qPrintable(QStringLiteral("frame %1: units %2").arg(i).arg(types)));
    }
}

// A set replaces the kept one of its type and id; what goes before a later IDR frame is the
// sets alone, without the slices that came with them.
void TestRTP::parameterSetsAreKeptOneByOne()
{
    const QByteArray sdp = RtpCapture::Load("h264_single").sdp;
    const QByteArray sps = SpropSet(sdp, 0);
    const QByteArray pps = SpropSet(sdp, 1);
    const QByteArray idr = Bytes({0x65, 0x88, 0x84, 0x00, 0x33});
    const QByteArray startCode = Bytes({0, 0, 0, 1});
    RtpPlayer player(kH264Sdp);
    player.Feed(MakeRtpPacket(96, 1, true, sps));
    // No marker here: the PPS and the IDR slice are one frame, which must come out with the kept
    // SPS in front.
    player.Feed(MakeRtpPacket(96, 2, false, pps));
    player.Feed(MakeRtpPacket(96, 3, true, idr));
    QCOMPARE(player.frames.size(), 1);
    QCOMPARE(player.frames[0].record.video.frameType, int(RTPFrame::FrameKey));
    QCOMPARE(player.frames[0].data, startCode + sps + startCode + pps + startCode + idr);
    // The same PPS again, alone: it takes the place of the kept one, so the next frame has one PPS
    // and nothing of the first IDR frame.
    player.Feed(MakeRtpPacket(96, 4, true, pps));
    player.Feed(MakeRtpPacket(96, 5, true, idr));
    QCOMPARE(player.frames.size(), 2);
    QCOMPARE(player.frames[1].data, startCode + sps + startCode + pps + startCode + idr);
}

void TestRTP::resumeAfterGap_data()
{
    QTest::addColumn<QByteArray>("sdp");
    QTest::addColumn<QList<QByteArray>>("payloads");
    QTest::addColumn<QList<int>>("deliveredTypes");
    QTest::addColumn<int>("width");

    // Slice headers: first_mb_in_slice 0, then slice_type 7 (I) or 5 (P).
    const QByteArray iSlice = Bytes({0x41, 0x88, 0x80});
    const QByteArray pSlice = Bytes({0x41, 0x98, 0x80});
    QTest::newRow("H.264 resumes at an I slice")
        << kH264Sdp << QList<QByteArray>{pSlice, iSlice, pSlice}
        << QList<int>{RTPFrame::FrameKey, RTPFrame::FrameSliceBase + 5} << 0;
    // A VOL of 176x144, then VOPs of coding type I (0x00) and P (0x40).
    const QByteArray vol = QByteArray::fromHex("00000120008440fa282c2090a28f");
    const QByteArray iVop = QByteArray::fromHex("000001b60010");
    const QByteArray pVop = QByteArray::fromHex("000001b64010");
    QTest::newRow("MPEG-4 resumes at a VOP behind a VOL")
        << QByteArray("m=video 0 RTP/AVP 96\r\na=rtpmap:96 MP4V-ES/90000\r\n")
        << QList<QByteArray>{pVop, vol + iVop, pVop} << QList<int>{RTPFrame::FrameKey, RTPFrame::FrameP} << 176;
}

void TestRTP::resumeAfterGap()
{
    QFETCH(QByteArray, sdp);
    QFETCH(QList<QByteArray>, payloads);
    QFETCH(QList<int>, deliveredTypes);
    QFETCH(int, width);
    RtpPlayer player(sdp);
    int sequence = 100; // not the expected first number: the stream starts as after a gap
    for (const QByteArray& payload : payloads)
        player.Feed(MakeRtpPacket(96, sequence++, true, payload));
    QCOMPARE(player.frames.size(), deliveredTypes.size());
    for (int i = 0; i < deliveredTypes.size(); ++i)
        QCOMPARE(player.frames[i].record.video.frameType, deliveredTypes[i]);
    QCOMPARE(player.frames.last().record.video.width, width);
}

// Sends an FU-A unit that doesn't end until 18 million bytes (300 times 60000) have followed. The
// frame must be given up on the way and counted as one bad packet; the fragments after that, the
// closing one included, add neither a count nor a frame.
void TestRTP::endlessFrameIsGivenUp()
{
    RtpPlayer player(kH264Sdp);
    // 0x7C is type 28, FU-A. In the second byte 0x85 is start, 0x05 middle and 0x45 end, each for
    // unit type 5, an IDR slice.
    const QByteArray fragment = Bytes({0x7C, 0x05}) + QByteArray(60000, char(0x11));
    int sequence = 1;
    player.Feed(MakeRtpPacket(96, sequence++, false, Bytes({0x7C, 0x85}) + QByteArray(100, char(0x11))));
    for (int i = 0; i < 300; ++i)
        player.Feed(MakeRtpPacket(96, sequence++, false, fragment));
    player.Feed(MakeRtpPacket(96, sequence++, true, Bytes({0x7C, 0x45, 0x11})));
    QCOMPARE(player.rtp.GetBadPacketCount(), 1ull);
    QVERIFY(player.frames.isEmpty());
    // The next frame starts clean and, being an IDR frame, ends the loss.
    player.Feed(MakeRtpPacket(96, sequence++, true, Bytes({0x65, 0x88, 0x84})));
    QCOMPARE(player.frames.size(), 1);
    QCOMPARE(player.frames[0].data, Bytes({0, 0, 0, 1, 0x65, 0x88, 0x84}));
}

// The payload starts with the length of the headers in bits, 0x0020 or 32, for two headers of 16.
// 0x0018 shifted right by the 3 index bits is 3 and 0x0010 is 2, which cuts abcde into abc and de.
void TestRTP::aacAccessUnitsAreSplit()
{
    // Two AU headers of 13 + 3 bits: sizes 3 and 2.
    const QByteArray payload = Bytes({0x00, 0x20, 0x00, 0x18, 0x00, 0x10}) + QByteArray("abcde");
    RtpPlayer player(kAacSdp);
    player.Feed(MakeRtpPacket(97, 1, true, payload));
    QCOMPARE(player.frames.size(), 2);
    QCOMPARE(player.frames[0].data, QByteArray("abc"));
    QCOMPARE(player.frames[1].data, QByteArray("de"));
    QCOMPARE(player.frames[1].config, Bytes({0x14, 0x08}));
    QCOMPARE(player.frames[1].record.audio.rate, 16000);
    // A fragment of an access unit (no marker bit) is not delivered.
    player.Feed(MakeRtpPacket(97, 2, false, payload));
    QCOMPARE(player.frames.size(), 2);
}

void TestRTP::jpegRestartHeadersOnLaterPackets()
{
    // Type 65 with restart interval 4, Q 50; the second packet repeats the restart header.
    const QByteArray first = Bytes({0, 0, 0, 0, 65, 50, 80, 45, 0, 4, 0xFF, 0xFF}) + QByteArray("scan1");
    // The offset 5 is the length of scan1. This packet's 12 header bytes must be taken off too, or
    // the restart header would end up in the scan data.
    const QByteArray second = Bytes({0, 0, 0, 5, 65, 50, 80, 45, 0, 4, 0xFF, 0xFF}) + QByteArray("scan2");
    RtpPlayer player(kJpegSdp);
    player.Feed(MakeRtpPacket(26, 1, false, first));
    player.Feed(MakeRtpPacket(26, 2, true, second));
    QCOMPARE(player.frames.size(), 1);
    const QByteArray& jpeg = player.frames[0].data;
    // The header, two scan parts of five bytes and the two-byte end marker, which the depacketiser
    // adds.
    QCOMPARE(jpeg.size(), CDecodeMjpeg::kHeaderSizeWithRestart + 10 + 2);
    QVERIFY(jpeg.endsWith(QByteArray("scan1scan2") + Bytes({0xFF, 0xD9})));
    QCOMPARE(player.frames[0].record.video.width, 640);
    QCOMPARE(player.frames[0].record.video.height, 360);
}

void TestRTP::malformedPacketsAreDroppedAndCounted_data()
{
    QTest::addColumn<QByteArray>("sdp");
    QTest::addColumn<QByteArray>("packet");

    const QByteArray h264Header = MakeRtpPacket(96, 1, true, QByteArray());
    QByteArray csrc = MakeRtpPacket(96, 1, true, Bytes({0x65, 1, 2, 3, 4, 5, 6, 7}));
    // Announces 15 CSRC entries, 60 bytes, where 8 follow.
    csrc[0] = char(0x8F);
    QByteArray extension = MakeRtpPacket(96, 1, true, Bytes({0x12, 0x34, 0x00, 0x10, 0x65, 1}));
    // Sets the extension bit; the length 0x0010 means 16 words, 64 bytes, where 2 follow.
    extension[0] = char(0x90);
    QByteArray padding = MakeRtpPacket(96, 1, true, Bytes({0x65, 1, 2, 40}));
    // Sets the padding bit; the last byte claims 40 bytes of a 4-byte payload.
    padding[0] = char(0xA0);
    QByteArray zeroPadding = MakeRtpPacket(96, 1, true, Bytes({0x65, 1, 2, 0}));
    // The padding count includes its own byte, so 0 can't occur in a valid packet.
    zeroPadding[0] = char(0xA0);
    QByteArray version1 = MakeRtpPacket(96, 1, true, Bytes({0x65, 1}));
    version1[0] = char(0x40);

    QTest::newRow("shorter than a header") << kH264Sdp << QByteArray(8, char(0x80));
    QTest::newRow("version 1") << kH264Sdp << version1;
    QTest::newRow("CSRC list past the end") << kH264Sdp << csrc;
    QTest::newRow("extension past the end") << kH264Sdp << extension;
    QTest::newRow("padding past the payload") << kH264Sdp << padding;
    QTest::newRow("padding count zero") << kH264Sdp << zeroPadding;
    QTest::newRow("empty H.264 payload") << kH264Sdp << h264Header;
    // 0x78 is type 24, STAP-A. The first unit of 3 bytes fits, but the second claims 9 and has 1,
    // and then no part of the packet may be delivered.
    QTest::newRow("STAP-A unit past the end")
        << kH264Sdp << MakeRtpPacket(96, 1, true, Bytes({0x78, 0x00, 0x03, 0x67, 0x42, 0x00, 0x00, 0x09, 0x68}));
    QTest::newRow("STAP-A unit of size zero") << kH264Sdp << MakeRtpPacket(96, 1, true, Bytes({0x78, 0, 0, 0, 1, 0x68}));
    QTest::newRow("FU-A without data") << kH264Sdp << MakeRtpPacket(96, 1, true, Bytes({0x7C, 0x85}));
    QTest::newRow("STAP-B") << kH264Sdp << MakeRtpPacket(96, 1, true, Bytes({0x79, 0, 0, 0, 1, 0x68}));
    QTest::newRow("short RTP/JPEG header") << kJpegSdp << MakeRtpPacket(26, 1, true, Bytes({0, 0, 0, 0, 1, 50}));
    // Type 65 calls for 4 restart bytes; 2 are there.
    QTest::newRow("restart header cut off")
        << kJpegSdp << MakeRtpPacket(26, 1, true, Bytes({0, 0, 0, 0, 65, 50, 40, 30, 0, 4}));
    QTest::newRow("tables past the end")
        << kJpegSdp << MakeRtpPacket(26, 1, true, Bytes({0, 0, 0, 0, 1, 255, 40, 30, 0, 0, 0, 128, 1, 2, 3}));
    // All 3 announced bytes are there, so it is the length itself that must be refused.
    QTest::newRow("table length not 64 or 128")
        << kJpegSdp << MakeRtpPacket(26, 1, true, Bytes({0, 0, 0, 0, 1, 255, 40, 30, 0, 0, 0, 3, 1, 2, 3}));
    // 0x0100 is 256 bits of headers, 32 bytes, where 1 follows.
    QTest::newRow("AU headers past the payload") << kAacSdp << MakeRtpPacket(97, 1, true, Bytes({0x01, 0x00, 0x11}));
    // One header of 16 bits; 0x0100 shifted right by 3 asks for 32 bytes, where 2 follow.
    QTest::newRow("access unit past the payload")
        << kAacSdp << MakeRtpPacket(97, 1, true, Bytes({0x00, 0x10, 0x01, 0x00, 0x21, 0x10}));
}

void TestRTP::malformedPacketsAreDroppedAndCounted()
{
    QFETCH(QByteArray, sdp);
    QFETCH(QByteArray, packet);
    RtpPlayer player(sdp);
    // -1 and a count of 1 tell a malformed packet from a stream that is merely ignored, which
    // leaves the count at 0.
    QCOMPARE(player.Feed(packet), -1);
    QCOMPARE(player.rtp.GetBadPacketCount(), 1ull);
    QVERIFY(player.frames.isEmpty());
}

void TestRTP::producesNoFrames_data()
{
    QTest::addColumn<QString>("capture");
    QTest::addColumn<QByteArray>("sdp");
    QTest::addColumn<int>("streamType");
    QTest::addColumn<bool>("opened");

    // An empty description means the capture's own. Stream type 2 is a playback stream; the same
    // audio captures do give frames in capturesDecode, which uses the default live type, so it is
    // the type that silences them here.
    QTest::newRow("audio of a playback stream") << "pcmu" << QByteArray() << 2 << true;
    QTest::newRow("AAC of a playback stream") << "aac" << QByteArray() << 2 << true;
    QTest::newRow("client not open") << "jpeg_q50" << QByteArray() << 1 << false;
    QTest::newRow("H.265") << "h264_single" << QByteArray("m=video 0 RTP/AVP 96\r\na=rtpmap:96 H265/90000\r\n") << 1
                           << true;
    QTest::newRow("encoding name unknown") << "h264_single"
                                           << QByteArray("m=video 0 RTP/AVP 96\r\na=rtpmap:96 VP8/90000\r\n") << 1
                                           << true;
    QTest::newRow("payload type of another format")
        << "h264_single" << QByteArray("m=video 0 RTP/AVP 26 96\r\na=rtpmap:96 H264/90000\r\n") << 1 << true;
}

void TestRTP::producesNoFrames()
{
    QFETCH(QString, capture);
    QFETCH(QByteArray, sdp);
    QFETCH(int, streamType);
    QFETCH(bool, opened);
    const RtpCapture input = RtpCapture::Load(capture);
    RtpPlayer player(sdp.isEmpty() ? input.sdp : sdp, streamType);
    player.opened = opened;
    player.Play(input.packets);
    QVERIFY(player.frames.isEmpty());
    QCOMPARE(player.rtp.GetBadPacketCount(), 0ull);
}

void TestRTP::frameTimeFromOnvifExtensionOnly_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<bool>("fromExtension");
    QTest::newRow("ONVIF replay") << 0xABAC << true;
    QTest::newRow("other profile") << 0x1000 << false;
}

void TestRTP::frameTimeFromOnvifExtensionOnly()
{
    QFETCH(int, profile);
    QFETCH(bool, fromExtension);
    // NTP 2026-01-01 00:00:00 UTC and a quarter second, then C, E, D flags.
    const quint32 ntpSeconds = 1767225600u + 2208988800u;
    QByteArray extension(16, 0);
    qToBigEndian<quint16>(quint16(profile), extension.data());
    // Counts the 32-bit words after this 4-byte head: 3 words make up the other 12 bytes.
    qToBigEndian<quint16>(3, extension.data() + 2);
    qToBigEndian<quint32>(ntpSeconds, extension.data() + 4);
    // The fraction is in units of 1/2^32 second, so 0x40000000 is a quarter, 250 ms.
    qToBigEndian<quint32>(0x40000000u, extension.data() + 8);
    QByteArray packet = MakeRtpPacket(0, 1, true, QByteArray());
    packet[0] = char(0x90);
    packet += extension + QByteArray(160, char(0xFF));

    RtpPlayer player(kPcmuSdp);
    player.Feed(packet);
    QCOMPARE(player.frames.size(), 1);
    const RTPFrame& frame = player.frames[0].record;
    QCOMPARE(frame.length, 160);
    if (fromExtension) {
        QCOMPARE(frame.receiveTime.seconds, qint64(1767225600));
        QCOMPARE(int(frame.receiveTime.milliseconds), 250);
        QCOMPARE(player.extensionTimes.size(), 1);
    } else {
        // Without the ONVIF profile the time is the clock's at arrival; the five seconds leave
        // room for a slow run.
        QVERIFY(qAbs(frame.receiveTime.seconds - QDateTime::currentSecsSinceEpoch()) < 5);
        QCOMPARE(player.timeCallsWithoutExtension, 1);
    }
    QCOMPARE(frame.frameTime.seconds, frame.receiveTime.seconds);
}

void TestRTP::skippedFrameAfterTimeJump()
{
    QByteArray extension(16, 0);
    qToBigEndian<quint16>(RTPPacket::kOnvifExtensionProfile, extension.data());
    qToBigEndian<quint16>(3, extension.data() + 2);
    QByteArray packet = MakeRtpPacket(96, 1, true, QByteArray());
    packet[0] = char(0x90);
    packet += extension + Bytes({0x65, 0x88, 0x84, 0x00});
    RtpPlayer player(kH264Sdp);
    player.skipTimedFrames = true;
    player.Feed(packet);
    QVERIFY(player.frames.isEmpty());
    player.skipTimedFrames = false;
    // Raises the sequence number from 1 to 2, so the second sending follows on from the dropped
    // one.
    packet[3] = 2;
    player.Feed(packet);
    QCOMPARE(player.frames.size(), 1);
}

void TestRTP::metadataPayloadIsPassedOn()
{
    RtpPlayer player("m=application 0 RTP/AVP 107\r\na=rtpmap:107 vnd.onvif.metadata/90000\r\n");
    const QByteArray xml = "<tt:MetadataStream/>";
    player.Feed(MakeRtpPacket(107, 1, true, xml));
    QCOMPARE(player.frames.size(), 1);
    QCOMPARE(player.frames[0].record.mediaType, int(RTPFrame::MediaMetadata));
    QCOMPARE(player.frames[0].data, xml);
}

void TestRTP::packetHeaderFields_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<int>("payloadOffset");
    QTest::addColumn<int>("payloadLength");
    QTest::addColumn<int>("csrcCount");

    const QByteArray body = "0123456789";
    QByteArray plain = MakeRtpPacket(96, 7, true, body);
    QByteArray both = MakeRtpPacket(96, 7, true, Bytes({0xAB, 0xAC, 0, 1, 1, 2, 3, 4}) + body + Bytes({0, 0, 3}));
    // 0xB0 sets padding and extension: 12 header bytes, 4 of extension head and 4 of data put the
    // payload at 20. The last byte, 3, takes off three padding bytes, itself included.
    both[0] = char(0xB0);
    QByteArray csrc = MakeRtpPacket(96, 7, true, QByteArray(8, 'c') + body);
    // Two CSRC entries of 4 bytes move the payload from 12 to 20.
    csrc[0] = char(0x82);
    QTest::newRow("plain") << plain << 12 << 10 << 0;
    QTest::newRow("padding and extension") << both << 20 << 10 << 0;
    QTest::newRow("two CSRCs") << csrc << 20 << 10 << 2;
}

void TestRTP::packetHeaderFields()
{
    QFETCH(QByteArray, packet);
    QFETCH(int, payloadOffset);
    QFETCH(int, payloadLength);
    QFETCH(int, csrcCount);
    RTPPacket rtp;
    const auto* bytes = reinterpret_cast<const unsigned char*>(packet.constData());
    QVERIFY(rtp.SetRTP(bytes, packet.size()));
    QCOMPARE(rtp.GetSequence(), quint16(7));
    QCOMPARE(int(rtp.GetPayloadType()), 96);
    QVERIFY(rtp.GetMarker());
    QCOMPARE(rtp.GetSsrc(), 0x12345678u);
    QCOMPARE(int(rtp.GetCsrcCount()), csrcCount);
    QCOMPARE(rtp.GetPayload() - bytes, payloadOffset);
    QCOMPARE(rtp.GetPayloadLength(), payloadLength);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(rtp.GetPayload()), payloadLength), QByteArray("0123456789"));
}

void TestRTP::createdPacketReadsBack()
{
    RTPPacket::_PACKEINFO_T info;
    info.interleaved = 1;
    info.channel = 2;
    info.marker = 1;
    info.payloadType = 0;
    info.data = "abcd";
    info.length = 4;
    info.sequence = 0xBEEF;
    info.timestamp = 0x01020304;
    info.ssrc = 0xCAFEBABE;
    const QByteArray packet = RTPPacket::CreateRTPPacket(&info);
    // The interleaved prefix: a dollar sign, the channel and the 16-bit length, 12 header bytes
    // plus 4 of payload. The length leaves out the prefix itself, which is skipped before reading
    // the packet back.
    QCOMPARE(packet.left(4), Bytes({'$', 2, 0, 16}));
    RTPPacket rtp;
    QVERIFY(rtp.SetRTP(reinterpret_cast<const unsigned char*>(packet.constData()) + 4, packet.size() - 4));
    QCOMPARE(rtp.GetSequence(), quint16(0xBEEF));
    QCOMPARE(rtp.GetTimestamp(), 0x01020304u);
    QCOMPARE(rtp.GetSsrc(), 0xCAFEBABEu);
    QVERIFY(rtp.GetMarker());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(rtp.GetPayload()), rtp.GetPayloadLength()), QByteArray("abcd"));

    const QByteArray tooLong(70000, 'x');
    info.length = quint32(tooLong.size());
    info.data = tooLong.constData();
    // 70000 bytes don't fit into the prefix's 16-bit length, which ends at 65535, so the result is
    // empty.
    QVERIFY(RTPPacket::CreateRTPPacket(&info).isEmpty());
}

QTEST_GUILESS_MAIN(TestRTP)
#include "tst_RTP.moc"
