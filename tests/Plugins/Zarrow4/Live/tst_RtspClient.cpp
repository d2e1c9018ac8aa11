#include "CRTSPManager.h"
#include "CRtspAuth.h"
#include "CRtspUrl.h"
#include "FrameCollector.h"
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
    void urlParsing_data();
    void urlParsing();
    void noAuthorisationBeforeChallenge();
    void basicLine_data();
    void basicLine();
    void digestLine();
    void digestChallengeCannotBreakTheHeader();
    void streams_data();
    void streams();
    void wrongCredentialsAreRefused_data();
    void wrongCredentialsAreRefused();
    void resumesWhenTheServerComesBack();
    void closeStopsFrames();

private:
    std::unique_ptr<CRTSPManager> OpenClient(FrameCollector& frames, quint16 port, YVO_RTSP::Transport transport,
                                             const char* password = kPassword);
};

void RtspClientTest::urlParsing_data()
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

void RtspClientTest::urlParsing()
{
    QFETCH(QString, text);
    _http_url url;
    QVERIFY(CRtspUrl::Parse(text.toUtf8(), url));
    QTEST(url.host, "host");
    QTEST(int(url.port), "port");
    QTEST(QString::fromUtf8(CRtspUrl::StreamUrl(url, url.port ? url.port : 554)), "streamUrl");
}

void RtspClientTest::noAuthorisationBeforeChallenge()
{
    CRtspAuth auth;
    auth.SetCredentials("admin", "pw");
    QVERIFY(auth.Line("DESCRIBE", "rtsp://cam:554/s").isEmpty());
    QVERIFY(!auth.OnChallenge("Negotiate abc"));
    QVERIFY(auth.Line("DESCRIBE", "rtsp://cam:554/s").isEmpty());
}

void RtspClientTest::basicLine_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("empty password") << "admin" << "" << QByteArray("Authorization: Basic YWRtaW46\r\n");
    QTest::newRow("non-ASCII user") << QString::fromUtf8("Jürgen") << "pw"
                                    << QByteArray("Authorization: Basic SsO8cmdlbjpwdw==\r\n");
}

void RtspClientTest::basicLine()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    CRtspAuth auth;
    auth.SetCredentials(user.toUtf8(), password.toUtf8());
    QVERIFY(auth.OnChallenge("Basic realm=\"cam\""));
    QTEST(auth.Line("OPTIONS", "rtsp://cam:554/s"), "line");
}

void RtspClientTest::digestLine()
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

void RtspClientTest::digestChallengeCannotBreakTheHeader()
{
    CRtspAuth auth;
    auth.SetCredentials("u", "p");
    QVERIFY(auth.OnChallenge("Digest realm=\"a\r\nX-Injected: 1\", nonce=\"n\""));
    const QByteArray line = auth.Line("OPTIONS", "rtsp://cam:554/s");
    QCOMPARE(line.count('\n'), 1);
    QVERIFY(line.endsWith("\r\n"));
    QCOMPARE(auth.GetRealm(), QByteArray("aX-Injected: 1"));
}

std::unique_ptr<CRTSPManager> RtspClientTest::OpenClient(FrameCollector& frames, quint16 port,
                                                        YVO_RTSP::Transport transport, const char* password)
{
    auto manager = std::make_unique<CRTSPManager>();
    while (!manager->IsInitialized())
        QThread::msleep(1);
    manager->SetNotifyStreamFunction([&frames](_YVOSTREAMDATA* frame) { frames.AddFrame(frame); });
    const QByteArray url = "127.0.0.1/stream1";
    YVO_RTSP::_RTSP_CONN_PARAM param;
    param.url = url.constData();
    param.port = port;
    param.httpPort = port;
    param.user = kUser;
    param.password = password;
    param.transport = transport;
    manager->Open(&param);
    return manager;
}

void RtspClientTest::streams_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<YVO_RTSP::Transport>("transport");
    QTest::addColumn<RtspTestServer::Auth>("auth");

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
    auto client = OpenClient(frames, server.Port(), transport);
    QTRY_VERIFY_WITH_TIMEOUT(client->IsConnected(), 8000);
    QTRY_VERIFY_WITH_TIMEOUT(frames.VideoFrameCount() >= 25 && frames.KeyFrameCount() >= 1, 8000);
    client.reset();

    int errors = -1;
    QSize size;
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
    auto client = OpenClient(frames, server.Port(), YVO_RTSP::TransportTcp, "wrong");
    QTest::qWait(1500);
    QVERIFY(!client->IsConnected());
    QVERIFY(client->IsOpened());
    QCOMPARE(frames.VideoFrameCount(), 0);
}

void RtspClientTest::resumesWhenTheServerComesBack()
{
    const QString clip = RtspTestServer::Clip("h264");
    RtspTestServer server;
    QVERIFY(server.Start(clip, RtspTestServer::Digest, kUser, kPassword));
    const quint16 port = server.Port();
    FrameCollector frames;
    auto client = OpenClient(frames, port, YVO_RTSP::TransportTcp);
    QTRY_VERIFY_WITH_TIMEOUT(frames.KeyFrameCount() >= 1, 8000);

    server.Stop();
    QTRY_VERIFY_WITH_TIMEOUT(!client->IsConnected(), 5000);
    QTest::qWait(1000);
    frames.Clear();
    QVERIFY(server.Start(clip, RtspTestServer::Digest, kUser, kPassword, port));
    QTRY_VERIFY_WITH_TIMEOUT(client->IsConnected(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(frames.KeyFrameCount() >= 1 && frames.VideoFrameCount() >= 10, 5000);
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
    auto client = OpenClient(frames, server.Port(), YVO_RTSP::TransportTcp);
    QTRY_VERIFY_WITH_TIMEOUT(frames.VideoFrameCount() >= 5, 8000);
    client->Close();
    QTRY_VERIFY(!client->IsConnected());
    QTest::qWait(200);
    const int count = frames.VideoFrameCount();
    QTest::qWait(500);
    QCOMPARE(frames.VideoFrameCount(), count);

    // Open again on the same client.
    const QByteArray url = "127.0.0.1/stream2";
    YVO_RTSP::_RTSP_CONN_PARAM param;
    param.url = url.constData();
    param.port = server.Port();
    client->Open(&param);
    QTRY_VERIFY_WITH_TIMEOUT(frames.VideoFrameCount() >= count + 5, 8000);
}

QTEST_GUILESS_MAIN(RtspClientTest)
#include "tst_RtspClient.moc"
