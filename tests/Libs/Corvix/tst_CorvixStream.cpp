// The RTP stream base with its frame records and meters, and the three depacketisers, fed
// with the media core's RTP captures and with packets made here.
#include "AvDecoder.h"
#include "CArdovaUDP.h"
#include "CBaseRTPStream.h"
#include "CBaseTCPStream.h"
#include "CCodecH264.h"
#include "CCodecJpeg.h"
#include "CCodecMpeg4.h"
#include "RtpBitField.h"
#include "RtpCapture.h"
#include "TestBytes.h"

#include <QtTest>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>

using namespace Corvix;

namespace {

struct Frame
{
    CORVIX_CAP_DATA record;
    QByteArray data;
};

// A camera device, never started, that keeps the frame records its streams hand over.
struct Owner
{
    Owner()
    {
        std::strcpy(param.info.szDevId, "cam");
        param.capture = [](CORVIX_CAP_DATA* data, void* user) {
            static_cast<Owner*>(user)->frames.append({*data, QByteArray(reinterpret_cast<const char*>(data->pData),
                                                                        data->nLength)});
            return true;
        };
        param.user = this;
        device = std::make_unique<CArdovaUDP>(&param);
    }

    DEV_CREATE_PARAM param{};
    std::unique_ptr<CArdovaUDP> device;
    QList<Frame> frames;
};

// A stream fed by the test instead of a socket.
class FedStream : public CBaseRTPStream
{
public:
    explicit FedStream(int timeFormat = 0) : CBaseRTPStream(timeFormat) {}
    void Feed(const QList<QByteArray>& packets)
    {
        for (const QByteArray& packet : packets)
            OnVideoPacket(reinterpret_cast<const unsigned char*>(packet.constData()), packet.size());
    }

protected:
    bool DoJob() override { return true; }
};

std::unique_ptr<CRTPCodec> CodecFor(const QString& capture)
{
    if (capture.startsWith("jpeg"))
        return std::make_unique<CCodecJpeg>();
    if (capture.startsWith("mpeg4"))
        return std::make_unique<CCodecMpeg4>();
    return std::make_unique<CCodecH264>();
}

AVCodecID AvCodecFor(const QString& capture)
{
    if (capture.startsWith("jpeg"))
        return AV_CODEC_ID_MJPEG;
    return capture.startsWith("mpeg4") ? AV_CODEC_ID_MPEG4 : AV_CODEC_ID_H264;
}

QByteArray Header(int version, int count, bool marker, int type, int sequence, bool extension = false)
{
    return Bytes({version << 6 | (extension ? 0x10 : 0) | count, (marker ? 0x80 : 0) | type, sequence >> 8,
                  sequence & 255, 0, 0, 0x0B, 0xB8, 0, 0, 0, 1});
}

QByteArray StartCode()
{
    return QByteArray("\0\0\0\1", 4);
}

} // namespace

class CorvixStreamTest : public QObject
{
    Q_OBJECT

private slots:
    void bitFields();
    void checkRtp_data();
    void checkRtp();
    void timeExtension_data();
    void timeExtension();
    void frameRate();
    void records();
    void h264Fragments();
    void h264KeyFrames_data();
    void h264KeyFrames();
    void h264SizeFromAggregate();
    void h264ParameterSetsFirst();
    void jpegHeader_data();
    void jpegHeader();
    void capturesDecode_data();
    void capturesDecode();
    void gapDropsTheFrame();
    void endlessFrameIsDropped();
    void deletedWhileReceiving();
};

void CorvixStreamTest::bitFields()
{
    uint32_t word;
    std::memcpy(&word, "\x80\x60\x00\x05", 4);
    const uint64_t fields = EndianBitField(word, {2, 1, 1, 4, 1, 7, 16});
    QCOMPARE(fields & 3, uint64_t(2));
    QCOMPARE((fields >> 9) & 127, uint64_t(96));
    QCOMPARE(fields >> 16, uint64_t(5));
    QCOMPARE(EndianBitField(word, {}), uint64_t(0));
    QCOMPARE(GetMask(0), 0u);
    QCOMPARE(GetMask(8), 0xFF000000u);
    QCOMPARE(GetMask(32), 0xFFFFFFFFu);
    QCOMPARE(MoveBits(0xF0000000u, 4, 4), uint64_t(0xF0));
    QCOMPARE(Endian4(0x11223344), uint64_t(0x44332211));
    QCOMPARE(Endian2(0x1122), uint16_t(0x2211));
}

