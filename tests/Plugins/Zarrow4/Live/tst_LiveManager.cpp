/*
 * Drives the live object and its manager against an ONVIF device and an RTSP camera that run
 * inside the test process and can be told to fall silent, refuse or reject a login. What the code
 * under test reports arrives through registered callbacks in a FrameCollector, often from other
 * threads, so the tests wait for a condition and then compare the complete list of messages. Some
 * tests go through the live object as a host would; others build a manager on top of it and call
 * its callbacks directly, which needs no network.
 */
#include "CLiveManager.h"
#include "CXmlSerializer.h"
#include "CYVOChannelStatusParam.h"
#include "CYVOLive.h"
#include "FakeRtspCamera.h"
#include "FrameCollector.h"
#include "LiveTestTimeouts.h"
#include "OnvifTestDevice.h"
#include "RtpCapture.h"

#include <QtTest>

#include <memory>

using namespace OnvifFixture;

// Lets Behaviour be the type of a test data column, which QFETCH reads back.
Q_DECLARE_METATYPE(OnvifFixture::Behaviour)

namespace {

const char kUser[] = "admin";
const char kPassword[] = "pass";
// The interval between device checks given to the objects under test. Waits are multiples of it,
// so 4 periods, 800 ms, leave room for several checks.
const int kPeriodMs = 200;

QList<uint32_t> Types(const FrameCollector& collector)
{
    QList<uint32_t> types;
    for (const FrameCollector::Message& message : collector.Messages())
        types.append(message.type);
    return types;
}

// Messages other than events contribute their default code 0, so a list without zeros also shows
// that no other message came.
QList<uint32_t> EventCodes(const FrameCollector& collector)
{
    QList<uint32_t> codes;
    for (const FrameCollector::Message& message : collector.Messages())
        codes.append(message.eventCode);
    return codes;
}

_MetaDataParam Flags(bool motion, bool tamper, bool input)
{
    _MetaDataParam param;
    param.bMotion = motion;
    param.bTamper = tamper;
    param.bDigitalInput = input;
    return param;
}

// Sends one frame of the stream through the manager; the payload names the frame.
void Deliver(CLiveManager& manager, int stream, uint32_t mediaType, uint32_t frameType, const char* name)
{
    _YVODATAVIDEO video;
    video.nFrameType = frameType;
    _YVOSTREAMDATA frame;
    frame.nMediaType = mediaType;
    // An audio frame has no video information to point at. Both structures live on the stack, so
    // their pointers hold only during the call.
    frame.pInfo = mediaType == YVO_MEDIA_VIDEO ? &video : nullptr;
    frame.pData = reinterpret_cast<uint8_t*>(const_cast<char*>(name));
    // The terminating zero is left out, so the collected bytes compare equal to the name.
    frame.nLength = int(qstrlen(name));
    manager.OnNotifyStream(&frame, stream);
}

// Lines kept by KeepLine while it is installed. Streams and checks may log from their own threads,
// hence the mutex.
QStringList g_log;
QMutex g_logMutex;
QtMessageHandler g_previousHandler = nullptr;

// Keeps the line and passes it on, so the normal test output stays complete. The lock ends before
// the previous handler runs, which therefore never runs under it. g_previousHandler is null until
// a test installs this handler and stores the one it replaces.
void KeepLine(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    {
        QMutexLocker lock(&g_logMutex);
        g_log.append(text);
    }
    g_previousHandler(type, context, text);
}

// The camera's request log holds an empty entry for a connection, beside the requests themselves;
// counting those entries gives the number of attempts, even of attempts that fail later.
int Connections(const FakeRtspCamera& camera)
{
    return camera.Requests().count(QByteArray());
}

// Keyed by status type, so a type that came twice would count once and keep its last value.
QMap<int, QString> StatusItems(const QString& reply)
{
    CYVOChannelStatusParam param;
    CXmlSerializer::FromXml(reply, &param);
    QMap<int, QString> items;
    for (const CYVOChannelStatus& item : param.listStatusItems)
        items.insert(item.nStatusType, item.strValue);
    return items;
}

} // namespace

