#include "ArdovaTestDevice.h"
#include "CDiscoverySettings.h"
#include "DefaultDeviceLogin.h"
#include "DiscoveryRecorder.h"
#include "FrontThread.h"
#include "LoopbackHttpServer.h"

#include "Scoutra/QDeviceInfo.h"
#include "Scoutra/Scoutra.h"

#include <QtEndian>
#include <QtTest>

#include <memory>

using ScoutraLib::CDiscoverySettings;

namespace {
using Fields = QMap<QString, QByteArray>;

QByteArray Command(quint32 code)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(code, bytes.data());
    return bytes;
}

_CONNECTION_INFO_T Device(const QString& mac, const QString& address = QStringLiteral("192.168.7.20"))
{
    _CONNECTION_INFO_T connection;
    connection.strAddress = address;
    connection.strMACAddress = mac;
    connection.strLoginID = QStringLiteral("admin");
    connection.strPassword = QStringLiteral("secret");
    return connection;
}

// A field of a reported record by name, for tables of expected values.
QVariant FieldOf(const _DEVICE_INFO_T& d, const QString& name)
{
    const QMap<QString, QVariant> fields{
        {QStringLiteral("name"), QByteArray(d.szDeviceName)},   {QStringLiteral("model"), QByteArray(d.szModel)},
        {QStringLiteral("mac"), QByteArray(d.szMacAddress)},     {QStringLiteral("ip"), QByteArray(d.szIPAddress)},
        {QStringLiteral("zeroConf"), QByteArray(d.szZeroConfAddress)},
        {QStringLiteral("mask"), QByteArray(d.szSubnetMask)},    {QStringLiteral("gateway"), QByteArray(d.szGateway)},
        {QStringLiteral("firmware"), QByteArray(d.szFirmware)},  {QStringLiteral("streamPort"), int(d.usStreamPort)},
        {QStringLiteral("httpPort"), int(d.usHttpPort)},         {QStringLiteral("httpsPort"), int(d.usHttpsPort)},
        {QStringLiteral("ssl"), int(d.bSSL)},
    };
    return fields.value(name);
}
}  // namespace

class TestBroadcastSearch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void searchRequestCarriesTheClientCode();
    void reportsNewAndChangedDevicesOnTheFrontThread();
    void replyFields_data();
    void replyFields();
    void shortAndEmptyRepliesAreDropped();
    void requestsGoToTheSubnetBroadcast_data();
    void requestsGoToTheSubnetBroadcast();
    void secondStartReplacesTheFirst();
    void stoppedSearchHearsAndSendsNothing();
    void startWithoutSocket_data();
    void startWithoutSocket();
    void descriptionTakesTheSearchTable();

private:
    void useLoopback(const QList<QNetworkAddressEntry>& interfaces);
    bool startSearch(bool clear = true, unsigned int clientCode = 0);
    void answer(const QByteArray& datagram) { m_device.send(datagram, m_replyPort); }
    bool request(const std::function<bool(Scoutra&)>& call);

    ArdovaTestDevice m_device;
    quint16 m_replyPort = 0;
    QNetworkAddressEntry m_loopback;
    DiscoveryRecorder m_recorder;
    std::unique_ptr<FrontThread> m_front;
};

void TestBroadcastSearch::initTestCase()
{
    QVERIFY(m_device.start());
    m_loopback.setIp(ArdovaTestDevice::kDirect);
    m_loopback.setPrefixLength(8);
    m_loopback.setBroadcast(ArdovaTestDevice::kSubnetBroadcast);
}

void TestBroadcastSearch::useLoopback(const QList<QNetworkAddressEntry>& interfaces)
{
    CDiscoverySettings::Values values;
    values.devicePort = m_device.port();
    values.replyPort = m_replyPort;
    // The search's limited broadcast stands in as the device's own address.
    values.searchTarget = ArdovaTestDevice::kDirect;
    values.interfaces = interfaces;
    CDiscoverySettings::Set(values);
}

