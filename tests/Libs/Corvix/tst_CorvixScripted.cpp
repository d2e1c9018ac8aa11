// libCorvix's cameras and recorder against scripted peers on 127.0.0.1 that answer as the
// device tables say and check the exact texts the library sends.
#include "AvDecoder.h"
#include "CorvixClient.h"
#include "HttpDigest.h"
#include "LiveCheck.h"
#include "RtpCapture.h"
#include "RtspScript.h"
#include "ScriptedPeer.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

const QByteArray kUser = "admin";
const QByteArray kPassword = "secret";
const QByteArray kBasic = "Authorization: Basic YWRtaW46c2VjcmV0\r\n";
const QByteArray kAgent = "User-Agent: NVR\r\n\r\n";
const QByteArray kSession = "12345678";
constexpr int kStepMs = 10000;

// What the scripted camera offers and sends.
struct Scene
{
    QByteArray sdp;
    QByteArray media;              // written after the PLAY reply (tunnel: interleaved)
    QList<QByteArray> datagrams;   // sent to the client's RTP port after PLAY (UDP)
    int requests = 6;              // the script ends after this many requests
    bool digest = false;           // the first DESCRIBE is answered with a Digest challenge
    QByteArray describeReply;      // in place of the DESCRIBE answer, when set
    QByteArray session = "Session: " + kSession + ";timeout=2\r\n"; // of the SETUP and PLAY answers
    int holdMs = 1000;             // how long the connections stay open after the last request
};

QByteArray Sdp()
{
    return RtpCapture::Load("h264_single").sdp
        + "m=audio 0 RTP/AVP 0\r\na=rtpmap:0 PCMU/8000\r\na=control:trackID=2\r\n";
}

QByteArray Base(quint16 port)
{
    return "rtsp://127.0.0.1:" + QByteArray::number(port) + "/1/stream1/";
}

// The H.264 packets of the capture behind one audio packet.
QList<QByteArray> Packets()
{
    return RtpCapture::Load("pcmu").packets.mid(0, 1) + RtpCapture::Load("h264_single").packets;
}

QByteArray InterleavedMedia()
{
    QByteArray media;
    const QList<QByteArray> packets = Packets();
    media += RtspScript::Interleaved(2, packets[0]);
    for (int i = 1; i < packets.size(); ++i)
        media += RtspScript::Interleaved(0, packets[i]);
    return media;
}

QByteArray Answer(const QByteArray& request, const Scene& scene, quint16 port, bool* challenged)
{
    const int cseq = RtspScript::CSeqOf(request);
    const QByteArray method = RtspScript::MethodOf(request);
    const QByteArray& session = scene.session;
    if (method == "DESCRIBE") {
        if (scene.digest && !*challenged) {
            *challenged = true;
            return RtspScript::Reply(cseq, "WWW-Authenticate: Digest realm=\"cam\", nonce=\"n0nce\"\r\n", QByteArray(),
                                     "401 Unauthorized");
        }
        if (!scene.describeReply.isEmpty())
            return scene.describeReply;
        return RtspScript::Reply(cseq, "Content-Base: " + Base(port) + "\r\nContent-Type: application/sdp\r\n",
                                 scene.sdp);
    }
    if (method == "SETUP")
        return RtspScript::Reply(cseq, session);
    if (method == "PLAY")
        return RtspScript::Reply(cseq, session + "Range: npt=0.000-\r\n");
    return RtspScript::Reply(cseq, "Public: OPTIONS, DESCRIBE, SETUP, PLAY, TEARDOWN\r\n");
}

// What the client sent the scripted camera.
struct Conversation
{
    QByteArray get;
    QByteArray post;
    QList<QByteArray> requests;
};

void PlayTunnelCamera(ScriptedPeer* peer, Scene scene, Conversation* conversation)
{
    const int get = peer->Accept(kStepMs);
    conversation->get = ScriptedPeer::ReadHead(get, kStepMs);
    ScriptedPeer::Write(get, "HTTP/1.0 200 OK\r\nContent-Type: application/x-rtsp-tunnelled\r\n\r\n");
    const int post = peer->Accept(kStepMs);
    conversation->post = ScriptedPeer::ReadHead(post, kStepMs);
    RtspScript rtsp(post, true);
    bool challenged = false;
    while (conversation->requests.size() < scene.requests) {
        const QByteArray request = rtsp.Next(kStepMs);
        if (request.isEmpty())
            break;
        conversation->requests.append(request);
        ScriptedPeer::Write(get, Answer(request, scene, peer->Port(), &challenged));
        if (RtspScript::MethodOf(request) == "PLAY")
            ScriptedPeer::Write(get, scene.media);
    }
    ScriptedPeer::WaitClosed(get, scene.holdMs);
    ScriptedPeer::Close(get);
    ScriptedPeer::Close(post);
}