// Qt Test runs a test once for each row of the function with the same name and "_data", with init
// before and cleanup after every row. No state passes from one row to the next except through the
// globals above.
class LiveManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void reachabilityChangesAreReportedOnce();
    void closingAnUnansweredCameraReturnsPromptly_data();
    void closingAnUnansweredCameraReturnsPromptly();
    void deviceServiceUrl_data();
    void deviceServiceUrl();
    void eachDueFlagRaisesItsOwnEvent();
    void eventsOfOneKindAreHeldFor3Seconds();
    void onvifEventsBecomeEventMessages_data();
    void onvifEventsBecomeEventMessages();
    void statusTextsComeFromTheDevice();
    void streamChangeWaitsForAKeyFrame();
    void channelStatusSaysWhetherTheCameraAnswers();
    void channelStatusIsHeldBetweenAnswers();
    void retriesFollowOneBackOff();
    void refusedCredentialsAreNotAConnection();
    void cameraWithoutOnvifTakesItsStateFromTheStream_data();
    void cameraWithoutOnvifTakesItsStateFromTheStream();
    void closeStreamAllLeavesTheEvents();
    void panTiltAndZoomReachThePtzService_data();
    void panTiltAndZoomReachThePtzService();
    void ptzRequestDoesNotWaitForTheDevice();
    void idleRequestsPerCameraDoNotGrowWithCameras_data();
    void idleRequestsPerCameraDoNotGrowWithCameras();

private:
    void Connect();
    // Opens the live object's two streams at the scripted camera.
    void OpenStreams(const FakeRtspCamera& camera);

    std::unique_ptr<OnvifTestDevice> m_device;
    std::unique_ptr<CYVOLive> m_live;
    // m_live gets its address as callback context. It is emptied in init, and cleanup destroys
    // m_live first, so no late message can reach a collector that is gone.
    FrameCollector m_messages;
};

// The collector is emptied before the new live object exists, so the first message a test sees
// comes from its own object.
void LiveManagerTest::init()
{
    m_device = std::make_unique<OnvifTestDevice>();
    m_device->setCredentials(kUser, kPassword);
    QVERIFY(m_device->start());
    m_messages.Clear();
    m_live = std::make_unique<CYVOLive>(kPeriodMs);
    m_live->RegisterMessageHandler(&FrameCollector::OnMessage, &m_messages);
}

void LiveManagerTest::cleanup()
{
    // closingAnUnansweredCameraReturnsPromptly has already destroyed the object by now. Elsewhere
    // the live object goes before the device, so it never runs on against a server that is being
    // torn down.
    if (m_live)
        m_live->Disconnect();
    m_live.reset();
    m_device.reset();
}

// Starts connecting and returns without waiting for the device, so callers wait for the state they
// need. The port in the address takes precedence over Webport, as the "own port" row of
// deviceServiceUrl shows. A failed compare leaves only this helper: the calling test goes on, but
// counts as failed.
void LiveManagerTest::Connect()
{
    const QString xml = QStringLiteral("<ConnectionInfo><Address>127.0.0.1:%1</Address><Webport>80</Webport>"
                                       "<User>%2</User><Password>%3</Password></ConnectionInfo>")
                            .arg(m_device->port())
                            .arg(kUser, kPassword);
    QCOMPARE(m_live->Connect(xml), 1);
}

// Both stream addresses lead to the same scripted camera, so its connection count is the sum over
// two streams.
void LiveManagerTest::OpenStreams(const FakeRtspCamera& camera)
{
    const QString stream = QStringLiteral("<StreamInfo><StreamDataType>7</StreamDataType><Channel>0</Channel>"
                                          "<Port>%1</Port><URL1>/stream1</URL1><URL2>/stream2</URL2></StreamInfo>")
                               .arg(camera.Port());
    QCOMPARE(m_live->OpenStream(stream), 1);
}

void LiveManagerTest::reachabilityChangesAreReportedOnce()
{
    Connect();
    QTRY_VERIFY_WITH_TIMEOUT(m_live->IsConnected(), kConnectTimeoutMs);
    m_device->setBehaviour(Behaviour::Silent);
    QTRY_VERIFY_WITH_TIMEOUT(!m_live->IsConnected(), kConnectTimeoutMs);
    // Several more checks find the device silent here. A message for each failed check, rather
    // than for the change, would make the list below longer than three.
    QTest::qWait(4 * kPeriodMs);
    m_device->setBehaviour(Behaviour::Normal);
    QTRY_VERIFY_WITH_TIMEOUT(m_live->IsConnected(), kConnectTimeoutMs);
    QTest::qWait(4 * kPeriodMs);
    QCOMPARE(Types(m_messages), (QList<uint32_t>{YVO_MSG_CONNECTED, YVO_MSG_DISCONNECTED, YVO_MSG_CONNECTED}));
    QCOMPARE(m_messages.Messages().at(1).value, int(YVO_FAILURE_UNREACHABLE));

    // Closing is reported as a disconnection too, but with value 0 instead of a failure reason, so
    // a host can tell its own close from a lost camera.
    m_live->Disconnect();
    QTRY_COMPARE_WITH_TIMEOUT(m_messages.MessageCount(YVO_MSG_DISCONNECTED), 2, kConnectTimeoutMs);
    QCOMPARE(m_messages.Messages().last().value, 0);
    QVERIFY(!m_live->IsConnected());
}

