#include "CEngineFixture.h"
#include "CLogCapture.h"
#include "CTestHttpServer.h"
#include "CXmlSerializer.h"
#include "CYVOLiveConnParam.h"
#include "CYVOLiveStream.h"
#include "CYVOLiveStreamParam.h"
#include "CYVOManage.h"
#include "QActiveLogDatabase.h"
#include "QDeviceEventManager.h"
#include "Parse_Rtsp_Uri.h"
#include "QReconnectManager.h"

#include <QtTest>

namespace {

// The record bytes the mock logs for a pan/tilt call.
QString PanTiltBytes(int direction, int pan, int tilt, int lens1, int lens2, int lens3, int channel)
{
    QByteArray bytes;
    for (int32_t field : {48, channel, 1, 0, direction, lens1, lens2, lens3, pan, tilt})
        bytes.append(reinterpret_cast<const char*>(&field), sizeof(field));
    return QString::fromLatin1(bytes.toHex());
}

QString PtzXml(int command, int param, int channel, int pan, int tilt)
{
    return QStringLiteral("<PTZActionReq><Command>%1</Command><Param>%2</Param><Channel>%3</Channel>"
                          "<Speed pan=\"%4\" tilt=\"%5\"/></PTZActionReq>")
        .arg(command).arg(param).arg(channel).arg(pan).arg(tilt);
}

} // namespace

class tst_EngineSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void bindsTheCatalogueLibrary_data();
    void bindsTheCatalogueLibrary();
    void connectSendsDeviceOptions();
    void nameServiceWithoutLookupRefusesConnect();
    void connectedAndLostMessages();
    void disconnectKeepsReconnectQueueEmpty();
    void streamClosedStopsStream();
    void deviceEventRouting_data();
    void deviceEventRouting();
    void messagesOfOtherObjectsAreIgnored();
    void eventChannelMask();
    void relayStreamOpensWithUriParts();
    void cameraWithoutStreamAddressesPlaysAtItsStreamPort();
    void passwordsReachNoRequestAndNoLog_data();
    void passwordsReachNoRequestAndNoLog();
    void unreadableUriOpensNothing();
    void ptzCommands_data();
    void ptzCommands();
    void recorderStatusTotals();
    void cameraStatus();
    void loginFromStreamUri();
    void registryIdsFollowPositions();
    void titlesOverWebInterface();
    void titleRequestFailures();
    void parseRtspUri_data();
    void parseRtspUri();

private:
    std::unique_ptr<CEngineFixture> m_fixture;
    QTemporaryDir m_logDir;
};

void tst_EngineSession::initTestCase()
{
    Database::QActiveLogDatabase* log = Database::QActiveLogDatabase::GetInstance();
    QVERIFY(log->initLedgrin(m_logDir.filePath("activeLogDatabase.db3"), QStringLiteral("QSQLITE"), {}, {}, {}, {}));
    log->createTable();
}

void tst_EngineSession::init()
{
    m_fixture = std::make_unique<CEngineFixture>();
    QVERIFY(m_fixture->IsReady());
}

void tst_EngineSession::cleanup()
{
    m_fixture.reset();
}

void tst_EngineSession::bindsTheCatalogueLibrary_data()
{
    QTest::addColumn<bool>("recorder");
    QTest::addColumn<QStringList>("created");
    QTest::newRow("camera model without search") << false << QStringList{"0", "1", "4"};
    QTest::newRow("recorder model with search") << true << QStringList{"0", "1", "3", "4"};
}

void tst_EngineSession::bindsTheCatalogueLibrary()
{
    QFETCH(bool, recorder);
    QFETCH(QStringList, created);
    const TySpDeviceInfo device = recorder ? m_fixture->AddRecorder(1) : m_fixture->AddCamera();
    CYVOManage* session = m_fixture->SessionOf(device);
    QVERIFY(session);
    QCOMPARE(m_fixture->mock.TakeCallsOf("YVOCreate"), created);
    QVERIFY(session->GetLiveAdapter().GetHandle() != 0);
}