void CorvixStreamTest::checkRtp_data()
{
    QTest::addColumn<QList<QByteArray>>("packets");
    QTest::addColumn<QList<bool>>("accepted");
    const QByteArray payload = "xyz";
    QTest::newRow("version 1") << QList<QByteArray>{Header(1, 0, false, 96, 5) + payload} << QList<bool>{false};
    QTest::newRow("cut header") << QList<QByteArray>{Header(2, 0, false, 96, 5).left(11)} << QList<bool>{false};
    QTest::newRow("CSRC after its sequence was taken")
        << QList<QByteArray>{Header(2, 1, false, 96, 10) + "CSRC" + payload, Header(2, 0, false, 96, 11) + payload}
        << QList<bool>{false, true};
    QTest::newRow("gap inside a frame")
        << QList<QByteArray>{Header(2, 0, false, 96, 100) + payload, Header(2, 0, false, 96, 102) + payload}
        << QList<bool>{true, false};
    QTest::newRow("gap behind a frame's end")
        << QList<QByteArray>{Header(2, 0, true, 96, 100) + payload, Header(2, 0, false, 96, 102) + payload}
        << QList<bool>{true, true};
    QTest::newRow("taken up again after a gap")
        << QList<QByteArray>{Header(2, 0, false, 96, 100) + payload, Header(2, 0, false, 96, 102) + payload,
                             Header(2, 0, false, 96, 103) + payload}
        << QList<bool>{true, false, true};
    QTest::newRow("sequence wraps")
        << QList<QByteArray>{Header(2, 0, false, 96, 65535) + payload, Header(2, 0, false, 96, 0) + payload,
                             Header(2, 0, false, 96, 1) + payload}
        << QList<bool>{true, true, true};
}

void CorvixStreamTest::checkRtp()
{
    QFETCH(QList<QByteArray>, packets);
    QFETCH(QList<bool>, accepted);
    Owner owner;
    FedStream stream;
    stream.Attach(owner.device.get(), 1, 0, nullptr);
    for (int i = 0; i < packets.size(); ++i) {
        RTP_HDR hdr;
        const auto* data = reinterpret_cast<const unsigned char*>(packets[i].constData());
        QCOMPARE(stream.CheckRTP(data, packets[i].size(), &hdr), accepted[i]);
        if (accepted[i]) {
            QCOMPARE(hdr.Version(), 2);
            QCOMPARE(hdr.PayloadType(), 96);
            QCOMPARE(hdr.Timestamp(), 3000u);
        }
    }
}

void CorvixStreamTest::timeExtension_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("timeFormat");
    QTest::addColumn<QByteArray>("secondWord");
    QTest::addColumn<bool>("timed");
    QTest::addColumn<int>("milliseconds");
    // NTP 3913056000 is 2024-01-01 00:00:00 UTC.
    QTest::newRow("NTP fraction") << 0xABAC << 2 << Bytes({0x80, 0, 0, 0}) << true << 500;
    QTest::newRow("microseconds") << 0xABAC << 0 << Bytes({0, 3, 0xD0, 0x90}) << true << 250;
    QTest::newRow("another profile") << 0x1234 << 2 << Bytes({0x80, 0, 0, 0}) << false << 0;
}

void CorvixStreamTest::timeExtension()
{
    QFETCH(int, profile);
    QFETCH(int, timeFormat);
    QFETCH(QByteArray, secondWord);
    QFETCH(bool, timed);
    QFETCH(int, milliseconds);
    Owner owner;
    FedStream stream(timeFormat);
    stream.Attach(owner.device.get(), 1, 0, std::make_unique<CCodecH264>());
    const QByteArray extension = Bytes({profile >> 8, profile & 255, 0, 3, 0xE9, 0x3C, 0x7F, 0x00}) + secondWord
        + Bytes({0, 0, 0, 0});
    stream.Feed({Header(2, 0, true, 96, 7, true) + extension + Bytes({0x65, 0x88})});
    QCOMPARE(owner.frames.size(), 1);
    const CORVIX_CAP_DATA& record = owner.frames[0].record;
    QCOMPARE(record.nSeconds, timed ? int64_t(1704067200) : 0);
    QCOMPARE(record.nMilliseconds, int64_t(milliseconds));
    QCOMPARE(int(record.nMilliseconds16), milliseconds);
}