// With 0 ms the close follows Connect at once; with 600 ms at least one check has had time to
// start. A silent device leaves a request pending, a refusing one makes the checks fail quickly
// and repeat.
void LiveManagerTest::closingAnUnansweredCameraReturnsPromptly_data()
{
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addColumn<int>("waitMs");
    QTest::newRow("silent, at once") << Behaviour::Silent << 0;
    QTest::newRow("silent, during the check") << Behaviour::Silent << 3 * kPeriodMs;
    QTest::newRow("refusing, during the checks") << Behaviour::Refuse << 3 * kPeriodMs;
}

// Closing a camera that never answered: the check may still wait for the device.
void LiveManagerTest::closingAnUnansweredCameraReturnsPromptly()
{
    QFETCH(Behaviour, behaviour);
    QFETCH(int, waitMs);
    m_device->setBehaviour(behaviour);
    Connect();
    QTest::qWait(waitMs);
    // The clock covers both Disconnect and the destructor, since either could wait for a running
    // check. The 3000 ms limit equals the time-out of one ONVIF request, so sitting out a whole
    // request fails the test.
    QElapsedTimer clock;
    clock.start();
    m_live->Disconnect();
    m_live.reset();
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!Types(m_messages).contains(YVO_MSG_CONNECTED));
}

void LiveManagerTest::deviceServiceUrl_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("webPort");
    QTest::addColumn<QString>("url");
    QTest::newRow("own port") << "10.0.0.5:8080" << 80 << "http://10.0.0.5:8080/onvif/device_service";
    QTest::newRow("port 80") << "10.0.0.5" << 80 << "http://10.0.0.5/onvif/device_service";
    QTest::newRow("web port") << "10.0.0.5" << 8000 << "http://10.0.0.5:8000/onvif/device_service";
    QTest::newRow("port not a number") << "10.0.0.5:abc" << 80 << "http://10.0.0.5:0/onvif/device_service";
}

void LiveManagerTest::deviceServiceUrl()
{
    QFETCH(QString, address);
    QFETCH(int, webPort);
    QString host;
    int port = 0;
    QTEST(CLiveManager::DeviceServiceUrl(address, webPort, &host, &port), "url");
    // The host comes back without the port in every row, whichever source the port had.
    QCOMPARE(host, QStringLiteral("10.0.0.5"));
}

// The manager is never connected; onMetaData is called as if the event stream had delivered the
// flags. Its messages go out through m_live before the call returns, so no wait is needed. Motion,
// tamper and input give 2, 9 and 6, in that order.
void LiveManagerTest::eachDueFlagRaisesItsOwnEvent()
{
    CLiveManager manager(m_live.get(), kPeriodMs);
    manager.onMetaData(Flags(true, true, true));
    QCOMPARE(EventCodes(m_messages), (QList<uint32_t>{2, 9, 6}));
}

// The hold is kept for each kind of event separately. The first call raises 2. In the second,
// motion is still held but the input is new, so only 6 is added. After the hold plus 100 ms of
// slack, motion raises 2 again.
void LiveManagerTest::eventsOfOneKindAreHeldFor3Seconds()
{
    CLiveManager manager(m_live.get(), kPeriodMs);
    manager.onMetaData(Flags(true, false, false));
    manager.onMetaData(Flags(true, false, true));
    QCOMPARE(EventCodes(m_messages), (QList<uint32_t>{2, 6}));
    QTest::qWait(int(CLiveManager::kEventHoldMs) + 100);
    manager.onMetaData(Flags(true, false, false));
    QCOMPARE(EventCodes(m_messages), (QList<uint32_t>{2, 6, 2}));
}

void LiveManagerTest::onvifEventsBecomeEventMessages_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("item");
    QTest::addColumn<uint>("code");
    QTest::newRow("motion") << "tns1:RuleEngine/CellMotionDetector/Motion" << "IsMotion" << 2u;
    QTest::newRow("tampering") << "tns1:RuleEngine/TamperDetector/Tamper" << "IsTamper" << 9u;
    QTest::newRow("alarm input") << "tns1:Device/Trigger/DigitalInput" << "LogicalState" << 6u;
}

