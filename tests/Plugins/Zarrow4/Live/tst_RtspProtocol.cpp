#include "CRtspAuth.h"
#include "CRtspUrl.h"
#include "FakeRtspCamera.h"
#include "FrameCollector.h"
#include "RtpCapture.h"
#include "RtspTestClient.h"

#include <QtTest>

#include <memory>

namespace {

const char kUser[] = "viewer";
const char kPassword[] = "s3cret";

QByteArray Interleaved(const QByteArray& packet, int channel = 0)
{
    QByteArray frame(4, '\0');
    frame[0] = '$';
    frame[1] = char(channel);
    frame[2] = char(packet.size() >> 8);
    frame[3] = char(packet.size() & 0xFF);
    return frame + packet;
}

int VideoFrames(const RtpCapture& capture)
{
    RtpPlayer player(capture.sdp);
    player.Play(capture.packets);
    int count = 0;
    for (const CapturedFrame& frame : player.frames)
        count += frame.record.mediaType == RTPFrame::MediaVideo && !frame.data.isEmpty() ? 1 : 0;
    return count;
}

int g_undepacketisedWarnings = 0;
QtMessageHandler g_previousHandler = nullptr;

void CountingHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(QLatin1String("is not depacketised")))
        ++g_undepacketisedWarnings;
    g_previousHandler(type, context, text);
}

} // namespace

class RtspProtocolTest : public QObject
{
    Q_OBJECT

private slots:
    void urlParsing_data();
    void urlParsing();
    void noAuthorisationBeforeChallenge();
    void basicLine_data();
    void basicLine();
    void digestLine();
    void digestChallengeCannotBreakTheHeader();
    void receiveBufferRecovery_data();
    void receiveBufferRecovery();
    void reconnectionStartsAFreshSession();
    void refusedPlayIsAFailure();
    void undepacketisedCodecIsLoggedOnce();
};

void RtspProtocolTest::urlParsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("streamUrl");

    QTest::newRow("address and path") << "10.0.0.5/1/stream1" << "10.0.0.5" << 0 << "rtsp://10.0.0.5:554/1/stream1";
    QTest::newRow("port, path and query") << "cam:8554/live/?a=1" << "cam" << 8554 << "rtsp://cam:8554/live?a=1";
    QTest::newRow("IPv6") << "[fe80::1]:8554/s" << "fe80::1" << 8554 << "rtsp://[fe80::1]:8554/s";
    QTest::newRow("no path") << "cam" << "cam" << 0 << "rtsp://cam:554";
    QTest::newRow("query without path") << "cam?x=1" << "cam" << 0 << "rtsp://cam:554";
    QTest::newRow("port not a number") << "cam:abc/x" << "cam" << 0 << "rtsp://cam:554/x";
}

void RtspProtocolTest::urlParsing()
{
    QFETCH(QString, text);
    _http_url url;
    QVERIFY(CRtspUrl::Parse(text.toUtf8(), url));
    QTEST(url.host, "host");
    QTEST(int(url.port), "port");
    QTEST(QString::fromUtf8(CRtspUrl::StreamUrl(url, url.port ? url.port : 554)), "streamUrl");
}

void RtspProtocolTest::noAuthorisationBeforeChallenge()
{
    CRtspAuth auth;
    auth.SetCredentials("admin", "pw");
    QVERIFY(auth.Line("DESCRIBE", "rtsp://cam:554/s").isEmpty());
    QVERIFY(!auth.OnChallenge("Negotiate abc"));
    QVERIFY(auth.Line("DESCRIBE", "rtsp://cam:554/s").isEmpty());
}

void RtspProtocolTest::basicLine_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("empty password") << "admin" << "" << QByteArray("Authorization: Basic YWRtaW46\r\n");
    QTest::newRow("non-ASCII user") << QString::fromUtf8("Jürgen") << "pw"
                                    << QByteArray("Authorization: Basic SsO8cmdlbjpwdw==\r\n");
}

void RtspProtocolTest::basicLine()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    CRtspAuth auth;
    auth.SetCredentials(user.toUtf8(), password.toUtf8());
    QVERIFY(auth.OnChallenge("Basic realm=\"cam\""));
    QTEST(auth.Line("OPTIONS", "rtsp://cam:554/s"), "line");
}

void RtspProtocolTest::digestLine()
{
    // Values of RFC 2617's example without quality of protection; the response was
    // computed apart from this code.
    CRtspAuth auth;
    auth.SetCredentials("Mufasa", "Circle Of Life");
    QVERIFY(auth.OnChallenge("Digest realm=\"testrealm@host.com\", nonce=\"dcd98b7102dd2f0e8b11d0f600bfb0c093\""));
    const QByteArray line = auth.Line("GET", "/dir/index.html");
    QVERIFY(line.startsWith("Authorization: Digest username=\"Mufasa\", realm=\"testrealm@host.com\""));
    QVERIFY(line.contains("uri=\"/dir/index.html\""));
    QVERIFY(line.contains("response=\"670fd8c2df070c60b045671b8b24ff02\""));
    QVERIFY(!line.contains("qop"));
    QVERIFY(line.endsWith("\r\n"));

    QVERIFY(auth.OnChallenge("Digest realm=\"r\", nonce=\"n2\", qop=\"auth,auth-int\", opaque=\"op\""));
    const QByteArray withQop = auth.Line("DESCRIBE", "rtsp://cam:554/s");
    QVERIFY(withQop.contains(", qop=auth, nc=00000001, cnonce=\""));
    QVERIFY(withQop.contains("opaque=\"op\""));
    QVERIFY(auth.Line("PLAY", "rtsp://cam:554/s").contains("nc=00000002"));
}