void TestBroadcastSearch::init()
{
    m_replyPort = ArdovaTestDevice::freePort();
    useLoopback({m_loopback});
    m_device.clearReceived();
    m_recorder.clear();
    m_front = std::make_unique<FrontThread>(&m_recorder);
}

void TestBroadcastSearch::cleanup()
{
    m_front.reset();
    CDiscoverySettings::Set(CDiscoverySettings::Values());
}

bool TestBroadcastSearch::startSearch(bool clear, unsigned int clientCode)
{
    bool started = false;
    m_front->run([&](Scoutra& front) {
        started = front.StartSearch(0, 10000, 0, clear, QStringLiteral("u"), QStringLiteral("p"), clientCode);
    });
    return started;
}

bool TestBroadcastSearch::request(const std::function<bool(Scoutra&)>& call)
{
    bool result = false;
    m_front->run([&](Scoutra& front) { result = call(front); });
    return result;
}

void TestBroadcastSearch::searchRequestCarriesTheClientCode()
{
    // Major code 13, minor code 5; the bits between them are not sent.
    QVERIFY(startSearch(true, (13u << 24) | 0x123400u | 5u));
    QTRY_COMPARE(m_device.received().size(), 1);
    const ArdovaTestDevice::Received search = m_device.received().first();
    QCOMPARE(search.target, ArdovaTestDevice::kDirect);
    QByteArray expected(480, '\0');
    expected.replace(0, 4, Command(1000));
    expected[477] = 13;
    expected[478] = 5;
    QCOMPARE(search.bytes, expected);
}

void TestBroadcastSearch::reportsNewAndChangedDevicesOnTheFrontThread()
{
    QVERIFY(startSearch());
    const QByteArray first = ArdovaTestDevice::reply("00AA00000001", "1.0");
    answer(first);
    QTRY_COMPARE(m_recorder.count(), 1);
    const DiscoveryRecorder::Report report = m_recorder.at(0);
    QCOMPARE(report.thread, m_front->thread());
    QCOMPARE(report.device.ucStatus, uint8_t(1));
    QCOMPARE(report.device.bFound, uint8_t(1));
    QCOMPARE(report.device.bOnvif, uint8_t(0));
    QCOMPARE(QByteArray(report.device.szMacAddress), QByteArray("00AA00000001"));
    QCOMPARE(QByteArray(report.device.szIPAddress), QByteArray("192.168.7.20"));
    QCOMPARE(QString::fromUtf8(report.device.szUserID), CDefaultDeviceLogin::GetLoginID());
    QCOMPARE(QString::fromUtf8(report.device.szPassword), CDefaultDeviceLogin::GetPassword());
    QCOMPARE(QByteArray(report.device.szModelType), QByteArray());
    QCOMPARE(QByteArray(report.device.szMAC), QByteArray());

    // A repeat and a change of the name alone say nothing; the next device shows they were read.
    answer(first);
    answer(ArdovaTestDevice::reply("00AA00000001", "1.0", {{QStringLiteral("name"), "Back door"}}));
    answer(ArdovaTestDevice::reply("00AA00000002"));
    QTRY_COMPARE(m_recorder.count(), 2);
    QCOMPARE(QByteArray(m_recorder.at(1).device.szMacAddress), QByteArray("00AA00000002"));

    answer(ArdovaTestDevice::reply("00AA00000001", "1.1"));
    QTRY_COMPARE(m_recorder.count(), 3);
    QCOMPARE(m_recorder.at(2).device.ucStatus, uint8_t(2));
    QCOMPARE(QByteArray(m_recorder.at(2).device.szFirmware), QByteArray("1.1"));

    // A new search without clearing remembers; with clearing everything is new again.
    QVERIFY(startSearch(false));
    answer(ArdovaTestDevice::reply("00AA00000001", "1.1"));
    answer(ArdovaTestDevice::reply("00AA00000003"));
    QTRY_COMPARE(m_recorder.count(), 4);
    QCOMPARE(QByteArray(m_recorder.at(3).device.szMacAddress), QByteArray("00AA00000003"));
    QVERIFY(startSearch(true));
    answer(ArdovaTestDevice::reply("00AA00000001", "1.1"));
    QTRY_COMPARE(m_recorder.count(), 5);
    QCOMPARE(m_recorder.at(4).device.ucStatus, uint8_t(1));
    QCOMPARE(m_recorder.at(4).thread, m_front->thread());
}