void CorvixStreamTest::frameRate()
{
    CTSFps meter;
    meter.Reset(true);
    for (uint32_t ts = 0; ts < 70 * 3000; ts += 3000)
        meter.GetFps(ts);
    QCOMPARE(meter.GetRate(), 30);
    meter.Reset(true);
    for (int i = 0; i < 61; ++i)
        meter.GetFps(uint32_t(i) * 6000);
    QCOMPARE(meter.GetRate(), 15);
    meter.GetFps(60 * 6000); // the same timestamp counts as 3000 ticks
    QCOMPARE(meter.GetRate(), 15);
    meter.IncDecFps(5);
    QCOMPARE(meter.GetStepLevel(), 2);
    meter.IncDecFps(-9);
    QCOMPARE(meter.GetStepLevel(), 0);
    meter.Reset(false);
    meter.GetFps(5);
    QCOMPARE(meter.GetRate(), 30);

    CFps seconds;
    seconds.Reset(true);
    for (uint64_t key : {1, 1, 1, 2, 2, 3, 3, 3, 3, 4})
        seconds.GetFps(key, 0);
    QCOMPARE(seconds.GetRate(), 4); // second 3; the first second is not counted

    // The record carries the measured rate plus 3: 18 at 15 frames per second.
    Owner owner;
    FedStream stream;
    stream.Attach(owner.device.get(), 1, 0, std::make_unique<CCodecH264>());
    stream.ResetFPS(true);
    for (int i = 0; i < 62; ++i) {
        QByteArray packet = Header(2, 0, true, 96, i + 1) + Bytes({0x41, 0x9A});
        const uint32_t ts = uint32_t(i) * 6000;
        packet[4] = char(ts >> 24);
        packet[5] = char(ts >> 16);
        packet[6] = char(ts >> 8);
        packet[7] = char(ts);
        stream.Feed({packet});
    }
    QCOMPARE(int(owner.frames.last().record.info.video.nFrameRate), 18);
}

void CorvixStreamTest::records()
{
    Owner owner;
    FedStream stream;
    stream.Attach(owner.device.get(), 5, 2, std::make_unique<CCodecMpeg4>());
    stream.SetPictureSize(352, 288);
    const QByteArray bytes = "frame";
    stream.DeliverVideo(nullptr, bytes, true, true);
    stream.DeliverVideo(nullptr, bytes, false, true);
    QCOMPARE(owner.frames.size(), 2);
    const CORVIX_CAP_DATA& video = owner.frames[1].record;
    QCOMPARE(QByteArray(video.szDevId), QByteArray("cam"));
    QCOMPARE(video.nMediaType, int(CORVIX_MEDIA_VIDEO));
    QCOMPARE(video.nStreamTag, 5);
    QCOMPARE(video.nChannel, 2);
    QCOMPARE(video.nCodec, int(CORVIX_VIDEO_MPEG4));
    QCOMPARE(video.nLength, 5);
    QCOMPARE(owner.frames[1].data, bytes);
    QCOMPARE(int(owner.frames[0].record.info.video.bKeyFrame), 1);
    QCOMPARE(int(video.info.video.bKeyFrame), 0);
    QCOMPARE(video.info.video.nFrameNo, uint64_t(1));
    QCOMPARE(int(video.info.video.nWidth), 352);
    QCOMPARE(int(video.info.video.nHeight), 288);
    QCOMPARE(int(video.info.video.nFrameRate), 30);
    QCOMPARE(video.nSeconds, int64_t(0));

    // Without an audio codec the audio record is left alone.
    CORVIX_CAP_DATA audio;
    std::memset(&audio, 0xAB, sizeof(audio));
    const CORVIX_CAP_DATA before = audio;
    QVERIFY(!stream.GetStream(nullptr, &audio, reinterpret_cast<const unsigned char*>("pcm"), 3));
    QCOMPARE(std::memcmp(&audio, &before, sizeof(audio)), 0);

    CORVIX_CAP_DATA text;
    stream.GetStream(nullptr, &text, "note");
    QCOMPARE(text.nMediaType, int(CORVIX_MEDIA_TEXT));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(text.pData)), QByteArray("note"));
    QCOMPARE(text.nLength, 0);
}

