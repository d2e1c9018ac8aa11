/*
 * Plays generated clips from a real RTSP server process through the client and checks what arrives
 * in the FrameCollector. Each test starts its server first, then opens a client on the server's
 * port and waits for its state or its frame counts, because the client works on its own thread.
 * Picture quality is judged by decoding the collected frames after the client is gone. The
 * collector is declared before the client, so it outlives the callback that refers to it.
 */
#include "FrameCollector.h"
#include "LoopbackHttpServer.h"
#include "LiveTestTimeouts.h"
#include "RtspTestClient.h"
#include "RtspTestServer.h"

#include <QSize>
#include <QtTest>

#include <memory>

namespace {

const char kUser[] = "viewer";
const char kPassword[] = "s3cret";

} // namespace

Q_DECLARE_METATYPE(RtspTestServer::Auth)
Q_DECLARE_METATYPE(YVO_RTSP::Transport)

class RtspClientTest : public QObject
{
    Q_OBJECT

private slots:
    void streams_data();
    void streams();
    void wrongCredentialsAreRefused_data();
    void wrongCredentialsAreRefused();
    void tunnelRefusedAtTheWebPort_data();
    void tunnelRefusedAtTheWebPort();
    void resumesWhenTheServerComesBack();
    void closeStopsFrames();
};

void RtspClientTest::streams_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<YVO_RTSP::Transport>("transport");
    QTest::addColumn<RtspTestServer::Auth>("auth");

    // Six rows instead of all 18 combinations: each codec and each kind of login still runs over
    // both TCP and HTTP.
    QTest::newRow("H.264, TCP, open") << "h264" << YVO_RTSP::TransportTcp << RtspTestServer::None;
    QTest::newRow("H.264, HTTP, Digest") << "h264" << YVO_RTSP::TransportHttp << RtspTestServer::Digest;
    QTest::newRow("MJPEG, TCP, Basic") << "mjpeg" << YVO_RTSP::TransportTcp << RtspTestServer::Basic;
    QTest::newRow("MJPEG, HTTP, open") << "mjpeg" << YVO_RTSP::TransportHttp << RtspTestServer::None;
    QTest::newRow("MPEG-4, TCP, Digest") << "m4v" << YVO_RTSP::TransportTcp << RtspTestServer::Digest;
    QTest::newRow("MPEG-4, HTTP, Basic") << "m4v" << YVO_RTSP::TransportHttp << RtspTestServer::Basic;
}