void LiveManagerTest::onvifEventsBecomeEventMessages()
{
    QFETCH(QString, topic);
    QFETCH(QString, item);
    QFETCH(uint, code);
    Connect();
    // The event is pushed only once the device has a subscription, as it needs someone to go to.
    QTRY_COMPARE_WITH_TIMEOUT(m_device->subscriptionCount(), 1, kConnectTimeoutMs);
    m_device->pushEvent({topic, item, QStringLiteral("true")});
    QTRY_COMPARE(m_messages.MessageCount(YVO_MSG_EVENT), 1);
    QList<uint32_t> codes = EventCodes(m_messages);
    // Connecting reports a message as well, whose code is 0. With the zeros removed, exactly the
    // one event code must remain.
    codes.removeAll(0);
    QCOMPARE(codes, QList<uint32_t>{code});
}

// The device texts are read when the connection is made and kept when it is lost: after the device
// starts refusing, the firmware is still the one it gave before.
void LiveManagerTest::statusTextsComeFromTheDevice()
{
    CLiveManager manager(m_live.get(), kPeriodMs);
    manager.Connect(QStringLiteral("127.0.0.1:%1").arg(m_device->port()), 80, kUser, kPassword);
    QTRY_VERIFY_WITH_TIMEOUT(manager.IsConnected(), kConnectTimeoutMs);
    const CDeviceInfo info = manager.GetDeviceInfo();
    QCOMPARE(info.strFirmware, m_device->deviceInfo().firmware);
    QCOMPARE(info.strVideoCodec, QStringLiteral("H264"));
    QCOMPARE(info.strResolution, QStringLiteral("1920x1080"));

    m_device->setBehaviour(Behaviour::Refuse);
    QTRY_VERIFY_WITH_TIMEOUT(!manager.IsConnected(), kConnectTimeoutMs);
    QCOMPARE(manager.GetDeviceInfo().strFirmware, m_device->deviceInfo().firmware);
    manager.Disconnect();
}

// After SetStreamType the old stream goes on until the new one brings a key frame, since a decoder
// cannot start on a picture that depends on earlier ones. Frame type 1 is a key frame here and 2
// is not.
void LiveManagerTest::streamChangeWaitsForAKeyFrame()
{
    FrameCollector frames;
    m_live->RegisterStreamHandler(&FrameCollector::OnFrame, &frames);
    CLiveManager manager(m_live.get(), kPeriodMs);
    Deliver(manager, 0, YVO_MEDIA_VIDEO, 2, "first-a");
    manager.SetStreamType(1);
    // Traced: second-p is dropped because stream 1 has had no key frame yet, and first-b still
    // passes. second-key makes the change, so first-key is dropped although it is a key frame, and
    // second-p2 passes.
    Deliver(manager, 1, YVO_MEDIA_VIDEO, 2, "second-p");
    Deliver(manager, 0, YVO_MEDIA_VIDEO, 2, "first-b");
    Deliver(manager, 1, YVO_MEDIA_AUDIO, 0, "second-audio");
    Deliver(manager, 1, YVO_MEDIA_VIDEO, 1, "second-key");
    Deliver(manager, 0, YVO_MEDIA_VIDEO, 1, "first-key");
    Deliver(manager, 1, YVO_MEDIA_VIDEO, 2, "second-p2");
    QCOMPARE(frames.VideoFrames(), (QVector<QByteArray>{"first-a", "first-b", "second-key", "second-p2"}));
}