void tst_EngineSession::connectSendsDeviceOptions()
{
    const TySpDeviceInfo camera = m_fixture->AddCamera();
    camera->SetOptPTZ(true);
    camera->SetOptMPTZ(true);
    camera->SetOptSmartFocus(true);
    CYVOManage* session = m_fixture->SessionOf(camera);
    m_fixture->mock.TakeCalls();
    QVERIFY(session->Connect("10.0.0.5", 554, 80, "admin", "pw"));
    CYVOLiveConnParam sent;
    QVERIFY(CXmlSerializer::FromXml(m_fixture->mock.TakeCallsOf("YVOLIVE_Connect").value(0), &sent));
    QCOMPARE(sent.strPtzType, QString("PTZ M_PTZ SMART_FOCUS"));
    QCOMPARE(sent.strAddress, QString("10.0.0.5"));
    QVERIFY(sent.strModelParam.isEmpty());
    QVERIFY(sent.bIsAsync);
    QCOMPARE(sent.nAsyncWaitTime, 10000);

    camera->SetOptPTZ(false);
    camera->SetOptMPTZ(false);
    camera->SetOptSmartFocus(false);
    camera->SetOptBuiltinPTZ(true);
    QVERIFY(session->Connect("10.0.0.5", 554, 80, "admin", "pw"));
    QVERIFY(CXmlSerializer::FromXml(m_fixture->mock.TakeCallsOf("YVOLIVE_Connect").value(0), &sent));
    QCOMPARE(sent.strPtzType, QString("BUILTIN_PTZ"));
}

void tst_EngineSession::nameServiceWithoutLookupRefusesConnect()
{
    const TySpDeviceInfo camera = m_fixture->AddCamera();
    camera->SetEnableKelpo(true);
    CYVOManage* session = m_fixture->SessionOf(camera);
    m_fixture->mock.TakeCalls();
    QVERIFY(!session->Connect("10.0.0.5", 554, 80, "admin", "pw"));
    QVERIFY(m_fixture->mock.TakeCallsOf("YVOLIVE_Connect").isEmpty());
    QVERIFY(session->GetIpfromKelpo().isEmpty());
}

void tst_EngineSession::connectedAndLostMessages()
{
    const TySpDeviceInfo recorder = m_fixture->AddRecorder(2);
    CYVOManage* session = m_fixture->SessionOf(recorder);
    QSharedPointer<_DEVSTATUS> status;
    QVERIFY(QDeviceEventManager::GetInstance()->GetDeviceStatus(recorder->GetGuid(), status));
    QVERIFY(session->Connect("10.0.0.9", 9000, 80, "admin", "pw"));

    m_fixture->NotifyMessage(session, YVO_MSG_CONNECTED);
    QVERIFY(status->IsConnected());
    QCOMPARE(int(recorder->GetDeviceStatus()), 1);
    QCOMPARE(int(recorder->GetChildDevices().at(1)->GetDeviceStatus()), 1);

    const QDateTime before = QDateTime::currentDateTime();
    m_fixture->NotifyMessage(session, YVO_MSG_DISCONNECTED);
    QVERIFY(!status->IsConnected());
    QCOMPARE(int(recorder->GetDeviceStatus()), 0);
    QCOMPARE(int(recorder->GetChildDevices().at(0)->GetDeviceStatus()), 0);
    const QDateTime due = QReconnectManager::GetInstance()->GetDueTime(unsigned(session->GetID()));
    QVERIFY(due.isValid());
    QVERIFY(qAbs(before.secsTo(due) - 10) <= 1);
    QReconnectManager::GetInstance()->ClearDevices();

    Database::QActiveLogDatabase* log = Database::QActiveLogDatabase::GetInstance();
    log->waitForAllLogWrite(-1);
    std::list<tagActiveLogStruct> entries;
    QVERIFY(log->selectLog(before.addSecs(-5), QDateTime::currentDateTime().addSecs(5),
                           Database::QActiveLogDatabase::Device, 10, entries));
    QStringList kinds;
    for (const tagActiveLogStruct& entry : entries) {
        if (entry.device_name == recorder->GetDeviceName(true))
            kinds << QString::number(entry.log);
    }
    kinds.sort();
    QCOMPARE(kinds, (QStringList{"0", "2"}));
}

void tst_EngineSession::disconnectKeepsReconnectQueueEmpty()
{
    const TySpDeviceInfo camera = m_fixture->AddCamera();
    CYVOManage* session = m_fixture->SessionOf(camera);
    QVERIFY(session->Connect("10.0.0.9", 554, 80, "admin", "pw"));
    session->Disconnect();
    m_fixture->NotifyMessage(session, YVO_MSG_DISCONNECTED);
    QVERIFY(!QReconnectManager::GetInstance()->GetDueTime(unsigned(session->GetID())).isValid());
    QCOMPARE(QReconnectManager::GetInstance()->GetDeviceCount(), 0);
}

