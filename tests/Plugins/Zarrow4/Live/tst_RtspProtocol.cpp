/*
 * Opens the RTSP client against a scripted camera and checks its requests, its recovery from odd
 * input, and the frames and log lines that come out. Each test fills the camera's fields first,
 * because the client starts its handshake once it is opened, and then polls the client, the frame
 * collector or the camera's request list until a timeout. That list holds an empty entry ahead of
 * the requests of each connection, so counting empty entries counts connections. Log lines are
 * caught by a process-wide message handler that is installed for the length of a test.
 */
#include "FakeRtspCamera.h"
#include "FrameCollector.h"
#include "LiveTestTimeouts.h"
#include "RtpCapture.h"
#include "RtspTestClient.h"

#include <QtTest>

#include <memory>

namespace {

const char kUser[] = "viewer";
const char kPassword[] = "s3cret";

// Builds the framing that carries RTP inside the RTSP connection: a dollar sign, the channel, then
// the length in two bytes, high byte first. A packet of 700 bytes gets 0x02 0xBC, as 2 * 256 + 188
// = 700. A packet must not exceed 65535 bytes, the most the length field can hold.
QByteArray Interleaved(const QByteArray& packet, int channel = 0)
{
    QByteArray frame(4, '\0');
    frame[0] = '$';
    frame[1] = char(channel);
    frame[2] = char(packet.size() >> 8);
    frame[3] = char(packet.size() & 0xFF);
    return frame + packet;
}

// Feeds the capture straight into a player, without a network, and counts the video frames that
// carry data. receiveBufferRecovery expects this number from the client, so both sides rest on the
// same recording.
int VideoFrames(const RtpCapture& capture)
{
    RtpPlayer player(capture.sdp);
    player.Play(capture.packets);
    int count = 0;
    for (const CapturedFrame& frame : player.frames)
        count += frame.record.mediaType == RTPFrame::MediaVideo && !frame.data.isEmpty() ? 1 : 0;
    return count;
}

// Global because a Qt message handler is a plain function and cannot carry an object. Messages of
// any severity land here, not just warnings.
QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

void KeepingHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    g_warnings.append(text);
    g_previousHandler(type, context, text);
}

// Keeps the messages logged while it lives.
struct LogKeeper {
    // Clearing comes first, so that counts cover this object's life only. Two keepers must not
    // overlap: the second would get KeepingHandler back as the previous handler, which would then
    // call itself without end.
    LogKeeper()
    {
        g_warnings.clear();
        g_previousHandler = qInstallMessageHandler(KeepingHandler);
    }
    ~LogKeeper() { qInstallMessageHandler(g_previousHandler); }
    // Matches a fragment anywhere in a message, case included, so a test needs to know just a part
    // of the line.
    int Count(const QString& text) const { return g_warnings.filter(text).size(); }
};

// A client of a camera whose session description holds the media lines.
std::unique_ptr<CRTSPManager> OpenWithMedia(FakeRtspCamera& camera, FrameCollector& frames, const QByteArray& media)
{
    // The session part is complete here, so media has to start with an m= line and end each line
    // with CRLF.
    camera.sdp = "v=0\r\ns=x\r\nt=0 0\r\n" + media;
    return OpenTestClient(frames, camera.Port(), YVO_RTSP::TransportTcp, kUser, kPassword);
}

// Counts over all connections so far. Zero means that the client stopped after reading the
// description, before it asked for a stream.
int Setups(const FakeRtspCamera& camera)
{
    int setups = 0;
    for (const QByteArray& request : camera.Requests())
        setups += request.startsWith("SETUP") ? 1 : 0;
    return setups;
}

} // namespace

class RtspProtocolTest : public QObject
{
    Q_OBJECT

private slots:
    void receiveBufferRecovery_data();
    void receiveBufferRecovery();
    void reconnectionStartsAFreshSession();
    void refusedPlayIsAFailure();
    void playSetsTheFirstSequenceNumbers_data();
    void playSetsTheFirstSequenceNumbers();
    void undepacketisedCodecIsLoggedOnce_data();
    void undepacketisedCodecIsLoggedOnce();
    void oversizedSessionsAreRefused_data();
    void oversizedSessionsAreRefused();
};

