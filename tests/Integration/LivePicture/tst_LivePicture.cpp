/*
 * Checks live playback from camera to view: pictures over both transports and logins, refused
 * credentials, a server restart, a slow ONVIF service and events. The main window is made once,
 * while the ONVIF device, the rig and the panel are made anew around each test function or data
 * row. Each test starts its own RTSP server, adds a camera, shows it in a view and then polls the
 * panel, the camera status, the log or the event queue, since the results arrive while the event
 * loop runs.
 */
#include "Brevmont.h"
#include "CLiveCameraRig.h"
#include "CLogCapture.h"
#include "CVistrel.h"
#include "CYVOLiveStream.h"
#include "CYVOManage.h"
#include "DevStatus.h"
#include "LivePanel.h"
#include "LiveTestTimeouts.h"
#include "OnvifTestDevice.h"
#include "QDeviceEventManager.h"
#include "RtspTestServer.h"
#include "CTestMediaClip.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace OnvifFixture;

namespace {

const char kUser[] = "viewer";
const char kPassword[] = "Qz7-live-secret";

} // namespace

// QFETCH and addColumn carry the value in a QVariant, which needs this declaration. It must stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(RtspTestServer::Auth)

// A camera served by GStreamer's RTSP server and the ONVIF test device, played through the
// engine's session for the catalogue's generic camera (libZarrow4) into a display view.
class tst_LivePicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void picturesReachTheView_data();
    void picturesReachTheView();
    void credentialsOfTheStreamUri();
    void wrongCredentialsAreRefused();
    void streamResumesAfterServerRestart();
    void statusHoldsBehindASlowService();
    void onvifEventsReachTheEngine_data();
    void onvifEventsReachTheEngine();

private:
    bool ShowCamera(TySpDeviceInfo& camera, quint16 rtspPort, unsigned transport = CLiveCameraRig::kTransportTcp);

    // Lives from initTestCase() to the end of the run, unlike the three members below, which
    // init() makes and cleanup() drops.
    std::unique_ptr<Brevmont> m_window;
    std::unique_ptr<OnvifTestDevice> m_device;
    std::unique_ptr<CLiveCameraRig> m_rig;
    std::unique_ptr<SELVANTAV2::LivePanel> m_panel;
};

void tst_LivePicture::initTestCase()
{
    // A missing clip fails here once; QtTest then skips all the test functions instead of failing
    // each of them.
    QVERIFY(!RtspTestServer::Clip("h264").isEmpty());
    m_window = std::make_unique<Brevmont>();
}

void tst_LivePicture::init()
{
    m_device = std::make_unique<OnvifTestDevice>();
    m_device->setCredentials(kUser, kPassword);
    QVERIFY(m_device->start());
    m_rig = std::make_unique<CLiveCameraRig>();
    m_panel = std::make_unique<SELVANTAV2::LivePanel>();
    // Four views of 320 x 240, the clip's own size.
    QVERIFY(m_panel->GetVistrel()->Create(4, QRect(0, 0, 640, 480), false, m_panel.get()));
    m_panel->GetVistrel()->SetViewLayout(2);
    m_panel->show();
}

void tst_LivePicture::cleanup()
{
    // The order matters: the rig's destructor releases the sessions, which were given the panel to
    // draw into and the device to talk to, so both must outlive it. The test's own RTSP server is
    // a local variable and is already gone by now. After an init() that failed early, resetting an
    // empty pointer does nothing.
    m_rig.reset();
    m_panel.reset();
    m_device.reset();
}

// Sets the camera before connecting, so the caller can still watch its status and stream when the
// result is false. The picture goes to view 0.
bool tst_LivePicture::ShowCamera(TySpDeviceInfo& camera, quint16 rtspPort, unsigned transport)
{
    camera = m_rig->AddCamera(rtspPort, transport);
    // The tunnel's GET and POST go to the web port, which is the RTSP server's own here.
    return m_rig->Show(camera, m_device->port(), rtspPort, kUser, kPassword, m_panel.get(), 0);
}

void tst_LivePicture::picturesReachTheView_data()
{
    QTest::addColumn<unsigned>("transport");
    QTest::addColumn<RtspTestServer::Auth>("auth");
    QTest::newRow("TCP, Basic") << CLiveCameraRig::kTransportTcp << RtspTestServer::Basic;
    QTest::newRow("TCP, Digest") << CLiveCameraRig::kTransportTcp << RtspTestServer::Digest;
    QTest::newRow("HTTP, Basic") << CLiveCameraRig::kTransportHttp << RtspTestServer::Basic;
    QTest::newRow("HTTP, Digest") << CLiveCameraRig::kTransportHttp << RtspTestServer::Digest;
}

