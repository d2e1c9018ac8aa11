/*
 * Runs the ONVIF search and the QOnvifDevice worker against emulated devices on the loopback
 * address. A search test announces devices, calls start and reads the reports its front delivers
 * to the recorder; what the devices were asked covers the cases that must stay unreported. Front
 * and network are built anew for each test and taken down front first. Other tests bypass the
 * search: they call QOnvifDevice directly, or ask the front for an address change, to fix how
 * addresses, maintenance codes and replies are handled.
 */
#include "CDiscoverySettings.h"
#include "DiscoveryRecorder.h"
#include "LoopbackHttpServer.h"
#include "OnvifTestNetwork.h"
#include "ProcessThreads.h"
#include "QOnvifDevice.h"

#include "Scoutra/Scoutra.h"

#include <QtTest>

#include <memory>

using namespace OnvifFixture;

namespace {
// Probes go every 3 s; a device is reported after its description has been read.
constexpr int kReportWaitMs = 15000;

QByteArray HostPort(const OnvifTestDevice& device)
{
    return QStringLiteral("127.0.0.1:%1").arg(device.port()).toLatin1();
}
}  // namespace

class TestOnvifSearch : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void acceptedDeviceIsReportedOnceRefusedNever();
    void changedAddressIsReportedAsChange();
    void unusableMatchesAreNeverAsked();
    void silentSecondAddressIsRetriedAtTheFirst();
    void stopInsideAReportEndsTheSearch();
    void serviceAddress_data();
    void serviceAddress();
    void unknownMaintenanceCodeSendsNothing();
    void assignIpTakesACapturedReply();
    void ownDeviceProbe_data();
    void ownDeviceProbe();

private:
    // The defaults search with the standard test account and with the table of known devices
    // cleared, so a device seen before counts as new.
    bool start(const QString& user = OnvifTestNetwork::kUser, const QString& password = OnvifTestNetwork::kPassword,
               bool clear = true);

    std::unique_ptr<OnvifTestNetwork> m_network;
    DiscoveryRecorder m_recorder;
    std::unique_ptr<Scoutra> m_front;
};

void TestOnvifSearch::init()
{
    m_network = std::make_unique<OnvifTestNetwork>();
    QVERIFY(m_network->start());
    m_recorder.clear();
    // A hook left by an earlier test would stop the new front's search at its first report.
    m_recorder.setHook(nullptr);
    m_front.reset(Scoutra::createNew(nullptr, &m_recorder));
}

void TestOnvifSearch::cleanup()
{
    // The front goes first, so its workers end while the devices they talk to still exist.
    m_front.reset();
    m_network.reset();
    ScoutraLib::CDiscoverySettings::Set(ScoutraLib::CDiscoverySettings::Values());
}

bool TestOnvifSearch::start(const QString& user, const QString& password, bool clear)
{
    return m_front->StartSearch(1, 30000, 0, clear, user, password, 0);
}

