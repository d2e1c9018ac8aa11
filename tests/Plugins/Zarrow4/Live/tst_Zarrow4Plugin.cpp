/*
 * Loads the Zarrow4 library, looks up its exported functions by name and calls them as a host
 * program would. One ONVIF device, started before the first test, serves the connection calls,
 * while an RTSP server made per test delivers the video. Settings go in as XML text, and results
 * come back as return values and through callbacks into a frame collector. A live handle is
 * created, given its handlers, optionally connected, then asked to open streams, and closed before
 * its collector goes out of scope.
 */
#include "CLibWrapBase.h"
#include "FrameCollector.h"
#include "OnvifTestDevice.h"
#include "RtspTestServer.h"
#include "YVODefine.h"

#include <QSize>
#include <QtTest>

#include <memory>

using namespace OnvifFixture;

namespace {

const char kUser[] = "admin";
const char kPassword[] = "pass";

} // namespace

// Lets the enum travel through the test table as a column type. It has to stand at global scope
// and ahead of the first use in addColumn and QFETCH.
Q_DECLARE_METATYPE(RtspTestServer::Auth)

// Drives libZarrow4 through its exported functions only, as the engine does.
class Zarrow4PluginTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void handles_data();
    void handles();
    void constantAreas();
    void ptzAndTriggerAnswerFailure();
    void liveStream_data();
    void liveStream();
    void wrongCredentialsOpenNoPicture();
    void streamDataTypeWithoutVideo();
    void channelOutOfRange();

private:
    template <typename Function>
    Function Lookup(const char* name)
    {
        // The cast is unchecked, so Function must match the exported signature exactly. A name
        // that is not exported gives null, which constantAreas relies on; calling such a result
        // would crash. Each lookup takes a new number, so no two names share one.
        return reinterpret_cast<Function>(m_plugin.GetProc(m_nextNumber++, name));
    }
    void* CreateLive(FrameCollector& collector);
    void Close(void* handle);
    QString ConnectionXml(quint16 webPort) const;
    static QString StreamXml(int dataType, int channel, quint16 port, const QString& protocol);

    CLibWrapBase m_plugin;
    int m_nextNumber = 0;
    std::unique_ptr<OnvifTestDevice> m_device;
};

// Qt Test runs this once before the other slots and skips them if it fails. They can therefore
// count on a loaded library and a running device without checking again.
void Zarrow4PluginTest::initTestCase()
{
    QVERIFY(m_plugin.LoadBy(QString(), QStringLiteral("Zarrow4"), QString()));
    m_device = std::make_unique<OnvifTestDevice>();
    m_device->setCredentials(kUser, kPassword);
    QVERIFY(m_device->start());
}

void Zarrow4PluginTest::handles_data()
{
    QTest::addColumn<uint>("type");
    QTest::addColumn<bool>("created");
    // Types 0 to 4 must give a handle, while 5 and 77 must give null.
    for (uint type = 0; type <= 4; ++type)
        QTest::addRow("type %u", type) << type << true;
    QTest::newRow("encoder") << 5u << false;
    QTest::newRow("unknown") << 77u << false;
}

void Zarrow4PluginTest::handles()
{
    QFETCH(uint, type);
    QCOMPARE(Lookup<int (*)()>("YVOGetProtocolID")(), 4);
    void* handle = Lookup<void* (*)(unsigned)>("YVOCreate")(type);
    QTEST(handle != nullptr, "created");
    // YVOClose takes the address of the handle and sets it to null. For the two refused types it
    // is called with a handle that is null already, which it has to accept.
    Lookup<void (*)(void**)>("YVOClose")(&handle);
    QVERIFY(!handle);
}

// Passes a null handle throughout, as these answers don't depend on an object. The position event
// calls succeed, the event count fails, and the three connect and start calls return 0.
void Zarrow4PluginTest::constantAreas()
{
    const QString xml = QStringLiteral("<SearchInfo/>");
    int count = -1;
    QString text;
    QVERIFY(Lookup<bool (*)(void*, const QString&, int*)>("YVOSEARCH_GetPosEventCount")(nullptr, xml, &count));
    QVERIFY(Lookup<bool (*)(void*, const QString&, QString*)>("YVOSEARCH_GetPosEvents")(nullptr, xml, &text));
    QVERIFY(!Lookup<bool (*)(void*, const QString&, int*)>("YVOSEARCH_GetEventCount")(nullptr, xml, &count));
    QCOMPARE(Lookup<int (*)(void*, const QString&)>("YVOSEARCH_Connect")(nullptr, xml), 0);
    QCOMPARE(Lookup<int (*)(void*, const QString&)>("YVOEXPORT_Start")(nullptr, xml), 0);
    QCOMPARE(Lookup<int (*)(void*, const QString&)>("YVOSETUP_Connect")(nullptr, xml), 0);
    // Here the function itself must be absent: the lookup gives null, and nothing is called.
    QVERIFY(!Lookup<QFunctionPointer>("YVOENCODER_OpenAudio"));
    QVERIFY(!Lookup<QFunctionPointer>("YVOLIVE_GetStreamName"));
}