void tst_EngineSession::streamClosedStopsStream()
{
    const TySpDeviceInfo camera = m_fixture->AddCamera();
    CYVOManage* session = m_fixture->SessionOf(camera);
    QSharedPointer<CYVOLiveStream> stream;
    QVERIFY(session->ConnectRelayStream(camera->GetGuid(), 7, &stream));
    QVERIFY(!stream);
    // Open in the plug-in: the registered stream is handed out and kept.
    QVERIFY(session->ConnectRelayStream(camera->GetGuid(), 7, &stream));
    QVERIFY(stream && stream->IsStarted());

    _YVOMSGSTREAMPARAM payload;
    payload.nChannel = 0;
    CLogCapture log;
    m_fixture->NotifyMessage(session, YVO_MSG_STREAM_CLOSED, reinterpret_cast<uintptr_t>(&payload), 5);
    QCOMPARE(log.Matching("YVO_MESSAGE_STREAM_CLOSED Error: [5] Channel : 0").size(), 1);
    QVERIFY(!stream->IsStarted());
    QCOMPARE(session->GetStreamCount(), 1);
}

void tst_EngineSession::deviceEventRouting_data()
{
    QTest::addColumn<bool>("recorder");
    QTest::addColumn<int>("setting");    // the on-event entry switched on
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("sub");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("queuedType"); // -1: nothing queued
    QTest::addColumn<qint64>("queuedValue");
    QTest::addColumn<bool>("infoStored");
    QTest::newRow("camera motion") << false << 0 << 2 << -1 << 0 << 2 << qint64(0) << true;
    QTest::newRow("camera motion disabled") << false << 4 << 2 << -1 << 0 << -1 << qint64(0) << false;
    QTest::newRow("recorder motion on enabled channel") << true << 0 << 2 << -1 << 1 << 2 << qint64(0) << true;
    QTest::newRow("recorder channel out of range") << true << 0 << 2 << -1 << 5 << -1 << qint64(0) << false;
    QTest::newRow("alarm input 1") << false << 1 << 6 << 0 << 0 << 6 << qint64(1) << true;
    QTest::newRow("alarm input 2") << false << 2 << 6 << 1 << 0 << 6 << qint64(2) << true;
    QTest::newRow("alarm 1 setting, input 2") << false << 1 << 6 << 1 << 0 << -1 << qint64(0) << false;
    QTest::newRow("alarm 2 setting, input 1") << false << 2 << 6 << 0 << 0 << -1 << qint64(0) << false;
    QTest::newRow("video loss: state only") << false << 4 << 3 << -1 << 0 << -1 << qint64(0) << true;
    QTest::newRow("trigger output") << false << 8 << 7 << 3 << 0 << 7 << qint64(3) << true;
    QTest::newRow("negative channel") << false << 0 << 2 << -1 << -1 << -1 << qint64(0) << false;
    QTest::newRow("analytics event") << false << 0 << 16 << 0 << 0 << 16 << qint64(0) << true;
    QTest::newRow("analytics channel 300") << false << 0 << 16 << 0 << 300 << -1 << qint64(0) << false;
}

void tst_EngineSession::deviceEventRouting()
{
    QFETCH(bool, recorder);
    QFETCH(int, setting);
    QFETCH(int, type);
    QFETCH(int, sub);
    QFETCH(int, channel);
    QFETCH(int, queuedType);
    QFETCH(qint64, queuedValue);
    QFETCH(bool, infoStored);
    const TySpDeviceInfo device = recorder ? m_fixture->AddRecorder(2) : m_fixture->AddCamera();
    const TySpDeviceInfo target = recorder ? device->GetChildDevices().at(1) : device;
    target->GetOnEventInfo(setting)->SetEnable(true);
    CYVOManage* session = m_fixture->SessionOf(device);
    QDeviceEventManager* events = QDeviceEventManager::GetInstance();
    events->ClearEventAll();

    _YVOEVENTDATA event;
    event.nEventType = uint32_t(type);
    event.nEventValue = 1;
    event.nEventIndex = sub;
    event.nChannel = channel;
    event.nEventTime = 1700000000;
    m_fixture->NotifyMessage(session, YVO_MSG_EVENT, reinterpret_cast<uintptr_t>(&event));

    // Nobody is logged in: the events stay queued.
    const QList<QSharedPointer<KUV::_META_INFO_T>> queued = events->GetQueuedEvents();
    events->ClearEventAll();
    if (queuedType < 0) {
        QVERIFY(queued.isEmpty());
    } else {
        QCOMPARE(queued.size(), 1);
        QCOMPARE(int(queued.front()->nEventCode), queuedType);
        QCOMPARE(queued.front()->strDeviceGuid, target->GetGuid());
        QCOMPARE(queued.front()->time.time, qint64(1700000000));
        QCOMPARE(qint64(queued.front()->FirstWord()), queuedValue);
    }
    const QDeviceEventManager::_EVENT_INFO info = events->GetEventInfo(target->GetGuid(), YVO_EVENT_TYPE(type));
    QCOMPARE(info.value, infoStored ? 1 : 0);
    QCOMPARE(info.time.time, infoStored ? qint64(1700000000) : qint64(0));
}

