// The RTSP reply, authorisation and description helpers of the camera devices.
#include "CArdovaTCP.h"
#include "CArdovaUDP.h"
#include "CRtspReader.h"
#include "CSDP.h"

#include <QtTest>

#include <cstring>

using namespace Corvix;

namespace {

DEV_CREATE_PARAM Param(const char* address = "10.0.0.5", const char* user = "admin", const char* password = "secret")
{
    DEV_CREATE_PARAM param{};
    std::strcpy(param.info.szDevId, "cam");
    param.info.nKind = CORVIX_KIND_IP_CAMERA;
    std::strcpy(param.info.szAddress, address);
    std::strcpy(param.info.szUser, user);
    std::strcpy(param.info.szPassword, password);
    return param;
}

// A DESCRIBE reply as the reader hands it over.
CRtspReader::Response Describe(const QByteArray& sdp, const QByteArray& base)
{
    QByteArray reply = "RTSP/1.0 200 OK\r\nCSeq: 2\r\n";
    if (!base.isEmpty())
        reply += "Content-Base: " + base + "\r\n";
    reply += "Content-Length: " + QByteArray::number(sdp.size()) + "\r\n\r\n" + sdp;
    CRtspReader reader;
    reader.Append(reply);
    CRtspReader::Response response;
    reader.TakeResponse(&response);
    return response;
}

const QByteArray kVideoH264 = "m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n"
                              "a=fmtp:96 packetization-mode=1;sprop-parameter-sets=Z0LADNoFBn58BEAAAAMAQAAADIPFCqg=,aM4PyA==\r\n"
                              "a=control:stream=0\r\n";

} // namespace

class CorvixRtspTest : public QObject
{
    Q_OBJECT

private slots:
    void checkReply_data();
    void checkReply();
    void getProperty();
    void authorisationAndCookie();
    void description_data();
    void description();
    void parameterSetsOfTheDescription();
    void streamAddresses();
};

void CorvixRtspTest::checkReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("cseq");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<int>("status");
    QTest::newRow("200 with the CSeq") << QByteArray("RTSP/1.0 200 OK\r\nCSeq: 3\r\n\r\n") << 3 << true << 200;
    QTest::newRow("200 with another CSeq") << QByteArray("RTSP/1.0 200 OK\r\nCSeq: 3\r\n\r\n") << 4 << false << 200;
    QTest::newRow("no CSeq asked") << QByteArray("RTSP/1.0 200 OK\r\n\r\n") << 0 << true << 200;
    QTest::newRow("refused") << QByteArray("RTSP/1.0 401 Unauthorized\r\nCSeq: 3\r\n\r\n") << 3 << false << 401;
    QTest::newRow("head not complete") << QByteArray("RTSP/1.0 200 OK\r\nCSeq: 3\r\n") << 3 << false << 200;
    QTest::newRow("200 OK elsewhere") << QByteArray("RTSP/1.0 404 Not Found\r\nX-Note: 200 OK\r\nCSeq: 3\r\n\r\n") << 3
                                      << false << 404;
    QTest::newRow("tunnel answer") << QByteArray("HTTP/1.0 200 OK\r\nContent-Type: x\r\n\r\n") << -1 << true << 200;
    QTest::newRow("no status line") << QByteArray("hello\r\nCSeq: 1\r\n\r\n") << 1 << false << 200;
}

void CorvixRtspTest::checkReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, cseq);
    QFETCH(bool, passes);
    QFETCH(int, status);
    const DEV_CREATE_PARAM param = Param();
    CArdovaTCP device(&param);
    int written = 200;
    QCOMPARE(device.CheckReply(reply.constData(), cseq, &written), passes);
    QCOMPARE(written, status);
    QCOMPARE(device.CheckReply(reply.constData(), cseq, nullptr), passes);
}