void LiveManagerTest::channelStatusSaysWhetherTheCameraAnswers()
{
    // The second argument of 0 lets each request below be answered. An object built without it
    // answers 0 to an early request, as channelStatusIsHeldBetweenAnswers checks.
    CYVOLive live(kPeriodMs, 0);
    const QString request = QStringLiteral("<ChannelStatusParam/>");
    const QString connection = QStringLiteral("<ConnectionInfo><Address>127.0.0.1:%1</Address><User>%2</User>"
                                              "<Password>%3</Password></ConnectionInfo>")
                                   .arg(m_device->port())
                                   .arg(kUser, kPassword);
    QCOMPARE(live.Connect(connection), 1);
    QTRY_VERIFY_WITH_TIMEOUT(live.IsConnected(), kConnectTimeoutMs);
    QString reply;
    QVERIFY(live.GetChannelStatus(request, &reply) > 0);
    QMap<int, QString> items = StatusItems(reply);
    QCOMPARE(items.size(), 7);
    // Reachable with no stream open.
    QCOMPARE(items.value(0x1), QStringLiteral("1"));
    // value() returns an empty string for a missing key too, so the item must first be shown to
    // exist.
    QVERIFY(items.contains(0x10000));
    QCOMPARE(items.value(0x10000), QString());
    QCOMPARE(items.value(0x8000000), m_device->deviceInfo().firmware);
    QCOMPARE(items.value(0x1000000), QStringLiteral("1920x1080"));

    // From here on a stream is open as well; the connection item must stay at 1 and not depend on
    // which of the two answers.
    FakeRtspCamera camera;
    camera.sdp = RtpCapture::Load("h264_single").sdp;
    const QString stream = QStringLiteral("<StreamInfo><StreamDataType>1</StreamDataType><Channel>0</Channel>"
                                          "<Port>%1</Port><URL1>/stream1</URL1><URL2>/stream2</URL2></StreamInfo>")
                                .arg(camera.Port());
    QCOMPARE(live.OpenStream(stream), 1);
    QTRY_VERIFY_WITH_TIMEOUT(live.IsStreamOpened(stream), kConnectTimeoutMs);
    QVERIFY(live.GetChannelStatus(request, &reply) > 0);
    QCOMPARE(StatusItems(reply).value(0x1), QStringLiteral("1"));
    // Another request is answered for itself, the same state alike.
    CYVOChannelStatusParam other;
    other.nMaxChannel = 4;
    QString otherReply;
    QVERIFY(live.GetChannelStatus(CXmlSerializer::ToXml(&other), &otherReply) > 0);
    CYVOChannelStatusParam read;
    QVERIFY(CXmlSerializer::FromXml(otherReply, &read));
    QCOMPARE(read.nMaxChannel, 4);
    QCOMPARE(StatusItems(otherReply), StatusItems(reply));
    // Asking the first request again must give its own reply, not the one just made for
    // nMaxChannel 4.
    QVERIFY(live.GetChannelStatus(request, &otherReply) > 0);
    QCOMPARE(otherReply, reply);
    // Gone: neither the device service nor a stream answers.
    live.CloseStreamAll(QString());
    // The stream is closed before the device falls silent, because an open stream alone could keep
    // the camera counted as connected.
    m_device->setBehaviour(Behaviour::Silent);
    QTRY_VERIFY_WITH_TIMEOUT(!live.IsConnected(), kConnectTimeoutMs);
    QVERIFY(live.GetChannelStatus(request, &reply) > 0);
    QCOMPARE(StatusItems(reply).value(0x1), QStringLiteral("0"));
    live.Disconnect();
}

// A request that comes too early returns 0 and must leave the caller's string untouched, so the
// caller can go on using its previous reply.
void LiveManagerTest::channelStatusIsHeldBetweenAnswers()
{
    CYVOLive live(kPeriodMs);
    QString reply = QStringLiteral("unchanged");
    QCOMPARE(live.GetChannelStatus(QStringLiteral("<ChannelStatusParam/>"), &reply), 0);
    QCOMPARE(reply, QStringLiteral("unchanged"));
}

// A stream that fails again and again is tried after 0.5, 1, 2 and 4 s, however often the
// device checker ticks (every 200 ms here).
void LiveManagerTest::retriesFollowOneBackOff()
{
    FakeRtspCamera camera;
    camera.sdp = RtpCapture::Load("h264_single").sdp;
    // The camera accepts connections but answers PLAY with 454, RTSP's "Session Not Found", so
    // every attempt gets far enough to be counted and then fails.
    camera.playStatus = 454;
    Connect();
    OpenStreams(camera);
    // Two connections stand for the first attempts of the two streams; the 4 s are measured from
    // there. Four attempts each make 8, and the limit of 10 leaves some slack, while a retry on
    // each tick would come to about 20 per stream.
    QTRY_VERIFY_WITH_TIMEOUT(Connections(camera) >= 2, kConnectTimeoutMs);
    QTest::qWait(4000);
    // Two streams, each at 0, 0.5, 1.5 and 3.5 s.
    QVERIFY2(Connections(camera) <= 10, qPrintable(QString::number(Connections(camera))));
    QVERIFY(!m_live->IsStreamOpened(QStringLiteral("<StreamInfo><StreamDataType>1</StreamDataType></StreamInfo>")));
}