void PlayUdpCamera(ScriptedPeer* peer, Scene scene, Conversation* conversation)
{
    const int fd = peer->Accept(kStepMs);
    RtspScript rtsp(fd, false);
    bool challenged = false;
    // The client's RTP port of each media: video (track 1) and audio (track 2).
    quint16 videoPort = 0, audioPort = 0;
    while (conversation->requests.size() < scene.requests) {
        const QByteArray request = rtsp.Next(kStepMs);
        if (request.isEmpty())
            break;
        conversation->requests.append(request);
        const QRegularExpressionMatch port = QRegularExpression("client_port=(\\d+)").match(QString(request));
        if (port.hasMatch())
            (request.contains("trackID=2") ? audioPort : videoPort) = quint16(port.captured(1).toUInt());
        ScriptedPeer::Write(fd, Answer(request, scene, peer->Port(), &challenged));
        if (RtspScript::MethodOf(request) == "PLAY") {
            // Payload type 0 is the audio's (PCMU).
            for (const QByteArray& datagram : scene.datagrams)
                ScriptedPeer::SendDatagram((datagram.at(1) & 0x7F) == 0 ? audioPort : videoPort, datagram);
        }
    }
    ScriptedPeer::WaitClosed(fd, 1000);
    ScriptedPeer::Close(fd);
}

// Every picture decodes, strictly.
int DecodedPictures(const QList<CorvixClient::Frame>& video)
{
    AvDecoder decoder(AV_CODEC_ID_H264, QByteArray(), 0, 0, 0);
    QByteArray pending;
    for (const CorvixClient::Frame& frame : video) {
        pending += frame.data;
        if (LiveCheck::HoldsPicture(frame)) {
            decoder.Decode(pending);
            pending.clear();
        }
    }
    return decoder.errors == 0 ? decoder.pictures : -1;
}

QByteArray Expected(const QByteArray& requestLine, int cseq, const QByteArray& headers, const QByteArray& auth)
{
    return requestLine + " RTSP/1.0\r\nCSeq: " + QByteArray::number(cseq) + "\r\n" + headers + auth + kAgent;
}

// The scene most tests play: the capture's H.264 and G.711 after PLAY.
Scene Playing()
{
    Scene scene;
    scene.sdp = Sdp();
    scene.media = InterleavedMedia();
    scene.datagrams = Packets();
    return scene;
}

// A scripted camera played by a thread of its own, and a client that has added it.
struct CameraRun
{
    CameraRun(const Scene& scene, int transport)
    {
        camera = std::thread(transport == CORVIX_TRANSPORT_UDP ? PlayUdpCamera : PlayTunnelCamera, &peer, scene,
                             &conversation);
        added = client.Add(
            CorvixClient::Device("cam", CORVIX_KIND_IP_CAMERA, transport, peer.Port(), kUser, kPassword));
    }
    ~CameraRun()
    {
        client.Close();
        Join();
    }
    bool Start(int tag = 7) { return added && client.Start("cam", tag, 0); }
    void Join()
    {
        if (camera.joinable())
            camera.join();
    }

    ScriptedPeer peer;
    Conversation conversation;
    CorvixClient client;
    std::thread camera;
    bool added = false;
};

// A recorder's HTTP side: PTZ requests are answered 200 (401 for "iris=open") on kept
// connections; the tunnel of a channel is refused (404), so channels stay open and retry.
class PtzStub
{
public:
    struct Connection
    {
        QList<QByteArray> requests;
        bool closed = false;
    };

    PtzStub() : m_acceptor([this] { Run(); }) {}
    ~PtzStub()
    {
        m_stop = true;
        m_acceptor.join();
        for (std::thread& handler : m_handlers)
            handler.join();
    }