void tst_EngineSession::messagesOfOtherObjectsAreIgnored()
{
    const TySpDeviceInfo first = m_fixture->AddCamera();
    const TySpDeviceInfo second = m_fixture->AddCamera();
    CYVOManage* session = m_fixture->SessionOf(first);
    QVERIFY(session->Connect("10.0.0.9", 554, 80, "admin", "pw"));
    session->OnYVOLiveMessageCore(m_fixture->SessionOf(second)->GetLiveAdapter().GetHandle(), nullptr);
    _YVONOTIFYMSG message;
    message.nType = YVO_MSG_CONNECTED;
    session->OnYVOLiveMessageCore(m_fixture->SessionOf(second)->GetLiveAdapter().GetHandle(), &message);
    QCOMPARE(int(first->GetDeviceStatus()), 0);
}

void tst_EngineSession::eventChannelMask()
{
    const TySpDeviceInfo recorder = m_fixture->AddRecorder(3);
    recorder->GetChildDevices().at(0)->GetOnEventInfo(0)->SetEnable(true);
    recorder->GetChildDevices().at(2)->GetOnEventInfo(4)->SetEnable(true);
    CYVOManage* session = m_fixture->SessionOf(recorder);
    m_fixture->mock.TakeCalls();
    session->SetEventChannel(recorder);
    QCOMPARE(m_fixture->mock.TakeCallsOf("YVOLIVE_SetEventChannel"), QStringList{"5"});

    // A camera's mask is whether its session takes events.
    const TySpDeviceInfo camera = m_fixture->AddCamera();
    m_fixture->SessionOf(camera)->SetEventChannel(camera);
    CYVOManage quiet(9, JV_DEVICE_TYPE_ARDOVA_CAMERA, camera->GetGuid(), CEngineFixture::kCameraModel,
                     m_fixture->config.get(), false);
    m_fixture->mock.TakeCalls();
    m_fixture->SessionOf(camera)->SetEventChannel(camera);
    quiet.SetEventChannel(camera);
    QCOMPARE(m_fixture->mock.TakeCallsOf("YVOLIVE_SetEventChannel"), (QStringList{"1", "0"}));
}

void tst_EngineSession::relayStreamOpensWithUriParts()
{
    const TySpDeviceInfo camera = m_fixture->AddCamera("rtsp://user:secret@127.0.0.1:8554/live/a:b?x=1");
    CYVOManage* session = m_fixture->SessionOf(camera);
    m_fixture->mock.TakeCalls();
    m_fixture->mock.SetResult("YVOLIVE_IsStreamOpened", 0);
    m_fixture->mock.SetResult("YVOLIVE_OpenStream", 0);
    QVERIFY(!session->ConnectRelayStream(camera->GetGuid(), 7));
    m_fixture->mock.SetResult("YVOLIVE_OpenStream", 1);
    QVERIFY(session->ConnectRelayStream(camera->GetGuid(), 7));
    const QStringList opens = m_fixture->mock.TakeCallsOf("YVOLIVE_OpenStream");
    QCOMPARE(opens.size(), 2);
    CYVOLiveStreamParam sent;
    QVERIFY(CXmlSerializer::FromXml(opens[1], &sent));
    QCOMPARE(sent.nStreamDataType, 7);
    QCOMPARE(sent.strURL1, QString("/live/a:b?x=1"));
    QCOMPARE(sent.strURL2, QString("/live/second"));
    QCOMPARE(sent.nPort, 8554);
    QCOMPARE(sent.strProtocol, QString("TCP"));
    QVERIFY(!opens[1].contains("secret"));

    m_fixture->mock.SetResult("YVOLIVE_IsStreamOpened", 1);
    QVERIFY(session->ConnectRelayStream(camera->GetGuid(), 7));
    QVERIFY(m_fixture->mock.TakeCallsOf("YVOLIVE_OpenStream").isEmpty());
    QVERIFY(!session->ConnectRelayStream(QStringLiteral("{unknown}"), 7));
    QCOMPARE(CYVOManage::ConvertStreamFlagTo(7), 15ull);
    QCOMPARE(CYVOManage::ConvertStreamFlagTo(0), 4ull);
    QCOMPARE(CYVOManage::ConvertStreamFlagTo(4), 12ull);
}