void TestOnvifSearch::acceptedDeviceIsReportedOnceRefusedNever()
{
    OnvifTestDevice& good = m_network->device();
    // This device expects another account than the one start passes by default, so the search
    // reaches it but is refused.
    OnvifTestDevice& refusing = m_network->device(QStringLiteral("other"), QStringLiteral("pw2"));
    m_network->announce(QStringLiteral("urn:uuid:good"), QStringLiteral("Good cam"), {good.deviceUrl()});
    m_network->announce(QStringLiteral("urn:uuid:refusing"), QStringLiteral("Refusing cam"), {refusing.deviceUrl()});
    QVERIFY(start());

    QTRY_COMPARE_WITH_TIMEOUT(m_recorder.count(), 1, kReportWaitMs);
    const DiscoveryRecorder::Report report = m_recorder.at(0);
    QCOMPARE(report.workerSearchType, 1);
    const _DEVICE_INFO_T& d = report.device;
    QCOMPARE(d.ucStatus, uint8_t(1));
    QCOMPARE(d.bOnvif, uint8_t(1));
    QCOMPARE(d.bFound, uint8_t(1));
    QCOMPARE(QByteArray(d.szMacAddress), QByteArray("00:11:22:33:44:55"));
    // The port is reported as part of the address, while usHttpPort stays 0.
    QCOMPARE(QByteArray(d.szIPAddress), HostPort(good));
    QCOMPARE(QByteArray(d.szZeroConfAddress), QByteArray());
    QCOMPARE(QByteArray(d.szDeviceName), QByteArray("Good cam"));
    QCOMPARE(QByteArray(d.szModel), QByteArray("LB-100"));
    // szMAC carries the endpoint name from the announcement; the hardware address is in
    // szMacAddress.
    QCOMPARE(QByteArray(d.szMAC), QByteArray("urn:uuid:good"));
    QCOMPARE(QString::fromUtf8(d.szUserID), OnvifTestNetwork::kUser);
    QCOMPARE(QString::fromUtf8(d.szPassword), OnvifTestNetwork::kPassword);
    QCOMPARE(QByteArray(d.szFirmware), QByteArray());
    QCOMPARE(d.usHttpPort, uint16_t(0));
    QCOMPARE(d.bSSL, uint8_t(0));

    // The refusing device was asked, yet further probes report nothing new.
    QTRY_VERIFY(!refusing.requests(QStringLiteral("GetDeviceInformation")).isEmpty());
    QVERIFY(m_network->waitForProbes(1, 10000));
    // One more second lets an answer to a probe turn into a second report, should the table fail
    // to hold it back.
    QTest::qWait(1000);
    QCOMPARE(m_recorder.count(), 1);

    // Its own account, with the table cleared, lets it through.
    m_front->StopSearch(1);
    QVERIFY(start(QStringLiteral("other"), QStringLiteral("pw2")));
    // The recorder still holds the report of the first search, so the reports are filtered by
    // endpoint instead of counted as a whole.
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder.where(&_DEVICE_INFO_T::szMAC, "urn:uuid:refusing").size(), 1, kReportWaitMs);
    const _DEVICE_INFO_T passed = m_recorder.where(&_DEVICE_INFO_T::szMAC, "urn:uuid:refusing").first().device;
    QCOMPARE(passed.ucStatus, uint8_t(1));
    QCOMPARE(QByteArray(passed.szUserID), QByteArray("other"));
}

void TestOnvifSearch::changedAddressIsReportedAsChange()
{
    OnvifTestDevice& first = m_network->device();
    OnvifTestDevice& second = m_network->device();
    m_network->announce(QStringLiteral("urn:uuid:moving"), QStringLiteral("Moving"), {first.deviceUrl()});
    QVERIFY(start());
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder.count(), 1, kReportWaitMs);
    QCOMPARE(m_recorder.at(0).device.ucStatus, uint8_t(1));

    // Without this the endpoint would be announced at both addresses at once, and the case would
    // no longer be a move from one to the other.
    m_network->clearAnnouncements();
    m_network->announce(QStringLiteral("urn:uuid:moving"), QStringLiteral("Moving"), {second.deviceUrl()});
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder.count(), 2, kReportWaitMs);
    const _DEVICE_INFO_T moved = m_recorder.at(1).device;
    // The endpoint name identifies the device: a known name with a new address gives status 2,
    // while the first sighting gave 1.
    QCOMPARE(moved.ucStatus, uint8_t(2));
    QCOMPARE(QByteArray(moved.szIPAddress), HostPort(second));
    QCOMPARE(QByteArray(moved.szMAC), QByteArray("urn:uuid:moving"));
}

void TestOnvifSearch::unusableMatchesAreNeverAsked()
{
    OnvifTestDevice& watched = m_network->device();
    OnvifTestDevice& good = m_network->device();
    m_network->announce(QStringLiteral("urn:uuid:nameless"), QString(), {watched.deviceUrl()});
    m_network->announce(QStringLiteral("urn:uuid:nowhere"), QStringLiteral("Nowhere"),
                        {QStringLiteral("http://0.0.0.0/onvif/device_service"), watched.deviceUrl()});
    m_network->announce(QStringLiteral("urn:uuid:good"), QStringLiteral("Good"), {good.deviceUrl()});
    QVERIFY(start());
    // Devices are asked in the order they were queued, so the last one shows the others' fate.
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder.count(), 1, kReportWaitMs);
    QCOMPARE(QByteArray(m_recorder.at(0).device.szMAC), QByteArray("urn:uuid:good"));
    QVERIFY(watched.requests().isEmpty());
}