void TestBroadcastSearch::replyFields_data()
{
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<int>("size");
    QTest::addColumn<QVariantMap>("expected");
    const QByteArray longText(200, 'x');
    QTest::newRow("every field") << Fields{{"customerModel", "CUST-9"}, {"httpsPort", "8443"}, {"ssl", "0"},
                                           {"zeroConf", "169.254.1.2"}, {"mask", "255.255.255.0"},
                                           {"gateway", "192.168.7.1"}, {"httpPort", "8080"}, {"streamPort", "8554"}}
                                 << 740
                                 << QVariantMap{{"model", QByteArray("CUST-9")}, {"httpsPort", 8443}, {"ssl", 1},
                                                {"zeroConf", QByteArray("169.254.1.2")},
                                                {"mask", QByteArray("255.255.255.0")},
                                                {"gateway", QByteArray("192.168.7.1")}, {"httpPort", 8080},
                                                {"streamPort", 8554}, {"name", QByteArray("Door")},
                                                {"firmware", QByteArray("1.0")}};
    QTest::newRow("no customer model") << Fields{} << 740 << QVariantMap{{"model", QByteArray("CAM-1")}};
    QTest::newRow("ssl 1") << Fields{{"ssl", "1"}} << 740 << QVariantMap{{"ssl", 0}};
    QTest::newRow("ssl 00") << Fields{{"ssl", "00"}} << 740 << QVariantMap{{"ssl", 0}};
    QTest::newRow("ssl empty") << Fields{} << 740 << QVariantMap{{"ssl", 0}};
    QTest::newRow("ports not numbers or too large")
        << Fields{{"httpPort", "abc"}, {"streamPort", "70000"}, {"httpsPort", ""}} << 740
        << QVariantMap{{"httpPort", 0}, {"streamPort", 70000 & 0xFFFF}, {"httpsPort", 0}};
    QTest::newRow("480 bytes") << Fields{{"zeroConf", "169.254.1.2"}} << 480
                               << QVariantMap{{"name", QByteArray()}, {"zeroConf", QByteArray()},
                                              {"mask", QByteArray()}, {"gateway", QByteArray()}};
    QTest::newRow("544 bytes") << Fields{{"zeroConf", "169.254.1.2"}, {"mask", "255.0.0.0"}} << 544
                               << QVariantMap{{"name", QByteArray("Door")}, {"zeroConf", QByteArray()},
                                              {"mask", QByteArray()}, {"gateway", QByteArray()}};
    QTest::newRow("texts without their zero byte")
        << Fields{{"ip", longText}, {"firmware", longText}, {"gateway", longText}} << 800
        << QVariantMap{{"ip", longText.left(32)}, {"firmware", longText.left(31)}, {"gateway", longText.left(32)}};
}

void TestBroadcastSearch::replyFields()
{
    QFETCH(Fields, fields);
    QFETCH(int, size);
    QFETCH(QVariantMap, expected);
    QVERIFY(startSearch());
    QByteArray reply = ArdovaTestDevice::reply("00AA00000009", "1.0", fields);
    if (size > reply.size())
        reply.append(QByteArray(size - reply.size(), 'y'));
    answer(reply.left(size));
    QTRY_COMPARE(m_recorder.count(), 1);
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QCOMPARE(FieldOf(m_recorder.at(0).device, it.key()), it.value());
}