void tst_LivePicture::picturesReachTheView()
{
    QFETCH(unsigned, transport);
    QFETCH(RtspTestServer::Auth, auth);
    RtspTestServer server;
    QVERIFY(server.Start(RtspTestServer::Clip("h264"), auth, kUser, kPassword));
    TySpDeviceInfo camera;
    QVERIFY(ShowCamera(camera, server.Port(), transport));

    QImage picture;
    QTRY_VERIFY_WITH_TIMEOUT(CLiveCameraRig::HasPicture(*m_panel, 0, &picture), kConnectTimeoutMs);
    QCOMPARE(picture.size(), QSize(320, 240));
    // Only the view that was asked for gets the picture; its neighbour stays empty.
    QVERIFY(!CLiveCameraRig::HasPicture(*m_panel, 1));
    // The session shows the camera connected (1) once the ONVIF device answers.
    QTRY_COMPARE_WITH_TIMEOUT(int(camera->GetDeviceStatus()), 1, kConnectTimeoutMs);
    const QSharedPointer<CYVOLiveStream> stream = m_rig->OpenedStream(camera);
    QVERIFY(stream);
    // Pictures keep coming: the view's image changes with the moving test pattern.
    const QImage first = picture;
    // Every try writes a newer image into picture, while first keeps the earlier pixels, so the
    // wait ends at the first picture that differs.
    QTRY_VERIFY_WITH_TIMEOUT(CLiveCameraRig::HasPicture(*m_panel, 0, &picture) && picture != first,
                             kConnectTimeoutMs);
}

// A camera without a login of its own is reached with the credentials its stream URI
// holds, written raw as cameras write them.
void tst_LivePicture::credentialsOfTheStreamUri()
{
    // The password holds an '@', a space and a '#', which a URI parser may take for separators.
    // With the '@' that AddCamera() appends, the URI has two of them, and the host begins after
    // the last one.
    const QString password = QStringLiteral("p@ss #{1}");
    m_device->setCredentials(kUser, password);
    RtspTestServer server;
    QVERIFY(server.Start(RtspTestServer::Clip("h264"), RtspTestServer::Digest, kUser, password));
    CLogCapture log;
    const TySpDeviceInfo camera = m_rig->AddCamera(server.Port(), CLiveCameraRig::kTransportTcp,
                                                   QString::fromLatin1(kUser) + ':' + password);
    // User and password are left empty, so the login in the stream URI is the only one the session
    // is given.
    QVERIFY(m_rig->Show(camera, m_device->port(), server.Port(), QString(), QString(), m_panel.get(), 0));
    QTRY_VERIFY_WITH_TIMEOUT(CLiveCameraRig::HasPicture(*m_panel, 0), kConnectTimeoutMs);
    // Looked at after the picture has come, so the messages of a complete login are covered.
    QVERIFY(log.Matching(password).isEmpty());
}

void tst_LivePicture::wrongCredentialsAreRefused()
{
    RtspTestServer server;
    // The account name is right and only the password differs from the one the session gets.
    QVERIFY(server.Start(RtspTestServer::Clip("h264"), RtspTestServer::Digest, kUser, QStringLiteral("other")));
    CLogCapture log;
    TySpDeviceInfo camera;
    // The result is left unchecked because the test waits for the refusal in the log instead. The
    // log capture is already running at this point.
    ShowCamera(camera, server.Port());
    QTRY_VERIFY_WITH_TIMEOUT(!log.Matching(QStringLiteral("refused the credentials")).isEmpty(), kConnectTimeoutMs);
    // The ONVIF service takes the account, the stream does not: the camera is not shown connected,
    // also after the next checks.
    QTRY_COMPARE_WITH_TIMEOUT(int(camera->GetDeviceStatus()), 0, kConnectTimeoutMs);
    QTest::qWait(6000);
    QCOMPARE(int(camera->GetDeviceStatus()), 0);
    QVERIFY(!m_rig->OpenedStream(camera));
    QVERIFY(!CLiveCameraRig::HasPicture(*m_panel, 0));
    QVERIFY(log.Matching(QString::fromLatin1(kPassword)).isEmpty());
}