// "before" is sent once ahead of the first packet, "between" after each packet. No row may cost a
// video frame or add one.
void RtspProtocolTest::receiveBufferRecovery_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("between");

    QTest::newRow("clean") << QByteArray() << QByteArray();
    QTest::newRow("garbage first") << QByteArray(2000, 'x') << QByteArray();
    QTest::newRow("garbage between frames") << QByteArray() << QByteArray(700, char(0xAA));
    // The body consists of five dollar signs, each of which looks like the start of a frame. Only
    // a reader that skips the 5 bytes named by Content-Length finds the next real frame.
    QTest::newRow("answer while streaming")
        << QByteArray() << QByteArray("RTSP/1.0 200 OK\r\nCSeq: 9\r\nContent-Length: 5\r\n\r\n$$$$$");
    // No body follows the announced 2000000000 bytes. A reader that waited for them would swallow
    // the whole stream.
    QTest::newRow("answer with a huge length")
        << QByteArray("RTSP/1.0 200 OK\r\nCSeq: 9\r\nContent-Length: 2000000000\r\n\r\n") << QByteArray();
    // These frames travel on channel 1, while the video is on channel 0, so they must not be taken
    // for video.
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
    QTRY_COMPARE_WITH_TIMEOUT(frames.VideoFrameCount(), expected, kConnectTimeoutMs);
    // Starts at -1, so the check for 0 also fails if the decoder leaves the value untouched.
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
    QTRY_VERIFY_WITH_TIMEOUT(client->IsConnected(), kConnectTimeoutMs);
    camera.DropConnections();
    // The loss has to be seen first. Otherwise the next wait could succeed on the old session,
    // before any reconnection.
    QTRY_VERIFY_WITH_TIMEOUT(!client->IsConnected(), kConnectTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(client->IsConnected(), kConnectTimeoutMs);

    const QList<QByteArray> requests = camera.Requests();
    // The last empty entry marks where the newest connection begins. Index 0 belongs to the first
    // connection, so a value above 0 proves that there was a second one.
    const int second = requests.lastIndexOf(QByteArray());
    QVERIFY(second > 0);
    QVERIFY(requests[second + 1].startsWith("OPTIONS"));
    // Numbering restarts at 1, and neither of the first two requests may carry the session id of
    // the lost connection.
    QVERIFY(requests[second + 1].contains("CSeq: 1\r\n"));
    QVERIFY(!requests[second + 1].contains("Session:"));
    QVERIFY(!requests[second + 2].contains("Session:"));
    // The client was given a user and a password, yet no request to this camera may carry them.
    for (const QByteArray& request : requests)
        QVERIFY(!request.contains("Authorization"));
    QVERIFY(requests.last().startsWith("PLAY"));
    QVERIFY(requests.last().contains("Session: 12345678\r\n"));
}

void RtspProtocolTest::refusedPlayIsAFailure()
{
    FakeRtspCamera camera;
    camera.sdp = RtpCapture::Load("h264_single").sdp;
    // RTSP status 454 means "Session Not Found". OPTIONS, DESCRIBE and SETUP can still succeed, so
    // the refusal hits the last step of the handshake.
    camera.playStatus = 454;
    FrameCollector frames;
    auto client = OpenTestClient(frames, camera.Port(), YVO_RTSP::TransportTcp, kUser, kPassword);
    // It tries again and again, and never counts as streaming.
    QTRY_VERIFY_WITH_TIMEOUT(camera.Requests().count(QByteArray()) >= 2, kConnectTimeoutMs);
    QVERIFY(!client->IsConnected());
}

void RtspProtocolTest::playSetsTheFirstSequenceNumbers_data()
{
    QTest::addColumn<QByteArray>("rtpInfo");
    QTest::addColumn<int>("video");
    QTest::addColumn<int>("audio");
    QTest::newRow("both media") << QByteArray("RTP-Info: url=$BASEtrackID=1;seq=4711;rtptime=9, url=$BASEtrackID=2;seq=17\r\n")
                                << 4711 << 17;
    // Only the second media is named, so the first keeps 0. 65535 is the highest RTP sequence
    // number and must survive without a sign or a wrap.
    QTest::newRow("one media named") << QByteArray("RTP-Info: url=$BASEtrackID=2;seq=65535\r\n") << 0 << 65535;
    QTest::newRow("unknown url") << QByteArray("RTP-Info: url=rtsp://elsewhere/trackID=1;seq=5\r\n") << 0 << 0;
    QTest::newRow("no RTP-Info") << QByteArray() << 0 << 0;
}