void TestBroadcastSearch::shortAndEmptyRepliesAreDropped()
{
    QVERIFY(startSearch());
    answer(ArdovaTestDevice::reply("00AA00000010").left(479));
    answer("not a reply at all");
    answer(QByteArray(740, '\0'));   // no MAC text
    answer(ArdovaTestDevice::reply("00AA00000011").left(480));
    QTRY_COMPARE(m_recorder.count(), 1);
    QCOMPARE(QByteArray(m_recorder.at(0).device.szMacAddress), QByteArray("00AA00000011"));
}

void TestBroadcastSearch::requestsGoToTheSubnetBroadcast_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("expected");
    const Fields target{{"mac", "00AA00000001"}, {"ip", "192.168.7.20"}};
    auto maintenance = [&](quint32 code) {
        Fields fields = target;
        fields.insert(QStringLiteral("command"), Command(code));
        return ArdovaTestDevice::datagram(fields, 480);
    };
    QTest::newRow("reboot") << 1 << maintenance(1006);
    QTest::newRow("reset") << 2 << maintenance(1010);
    QTest::newRow("factory default") << 3 << maintenance(1012);
    Fields assign = target;
    assign.insert(QStringLiteral("command"), Command(1004));
    assign.insert(QStringLiteral("newIp"), "192.168.7.99");
    assign.insert(QStringLiteral("mask"), "255.255.0.0");
    assign.insert(QStringLiteral("gateway"), "192.168.7.1");
    QTest::newRow("assign ip") << 4 << ArdovaTestDevice::datagram(assign, 740);
}

void TestBroadcastSearch::requestsGoToTheSubnetBroadcast()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, expected);
    QVERIFY(startSearch());
    // The search itself goes to the device's own address; a loaded machine may deliver more than one.
    QTRY_VERIFY(!m_device.received().isEmpty());
    const _CONNECTION_INFO_T device = Device(QStringLiteral("00AA00000001"));
    QVERIFY(request([&](Scoutra& front) {
        switch (kind) {
        case 1:
            return front.RequestReboot(device, 0);
        case 2:
            return front.RequestReset(device, 0);
        case 3:
            return front.RequestFactoryDefault(device, 0);
        default:
            return front.RequestAssignIp(device, QStringLiteral("192.168.7.99"), QStringLiteral("255.255.0.0"),
                                         QStringLiteral("192.168.7.1"), 0);
        }
    }));
    // A reboot of another device follows it from the same socket: once that one is there, so is
    // every copy the request made.
    const QByteArray marker = "00AA000000FF";
    QVERIFY(request([&](Scoutra& front) { return front.RequestReboot(Device(QString::fromLatin1(marker)), 0); }));
    auto toSubnet = [this](const QByteArray& mac) {
        QList<ArdovaTestDevice::Received> found;
        for (const ArdovaTestDevice::Received& datagram : m_device.received()) {
            if (datagram.target == ArdovaTestDevice::kSubnetBroadcast && ArdovaTestDevice::text(datagram.bytes, "mac") == mac)
                found.append(datagram);
        }
        return found;
    };
    QTRY_COMPARE(toSubnet(marker).size(), 1);
    const QList<ArdovaTestDevice::Received> sent = toSubnet("00AA00000001");
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().bytes, expected);
}

void TestBroadcastSearch::secondStartReplacesTheFirst()
{
    QVERIFY(startSearch());
    QVERIFY(startSearch(false));
    QTRY_COMPARE(m_device.received().size(), 2);
    answer(ArdovaTestDevice::reply("00AA00000001"));
    QTRY_COMPARE(m_recorder.count(), 1);
    QVERIFY(request([](Scoutra& front) { return front.RequestReboot(Device(QStringLiteral("00AA00000001")), 0); }));
    QTRY_COMPARE(m_device.received().size(), 3);
    QTest::qWait(200);
    QCOMPARE(m_device.received().size(), 3);
    QCOMPARE(m_recorder.count(), 1);
}