void Zarrow4PluginTest::ptzAndTriggerAnswerFailure()
{
    FrameCollector collector;
    void* live = CreateLive(collector);
    _YVOPTZPANTILT panTilt;
    // A preset of 7 makes the check meaningful: a 0 afterwards proves that the call wrote the
    // field. The trigger below uses the same trick.
    panTilt.nResult = 7;
    QCOMPARE(Lookup<int (*)(void*, _YVOPTZBASE*)>("YVOLIVE_DoPTZAction")(live, &panTilt), 0);
    QCOMPARE(panTilt.nResult, 0);
    _YVOTRIGGERBASE trigger;
    trigger.nResult = 7;
    QCOMPARE(Lookup<int (*)(void*, _YVOTRIGGERBASE*)>("YVOLIVE_DoManualTrigger")(live, &trigger), 0);
    QCOMPARE(trigger.nResult, 0);
    QVERIFY(collector.Messages().isEmpty());
    Close(live);
}

// Registers both handlers before anything is connected, so the first message cannot be missed. The
// library gets the collector's address as context, so the collector must outlive the handle; the
// tests declare it first and close the handle before they return.
void* Zarrow4PluginTest::CreateLive(FrameCollector& collector)
{
    void* live = Lookup<void* (*)(unsigned)>("YVOCreate")(YVO_INTERFACE_LIVE);
    auto registerHandler = Lookup<void (*)(void*, int, void*, void*)>("YVOLIVE_RegisterHandler");
    registerHandler(live, YVO_HANDLER_MESSAGE, reinterpret_cast<void*>(&FrameCollector::OnMessage), &collector);
    registerHandler(live, YVO_HANDLER_STREAM, reinterpret_cast<void*>(&FrameCollector::OnFrame), &collector);
    return live;
}

// Disconnects first, so that the disconnect message still finds a live object. YVOClose nulls only
// the local copy of the pointer; the caller's own copy is stale afterwards and must not be used.
void Zarrow4PluginTest::Close(void* handle)
{
    Lookup<void (*)(void*)>("YVOLIVE_Disconnect")(handle);
    Lookup<void (*)(void**)>("YVOClose")(&handle);
}

// Address names the ONVIF device, while Webport is free for the caller, who passes the port of the
// RTSP server. The values go in unescaped, so they must not contain characters that are special in
// XML.
QString Zarrow4PluginTest::ConnectionXml(quint16 webPort) const
{
    return QStringLiteral("<ConnectionInfo><Address>127.0.0.1:%1</Address><Webport>%2</Webport>"
                          "<User>%3</User><Password>%4</Password></ConnectionInfo>")
        .arg(m_device->port())
        .arg(webPort)
        .arg(kUser, kPassword);
}

// The same text identifies the stream later: YVOLIVE_IsStreamOpened gets the string that
// YVOLIVE_OpenStream got.
QString Zarrow4PluginTest::StreamXml(int dataType, int channel, quint16 port, const QString& protocol)
{
    return QStringLiteral("<StreamInfo><StreamDataType>%1</StreamDataType><Channel>%2</Channel><Port>%3</Port>"
                          "<Protocol>%4</Protocol><URL1>/stream1</URL1><URL2>/stream2</URL2></StreamInfo>")
        .arg(dataType)
        .arg(channel)
        .arg(port)
        .arg(protocol);
}

void Zarrow4PluginTest::liveStream_data()
{
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<RtspTestServer::Auth>("auth");
    QTest::newRow("TCP, Digest") << "TCP" << RtspTestServer::Digest;
    QTest::newRow("HTTP, Basic") << "HTTP" << RtspTestServer::Basic;
}