    quint16 Port() const { return m_peer.Port(); }
    QList<Connection> Connections()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_connections;
    }
    // The first lines of every PTZ request, in order.
    QList<QByteArray> Lines()
    {
        QList<QByteArray> lines;
        for (const Connection& connection : Connections()) {
            for (const QByteArray& request : connection.requests)
                lines.append(request.left(request.indexOf("\r\n")));
        }
        return lines;
    }

private:
    void Run()
    {
        while (!m_stop) {
            const int fd = m_peer.Accept(100);
            if (fd >= 0)
                m_handlers.emplace_back([this, fd] { Handle(fd); });
        }
    }

    void Handle(int fd)
    {
        int index = -1;
        for (;;) {
            const QByteArray head = ScriptedPeer::ReadHead(fd, 15000);
            if (!head.startsWith("GET /ptz/")) {
                if (!head.isEmpty())
                    ScriptedPeer::Write(fd, "HTTP/1.0 404 Not Found\r\n\r\n");
                break;
            }
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (index < 0) {
                    index = m_connections.size();
                    m_connections.append(Connection());
                }
                m_connections[index].requests.append(head);
            }
            ScriptedPeer::Write(fd, head.contains("iris=open") ? "HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\n\r\n"
                                                               : "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK");
        }
        if (index >= 0) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_connections[index].closed = true;
        }
        ScriptedPeer::Close(fd);
    }

    ScriptedPeer m_peer;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    QList<Connection> m_connections;
    std::vector<std::thread> m_handlers;
    std::thread m_acceptor;
};

bool IsPtz(int code)
{
    return (code >= CORVIX_CMD_PTZ_MOVE && code <= CORVIX_CMD_PTZ_STOP_FOCUS) || code == CORVIX_CMD_PTZ_SMART_FOCUS;
}

QList<CommandLog::Report> PtzReports(CommandLog& log)
{
    QList<CommandLog::Report> reports;
    for (const CommandLog::Report& report : log.Reports()) {
        if (IsPtz(report.record.nCmd))
            reports.append(report);
    }
    return reports;
}

// Starts a camera of the scene and compares the result its video open reports.
void ExpectOpenVideo(const Scene& scene, int transport, int result)
{
    CameraRun run(scene, transport);
    QVERIFY(run.Start());
    CommandLog::Report report;
    QVERIFY(run.client.commands.Wait(CORVIX_CMD_OPEN_VIDEO, &report, nullptr, kStepMs));
    QCOMPARE(report.record.nResult, result);
}

} // namespace

class CorvixScriptedTest : public QObject
{
    Q_OBJECT

private slots:
    void udpCameraSpeaksTheTemplates();
    void tunnelCameraSpeaksTheTemplates();
    void digestAnswersTheChallenge();
    void streamSkipsWhatIsNoMedia();
    void descriptionBounds_data();
    void descriptionBounds();
    void setupSession_data();
    void setupSession();
    void silentStreamIsOpenedAgain();
    void closeWhileOpeningReturnsPromptly();
    void unreachableCameraBacksOff();
    void unplayableVideoIsNotTriedAgain();
    void recorderPtzRequests();
};