void TestBroadcastSearch::stoppedSearchHearsAndSendsNothing()
{
    QVERIFY(startSearch());
    QTRY_COMPARE(m_device.received().size(), 1);
    m_front->run([](Scoutra& front) {
        front.StopSearch(0);
        QVERIFY(!front.IsStartSearch());
        const _CONNECTION_INFO_T device = Device(QStringLiteral("00AA00000001"));
        QVERIFY(!front.RequestReboot(device, 0));
        QVERIFY(!front.RequestAssignIp(device, QStringLiteral("192.168.7.99"), QString(), QString(), 0));
    });
    answer(ArdovaTestDevice::reply("00AA00000001"));
    QTest::qWait(300);
    QCOMPARE(m_recorder.count(), 0);
    QCOMPARE(m_device.received().size(), 1);
}

void TestBroadcastSearch::startWithoutSocket_data()
{
    QTest::addColumn<QString>("host");
    QTest::newRow("reply port taken") << "port taken";
    QTest::newRow("no IPv4 address") << "no address";
    // Every send refused, as a host without a route to the search's address refuses them.
    QTest::newRow("no send goes out") << "sends refused";
}

// A search that could not go out answers false; the started flag is set all the same.
void TestBroadcastSearch::startWithoutSocket()
{
    QFETCH(QString, host);
    QUdpSocket blocker;
    if (host == QLatin1String("port taken")) {
        QVERIFY(blocker.bind(QHostAddress(QHostAddress::Any), m_replyPort, QUdpSocket::DontShareAddress));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("failed broadcast socket bind")));
    } else if (host == QLatin1String("no address")) {
        useLoopback({});
    } else {
        CDiscoverySettings::Values values = CDiscoverySettings::Get();
        values.devicePort = 0;
        CDiscoverySettings::Set(values);
    }
    bool flag = false;
    QVERIFY(!request([&](Scoutra& front) {
        const bool started = front.StartSearch(0, 0, 0, true, QString(), QString(), 0);
        flag = front.IsStartSearch();
        return started;
    }));
    QVERIFY(flag);
}

void TestBroadcastSearch::descriptionTakesTheSearchTable()
{
    QByteArray description;
    LoopbackHttpServer http([&description](const LoopbackHttpServer::Request&) {
        LoopbackHttpServer::Answer answer = LoopbackHttpServer::Reply(200, description);
        answer.close = true;
        return answer;
    });
    const quint16 port = http.Start();
    QVERIFY(startSearch());
    answer(ArdovaTestDevice::reply("00AA00000007", "1.0", {{QStringLiteral("zeroConf"), "169.254.7.7"}}));
    QTRY_COMPARE(m_recorder.count(), 1);

    // Asked from this thread while the front's thread keeps receiving.
    _CONNECTION_INFO_T device = Device(QStringLiteral("00AA00000007"), QStringLiteral("127.0.0.1"));
    device.nPort = port;
    description = "model_type=PNVR\nipv4=10.9.9.9\nmac=001122334455\n";
    _RT_DEVICEINFO result;
    std::unique_ptr<QDeviceInfo> recorder(m_front->front()->GetDeviceInfo(&device, 0, 3000, result));
    QVERIFY(recorder);
    QCOMPARE(result.nResult, 0);
    QCOMPARE(recorder->parent(), nullptr);
    QCOMPARE(recorder->m_strZeroConfAddress, QStringLiteral("169.254.7.7"));
    QCOMPARE(recorder->m_strAddress, QStringLiteral("127.0.0.1"));
    QCOMPARE(recorder->m_strMACAddress, QStringLiteral("00AA00000007"));

    device.strMACAddress = QStringLiteral("00AA00000008");
    description = "ipv4=10.9.9.9\nmac=001122334455\n";
    std::unique_ptr<QDeviceInfo> camera(m_front->front()->GetDeviceInfo(&device, 0, 3000, result));
    QVERIFY(camera);
    QCOMPARE(camera->m_strZeroConfAddress, QString());
    QCOMPARE(camera->m_strAddress, QStringLiteral("10.9.9.9"));
    QCOMPARE(camera->m_strMACAddress, QStringLiteral("00:11:22:33:44:55"));
}

QTEST_GUILESS_MAIN(TestBroadcastSearch)
#include "tst_BroadcastSearch.moc"