void CorvixStreamTest::h264Fragments()
{
    CCodecH264 codec;
    QByteArray frame;
    int width = 0, height = 0;
    bool key = false, sets = false;
    RTP_HDR middle, last;
    last.word[0] = 1 << 8;
    QVERIFY(codec.RecvStream(&middle, reinterpret_cast<const unsigned char*>("\x7C\x85" "abc"), 5, frame, width,
                             height, key, sets));
    QCOMPARE(frame, StartCode() + "\x65" "abc");
    QVERIFY(codec.RecvStream(&middle, reinterpret_cast<const unsigned char*>("\x7C\x05" "de"), 4, frame, width, height,
                             key, sets));
    QVERIFY(codec.RecvStream(&last, reinterpret_cast<const unsigned char*>("\x7C\x45" "f"), 3, frame, width, height,
                             key, sets));
    QCOMPARE(frame, StartCode() + "\x65" "abcdef");
    QVERIFY(key);
    // Other packet types are skipped; a cut fragment breaks the frame.
    QVERIFY(codec.RecvStream(&middle, reinterpret_cast<const unsigned char*>("\x19\x00\x01"), 3, frame, width, height,
                             key, sets));
    QCOMPARE(frame, StartCode() + "\x65" "abcdef");
    QVERIFY(!codec.RecvStream(&middle, reinterpret_cast<const unsigned char*>("\x7C"), 1, frame, width, height, key,
                              sets));
}

void CorvixStreamTest::h264KeyFrames_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("key");
    const QByteArray sc = StartCode();
    QTest::newRow("IDR") << sc + "\x65\x88" << true;
    QTest::newRow("P slice") << sc + "\x41\x9A" << false;
    QTest::newRow("delimiter, parameter sets, IDR") << sc + "\x09\x10" + sc + "\x67\x42" + sc + "\x68\xCE" + sc + "\x65\x88"
                                                    << true;
    QTest::newRow("SEI before an IDR") << sc + "\x06\x05" + sc + "\x65\x88" << true;
    QTest::newRow("delimiter announcing I without an IDR") << sc + "\x09\x10" + sc + "\x41\x88" << false;
    QTest::newRow("parameter sets alone") << sc + "\x67\x42" + sc + "\x68\xCE" << false;
}

void CorvixStreamTest::h264KeyFrames()
{
    QFETCH(QByteArray, frame);
    QFETCH(bool, key);
    QCOMPARE(CCodecH264::IsKeyFrame(frame), key);
}

// An SPS inside an aggregation packet gives the size too.
void CorvixStreamTest::h264SizeFromAggregate()
{
    const QByteArray sps = QByteArray::fromBase64("Z0LADNoFBn58BEAAAAMAQAAADIPFCqg=");
    const QByteArray pps = QByteArray::fromBase64("aM4PyA==");
    const QByteArray stap = Bytes({0x18, sps.size() >> 8, sps.size() & 255}) + sps
        + Bytes({pps.size() >> 8, pps.size() & 255}) + pps;
    CCodecH264 codec;
    QByteArray frame = "kept";
    int width = 0, height = 0;
    bool key = false, sets = false;
    RTP_HDR hdr;
    QVERIFY(codec.RecvStream(&hdr, reinterpret_cast<const unsigned char*>(stap.constData()), stap.size(), frame, width,
                             height, key, sets));
    QCOMPARE(frame, "kept" + StartCode() + sps + StartCode() + pps);
    QCOMPARE(width, 320);
    QCOMPARE(height, 180);
}

// The session description's parameter sets reach the callback before any frame, as key
// records with the size of the SPS.
void CorvixStreamTest::h264ParameterSetsFirst()
{
    Owner owner;
    FedStream stream;
    auto codec = std::make_unique<CCodecH264>();
    codec->SetParameterSets(QByteArray::fromBase64("Z0LADNoFBn58BEAAAAMAQAAADIPFCqg="),
                            QByteArray::fromBase64("aM4PyA=="));
    stream.Attach(owner.device.get(), 1, 0, std::move(codec));
    QVERIFY(stream.OnThreadStart());
    QCOMPARE(owner.frames.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(owner.frames[i].data.left(5), StartCode() + char(i == 0 ? 0x67 : 0x68));
        QCOMPARE(int(owner.frames[i].record.info.video.bKeyFrame), 1);
        QCOMPARE(owner.frames[i].record.info.video.nFrameNo, uint64_t(i));
        QCOMPARE(int(owner.frames[i].record.info.video.nWidth), 320);
        QCOMPARE(int(owner.frames[i].record.info.video.nHeight), 180);
    }
}