// A camera registered without its description has streams without addresses: it plays, and
// is asked for its state, at the stream document's default paths and its own stream port.
void tst_EngineSession::cameraWithoutStreamAddressesPlaysAtItsStreamPort()
{
    const TySpDeviceInfo camera = m_fixture->AddCamera(QString());
    camera->RemoveAllStreamInfo();
    for (int stream = 0; stream < 3; ++stream)
        camera->AddStreamInfo(_DEVICE_STREAM_INFO(), false);
    camera->SetStreamPort(8554);
    CYVOManage* session = m_fixture->SessionOf(camera);
    m_fixture->mock.TakeCalls();
    QVERIFY(session->Connect("127.0.0.1", 8554, 80, "admin", "pw"));
    CYVOLiveConnParam connected;
    QVERIFY(CXmlSerializer::FromXml(m_fixture->mock.TakeCallsOf("YVOLIVE_Connect").value(0), &connected));
    QCOMPARE(connected.strStreamPath, QString("/1/stream1"));
    QCOMPARE(connected.nStreamPort, 8554);

    m_fixture->mock.SetResult("YVOLIVE_IsStreamOpened", 0);
    m_fixture->mock.SetResult("YVOLIVE_OpenStream", 1);
    QVERIFY(session->ConnectRelayStream(camera->GetGuid(), 7));
    CYVOLiveStreamParam opened;
    QVERIFY(CXmlSerializer::FromXml(m_fixture->mock.TakeCallsOf("YVOLIVE_OpenStream").value(0), &opened));
    QCOMPARE(opened.strURL1, QString("/1/stream1"));
    QCOMPARE(opened.strURL2, QString("/1/stream3"));
    QCOMPARE(opened.nPort, 8554);

    // A recorder's channels take their streams from the recorder: no probe of their own.
    const TySpDeviceInfo recorder = m_fixture->AddRecorder(1);
    CYVOManage* recorderSession = m_fixture->SessionOf(recorder);
    m_fixture->mock.TakeCalls();
    QVERIFY(recorderSession->Connect("127.0.0.1", 9350, 80, "admin", "pw"));
    QVERIFY(CXmlSerializer::FromXml(m_fixture->mock.TakeCallsOf("YVOLIVE_Connect").value(0), &connected));
    QVERIFY(connected.strStreamPath.isEmpty());
}

void tst_EngineSession::passwordsReachNoRequestAndNoLog_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("secrets"); // parts of the password
    QTest::newRow("@ then /, then ?") << "rtsp://admin:p@ss/w?rd@127.0.0.1:8554/live/a" << "/live/a"
                                      << QStringList{"ss/w", "w?rd", "p@ss"};
    QTest::newRow("? before /") << "rtsp://admin:x@y?z/q@127.0.0.1:8554/live/b?c=1" << "/live/b?c=1"
                                << QStringList{"y?z", "z/q"};
    QTest::newRow("@ and / at the end") << "rtsp://admin:ab@/@127.0.0.1:8554/s" << "/s" << QStringList{"ab@/"};
}

void tst_EngineSession::passwordsReachNoRequestAndNoLog()
{
    QFETCH(QString, uri);
    QFETCH(QString, path);
    QFETCH(QStringList, secrets);
    const TySpDeviceInfo camera = m_fixture->AddCamera(uri);
    CYVOManage* session = m_fixture->SessionOf(camera);
    m_fixture->mock.TakeCalls();
    m_fixture->mock.SetResult("YVOLIVE_IsStreamOpened", 0);
    CLogCapture log;
    // A refused open, then one that opens: both log what they do.
    m_fixture->mock.SetResult("YVOLIVE_OpenStream", 0);
    QVERIFY(!session->ConnectRelayStream(camera->GetGuid(), 7));
    m_fixture->mock.SetResult("YVOLIVE_OpenStream", 1);
    QVERIFY(session->ConnectRelayStream(camera->GetGuid(), 7));
    const QStringList opens = m_fixture->mock.TakeCallsOf("YVOLIVE_OpenStream");
    QVERIFY(!opens.isEmpty());
    CYVOLiveStreamParam sent;
    QVERIFY(CXmlSerializer::FromXml(opens.last(), &sent));
    QCOMPARE(sent.strURL1, path);
    QCOMPARE(sent.nPort, 8554);
    for (const QString& secret : secrets) {
        QVERIFY2(log.Matching(secret).isEmpty(), qPrintable(log.Matching(secret).join('\n')));
        for (const QString& open : opens)
            QVERIFY2(!open.contains(secret) && !open.contains(secret.toHtmlEscaped()), qPrintable(open));
    }
}