// The RTSP server refuses the account that the ONVIF service takes: the camera does not count
// as connected, the log names the refusal, and each stream tries again only after the longest pause.
void LiveManagerTest::refusedCredentialsAreNotAConnection()
{
    FakeRtspCamera camera;
    camera.sdp = RtpCapture::Load("h264_single").sdp;
    camera.refuseCredentials = true;
    // The log is emptied before the handler goes in, so the checks at the end see lines of this
    // test only.
    g_log.clear();
    g_previousHandler = qInstallMessageHandler(KeepLine);
    Connect();
    OpenStreams(camera);
    QTRY_VERIFY_WITH_TIMEOUT(Connections(camera) >= 2, kConnectTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!m_live->IsConnected(), kConnectTimeoutMs);
    // The count is taken once the refusal has been reported and must not move for 5 s. The
    // ordinary back-off would have tried again after 0.5 s, so this tells the long pause from it.
    const int connections = Connections(camera);
    QTest::qWait(5000);
    // Put back before the compares below, since a failing one returns from the test at once.
    qInstallMessageHandler(g_previousHandler);
    QCOMPARE(Connections(camera), connections);
    QVERIFY(!m_live->IsConnected());
    QCOMPARE(m_messages.Messages().last().type, uint32_t(YVO_MSG_DISCONNECTED));
    QCOMPARE(m_messages.Messages().last().value, int(YVO_FAILURE_LOGIN_REFUSED));
    // The streams are still open, and a thread may be inside KeepLine even now.
    QMutexLocker lock(&g_logMutex);
    QVERIFY(!g_log.filter(QStringLiteral("refused the credentials")).isEmpty());
    // The filter looks for "pass" anywhere in a line, so a log line with the word "password" would
    // fail this check too, even without giving the password away.
    QVERIFY(g_log.filter(QString::fromLatin1(kPassword)).isEmpty());
}

// Each row gives the first message expected and its reason. The H.265 description is written out
// by hand; the camera answers there and accepts the login, so the codec alone decides the outcome.
void LiveManagerTest::cameraWithoutOnvifTakesItsStateFromTheStream_data()
{
    QTest::addColumn<QByteArray>("sdp");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<bool>("listening");
    QTest::addColumn<uint32_t>("type");
    QTest::addColumn<int>("reason");
    const QByteArray h264 = RtpCapture::Load("h264_single").sdp;
    const QByteArray h265 = "v=0\r\ns=x\r\nt=0 0\r\nm=video 0 RTP/AVP 96\r\na=rtpmap:96 H265/90000\r\n"
                            "a=control:trackID=1\r\n";
    QTest::newRow("answering") << h264 << false << true << uint32_t(YVO_MSG_CONNECTED) << 0;
    QTest::newRow("refusing the login") << h264 << true << true << uint32_t(YVO_MSG_DISCONNECTED)
                                        << int(YVO_FAILURE_LOGIN_REFUSED);
    QTest::newRow("H.265 video") << h265 << false << true << uint32_t(YVO_MSG_DISCONNECTED)
                                 << int(YVO_FAILURE_CODEC_UNSUPPORTED);
    QTest::newRow("nothing listening") << h264 << false << false << uint32_t(YVO_MSG_DISCONNECTED)
                                       << int(YVO_FAILURE_UNREACHABLE);
}

// No ONVIF service at the address: the main stream's RTSP server tells the state, before
// any stream is opened.
void LiveManagerTest::cameraWithoutOnvifTakesItsStateFromTheStream()
{
    QFETCH(QByteArray, sdp);
    QFETCH(bool, refuse);
    QFETCH(bool, listening);
    QFETCH(uint32_t, type);
    QFETCH(int, reason);
    auto camera = std::make_unique<FakeRtspCamera>();
    camera->sdp = sdp;
    camera->refuseCredentials = refuse;
    // The port is read while the camera still exists. Destroying the camera then leaves a known
    // port on which nothing listens.
    const quint16 rtspPort = camera->Port();
    if (!listening)
        camera.reset();
    // The same is done with the ONVIF device in every row, so the address stays valid but its
    // service is gone. cleanup copes with the empty pointer.
    const quint16 onvifPort = m_device->port();
    m_device.reset();
    const QString xml = QStringLiteral("<ConnectionInfo><Address>127.0.0.1:%1</Address><Webport>80</Webport>"
                                       "<User>%2</User><Password>%3</Password><StreamPath>/stream1</StreamPath>"
                                       "<StreamPort>%4</StreamPort></ConnectionInfo>")
                            .arg(onvifPort)
                            .arg(kUser, kPassword)
                            .arg(rtspPort);
    QCOMPARE(m_live->Connect(xml), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!m_messages.Messages().isEmpty(), kConnectTimeoutMs);
    // The first message must already be the right one: a passing "unreachable" before the login
    // refusal or the codec is known would fail here.
    const FrameCollector::Message first = m_messages.Messages().first();
    QCOMPARE(first.type, type);
    QCOMPARE(first.value, reason);
    QCOMPARE(m_live->IsConnected(), type == YVO_MSG_CONNECTED);
    // A probe, not a stream: nothing is set up or played.
    for (const QByteArray& request : camera ? camera->Requests() : QList<QByteArray>())
        QVERIFY(!request.startsWith("SETUP") && !request.startsWith("PLAY"));
}