void TestOnvifSearch::silentSecondAddressIsRetriedAtTheFirst()
{
    OnvifTestDevice& good = m_network->device();
    OnvifTestDevice& silent = m_network->device();
    silent.setBehaviour(Behaviour::Silent);
    m_network->announce(QStringLiteral("urn:uuid:two"), QStringLiteral("Two addresses"),
                        {good.deviceUrl(), silent.deviceUrl()});
    QVERIFY(start());
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder.count(), 1, kReportWaitMs);
    const _DEVICE_INFO_T d = m_recorder.at(0).device;
    // The addresses are reported in the announced order, the first as szIPAddress and the second
    // as szZeroConfAddress, although the second was tried and gave no answer.
    QCOMPARE(QByteArray(d.szIPAddress), HostPort(good));
    QCOMPARE(QByteArray(d.szZeroConfAddress), HostPort(silent));
    QVERIFY(silent.connectionCount() > 0);
    QVERIFY(!good.requests(QStringLiteral("GetProfiles")).isEmpty());
}

void TestOnvifSearch::stopInsideAReportEndsTheSearch()
{
    OnvifTestDevice& good = m_network->device();
    m_network->announce(QStringLiteral("urn:uuid:good"), QStringLiteral("Good"), {good.deviceUrl()});
    // The stop is made while the report is still being delivered, so it must not wait for that
    // same delivery to finish.
    m_recorder.setHook([this](const _DEVICE_INFO_T&) { m_front->StopSearch(1); });
    QVERIFY(start());
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder.count(), 1, kReportWaitMs);
    QTRY_VERIFY(!ProcessThreads::names().contains(QStringLiteral("QOnvifDevice")));
    // No retry here: once the QOnvifDevice thread is gone, the discovery thread has to be gone as
    // well.
    QVERIFY(!ProcessThreads::names().contains(QStringLiteral("onvif_Discovery")));

    // A search stopped from inside can be started again.
    QVERIFY(start());
    // The hook is still set and stops this search too; status 1 appears again because start
    // cleared the table.
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder.count(), 2, kReportWaitMs);
    QCOMPARE(m_recorder.at(1).device.ucStatus, uint8_t(1));
}

void TestOnvifSearch::serviceAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("ssl");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("addressAfter");
    QTest::addColumn<int>("portAfter");
    QTest::newRow("port 0") << "10.0.0.5" << 0 << false << "http://10.0.0.5/onvif/device_service" << "10.0.0.5" << 80;
    QTest::newRow("port 80") << "10.0.0.5" << 80 << false << "http://10.0.0.5/onvif/device_service" << "10.0.0.5"
                             << 80;
    QTest::newRow("record's own port") << "10.0.0.5" << 8000 << false << "http://10.0.0.5:8000/onvif/device_service"
                                       << "10.0.0.5" << 8000;
    QTest::newRow("port in the address") << "10.0.0.5:8080" << 554 << false
                                         << "http://10.0.0.5:8080/onvif/device_service" << "10.0.0.5" << 8080;
    QTest::newRow("ssl with port in the address") << "10.0.0.5:8443" << 0 << true
                                                  << "https://10.0.0.5:8443/onvif/device_service" << "10.0.0.5" << 8443;
    QTest::newRow("ssl on port 80") << "10.0.0.5" << 80 << true << "https://10.0.0.5/onvif/device_service"
                                    << "10.0.0.5" << 80;
    // An unreadable port does not fall back to the field's 554 but counts as 80.
    QTest::newRow("port that is no number") << "10.0.0.5:http" << 554 << false
                                            << "http://10.0.0.5/onvif/device_service" << "10.0.0.5" << 80;
    // Only the text between the first and second colon is the port, here 81; the 9 is dropped.
    QTest::newRow("two colons") << "10.0.0.5:81:9" << 0 << false << "http://10.0.0.5:81/onvif/device_service"
                                << "10.0.0.5" << 81;
}

void TestOnvifSearch::serviceAddress()
{
    QFETCH(QString, address);
    QFETCH(int, port);
    QFETCH(bool, ssl);
    QFETCH(QString, url);
    QFETCH(QString, addressAfter);
    QFETCH(int, portAfter);
    _CONNECTION_INFO_T connection;
    connection.strAddress = address;
    connection.nPort = quint16(port);
    connection.bSSL = ssl;
    connection.strLoginID = QStringLiteral("u");
    connection.strPassword = QStringLiteral("p");
    // PrepareConnection also rewrites the connection it is given, so afterwards the record may no
    // longer hold the address as passed in.
    const _ONVIF_CONNECT_T onvif = QOnvifDevice::PrepareConnection(&connection);
    QCOMPARE(onvif.strUrl, url);
    QCOMPARE(connection.strAddress, addressAfter);
    QCOMPARE(int(connection.nPort), portAfter);
    QCOMPARE(onvif.strUserID, QStringLiteral("u"));
    QCOMPARE(onvif.strPassword, QStringLiteral("p"));
    // The target is in strUrl alone: strAddress stays empty and usPort 80 in each row, even where
    // the URL names 8443.
    QCOMPARE(onvif.strAddress, QString());
    QCOMPARE(onvif.usPort, uint16_t(80));
    // No proxy is set, so no credentials go to one.
    QCOMPARE(onvif.strProxyUser, QString());
    QCOMPARE(onvif.strProxyPassword, QString());
}