void tst_EngineSession::unreadableUriOpensNothing()
{
    const TySpDeviceInfo camera = m_fixture->AddCamera("rtsp://admin:s3cret@cam:none/live");
    CYVOManage* session = m_fixture->SessionOf(camera);
    m_fixture->mock.TakeCalls();
    m_fixture->mock.SetResult("YVOLIVE_IsStreamOpened", 0);
    CLogCapture log;
    QVERIFY(!session->ConnectRelayStream(camera->GetGuid(), 7));
    QVERIFY(m_fixture->mock.TakeCallsOf("YVOLIVE_OpenStream").isEmpty());
    QCOMPARE(log.Matching("cannot be read").size(), 1);
    QVERIFY(log.Matching("s3cret").isEmpty());
}

void tst_EngineSession::ptzCommands_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("bytes");
    QTest::newRow("pan left") << PtzXml(0, 0, 2, 5, 7) << true << "YVOLIVE_DoPTZAction"
                              << PanTiltBytes(1, 5, 7, 0, 0, 0, 2);
    QTest::newRow("zoom in") << PtzXml(5, 0, 1, 9, 9) << true << "YVOLIVE_DoPTZAction"
                             << PanTiltBytes(0, 0, 0, 0, 2, 0, 1);
    QTest::newRow("iris") << PtzXml(32, 0, 0, 0, 0) << true << "YVOLIVE_DoPTZAction"
                          << PanTiltBytes(0, 0, 0, 0, 0, 1, 0);
    QTest::newRow("unknown command") << PtzXml(16, 0, 0, 0, 0) << false << "YVOLIVE_DoPTZAction" << QString();
    QTest::newRow("not xml") << QString("<PTZ") << false << "YVOLIVE_DoPTZAction" << QString();
}

void tst_EngineSession::ptzCommands()
{
    QFETCH(QString, xml);
    QFETCH(bool, result);
    QFETCH(QString, function);
    QFETCH(QString, bytes);
    const TySpDeviceInfo camera = m_fixture->AddCamera();
    CYVOManage* session = m_fixture->SessionOf(camera);
    m_fixture->mock.TakeCalls();
    QCOMPARE(session->DoPTZ(xml.toUtf8().constData()), result);
    const QStringList calls = m_fixture->mock.TakeCallsOf(function);
    QCOMPARE(calls, bytes.isEmpty() ? QStringList() : QStringList{bytes});

    m_fixture->mock.SetResult("YVOLIVE_IsConnected", 0);
    QVERIFY(!session->DoPTZ(xml.toUtf8().constData()));
}

void tst_EngineSession::recorderStatusTotals()
{
    const TySpDeviceInfo recorder = m_fixture->AddRecorder(2);
    CYVOManage* session = m_fixture->SessionOf(recorder);
    std::list<CYVOChannelStatus> items;
    auto add = [&items](int channel, int type, const QString& value) {
        items.emplace_back();
        items.back().nChannel = channel;
        items.back().nStatusType = type;
        items.back().strValue = value;
    };
    add(0, 0x200000, "25");
    add(0, 0x10000, "1");
    add(1, 0x200000, "12");
    add(1, 0x20, "0");
    add(1, 0x10000, "0");
    recorder->GetChildDevices().at(1)->SetSupportFishEyeLens(true);
    session->OnUpdateStatus(1, &items);

    QDeviceEventManager* events = QDeviceEventManager::GetInstance();
    QSharedPointer<_DEVSTATUS> own, first;
    QVERIFY(events->GetDeviceStatus(recorder->GetGuid(), own));
    QVERIFY(events->GetDeviceStatus(recorder->GetChildDevices().at(0)->GetGuid(), first));
    QCOMPARE(own->GetFPSMon(), 37);
    QVERIFY(!own->IsRecordingVideo());
    QVERIFY(first->IsRecordingVideo());
    QCOMPARE(int(recorder->GetChildDevices().at(0)->GetDeviceStatus()), 4);
    QCOMPARE(recorder->GetChildDevices().at(1)->GetFishEyeLensModelCode(), 1);
    QCOMPARE(recorder->GetChildDevices().at(1)->GetFishEyeLensModel(), QString("IMV1-1/3"));
}