void CorvixStreamTest::jpegHeader_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("restart");
    QTest::addColumn<int>("sampling");
    QTest::addColumn<int>("length");
    QTest::newRow("type 1") << 1 << 0 << 0x22 << CCodecJpeg::kHeaderSize;
    QTest::newRow("type 0") << 0 << 0 << 0x21 << CCodecJpeg::kHeaderSize;
    QTest::newRow("type 64 with restarts") << 64 << 8 << 0x21 << CCodecJpeg::kHeaderSizeWithRestart;
    QTest::newRow("type 65 with restarts") << 65 << 8 << 0x22 << CCodecJpeg::kHeaderSizeWithRestart;
}

void CorvixStreamTest::jpegHeader()
{
    QFETCH(int, type);
    QFETCH(int, restart);
    QFETCH(int, sampling);
    QFETCH(int, length);
    unsigned char luma[64], chroma[64], out[CCodecJpeg::kHeaderSizeWithRestart];
    for (int i = 0; i < 64; ++i) {
        luma[i] = uchar(i + 1);
        chroma[i] = uchar(100 + i);
    }
    QCOMPARE(CCodecJpeg::MakeHeader(out, type, 640, 360, luma, chroma, static_cast<unsigned short>(restart)), length);
    const QByteArray header(reinterpret_cast<const char*>(out), length);
    QVERIFY(header.startsWith("\xFF\xD8\xFF\xDB\x00\x43\x00"));
    QCOMPARE(header.mid(7, 64), QByteArray(reinterpret_cast<const char*>(luma), 64));
    QCOMPARE(header.mid(71, 5), QByteArray("\xFF\xDB\x00\x43\x01", 5));
    const int frame = header.indexOf("\xFF\xC0");
    QCOMPARE(frame, 572);
    QCOMPARE(header.mid(frame + 5, 4), Bytes({0x01, 0x68, 0x02, 0x80})); // 360 by 640
    QCOMPARE(int(uchar(header[frame + 11])), sampling);
    const int scan = header.indexOf("\xFF\xDA");
    QCOMPARE(scan, length - 14);
    if (restart)
        QCOMPARE(header.mid(scan - 6, 6), Bytes({0xFF, 0xDD, 0x00, 0x04, 0x00, 0x08}));
}

void CorvixStreamTest::capturesDecode_data()
{
    QTest::addColumn<QString>("capture");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("JPEG Q 50") << "jpeg_q50" << 4 << 320 << 240;
    QTest::newRow("JPEG with tables") << "jpeg_tables" << 4 << 320 << 240;
    QTest::newRow("MPEG-4") << "mpeg4" << 8 << 352 << 288;
    QTest::newRow("H.264 STAP-A") << "h264_stapa" << 8 << 320 << 180;
    QTest::newRow("H.264 FU-A") << "h264_fua" << 8 << 320 << 180;
}

// Every frame decodes, strictly, at the capture's size; JPEG pictures equal those of the
// media core's own depacketiser.
void CorvixStreamTest::capturesDecode()
{
    QFETCH(QString, capture);
    QFETCH(int, frames);
    QFETCH(int, width);
    QFETCH(int, height);
    const RtpCapture input = RtpCapture::Load(capture);
    QVERIFY(!input.packets.isEmpty());
    Owner owner;
    FedStream stream;
    stream.Attach(owner.device.get(), 1, 0, CodecFor(capture));
    stream.Feed(input.packets);
    QCOMPARE(owner.frames.size(), frames);
    AvDecoder decoder(AvCodecFor(capture), QByteArray(), 0, 0, 0);
    decoder.keepLuma = true;
    for (const Frame& frame : owner.frames) {
        QCOMPARE(int(frame.record.info.video.nWidth), width);
        QCOMPARE(int(frame.record.info.video.nHeight), height);
        decoder.Decode(frame.data);
    }
    decoder.Flush();
    QCOMPARE(decoder.errors, 0);
    QCOMPARE(decoder.pictures, frames);
    for (int i = 0; i < frames; ++i)
        QCOMPARE(bool(owner.frames[i].record.info.video.bKeyFrame), bool(decoder.keyPictures[i]));
    if (!capture.startsWith("jpeg"))
        return;
    RtpPlayer player(input.sdp);
    player.Play(input.packets);
    AvDecoder reference(AV_CODEC_ID_MJPEG, QByteArray(), 0, 0, 0);
    reference.keepLuma = true;
    for (const CapturedFrame& frame : player.frames)
        reference.Decode(frame.data);
    QCOMPARE(reference.lumas, decoder.lumas);
}