void TestOnvifSearch::unknownMaintenanceCodeSendsNothing()
{
    OnvifTestDevice& device = m_network->device();
    QOnvifDevice worker(nullptr);
    _CONNECTION_INFO_T connection;
    connection.strAddress = QString::fromLatin1(HostPort(device));
    connection.strLoginID = OnvifTestNetwork::kUser;
    connection.strPassword = OnvifTestNetwork::kPassword;
    // Both refused codes are tried before the valid one, so the request list must still be empty;
    // code 1 with the same connection then shows that the device was reachable all along.
    QVERIFY(!worker.RequestMaintenance(4, &connection));
    QVERIFY(!worker.RequestMaintenance(0, &connection));
    QVERIFY(device.requests().isEmpty());
    QVERIFY(worker.RequestMaintenance(1, &connection));
    QCOMPARE(device.requests(QStringLiteral("SystemReboot")).size(), 1);
}

// A camera's answers as captured: the body keeps the prefix of the SOAP 1.2 namespace while the
// envelope declares only its own. The device applied the new address, so the request succeeded.
void TestOnvifSearch::assignIpTakesACapturedReply()
{
    OnvifTestDevice& device = m_network->device();
    // Only the envelope tags are renamed. The body keeps SOAP-ENV, a prefix nothing declares any
    // more, and a strict namespace-aware parser rejects such a document.
    device.setAnswerRewrite([](const QByteArray& answer) {
        QByteArray captured = answer;
        return captured.replace("<SOAP-ENV:Envelope xmlns:SOAP-ENV=", "<env:Envelope xmlns:env=")
            .replace("</SOAP-ENV:Envelope>", "</env:Envelope>");
    });
    _CONNECTION_INFO_T connection;
    connection.strAddress = QString::fromLatin1(HostPort(device));
    connection.strLoginID = OnvifTestNetwork::kUser;
    connection.strPassword = OnvifTestNetwork::kPassword;
    QVERIFY(m_front->RequestAssignIp(connection, QStringLiteral("10.1.2.3"), QStringLiteral("255.0.0.0"),
                                     QStringLiteral("10.0.0.1"), 1));
    QCOMPARE(device.requests(QStringLiteral("SetNetworkInterfaces")).size(), 1);
    // The return value alone could hide a request without effect, so the device's own state is
    // checked too.
    QCOMPARE(device.deviceInfo().ipv4, QStringLiteral("10.1.2.3"));
}

void TestOnvifSearch::ownDeviceProbe_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("own");
    QTest::newRow("description served") << 200 << true;
    QTest::newRow("credentials refused") << 401 << false;
    QTest::newRow("no description") << 404 << false;
}

void TestOnvifSearch::ownDeviceProbe()
{
    QFETCH(int, status);
    QFETCH(bool, own);
    // The body is the same for each status, so the status alone decides the result.
    LoopbackHttpServer http([status](const LoopbackHttpServer::Request&) {
        LoopbackHttpServer::Answer answer = LoopbackHttpServer::Reply(status, "device_name=Gate\n");
        answer.close = true;
        return answer;
    });
    _CONNECTION_INFO_T connection;
    connection.strAddress = QStringLiteral("127.0.0.1");
    connection.nPort = http.Start();
    QOnvifDevice worker(nullptr);
    QCOMPARE(worker.IsArdovaDevice(&connection), own);
    // value(0) yields an empty request if none arrived, so the comparison fails instead of reading
    // past the list.
    QCOMPARE(http.Requests().value(0).Line(), QByteArray("GET /config.txt HTTP/1.1"));
}

QTEST_GUILESS_MAIN(TestOnvifSearch)
#include "tst_OnvifSearch.moc"