void RtspProtocolTest::digestChallengeCannotBreakTheHeader()
{
    CRtspAuth auth;
    auth.SetCredentials("u", "p");
    QVERIFY(auth.OnChallenge("Digest realm=\"a\r\nX-Injected: 1\", nonce=\"n\""));
    const QByteArray line = auth.Line("OPTIONS", "rtsp://cam:554/s");
    QCOMPARE(line.count('\n'), 1);
    QVERIFY(line.endsWith("\r\n"));
    QCOMPARE(auth.GetRealm(), QByteArray("aX-Injected: 1"));
}

void RtspProtocolTest::receiveBufferRecovery_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("between");

    QTest::newRow("clean") << QByteArray() << QByteArray();
    QTest::newRow("garbage first") << QByteArray(2000, 'x') << QByteArray();
    QTest::newRow("garbage between frames") << QByteArray() << QByteArray(700, char(0xAA));
    QTest::newRow("answer while streaming")
        << QByteArray() << QByteArray("RTSP/1.0 200 OK\r\nCSeq: 9\r\nContent-Length: 5\r\n\r\n$$$$$");
    QTest::newRow("answer with a huge length")
        << QByteArray("RTSP/1.0 200 OK\r\nCSeq: 9\r\nContent-Length: 2000000000\r\n\r\n") << QByteArray();
    QTest::newRow("RTCP frames") << Interleaved(QByteArray(40, char(0x81)), 1) << Interleaved(QByteArray(8, 1), 1);
}

void RtspProtocolTest::receiveBufferRecovery()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, between);
    const RtpCapture capture = RtpCapture::Load("h264_single");
    QVERIFY(!capture.packets.isEmpty());
    FakeRtspCamera camera;
    camera.sdp = capture.sdp;
    camera.stream = before;
    for (const QByteArray& packet : capture.packets)
        camera.stream += Interleaved(packet) + between;

    FrameCollector frames;
    auto client = OpenTestClient(frames, camera.Port(), YVO_RTSP::TransportTcp, kUser, kPassword);
    const int expected = VideoFrames(capture);
    QTRY_COMPARE(frames.VideoFrameCount(), expected);
    int errors = -1;
    QCOMPARE(frames.DecodedPictures(&errors), 8);
    QCOMPARE(errors, 0);
}

void RtspProtocolTest::reconnectionStartsAFreshSession()
{
    FakeRtspCamera camera;
    camera.sdp = RtpCapture::Load("h264_single").sdp;
    FrameCollector frames;
    auto client = OpenTestClient(frames, camera.Port(), YVO_RTSP::TransportTcp, kUser, kPassword);
    QTRY_VERIFY(client->IsConnected());
    camera.DropConnections();
    QTRY_VERIFY(!client->IsConnected());
    QTRY_VERIFY_WITH_TIMEOUT(client->IsConnected(), 5000);

    const QList<QByteArray> requests = camera.Requests();
    const int second = requests.lastIndexOf(QByteArray());
    QVERIFY(second > 0);
    QVERIFY(requests[second + 1].startsWith("OPTIONS"));
    QVERIFY(requests[second + 1].contains("CSeq: 1\r\n"));
    QVERIFY(!requests[second + 1].contains("Session:"));
    QVERIFY(!requests[second + 2].contains("Session:"));
    for (const QByteArray& request : requests)
        QVERIFY(!request.contains("Authorization"));
    QVERIFY(requests.last().startsWith("PLAY"));
    QVERIFY(requests.last().contains("Session: 12345678\r\n"));
}

void RtspProtocolTest::refusedPlayIsAFailure()
{
    FakeRtspCamera camera;
    camera.sdp = RtpCapture::Load("h264_single").sdp;
    camera.playStatus = 454;
    FrameCollector frames;
    auto client = OpenTestClient(frames, camera.Port(), YVO_RTSP::TransportTcp, kUser, kPassword);
    // It tries again and again, and never counts as streaming.
    QTRY_VERIFY(camera.Requests().count(QByteArray()) >= 2);
    QVERIFY(!client->IsConnected());
}

void RtspProtocolTest::undepacketisedCodecIsLoggedOnce()
{
    FakeRtspCamera camera;
    camera.sdp = "v=0\r\ns=x\r\nt=0 0\r\nm=video 0 RTP/AVP 96\r\na=rtpmap:96 H265/90000\r\na=control:trackID=1\r\n";
    camera.stream = Interleaved(RtpCapture::Load("h264_single").packets.first());
    g_previousHandler = qInstallMessageHandler(CountingHandler);
    FrameCollector frames;
    auto client = OpenTestClient(frames, camera.Port(), YVO_RTSP::TransportTcp, kUser, kPassword);
    QTRY_VERIFY(client->IsConnected());
    camera.DropConnections();
    QTRY_VERIFY(camera.Requests().count(QByteArray()) >= 2);
    QTRY_VERIFY(client->IsConnected());
    client.reset();
    qInstallMessageHandler(g_previousHandler);
    QCOMPARE(g_undepacketisedWarnings, 1);
    QCOMPARE(frames.VideoFrameCount(), 0);
}

QTEST_GUILESS_MAIN(RtspProtocolTest)
#include "tst_RtspProtocol.moc"