void tst_EngineSession::cameraStatus()
{
    const TySpDeviceInfo camera = m_fixture->AddCamera();
    CYVOManage* session = m_fixture->SessionOf(camera);
    std::list<CYVOChannelStatus> items(4);
    const std::pair<int, QString> values[] = {{0x1, "1"}, {0x800000, "H.264"}, {0x10000000, "2"}, {0x10, "1"}};
    auto item = items.begin();
    for (const auto& value : values) {
        item->nChannel = 7; // a camera reads every item whatever its channel
        item->nStatusType = value.first;
        item->strValue = value.second;
        ++item;
    }
    session->OnUpdateStatus(1, &items);
    QSharedPointer<_DEVSTATUS> status;
    QVERIFY(QDeviceEventManager::GetInstance()->GetDeviceStatus(camera->GetGuid(), status));
    QVERIFY(status->IsConnected());
    // Not connected through the session: the tree shows it disconnected.
    QCOMPARE(int(camera->GetDeviceStatus()), 0);
    QCOMPARE(status->GetVideoCodec(), QString("H.264"));
    QCOMPARE(camera->GetVAKind(), 2);
    QVERIFY(!camera->IsSupportFishEyeLens());
}

void tst_EngineSession::loginFromStreamUri()
{
    const TySpDeviceInfo camera = m_fixture->AddCamera("rtsp://viewer:s%3Acret@127.0.0.1/main");
    CYVOManage* session = m_fixture->SessionOf(camera);
    m_fixture->mock.TakeCalls();
    QVERIFY(session->Connect("127.0.0.1", 554, 80, QString(), QString()));
    QVERIFY(session->Connect("127.0.0.1", 554, 80, "admin", "pw"));
    const QStringList connects = m_fixture->mock.TakeCallsOf("YVOLIVE_Connect");
    CYVOLiveConnParam fromUri, given;
    QVERIFY(CXmlSerializer::FromXml(connects.value(0), &fromUri));
    QVERIFY(CXmlSerializer::FromXml(connects.value(1), &given));
    QCOMPARE(fromUri.strUser, QString("viewer"));
    QCOMPARE(fromUri.strPassword, QString("s:cret"));
    QCOMPARE(given.strUser, QString("admin"));
}

void tst_EngineSession::registryIdsFollowPositions()
{
    QList<TySpDeviceInfo> cameras;
    for (int i = 0; i < 3; ++i)
        cameras << m_fixture->AddCamera();
    CYVOManager& registry = m_fixture->registry;
    QCOMPARE(cameras[2]->GetManagerID(), 2);
    const QSharedPointer<CYVOManage> kept = registry.GetSharedPtr(1);
    registry.Delete(5);
    QCOMPARE(registry.GetCount(), 3);
    registry.Delete(1);
    QCOMPARE(registry.GetCount(), 2);
    QCOMPARE(cameras[2]->GetManagerID(), 1);
    QCOMPARE(registry.Get(1)->GetDeviceGuid(), cameras[2]->GetGuid());
    QVERIFY(!registry.Get(-1));
    QCOMPARE(kept->GetDeviceGuid(), cameras[1]->GetGuid());
    QCOMPARE(m_fixture->AddCamera()->GetManagerID(), 2);
    registry.DeleteAll();
    QCOMPARE(registry.GetCount(), 0);
}

void tst_EngineSession::titlesOverWebInterface()
{
    CTestHttpServer server;
    QVERIFY(server.Start());
    const TySpDeviceInfo recorder = m_fixture->AddRecorder(2);
    recorder->SetAddress("127.0.0.1");
    recorder->SetWebServerPort(server.serverPort());
    recorder->SetHTTPPort(server.serverPort());
    CYVOManage* session = m_fixture->SessionOf(recorder);

    server.SetReply(200, "model=X\r\ndevice_name=Lobby|device_name=Hall\nother=1\n");
    QCOMPARE(session->GetDeviceTitle(recorder), QString("Hall"));
    server.SetReply(200, "device_name=\n");
    QCOMPARE(session->GetDeviceTitle(recorder), QString());

    server.SetReply(200, "Front\n\nBack\nunfinished");
    std::vector<QString> titles;
    QVERIFY(session->GetChildCameraTitle(recorder, titles));
    QCOMPARE(titles, (std::vector<QString>{"Front", "", "Back"}));

    const TySpDeviceInfo channel = recorder->GetChildDevices().at(1);
    channel->SetAddress("127.0.0.1");
    channel->SetHTTPPort(server.serverPort());
    QVERIFY(session->SetChildCameraTitle(channel, "Gate & Yard"));
    QVERIFY(session->SetDeviceTitle(recorder, "Main"));
    QCOMPARE(server.paths.mid(3), (QStringList{"/cgi-bin/av_camera_api.cgi?title2=Gate%20%26%20Yard",
                                               "/cgi-bin/system_system_api.cgi?deviceName=Main"}));
}