void CorvixRtspTest::getProperty()
{
    const DEV_CREATE_PARAM param = Param();
    CArdovaTCP device(&param);
    const char* text = "RTSP/1.0 200 OK\r\nSession: 12345678;timeout=60\r\n\r\n";
    char out[CBaseRTP::kPropertySize] = "untouched";
    QVERIFY(device.GetProperty(text, "Session: ", out, sizeof(out), ";"));
    QCOMPARE(QByteArray(out), QByteArray("12345678"));
    std::strcpy(out, "untouched");
    QVERIFY(!device.GetProperty(text, "Content-Base: ", out, sizeof(out), "\r\n"));
    QVERIFY(!device.GetProperty(text, "Session: ", out, sizeof(out), "|"));
    QCOMPARE(QByteArray(out), QByteArray("untouched"));
    char small[4];
    QVERIFY(device.GetProperty(text, "Session: ", small, sizeof(small), ";"));
    QCOMPARE(QByteArray(small), QByteArray("123"));
}

void CorvixRtspTest::authorisationAndCookie()
{
    const DEV_CREATE_PARAM param = Param("10.0.0.5", "admin", "");
    CArdovaTCP device(&param);
    QString auth;
    device.MakeAuth(auth);
    QCOMPARE(QByteArray::fromBase64(auth.toLatin1()), QByteArray("admin:"));
    QString cookie;
    device.MakeCookie(cookie);
    QVERIFY(QRegularExpression("^[0-9a-f]{6,48}$").match(cookie).hasMatch());
    const QString first = cookie;
    device.MakeCookie(cookie);
    QVERIFY(cookie.startsWith(first) && cookie.size() > first.size());
}

void CorvixRtspTest::description_data()
{
    QTest::addColumn<QByteArray>("sdp");
    QTest::addColumn<QByteArray>("base");
    QTest::addColumn<bool>("streams");
    QTest::addColumn<int>("videoCodec");
    QTest::addColumn<QString>("videoControl");
    QTest::addColumn<int>("audioCodec");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bitRate");
    const QByteArray base = "rtsp://10.0.0.5:554/1/stream1/";
    const QString resolved = QString::fromLatin1(base) + "stream=0";
    QTest::newRow("H.264") << kVideoH264 << base << true << int(CORVIX_VIDEO_H264) << resolved << 0 << 0 << 0;
    QTest::newRow("MPEG-4 visual")
        << QByteArray("m=video 0 RTP/AVP 96\r\na=rtpmap:96 MP4V-ES/90000\r\na=control:rtsp://10.0.0.5/v\r\n") << base
        << true << int(CORVIX_VIDEO_MPEG4) << "rtsp://10.0.0.5/v" << 0 << 0 << 0;
    QTest::newRow("JPEG by payload type")
        << QByteArray("m=video 0 RTP/AVP 26\r\na=control:stream=0\r\n") << base << true << int(CORVIX_VIDEO_JPEG)
        << resolved << 0 << 0 << 0;
    QTest::newRow("a port other than 0")
        << QByteArray("m=video 5000 RTP/AVP 26\r\na=control:stream=0\r\n") << base << true << int(CORVIX_VIDEO_JPEG)
        << resolved << 0 << 0 << 0;
    QTest::newRow("MPEG-2 video is refused")
        << QByteArray("m=video 0 RTP/AVP 33\r\na=control:stream=0\r\n") << base << false << 0 << resolved << 0 << 0 << 0;
    QTest::newRow("no Content-Base") << kVideoH264 << QByteArray() << false << 0 << QString() << 0 << 0 << 0;
    QTest::newRow("G.726-32")
        << kVideoH264 + "m=audio 0 RTP/AVP 97\r\na=rtpmap:97 G726-32/8000/1\r\na=control:stream=1\r\n" << base << true
        << int(CORVIX_VIDEO_H264) << resolved << int(CORVIX_AUDIO_G726) << 8000 << 32000;
    QTest::newRow("AAC with its bit rate")
        << kVideoH264
               + "m=audio 0 RTP/AVP 97\r\na=rtpmap:97 mpeg4-generic/16000/1\r\n"
                 "a=fmtp:97 streamtype=5;mode=AAC-hbr;config=1408;bitrate=48000\r\na=control:stream=1\r\n"
        << base << true << int(CORVIX_VIDEO_H264) << resolved << int(CORVIX_AUDIO_MPEG4) << 16000 << 48000;
    QTest::newRow("G.711 mu-law on a dynamic type")
        << kVideoH264 + "m=audio 0 RTP/AVP 97\r\na=rtpmap:97 PCMU/8000\r\na=control:stream=1\r\n" << base << true
        << int(CORVIX_VIDEO_H264) << resolved << int(CORVIX_AUDIO_G711U) << 8000 << 64000;
    QTest::newRow("G.711 A-law by payload type")
        << kVideoH264 + "m=audio 0 RTP/AVP 8\r\na=control:stream=1\r\n" << base << true << int(CORVIX_VIDEO_H264)
        << resolved << int(CORVIX_AUDIO_G711A) << 8000 << 64000;
    QTest::newRow("audio of no known codec")
        << kVideoH264 + "m=audio 0 RTP/AVP 98\r\na=rtpmap:98 OPUS/48000/2\r\na=control:stream=1\r\n" << base << true
        << int(CORVIX_VIDEO_H264) << resolved << 0 << 0 << 0;
}