// The answer to PLAY, read while the stream already runs, gives each media it names its
// first sequence number.
void RtspProtocolTest::playSetsTheFirstSequenceNumbers()
{
    QFETCH(QByteArray, rtpInfo);
    FakeRtspCamera camera;
    camera.playHeaders = rtpInfo;
    // Frames follow the answer on the connection: once one arrives, the answer has been read.
    const RtpCapture capture = RtpCapture::Load("h264_single");
    for (const QByteArray& packet : capture.packets)
        camera.stream += Interleaved(packet);
    FrameCollector frames;
    // Keeps the capture's video section and puts an audio section behind it, which makes video
    // index 0 and audio index 1 in the checks below.
    const QByteArray video = capture.sdp.mid(capture.sdp.indexOf("m=video"));
    auto client = OpenWithMedia(camera, frames,
                                video + "m=audio 0 RTP/AVP 8\r\na=rtpmap:8 PCMA/8000\r\na=control:trackID=2\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(frames.VideoFrameCount() > 0, kConnectTimeoutMs);
    QTEST(client->GetFirstSequence(0), "video");
    QTEST(client->GetFirstSequence(1), "audio");
}

void RtspProtocolTest::undepacketisedCodecIsLoggedOnce_data()
{
    QTest::addColumn<QByteArray>("media");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("refused");
    // H.265 video: the stream is refused before any SETUP and not tried again, also when asked.
    QTest::newRow("H.265 video") << QByteArray("m=video 0 RTP/AVP 96\r\na=rtpmap:96 H265/90000\r\na=control:trackID=1\r\n")
                                 << "sends H.265 video" << true;
    // Another codec beside a played one: the stream opens, that media gives no frames.
    QTest::newRow("unknown audio") << QByteArray("m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\na=control:trackID=1\r\n"
                                                 "m=audio 0 RTP/AVP 97\r\na=rtpmap:97 X-UNKNOWN/8000\r\na=control:trackID=2\r\n")
                                   << "is not depacketised" << false;
}

void RtspProtocolTest::undepacketisedCodecIsLoggedOnce()
{
    QFETCH(QByteArray, media);
    QFETCH(QString, line);
    QFETCH(bool, refused);
    LogKeeper log;
    FakeRtspCamera camera;
    FrameCollector frames;
    auto client = OpenWithMedia(camera, frames, media);
    // A refused stream must stay at one connection, even after RetryOpen. The other row goes
    // through two sessions, and the line must still be logged once.
    if (refused) {
        QTRY_COMPARE_WITH_TIMEOUT(log.Count(line), 1, kConnectTimeoutMs);
        client->RetryOpen();
        QTest::qWait(9000); // beyond the longest pause between tries
        QCOMPARE(camera.Requests().count(QByteArray()), 1);
        QVERIFY(!client->IsConnected());
        QCOMPARE(Setups(camera), 0);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(client->IsConnected(), kConnectTimeoutMs);
        camera.DropConnections();
        QTRY_VERIFY_WITH_TIMEOUT(camera.Requests().count(QByteArray()) >= 2, kConnectTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(client->IsConnected(), kConnectTimeoutMs);
    }
    // Destroying the client before the last count makes sure that a repeat logged during its
    // shutdown is counted too.
    client.reset();
    QCOMPARE(log.Count(line), 1);
    QCOMPARE(frames.VideoFrameCount(), 0);
}

void RtspProtocolTest::oversizedSessionsAreRefused_data()
{
    QTest::addColumn<QByteArray>("media");
    QTest::addColumn<QString>("line");
    // Has no control line of its own: each row appends one, either a short track name or a URL of
    // over 200 * 1024 = 204800 characters.
    const QByteArray one = "m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n";
    QByteArray many;
    for (int i = 0; i < 2000; ++i)
        many += one + "a=control:trackID=" + QByteArray::number(i) + "\r\n";
    QTest::newRow("2000 media") << many << "more than 8";
    QTest::newRow("200 KB control URL") << one + "a=control:rtsp://127.0.0.1/" + QByteArray(200 * 1024, 'a') + "\r\n"
                                        << "longer than 4096";
}

// A session description may announce anything: a handful of media and request lines of a
// few KiB are served, more fails the open with a log line.
void RtspProtocolTest::oversizedSessionsAreRefused()
{
    QFETCH(QByteArray, media);
    QFETCH(QString, line);
    LogKeeper log;
    FakeRtspCamera camera;
    FrameCollector frames;
    auto client = OpenWithMedia(camera, frames, media);
    QTRY_VERIFY_WITH_TIMEOUT(log.Count(line) > 0, kConnectTimeoutMs);
    // A second connection shows that the client keeps trying here, unlike with H.265 video, where
    // it stays at one.
    QTRY_VERIFY_WITH_TIMEOUT(camera.Requests().count(QByteArray()) >= 2, kConnectTimeoutMs);
    QVERIFY(!client->IsConnected());
    QCOMPARE(Setups(camera), 0);
    // The position of the first CRLF is the length of the request line. The empty entries between
    // connections give -1 and pass as well.
    for (const QByteArray& request : camera.Requests())
        QVERIFY(request.indexOf("\r\n") <= 4096);
}

QTEST_GUILESS_MAIN(RtspProtocolTest)
#include "tst_RtspProtocol.moc"