// A speed is divided by 8 and signed by the direction: pan speed 2 to the left gives -0.25, tilt
// speed 4 upwards gives 0.5. Zoom has no speed and always moves at 0.5, with 3 for in, 2 for out
// and 1 for its end. Velocities are compared as text, so "1" and "1.0" would differ.
void LiveManagerTest::panTiltAndZoomReachThePtzService_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("panSpeed");
    QTest::addColumn<int>("tiltSpeed");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("focus");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("velocity"); // pan, tilt, zoom

    QTest::newRow("right at full speed") << 8 << 8 << 0 << 0 << 0 << "ContinuousMove" << QStringList{"1", "0", "0"};
    QTest::newRow("up-left, slower up") << 3 << 2 << 4 << 0 << 0 << "ContinuousMove"
                                        << QStringList{"-0.25", "0.5", "0"};
    QTest::newRow("down") << 6 << 0 << 8 << 0 << 0 << "ContinuousMove" << QStringList{"0", "-1", "0"};
    QTest::newRow("zoom in") << 0 << 0 << 0 << 3 << 0 << "ContinuousMove" << QStringList{"0", "0", "0.5"};
    QTest::newRow("zoom out") << 0 << 0 << 0 << 2 << 0 << "ContinuousMove" << QStringList{"0", "0", "-0.5"};
    QTest::newRow("stop") << 1 << 0 << 0 << 0 << 0 << "Stop" << QStringList{};
    QTest::newRow("zoom ends") << 0 << 0 << 0 << 1 << 0 << "Stop" << QStringList{};
    // Focus has no place in the PTZ service: nothing goes before the stop that follows.
    QTest::newRow("focus sends nothing") << 0 << 0 << 0 << 0 << 2 << "Stop" << QStringList{};
}

// The engine's pan/tilt requests move the camera through its ONVIF PTZ service, with the
// login of the connection.
void LiveManagerTest::panTiltAndZoomReachThePtzService()
{
    QFETCH(int, direction);
    QFETCH(int, panSpeed);
    QFETCH(int, tiltSpeed);
    QFETCH(int, zoom);
    QFETCH(int, focus);
    Connect();
    _YVOPTZPANTILT action;
    action.nDirection = direction;
    action.nPanSpeed = panSpeed;
    action.nTiltSpeed = tiltSpeed;
    action.nZoom = zoom;
    action.nFocus = focus;
    // The request is accepted with 0 although the connection may not be up yet; it reaches the
    // device later, which is why the test waits for it below.
    QCOMPARE(m_live->DoPTZAction(&action), 0);
    // An absence cannot be waited for, so a stop is sent after the focus request. If focus had
    // sent a move or stop of its own, two requests would be counted instead of one.
    if (focus != 0) {
        _YVOPTZPANTILT stop;
        stop.nDirection = 1;
        m_live->DoPTZAction(&stop);
    }
    // Lists the moves before the stops whatever order they came in, which does not matter as
    // exactly one request is expected.
    const auto moves = [this] {
        QList<OnvifTestRequest> sent = m_device->requests(QStringLiteral("ContinuousMove"));
        sent += m_device->requests(QStringLiteral("Stop"));
        return sent;
    };
    QTRY_VERIFY_WITH_TIMEOUT(!moves().isEmpty(), kConnectTimeoutMs);
    // Leaves time for a second, unwanted request to arrive before the count is taken.
    QTest::qWait(100);
    const QList<OnvifTestRequest> sent = moves();
    QCOMPARE(sent.size(), 1);
    const OnvifTestRequest& request = sent.first();
    QTEST(request.operation(), "operation");
    // The user name in the envelope shows that the request carries the login of the connection.
    QVERIFY(request.envelope().contains(kUser));
    QVERIFY(!request.value(QStringLiteral("ProfileToken")).isEmpty());
    QFETCH(QStringList, velocity);
    if (!velocity.isEmpty())
        QCOMPARE((QStringList{request.value(QStringLiteral("Velocity/PanTilt@x")),
                              request.value(QStringLiteral("Velocity/PanTilt@y")),
                              request.value(QStringLiteral("Velocity/Zoom@x"))}),
                 velocity);
}