// The UDP camera takes an even port from 8000 and the next for video, a later pair for audio
// (the first free ones: other programs on the machine may hold some); each media arrives on
// its own port.
void CorvixScriptedTest::udpCameraSpeaksTheTemplates()
{
    CameraRun run(Playing(), CORVIX_TRANSPORT_UDP);
    QVERIFY(run.Start());
    run.Join();
    const quint16 port = run.peer.Port();
    const Conversation& conversation = run.conversation;
    CorvixClient& client = run.client;

    // The RTP port the SETUP of a track asks for; 0 without one.
    auto clientPort = [&conversation](int request) {
        const QRegularExpressionMatch match =
            QRegularExpression("client_port=(\\d+)-").match(QString(conversation.requests.value(request)));
        return match.hasMatch() ? int(match.captured(1).toUInt()) : 0;
    };
    const int videoPort = clientPort(2);
    const int audioPort = clientPort(3);
    QVERIFY2(videoPort >= 8000 && videoPort % 2 == 0, qPrintable(QString::number(videoPort)));
    QVERIFY2(audioPort > videoPort && audioPort % 2 == 0, qPrintable(QString::number(audioPort)));
    auto transportOf = [](int rtp) {
        return "Transport: RTP/AVP/UDP;unicast;client_port=" + QByteArray::number(rtp) + '-'
               + QByteArray::number(rtp + 1) + "\r\n";
    };

    // The peer's port is not RTSP's own: the URL keeps it.
    const QByteArray url = "rtsp://127.0.0.1:" + QByteArray::number(port) + "/1/stream1";
    const QByteArray transport = transportOf(videoPort);
    const QByteArray audioTransport = transportOf(audioPort);
    const QList<QByteArray> expected = {
        Expected("DESCRIBE " + url, 1, "Accept: application/sdp\r\n", kBasic),
        Expected("OPTIONS " + url, 2, QByteArray(), QByteArray()),
        Expected("SETUP " + Base(port) + "trackID=1", 3, transport, kBasic),
        Expected("SETUP " + Base(port) + "trackID=2", 4, "Session: " + kSession + "\r\n" + audioTransport, kBasic),
        Expected("PLAY " + Base(port), 5, "Session: " + kSession + "\r\n", kBasic),
        Expected("OPTIONS " + url, 6, "Session: " + kSession + "\r\n", QByteArray()),
    };
    QCOMPARE(conversation.requests, expected);
    QVERIFY(client.WaitFrames([](const QList<CorvixClient::Frame>& f) { return LiveCheck::Pictures(f).size() >= 8; },
                              kStepMs));
    QCOMPARE(DecodedPictures(client.VideoFrames()), 8);
    // The audio packet, sent to the audio's port, arrives too.
    QVERIFY(client.WaitFrames(
        [](const QList<CorvixClient::Frame>& f) {
            return std::any_of(f.begin(), f.end(), [](const CorvixClient::Frame& frame) {
                return frame.record.nMediaType == CORVIX_MEDIA_AUDIO;
            });
        },
        kStepMs));
}

void CorvixScriptedTest::tunnelCameraSpeaksTheTemplates()
{
    CameraRun run(Playing(), CORVIX_TRANSPORT_TUNNEL);
    QVERIFY(run.Start());
    run.Join();
    const quint16 port = run.peer.Port();
    const Conversation& conversation = run.conversation;
    CorvixClient& client = run.client;

    // One cookie on both tunnel connections, and the path of channel 0.
    const QRegularExpressionMatch cookie =
        QRegularExpression("x-sessioncookie: ([0-9a-f]+)\r\n").match(QString(conversation.get));
    QVERIFY(cookie.hasMatch());
    const QByteArray common = "User-Agent: NVR\r\nx-sessioncookie: " + cookie.captured(1).toLatin1() + "\r\n";
    QCOMPARE(conversation.get, "GET /1/stream1 HTTP/1.0\r\n" + kBasic + common
                                   + "Accept: application/x-rtsp-tunnelled\r\nPragma: no-cache\r\n"
                                     "Cache-Control: no-cache\r\n\r\n");
    QCOMPARE(conversation.post, "POST /1/stream1 HTTP/1.0\r\n" + kBasic + common
                                    + "Content-Type: application/x-rtsp-tunnelled\r\nPragma: no-cache\r\n"
                                      "Cache-Control: no-cache\r\nContent-Length: 32767\r\n"
                                      "Expires: Sun, 9 Jan 1972 00:00:00 GMT\r\n\r\n");
    const QByteArray url = "rtsp://127.0.0.1:" + QByteArray::number(port) + "/1/stream1";
    const QList<QByteArray> expected = {
        Expected("OPTIONS " + url, 1, QByteArray(), QByteArray()),
        Expected("DESCRIBE " + url, 2, "Accept: application/sdp\r\n", kBasic),
        Expected("SETUP " + Base(port) + "trackID=1", 3, "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n",
                 kBasic),
        Expected("SETUP " + Base(port) + "trackID=2", 4,
                 "Session: " + kSession + "\r\nTransport: RTP/AVP/TCP;unicast;interleaved=2-3\r\n", kBasic),
        Expected("PLAY " + Base(port), 5, "Session: " + kSession + "\r\nRange: npt=0.000-\r\n", kBasic),
        Expected("OPTIONS " + url, 6, "Session: " + kSession + "\r\n", QByteArray()),
    };
    QCOMPARE(conversation.requests, expected);

    QVERIFY(client.WaitFrames([](const QList<CorvixClient::Frame>& f) { return LiveCheck::Pictures(f).size() >= 8; },
                              kStepMs));
    const QList<CorvixClient::Frame> video = client.VideoFrames();
    QCOMPARE(DecodedPictures(video), 8);
    // The parameter sets of the description come first, then the frames; key marks on the
    // IDR frames (every fourth) only.
    QCOMPARE(video.size(), 10);
    QCOMPARE(video[0].data.at(4) & 0x1F, 7);
    QCOMPARE(video[1].data.at(4) & 0x1F, 8);
    for (int i = 2; i < video.size(); ++i)
        QCOMPARE(bool(video[i].record.info.video.bKeyFrame), (i - 2) % 4 == 0);
    QCOMPARE(int(video[2].record.info.video.nWidth), 320);
    QCOMPARE(int(video[2].record.info.video.nHeight), 180);
    const QList<CorvixClient::Frame> all = client.Frames();
    const auto audio = std::find_if(all.begin(), all.end(), [](const CorvixClient::Frame& f) {
        return f.record.nMediaType == CORVIX_MEDIA_AUDIO;
    });
    QVERIFY(audio != all.end());
    QCOMPARE(audio->record.nCodec, int(CORVIX_AUDIO_G711U));
    QCOMPARE(audio->data, RtpCapture::Load("pcmu").packets[0].mid(12));
}