void tst_EngineSession::titleRequestFailures()
{
    CTestHttpServer server;
    QVERIFY(server.Start());
    const TySpDeviceInfo camera = m_fixture->AddCamera();
    camera->SetWebServerPort(server.serverPort());
    camera->SetHTTPPort(server.serverPort());
    CYVOManage* session = m_fixture->SessionOf(camera);
    server.SetReply(404, "device_name=Lost");
    QVERIFY(session->GetDeviceTitle(camera).isEmpty());
    QVERIFY(!session->SetDeviceTitle(camera, "x"));
    QCOMPARE(server.paths.value(0), QString("/system/information.php?app=get"));

    server.close();
    CLogCapture log;
    std::vector<QString> titles;
    QVERIFY(!session->GetChildCameraTitle(camera, titles));
    QVERIFY(titles.empty());
    QCOMPARE(log.Matching("Connection Fail.").size(), 1);
}

void tst_EngineSession::parseRtspUri_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("host and port") << "rtsp://10.0.0.1:554/1/stream1" << "/1/stream1" << 554 << "" << "";
    QTest::newRow("no port") << "rtsp://10.0.0.1/live" << "/live" << 0 << "" << "";
    QTest::newRow("colon in path") << "rtsp://cam:8554/a/b:c" << "/a/b:c" << 8554 << "" << "";
    QTest::newRow("credentials") << "rtsp://admin:p%40ss@cam/x?y=1" << "/x?y=1" << 0 << "admin" << "p@ss";
    QTest::newRow("raw @ and #") << "rtsp://admin:p@ss#1@cam:554/s" << "/s" << 554 << "admin" << "p@ss#1";
    QTest::newRow("blank and braces") << "rtsp://admin:{a b}@10.0.0.1/s" << "/s" << 0 << "admin" << "{a b}";
    QTest::newRow("slash in password") << "rtsp://admin:a/b@cam/s" << "/s" << 0 << "admin" << "a/b";
    QTest::newRow("@ then / and ? in password")
        << "rtsp://admin:p@ss/w?rd@cam:554/s" << "/s" << 554 << "admin" << "p@ss/w?rd";
    QTest::newRow("@ in path, no credentials") << "rtsp://cam/a@b/c" << "/a@b/c" << 0 << "" << "";
    QTest::newRow("@ in query") << "rtsp://cam/s?user=a@b" << "/s?user=a@b" << 0 << "" << "";
    QTest::newRow("user only") << "rtsp://viewer@[fe80::1]:8554/s" << "/s" << 8554 << "viewer" << "";
    QTest::newRow("blank in path") << "rtsp://cam/my stream" << "/my%20stream" << 0 << "" << "";
    QTest::newRow("host only") << "rtsp://10.0.0.1" << "/" << 0 << "" << "";
    QTest::newRow("no scheme") << "10.0.0.1:554/1/stream1" << "" << 0 << "" << "";
    QTest::newRow("empty") << "" << "" << 0 << "" << "";
    QTest::newRow("bad port") << "rtsp://cam:99999999/x" << "" << 0 << "" << "";
    QTest::newRow("no host") << "rtsp://admin:pw@/s" << "" << 0 << "" << "";
}

void tst_EngineSession::parseRtspUri()
{
    QFETCH(QString, uri);
    QFETCH(QString, path);
    QFETCH(int, port);
    QFETCH(QString, user);
    QFETCH(QString, password);
    const _RTSP_URI_PARTS parts = SplitRtspUri(uri);
    QCOMPARE(parts.valid, !path.isEmpty());
    QCOMPARE(parts.path, path);
    QCOMPARE(parts.port, port);
    QCOMPARE(parts.user, user);
    QCOMPARE(parts.password, password);
    QCOMPARE(Parse_Rtsp_Uri(uri), path);
}

QTEST_MAIN(tst_EngineSession)
#include "tst_EngineSession.moc"