void CorvixRtspTest::description()
{
    QFETCH(QByteArray, sdp);
    QFETCH(QByteArray, base);
    QFETCH(bool, streams);
    QFETCH(int, videoCodec);
    QFETCH(QString, videoControl);
    QFETCH(int, audioCodec);
    QFETCH(int, rate);
    QFETCH(int, bitRate);
    const DEV_CREATE_PARAM param = Param();
    CArdovaUDP device(&param);
    QCOMPARE(device.TakeDescription(Describe("v=0\r\ns=-\r\n" + sdp, base)), streams);
    if (!streams)
        return;
    QCOMPARE(device.GetVideoCodec(), videoCodec);
    QCOMPARE(device.GetVideoControl(), videoControl);
    QCOMPARE(device.GetContentBase(), QString::fromLatin1(base.mid(7)));
    QCOMPARE(device.GetAudioCodec(), audioCodec);
    if (audioCodec == 0)
        return;
    QCOMPARE(device.GetAudioControl(), QString::fromLatin1(base) + "stream=1");
    QCOMPARE(device.GetAudioFormat().nSampleRate, rate);
    QCOMPARE(device.GetAudioFormat().nBitRate, bitRate);
    QCOMPARE(device.GetAudioFormat().nBitsPerSample, 16);
    QCOMPARE(device.GetAudioFormat().nChannels, 1);
}

void CorvixRtspTest::parameterSetsOfTheDescription()
{
    const DEV_CREATE_PARAM param = Param();
    CArdovaTCP device(&param);
    CSDP sdp;
    sdp.SetSDP(kVideoH264.constData());
    QVERIFY(device.GetSPSPPS(sdp));
    QCOMPARE(device.GetSps(), QByteArray::fromBase64("Z0LADNoFBn58BEAAAAMAQAAADIPFCqg="));
    QCOMPARE(device.GetPps(), QByteArray::fromBase64("aM4PyA=="));
    CSDP single;
    single.SetSDP("m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\na=fmtp:96 sprop-parameter-sets=Z0LADNoFBn58\r\n");
    QVERIFY(!device.GetSPSPPS(single));
}

// The stream URLs' last element is empty until a stream opens.
void CorvixRtspTest::streamAddresses()
{
    const DEV_CREATE_PARAM param = Param();
    CArdovaUDP camera(&param);
    QString url = "x:";
    camera.MakeVideoURL(url);
    QCOMPARE(url, QString("x:10.0.0.5/1//video"));
    url.clear();
    camera.MakeAudioURL(url);
    QCOMPARE(url, QString("10.0.0.5/1//audio"));
}

QTEST_GUILESS_MAIN(CorvixRtspTest)
#include "tst_CorvixRtsp.moc"