// Basic goes first; a challenge asking for Digest is answered once, with the next CSeq.
void CorvixScriptedTest::digestAnswersTheChallenge()
{
    Scene scene = Playing();
    scene.digest = true;
    scene.requests = 4;
    CameraRun run(scene, CORVIX_TRANSPORT_TUNNEL);
    QVERIFY(run.Start());
    run.Join();
    const Conversation& conversation = run.conversation;
    const QByteArray uri = "rtsp://127.0.0.1:" + QByteArray::number(run.peer.Port()) + "/1/stream1";
    QCOMPARE(conversation.requests.size(), 4);
    QVERIFY(conversation.requests[1].contains(kBasic));
    const QByteArray retry = conversation.requests[2];
    QCOMPARE(RtspScript::CSeqOf(retry), 3);
    char ha1[33], response[33];
    DigestCalcHA1("MD5", kUser.constData(), "cam", kPassword.constData(), "n0nce", "", ha1);
    DigestCalcResponse(ha1, "n0nce", "", "", "", "DESCRIBE", uri.constData(), "", response);
    QVERIFY2(retry.contains("Authorization: Digest username=\"admin\", realm=\"cam\", algorithm=\"MD5\", "
                            "nonce=\"n0nce\", uri=\"" + uri + "\", response=\""
                            + QByteArray(response) + "\"\r\n"),
             retry.constData());
    QVERIFY(conversation.requests[3].contains("Authorization: Digest"));
}

// Bytes that are no RTP, RTP cut short, a packet on a channel nobody set up and a reply
// between the packets are skipped; the frames around them arrive whole.
void CorvixScriptedTest::streamSkipsWhatIsNoMedia()
{
    Scene scene = Playing();
    const QList<QByteArray> packets = Packets();
    scene.media = "junk\x01\x02 before anything";
    for (int i = 1; i < packets.size(); ++i) {
        scene.media += RtspScript::Interleaved(0, packets[i]);
        if (packets[i].at(1) & 0x80) { // behind each frame's last packet
            scene.media += RtspScript::Interleaved(0, packets[i].left(7));
            scene.media += RtspScript::Interleaved(9, QByteArray(65535, char(0x80)));
            scene.media += "RTSP/1.0 200 OK\r\nCSeq: 99\r\n\r\n";
            scene.media += "\xff\xfe no interleave";
        }
    }
    scene.requests = 5;
    CameraRun run(scene, CORVIX_TRANSPORT_TUNNEL);
    QVERIFY(run.Start());
    QVERIFY(run.client.WaitFrames(
        [](const QList<CorvixClient::Frame>& f) { return LiveCheck::Pictures(f).size() >= 8; }, kStepMs));
    QCOMPARE(DecodedPictures(run.client.VideoFrames()), 8);
}