void RtspClientTest::streams()
{
    QFETCH(QString, codec);
    QFETCH(YVO_RTSP::Transport, transport);
    QFETCH(RtspTestServer::Auth, auth);
    const QString clip = RtspTestServer::Clip(codec);
    QVERIFY(!clip.isEmpty());
    RtspTestServer server;
    QVERIFY(server.Start(clip, auth, kUser, kPassword));

    FrameCollector frames;
    auto client = OpenTestClient(frames, server.Port(), transport, kUser, kPassword);
    QTRY_VERIFY_WITH_TIMEOUT(client->IsConnected(), kConnectTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(frames.VideoFrameCount() >= 25 && frames.KeyFrameCount() >= 1, kConnectTimeoutMs);
    // Ends the client before decoding, so that no frame is added meanwhile.
    client.reset();

    // Starts at -1, so the compare with 0 also shows that DecodedPictures has filled it in.
    int errors = -1;
    QSize size;
    // Fewer pictures than the 25 frames received are enough, as the stream may be joined before a
    // key frame.
    QVERIFY(frames.DecodedPictures(&errors, &size) >= 20);
    QCOMPARE(errors, 0);
    QCOMPARE(size, QSize(320, 240));
}

void RtspClientTest::wrongCredentialsAreRefused_data()
{
    QTest::addColumn<RtspTestServer::Auth>("auth");
    QTest::newRow("Basic") << RtspTestServer::Basic;
    QTest::newRow("Digest") << RtspTestServer::Digest;
}

void RtspClientTest::wrongCredentialsAreRefused()
{
    QFETCH(RtspTestServer::Auth, auth);
    RtspTestServer server;
    QVERIFY(server.Start(RtspTestServer::Clip("h264"), auth, kUser, kPassword));
    FrameCollector frames;
    auto client = OpenTestClient(frames, server.Port(), YVO_RTSP::TransportTcp, kUser, "wrong");
    // A fixed wait, since nothing marks the end of a refusal. The client stays open although it is
    // not connected.
    QTest::qWait(1500);
    QVERIFY(!client->IsConnected());
    QVERIFY(client->IsOpened());
    QCOMPARE(frames.VideoFrameCount(), 0);
}

void RtspClientTest::tunnelRefusedAtTheWebPort_data()
{
    QTest::addColumn<bool>("webServer");
    QTest::newRow("nothing listens") << false;
    QTest::newRow("a web server that does not tunnel") << true;
}

// The tunnel goes to the device's web port; a device that does not carry it there still
// plays at the port of its stream address.
void RtspClientTest::tunnelRefusedAtTheWebPort()
{
    QFETCH(bool, webServer);
    // Started only in the row with a web server. It answers 404 to everything and closes the
    // connection.
    LoopbackHttpServer web([](const LoopbackHttpServer::Request&) {
        LoopbackHttpServer::Answer answer = LoopbackHttpServer::Reply(404, QByteArray());
        answer.close = true;
        return answer;
    });
    const quint16 webPort = webServer ? web.Start() : LoopbackHttpServer::UnusedPort();
    QVERIFY(webPort != 0);
    RtspTestServer server;
    QVERIFY(server.Start(RtspTestServer::Clip(QStringLiteral("h264")), RtspTestServer::Digest, kUser, kPassword));

    FrameCollector frames;
    auto client = OpenTestClient(frames, server.Port(), YVO_RTSP::TransportHttp, kUser, kPassword, 0, nullptr, webPort);
    QTRY_VERIFY_WITH_TIMEOUT(client->IsConnected(), kConnectTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(frames.KeyFrameCount() >= 1, kConnectTimeoutMs);
    // Shows that the web port was really tried, and the stream did not simply start at the other
    // port.
    if (webServer)
        QVERIFY(!web.Requests().isEmpty());
}

void RtspClientTest::resumesWhenTheServerComesBack()
{
    const QString clip = RtspTestServer::Clip("h264");
    RtspTestServer server;
    // The server must return on the same port, because the client goes on trying the address it
    // was opened with.
    const quint16 port = RtspTestServer::RestartablePort();
    QVERIFY(server.Start(clip, RtspTestServer::Digest, kUser, kPassword, port));
    FrameCollector frames;
    auto client = OpenTestClient(frames, port, YVO_RTSP::TransportTcp, kUser, kPassword);
    QTRY_VERIFY_WITH_TIMEOUT(frames.KeyFrameCount() >= 1, kConnectTimeoutMs);

    server.Stop();
    QTRY_VERIFY_WITH_TIMEOUT(!client->IsConnected(), kConnectTimeoutMs);
    QTest::qWait(1000);
    // Emptied only after the loss was seen and a second has passed, so the frames counted below
    // come from the restarted server.
    frames.Clear();
    QVERIFY(server.Start(clip, RtspTestServer::Digest, kUser, kPassword, port));
    QTRY_VERIFY_WITH_TIMEOUT(client->IsConnected(), kConnectTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(frames.KeyFrameCount() >= 1 && frames.VideoFrameCount() >= 10, kConnectTimeoutMs);
    client.reset();
    int errors = -1;
    QVERIFY(frames.DecodedPictures(&errors) >= 5);
    QCOMPARE(errors, 0);
}

void RtspClientTest::closeStopsFrames()
{
    RtspTestServer server;
    QVERIFY(server.Start(RtspTestServer::Clip("mjpeg")));
    FrameCollector frames;
    auto client = OpenTestClient(frames, server.Port(), YVO_RTSP::TransportTcp, kUser, kPassword);
    QTRY_VERIFY_WITH_TIMEOUT(frames.VideoFrameCount() >= 5, kConnectTimeoutMs);
    client->Close();
    QTRY_VERIFY(!client->IsConnected());
    // Lets frames already under way arrive before the count is taken. In the 500 ms after it, a
    // stream still running at 25 frames per second would add about 12.
    QTest::qWait(200);
    const int count = frames.VideoFrameCount();
    QTest::qWait(500);
    QCOMPARE(frames.VideoFrameCount(), count);

    // Open again on the same client.
    const QByteArray url = "127.0.0.1/stream2";
    // No login is given, which suits a server started without one. The collector still holds the
    // old frames, so the new ones are counted from there.
    YVO_RTSP::_RTSP_CONN_PARAM param;
    param.url = url.constData();
    param.port = server.Port();
    client->Open(&param);
    QTRY_VERIFY_WITH_TIMEOUT(frames.VideoFrameCount() >= count + 5, 8000);
}

QTEST_GUILESS_MAIN(RtspClientTest)
#include "tst_RtspClient.moc"