void tst_LivePicture::streamResumesAfterServerRestart()
{
    RtspTestServer server;
    const QString clip = RtspTestServer::Clip("h264");
    // The port is chosen beforehand because the camera's stream URIs keep it: the second Start()
    // must listen where the first one did.
    const quint16 port = RtspTestServer::RestartablePort();
    QVERIFY(server.Start(clip, RtspTestServer::None, QString(), QString(), port));
    TySpDeviceInfo camera;
    QVERIFY(ShowCamera(camera, port));
    QTRY_VERIFY_WITH_TIMEOUT(CLiveCameraRig::HasPicture(*m_panel, 0) && m_rig->OpenedStream(camera),
                             kConnectTimeoutMs);

    server.Stop();
    QTRY_VERIFY_WITH_TIMEOUT(!m_rig->OpenedStream(camera), kConnectTimeoutMs);
    QImage before;
    // The view keeps its last picture after the stream is lost. Having a picture therefore does
    // not prove that the stream resumed, and the image after the restart must differ from this
    // one.
    QVERIFY(CLiveCameraRig::HasPicture(*m_panel, 0, &before));
    QVERIFY(server.Start(clip, RtspTestServer::None, QString(), QString(), port));
    QImage after;
    QTRY_VERIFY_WITH_TIMEOUT(m_rig->OpenedStream(camera), 2 * kConnectTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(CLiveCameraRig::HasPicture(*m_panel, 0, &after) && after != before,
                             kConnectTimeoutMs);
}

// Twenty cameras behind one slow ONVIF service, which takes 1.5 s for each request, one
// after the other: the status queries time out, but cameras whose streams play stay connected.
void tst_LivePicture::statusHoldsBehindASlowService()
{
    constexpr int kCameras = 20;
    constexpr int kWatchMs = 60000;
    // Small pictures for twenty decoders, and longer than the watch: no stream ends in it.
    QTemporaryDir folder;
    const QString clip = folder.filePath(QStringLiteral("long.h264.mkv"));
    // Ten frames a second with a key frame at least every ten let a decoder that joins late start
    // within about a second of video. There are no B-frames, so pictures are decoded in display
    // order.
    QVERIFY(CTestMediaClip::Make({"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=10", "-t", "120", "-c:v", "libx264",
                                  "-bf", "0", "-g", "10", "-pix_fmt", "yuv420p"},
                                 clip));
    RtspTestServer server;
    QVERIFY(server.Start(clip));
    // Replaces the four views from init(), too few for twenty cameras; views 20 to 24 stay empty.
    QVERIFY(m_panel->GetVistrel()->Create(25, QRect(0, 0, 640, 480), false, m_panel.get()));
    m_panel->GetVistrel()->SetViewLayout(5);
    // With 20 cameras, a single request for each already takes 20 x 1.5 s = 30 s. The delay is set
    // before the first camera connects, so connecting is slowed as well.
    m_device->setAnswerDelayMs(1500);
    QList<TySpDeviceInfo> cameras;
    for (int view = 0; view < kCameras; ++view) {
        cameras << m_rig->AddCamera(server.Port());
        QVERIFY(m_rig->Show(cameras.last(), m_device->port(), server.Port(), kUser, kPassword, m_panel.get(), view));
    }
    // Counts the cameras whose status is exactly 1; the list is captured by reference and read
    // anew at each call.
    const auto connected = [&cameras] {
        return int(std::count_if(cameras.begin(), cameras.end(),
                                 [](const TySpDeviceInfo& camera) { return camera->GetDeviceStatus() == 1; }));
    };
    QTRY_COMPARE_WITH_TIMEOUT(connected(), kCameras, 2 * kConnectTimeoutMs);
    QElapsedTimer watch;
    watch.start();
    while (watch.elapsed() < kWatchMs) {
        // Waiting runs the event loop, so the engine keeps working. The status is sampled about
        // every 100 ms, and a single camera dropping out in one sample fails the test.
        QTest::qWait(100);
        QVERIFY2(connected() == kCameras,
                 qPrintable(QStringLiteral("%1 of %2 connected after %3 ms").arg(connected()).arg(kCameras).arg(watch.elapsed())));
    }
}

// Each row pairs an ONVIF topic and its data item with the event code that the engine must queue
// for it.
void tst_LivePicture::onvifEventsReachTheEngine_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("code");
    QTest::newRow("motion") << "tns1:RuleEngine/CellMotionDetector/Motion" << "IsMotion" << 2;
    QTest::newRow("alarm input") << "tns1:Device/Trigger/DigitalInput" << "LogicalState" << 6;
}

void tst_LivePicture::onvifEventsReachTheEngine()
{
    QFETCH(QString, topic);
    QFETCH(QString, item);
    QFETCH(int, code);
    RtspTestServer server;
    QVERIFY(server.Start(RtspTestServer::Clip("h264")));
    TySpDeviceInfo camera = m_rig->AddCamera(server.Port());
    // Motion and both alarm inputs are switched on for the camera.
    for (int setting : {0, 1, 2})
        camera->GetOnEventInfo(setting)->SetEnable(true);
    QDeviceEventManager* events = QDeviceEventManager::GetInstance();
    // The manager is one instance for the whole process, so events left by an earlier row would
    // upset the count of one below. Clearing comes before Show(), so nothing from this camera is
    // lost.
    events->ClearEventAll();
    QVERIFY(m_rig->Show(camera, m_device->port(), server.Port(), kUser, kPassword, m_panel.get(), 0));
    // The event is pushed only once the engine has subscribed, as there is nobody to receive it
    // earlier.
    QTRY_COMPARE_WITH_TIMEOUT(m_device->subscriptionCount(), 1, kConnectTimeoutMs);

    m_device->pushEvent({topic, item, QStringLiteral("true")});
    // Nobody is logged in: the event stays queued.
    QList<QSharedPointer<KUV::_META_INFO_T>> queued;
    // The assignment inside the condition keeps the list of the try that succeeded, which the
    // checks below then examine.
    QTRY_VERIFY_WITH_TIMEOUT(!(queued = events->GetQueuedEvents()).isEmpty(), kConnectTimeoutMs);
    QCOMPARE(queued.size(), 1);
    QCOMPARE(int(queued.front()->nEventCode), code);
    QCOMPARE(queued.front()->strDeviceGuid, camera->GetGuid());
    QCOMPARE(events->GetEventInfo(camera->GetGuid(), YVO_EVENT_TYPE(code)).value, 3000);
}

QTEST_MAIN(tst_LivePicture)
#include "tst_LivePicture.moc"