void CorvixScriptedTest::descriptionBounds_data()
{
    QTest::addColumn<QByteArray>("describe");
    QTest::addColumn<int>("result");
    QByteArray large = Sdp();
    for (int i = 0; large.size() < 4200; ++i)
        large += "a=x-note-" + QByteArray::number(i) + ":" + QByteArray(60, 'n') + "\r\n";
    QTest::newRow("a 4 KiB description opens") << RtspScript::Reply(2, "Content-Base: rtsp://127.0.0.1:1/1/stream1/\r\n", large)
                                                << int(CORVIX_OK);
    QTest::newRow("a body beyond the limit")
        << QByteArray("RTSP/1.0 200 OK\r\nCSeq: 2\r\nContent-Base: rtsp://127.0.0.1:1/x/\r\nContent-Length: 1048577\r\n"
                      "\r\nv=0\r\n")
        << int(CORVIX_FAILED);
    QTest::newRow("no Content-Base") << RtspScript::Reply(2, QByteArray(), Sdp()) << int(CORVIX_FAILED);
    QTest::newRow("H.265 video")
        << RtspScript::Reply(2, "Content-Base: rtsp://127.0.0.1:1/1/stream1/\r\n",
                             "v=0\r\nm=video 0 RTP/AVP 96\r\na=rtpmap:96 H265/90000\r\na=control:trackID=1\r\n")
        << int(CORVIX_FAILED);
    QTest::newRow("the reply of another request")
        << RtspScript::Reply(1, "Content-Base: rtsp://127.0.0.1:1/1/stream1/\r\n", Sdp()) << int(CORVIX_FAILED);
}

void CorvixScriptedTest::descriptionBounds()
{
    QFETCH(QByteArray, describe);
    QFETCH(int, result);
    Scene scene = Playing();
    scene.describeReply = describe;
    scene.requests = result == CORVIX_OK ? 5 : 2;
    ExpectOpenVideo(scene, CORVIX_TRANSPORT_TUNNEL, result);
}

void CorvixScriptedTest::setupSession_data()
{
    QTest::addColumn<int>("transport");
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<int>("result");
    QTest::newRow("UDP, with its time-out") << int(CORVIX_TRANSPORT_UDP)
                                            << "Session: " + kSession + ";timeout=60\r\n" << int(CORVIX_OK);
    // As GStreamer's server answers: the time-out is left out when it is the default 60 s.
    QTest::newRow("UDP, without time-out") << int(CORVIX_TRANSPORT_UDP) << "Session: " + kSession + "\r\n"
                                           << int(CORVIX_OK);
    QTest::newRow("tunnel, without time-out") << int(CORVIX_TRANSPORT_TUNNEL) << "Session: " + kSession + "\r\n"
                                              << int(CORVIX_OK);
    QTest::newRow("UDP, no session") << int(CORVIX_TRANSPORT_UDP) << QByteArray() << int(CORVIX_FAILED);
}

// The video SETUP's answer must name the session; its time-out may be left out (RTSP's
// default of 60 s then holds). Without a session the stream does not open.
void CorvixScriptedTest::setupSession()
{
    QFETCH(int, transport);
    QFETCH(QByteArray, session);
    QFETCH(int, result);
    Scene scene = Playing();
    scene.session = session;
    // The script ends at the refused SETUP, or after PLAY and the first keep-alive.
    scene.requests = result == CORVIX_OK ? 5 : 3;
    ExpectOpenVideo(scene, transport, result);
}