// The engine asks from its own thread: a device that never answers holds nothing up.
void LiveManagerTest::ptzRequestDoesNotWaitForTheDevice()
{
    Connect();
    m_device->setBehaviour(Behaviour::Silent);
    _YVOPTZPANTILT action;
    action.nDirection = 8;
    action.nPanSpeed = 4;
    QElapsedTimer call;
    call.start();
    // Three requests in a row, so that a queue which blocks only once it holds one would be
    // noticed too. Waiting for the device would take 3 s for the first alone.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(m_live->DoPTZAction(&action), 0);
    // Well below one ONVIF request's time-out of 3 s.
    QVERIFY(call.elapsed() < 1500);
}

// No camera is connected and no stream is open, yet closing all of them is still reported, once.
// The size check rules out any further message, such as a disconnection.
void LiveManagerTest::closeStreamAllLeavesTheEvents()
{
    m_live->CloseStreamAll(QString());
    const QList<FrameCollector::Message> messages = m_messages.Messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].type, uint32_t(YVO_MSG_STREAM_CLOSED));
    QCOMPARE(messages[0].streamData, uint64_t(4));
}

// Sets up a QCoreApplication without any GUI, so the tests run on machines without a display.
QTEST_GUILESS_MAIN(LiveManagerTest)
void LiveManagerTest::idleRequestsPerCameraDoNotGrowWithCameras_data()
{
    // The limits in the test are multiples of the number of cameras, so six cameras may cost no
    // more each than one does.
    QTest::addColumn<int>("cameras");
    QTest::newRow("one camera") << 1;
    QTest::newRow("six cameras") << 6;
}

// Connected cameras without streams: each status check asks the device one thing, its stream
// settings are read once, and the event pull is held by the device instead of repeated.
void LiveManagerTest::idleRequestsPerCameraDoNotGrowWithCameras()
{
    QFETCH(int, cameras);
    constexpr int kChecks = 20;
    // All managers share one live object and one device, so the device's request log is the sum
    // over all cameras.
    std::vector<std::unique_ptr<CLiveManager>> managers;
    for (int i = 0; i < cameras; ++i) {
        managers.push_back(std::make_unique<CLiveManager>(m_live.get(), kPeriodMs));
        managers.back()->Connect(QStringLiteral("127.0.0.1:%1").arg(m_device->port()), 80, kUser, kPassword);
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_device->subscriptionCount(), cameras, kConnectTimeoutMs);
    // The total is waited for, 20 for one camera and 120 for six. At one check every 200 ms that
    // takes about 4 s, long enough for any request repeated with each check to stand out.
    QTRY_VERIFY_WITH_TIMEOUT(m_device->requests(QStringLiteral("GetDeviceInformation")).size() >= kChecks * cameras,
                             kConnectTimeoutMs * 2);
    for (const auto& manager : managers)
        QVERIFY(manager->IsConnected());
    QMap<QString, int> perOperation;
    for (const OnvifTestRequest& request : m_device->requests())
        ++perOperation[request.operation()];
    // take() removes the entry it returns. Each expected operation is taken out in turn, so
    // whatever is left at the end is a request that an idle camera should not make.
    const int checks = perOperation.take(QStringLiteral("GetDeviceInformation"));
    // Every camera's status query and event stream share the clock and service addresses read once.
    QVERIFY2(perOperation.take(QStringLiteral("GetSystemDateAndTime")) <= 2 * cameras, "clock read per check");
    QVERIFY2(perOperation.take(QStringLiteral("GetCapabilities")) <= 2 * cameras, "services read per check");
    QCOMPARE(perOperation.take(QStringLiteral("GetProfiles")), cameras);
    QCOMPARE(perOperation.take(QStringLiteral("CreatePullPointSubscription")), cameras);
    // A pull repeated with each check would come to about 20 per camera; one held open by the
    // device stays within 2.
    const int pulls = perOperation.take(QStringLiteral("PullMessages"));
    QVERIFY2(pulls <= 2 * cameras, qPrintable(QStringLiteral("%1 pulls beside %2 checks").arg(pulls).arg(checks)));
    QVERIFY2(perOperation.isEmpty(), qPrintable(QStringList(perOperation.keys()).join(QLatin1Char(' '))));
    for (const auto& manager : managers)
        manager->Disconnect();
}

#include "tst_LiveManager.moc"