// A lost packet loses its frame only: the frames before and behind it arrive.
void CorvixStreamTest::gapDropsTheFrame()
{
    QList<QByteArray> packets = RtpCapture::Load("h264_fua").packets;
    int frameEnds = 0, lostAt = -1;
    for (int i = 0; i < packets.size() && lostAt < 0; ++i) {
        frameEnds += (packets[i][1] & 0x80) ? 1 : 0;
        if (frameEnds == 5 && !(packets[i][1] & 0x80) && (packets[i + 1][1] & 0x80) == 0)
            lostAt = i + 1;
    }
    QVERIFY(lostAt > 0);
    packets.removeAt(lostAt);
    Owner owner;
    FedStream stream;
    stream.Attach(owner.device.get(), 1, 0, std::make_unique<CCodecH264>());
    stream.Feed(packets);
    QCOMPARE(owner.frames.size(), 7);
    for (int i = 1; i < owner.frames.size(); ++i)
        QVERIFY(owner.frames[i].record.info.video.nFrameNo > owner.frames[i - 1].record.info.video.nFrameNo);
}

// A frame that never ends is given up at 16 MiB; the stream goes on with the next frame.
void CorvixStreamTest::endlessFrameIsDropped()
{
    Owner owner;
    FedStream stream;
    stream.Attach(owner.device.get(), 1, 0, std::make_unique<CCodecH264>());
    const QByteArray fragment(60000, 'x');
    int sequence = 1;
    stream.Feed({Header(2, 0, false, 96, sequence++) + "\x7C\x85" + fragment});
    for (int sent = 0; sent < CBaseRTPStream::kMaxFrameBytes + 1024 * 1024; sent += fragment.size())
        stream.Feed({Header(2, 0, false, 96, sequence++) + "\x7C\x05" + fragment});
    stream.Feed({Header(2, 0, true, 96, sequence++) + "\x7C\x45" + fragment});
    QCOMPARE(owner.frames.size(), 0);
    stream.Feed({Header(2, 0, true, 96, sequence++) + "\x65\x88\x84"});
    QCOMPARE(owner.frames.size(), 1);
    QCOMPARE(owner.frames[0].data, StartCode() + "\x65\x88\x84");
}

// A stream deleted while its worker reads a busy connection: the worker ends before anything
// of the stream goes (no job on a half-destroyed stream, no read into a freed buffer).
void CorvixStreamTest::deletedWhileReceiving()
{
    Owner owner;
    std::atomic<qint64> sent{0};
    for (int round = 0; round < 100; ++round) {
        int pair[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        std::atomic<bool> sending{true};
        std::thread peer([&] {
            const QByteArray packet = QByteArray("$\0\0\x0f", 4) + Header(2, 0, true, 96, 1) + "\x65\x88\x84";
            while (sending) {
                const ssize_t written = ::send(pair[1], packet.constData(), size_t(packet.size()), MSG_NOSIGNAL);
                if (written <= 0)
                    break;
                sent += written;
            }
        });
        auto stream = std::make_unique<CBaseTCPStream>(0);
        stream->Attach(owner.device.get(), 1, 0, std::make_unique<CCodecH264>());
        stream->SetConnection(unsigned(pair[0]) + 1, CRtspReader()); // handles are descriptors + 1
        QVERIFY(stream->Start());
        QTest::qWait(5);
        stream.reset();
        sending = false;
        ::shutdown(pair[0], SHUT_RDWR);
        peer.join();
        ::close(pair[0]);
        ::close(pair[1]);
    }
    // Twice what the connections' buffers take without a reader (about 0.5 MB): the workers read.
    QVERIFY2(sent > 1024 * 1024, qPrintable(QString::number(sent)));
}

QTEST_GUILESS_MAIN(CorvixStreamTest)
#include "tst_CorvixStream.moc"