// A stream that brings nothing for 20 s, its connection still open, is closed and opened again.
void CorvixScriptedTest::silentStreamIsOpenedAgain()
{
    Scene scene = Playing();
    scene.requests = 5;
    scene.holdMs = 30000;
    CameraRun run(scene, CORVIX_TRANSPORT_TUNNEL);
    CorvixClient& client = run.client;
    QVERIFY(run.Start());
    QVERIFY(client.WaitFrames([](const QList<CorvixClient::Frame>& f) { return LiveCheck::Pictures(f).size() >= 8; },
                              kStepMs));
    QElapsedTimer timer;
    timer.start();
    CommandLog::Report report;
    QVERIFY(client.commands.Wait(CORVIX_CMD_CLOSE_VIDEO, &report, nullptr, 25000));
    QVERIFY2(timer.elapsed() > 18000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(report.record.nArg1, uint64_t(7));
    QCOMPARE(report.record.nArg3, uint64_t(1));
    // The reopening comes to the camera as a new tunnel.
    run.Join();
    const int again = run.peer.Accept(kStepMs);
    QVERIFY(ScriptedPeer::ReadHead(again, kStepMs).startsWith("GET /1/stream1 HTTP/1.0"));
    ScriptedPeer::Close(again);
}

// A camera that takes the connection and never answers holds nobody up.
void CorvixScriptedTest::closeWhileOpeningReturnsPromptly()
{
    ScriptedPeer peer;
    CorvixClient client;
    QVERIFY(client.Add(CorvixClient::Device("cam", CORVIX_KIND_IP_CAMERA, CORVIX_TRANSPORT_TUNNEL, peer.Port())));
    QVERIFY(client.Start("cam"));
    const int fd = peer.Accept(kStepMs);
    QVERIFY(!ScriptedPeer::ReadHead(fd, kStepMs).isEmpty());
    QElapsedTimer timer;
    timer.start();
    client.Close();
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    // Nothing reaches the caller once the module is closed.
    const int reports = client.commands.Reports().size();
    QTest::qWait(500);
    QCOMPARE(client.commands.Reports().size(), reports);
    ScriptedPeer::Close(fd);
}

// Tries come after 0.5, 1, 2 and 4 s: five in 8 s, each reported.
void CorvixScriptedTest::unreachableCameraBacksOff()
{
    CorvixClient client;
    QVERIFY(client.Add(
        CorvixClient::Device("cam", CORVIX_KIND_IP_CAMERA, CORVIX_TRANSPORT_TUNNEL, ScriptedPeer::DeadPort())));
    QVERIFY(client.Start("cam"));
    QTest::qWait(8000);
    const int tries = client.commands.Count(CORVIX_CMD_OPEN_VIDEO);
    QVERIFY2(tries >= 4 && tries <= 5, qPrintable(QString::number(tries)));
    for (const CommandLog::Report& report : client.commands.Reports())
        QCOMPARE(report.record.nResult, int(CORVIX_FAILED));
}

// H.265 video over the tunnel is refused once, with one line, and not tried again.
void CorvixScriptedTest::unplayableVideoIsNotTriedAgain()
{
    Scene scene;
    scene.sdp = "v=0\r\ns=x\r\nt=0 0\r\nm=video 0 RTP/AVP 96\r\na=rtpmap:96 H265/90000\r\na=control:trackID=1\r\n";
    scene.requests = 2;
    CameraRun run(scene, CORVIX_TRANSPORT_TUNNEL);
    QVERIFY(run.Start());
    run.Join();
    QCOMPARE(run.conversation.requests.size(), 2);
    QTest::qWait(4000);
    QCOMPARE(run.client.commands.Count(CORVIX_CMD_OPEN_VIDEO), 1);
    QCOMPARE(run.peer.Accept(500), -1);
}

// Each action opens a connection, its stop goes on it and closes it; every command is
// reported with the recorder's answer.
void CorvixScriptedTest::recorderPtzRequests()
{
    PtzStub stub;
    CorvixClient client;
    CORVIX_DEV_INFO recorder =
        CorvixClient::Device("nvr", CORVIX_KIND_RECORDER, CORVIX_TRANSPORT_TUNNEL, stub.Port(), kUser, kPassword);
    QVERIFY(client.Add(recorder));
    QVERIFY(client.Start("nvr", 3, 0));
    CommandLog::Report report;
    QVERIFY(client.commands.Wait(CORVIX_CMD_OPEN_VIDEO, &report, nullptr, kStepMs));
    QCOMPARE(report.record.nResult, int(CORVIX_FAILED)); // the channel retries; it stays open

    const auto ptz = [&client](int code, uint64_t a1, uint64_t a2, uint64_t a3 = 0, uint64_t a4 = 0, uint64_t a5 = 0) {
        const int before = PtzReports(client.commands).size();
        client.Command("nvr", code, a1, a2, a3, a4, a5);
        QElapsedTimer timer;
        timer.start();
        while (PtzReports(client.commands).size() == before && timer.elapsed() < kStepMs)
            QTest::qWait(10);
        const QList<CommandLog::Report> reports = PtzReports(client.commands);
        return reports.size() > before && reports.last().record.nCmd == code ? reports.last().record.nResult : -1;
    };
    QCOMPARE(ptz(CORVIX_CMD_PTZ_MOVE, 0, 2, 3, 4), int(CORVIX_OK));
    QCOMPARE(ptz(CORVIX_CMD_PTZ_STOP_ZOOM, 0, 0), int(CORVIX_OK)); // the stop of the last action: a move
    QCOMPARE(ptz(CORVIX_CMD_PTZ_ZOOM, 0, 1, 0, 0, 7), int(CORVIX_OK));
    QCOMPARE(ptz(CORVIX_CMD_PTZ_STOP_MOVE, 0, 0), int(CORVIX_OK));
    QCOMPARE(ptz(CORVIX_CMD_PTZ_STOP_MOVE, 0, 0), int(CORVIX_OK)); // nothing left to stop
    QCOMPARE(ptz(CORVIX_CMD_PTZ_PRESET_SAVE, 0, 0), int(CORVIX_OK));
    QCOMPARE(ptz(CORVIX_CMD_PTZ_PRESET_GO, 0, 4), int(CORVIX_OK));
    QCOMPARE(ptz(CORVIX_CMD_PTZ_IRIS, 0, 1), int(CORVIX_AUTH_REFUSED));
    QCOMPARE(ptz(CORVIX_CMD_PTZ_STOP_IRIS, 0, 0), int(CORVIX_OK));
    QCOMPARE(ptz(CORVIX_CMD_PTZ_MOVE, 0, 8, 3, 4), int(CORVIX_FAILED));  // no such direction
    QCOMPARE(ptz(CORVIX_CMD_PTZ_ZOOM, 3, 1, 0, 0, 7), int(CORVIX_FAILED)); // channel 3 is not open
    QCOMPARE(ptz(CORVIX_CMD_PTZ_ZOOM, 40, 1, 0, 0, 7), int(CORVIX_FAILED)); // no such channel
    std::strcpy(recorder.szPassword, "changed");
    QVERIFY(CORVIX_ModifyDevice(client.Handle(), &recorder));
    QCOMPARE(ptz(CORVIX_CMD_PTZ_FOCUS, 0, 0, 0, 0, 2), int(CORVIX_OK));
    QCOMPARE(ptz(CORVIX_CMD_PTZ_STOP_FOCUS, 0, 0), int(CORVIX_OK));

    const QByteArray query = "GET /ptz/control.php?ch=1&";
    const QList<QByteArray> lines = {
        query + "pspd=3&tspd=4&move=up HTTP/1.1",  query + "pspd=5&tspd=5&move=stop HTTP/1.1",
        query + "zspd=7&zoom=tele HTTP/1.1",       query + "zspd=5&zoom=stop HTTP/1.1",
        query + "zspd=0&presetsave=1 HTTP/1.1",    query + "zspd=0&preset=5 HTTP/1.1",
        query + "zspd=0&iris=open HTTP/1.1",       query + "zspd=5&iris=stop HTTP/1.1",
        query + "zspd=2&focus=far HTTP/1.1",       query + "zspd=5&focus=stop HTTP/1.1",
    };
    QCOMPARE(stub.Lines(), lines);
    const QList<PtzStub::Connection> connections = stub.Connections();
    QCOMPARE(connections[0].requests[0],
             lines[0] + "\r\nAccept: */*\r\nUser-Agent: NVR\r\nHost: 127.0.0.1\r\n" + kBasic
                 + "Connection: Keep-Alive\r\n\r\n");
    QVERIFY(connections.last().requests[0].contains("Authorization: Basic YWRtaW46Y2hhbmdlZA==\r\n"));
    // An action and its stop share one connection; presets have a connection each.
    const QList<int> perConnection = {2, 2, 1, 1, 2, 2};
    QCOMPARE(connections.size(), perConnection.size());
    for (int i = 0; i < connections.size(); ++i)
        QCOMPARE(connections[i].requests.size(), perConnection[i]);
    // No connection is left open, the last one included once the recorder goes.
    client.Close();
    const auto allClosed = [&stub] {
        const QList<PtzStub::Connection> now = stub.Connections();
        return std::all_of(now.begin(), now.end(), [](const PtzStub::Connection& c) { return c.closed; });
    };
    QTRY_VERIFY(allClosed());
}

QTEST_GUILESS_MAIN(CorvixScriptedTest)
#include "tst_CorvixScripted.moc"