void Zarrow4PluginTest::liveStream()
{
    QFETCH(QString, protocol);
    QFETCH(RtspTestServer::Auth, auth);
    RtspTestServer server;
    QVERIFY(server.Start(RtspTestServer::Clip("h264"), auth, kUser, kPassword));
    FrameCollector collector;
    void* live = CreateLive(collector);

    // The return value 1 only says that the attempt has begun; the wait below tells when the
    // connection stands.
    QCOMPARE(Lookup<int (*)(void*, const QString&)>("YVOLIVE_Connect")(live, ConnectionXml(server.Port())), 1);
    QTRY_VERIFY(Lookup<bool (*)(void*)>("YVOLIVE_IsConnected")(live));
    // The tunnel goes to the web port, whatever RTSP port the stream names.
    const quint16 rtspPort = protocol == QLatin1String("HTTP") ? 554 : server.Port();
    const QString stream = StreamXml(1, 0, rtspPort, protocol);
    QCOMPARE(Lookup<int (*)(void*, const QString&)>("YVOLIVE_OpenStream")(live, stream), 1);
    QTRY_VERIFY_WITH_TIMEOUT(Lookup<int (*)(void*, const QString&)>("YVOLIVE_IsStreamOpened")(live, stream), 8000);
    // Waits for at least one key frame as well as 25 frames, since decoding can start only at a
    // key frame. The check below asks for 20 pictures, which leaves room for frames ahead of it.
    QTRY_VERIFY_WITH_TIMEOUT(collector.KeyFrameCount() >= 1 && collector.VideoFrameCount() >= 25, 8000);

    // Closing the streams before the connection fixes the message order checked below: opened and
    // closed lie between connected and disconnected. The handle is gone before the frames are
    // decoded, so the collection no longer grows.
    Lookup<void (*)(void*, const QString&)>("YVOLIVE_CloseStreamAll")(live, QString());
    Close(live);
    int errors = -1;
    QSize size;
    QVERIFY(collector.DecodedPictures(&errors, &size) >= 20);
    QCOMPARE(errors, 0);
    QCOMPARE(size, QSize(320, 240));

    QList<uint32_t> types;
    for (const FrameCollector::Message& message : collector.Messages())
        types.append(message.type);
    QCOMPARE(types, (QList<uint32_t>{YVO_MSG_CONNECTED, YVO_MSG_STREAM_OPENED, YVO_MSG_STREAM_CLOSED,
                                     YVO_MSG_DISCONNECTED}));
    // The message carries 5 although the XML asks for data type 1, so the value is not a plain
    // echo of the request.
    QCOMPARE(collector.Messages()[1].streamData, uint64_t(5));
}

void Zarrow4PluginTest::wrongCredentialsOpenNoPicture()
{
    RtspTestServer server;
    // Only the stream server expects another password. The ONVIF device still accepts the one in
    // the XML, which confines the failure to the stream.
    QVERIFY(server.Start(RtspTestServer::Clip("h264"), RtspTestServer::Digest, kUser, QStringLiteral("other")));
    FrameCollector collector;
    void* live = CreateLive(collector);
    Lookup<int (*)(void*, const QString&)>("YVOLIVE_Connect")(live, ConnectionXml(server.Port()));
    const QString stream = StreamXml(1, 0, server.Port(), QStringLiteral("TCP"));
    // Opening succeeds at first even with a wrong password, because the login happens later. The
    // failure shows in the opened state and in the missing frames.
    QCOMPARE(Lookup<int (*)(void*, const QString&)>("YVOLIVE_OpenStream")(live, stream), 1);
    // Something that must not happen cannot be polled for, so a fixed pause gives the handshake
    // time to fail.
    QTest::qWait(1500);
    QVERIFY(!Lookup<int (*)(void*, const QString&)>("YVOLIVE_IsStreamOpened")(live, stream));
    QCOMPARE(collector.VideoFrameCount(), 0);
    Close(live);
}

// Data type 4 opens without YVOLIVE_Connect and with port 1, where no test server was started. The
// message is counted right after the call without a wait, so it has to be sent before the call
// returns.
void Zarrow4PluginTest::streamDataTypeWithoutVideo()
{
    FrameCollector collector;
    void* live = CreateLive(collector);
    QCOMPARE(Lookup<int (*)(void*, const QString&)>("YVOLIVE_OpenStream")(live, StreamXml(4, 0, 1, "TCP")), 1);
    QCOMPARE(collector.MessageCount(YVO_MSG_STREAM_OPENED), 1);
    QCOMPARE(collector.Messages().first().streamData, uint64_t(4));
    Lookup<void (*)(void**)>("YVOClose")(&live);
}

void Zarrow4PluginTest::channelOutOfRange()
{
    FrameCollector collector;
    void* live = CreateLive(collector);
    auto openStream = Lookup<int (*)(void*, const QString&)>("YVOLIVE_OpenStream");
    // Differs from the accepted call in streamDataTypeWithoutVideo by the channel alone, 1 instead
    // of 0, so the channel must be the reason for the refusal.
    QCOMPARE(openStream(live, StreamXml(4, 1, 1, "TCP")), 0);
    // XML that cannot be parsed must give 0 as well, and neither refusal may send a message.
    QCOMPARE(openStream(live, QStringLiteral("<StreamInfo><unclosed>")), 0);
    QVERIFY(collector.Messages().isEmpty());
    Lookup<void (*)(void**)>("YVOClose")(&live);
}

QTEST_GUILESS_MAIN(Zarrow4PluginTest)
#include "tst_Zarrow4Plugin.moc"
