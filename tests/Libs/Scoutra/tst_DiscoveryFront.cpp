/*
 * Drives one Scoutra object with its two search types side by side: type 0, answered by a
 * broadcast test device, and type 1, answered by an emulated ONVIF network. init empties the
 * broadcast device, points searches at it and builds a new network; cleanup removes the network
 * and puts default settings back, which are set through a static call and would otherwise reach
 * the next test. Reports land in a recorder that outlives the fronts the tests create. The cases
 * cover stopping, deleting and emptying a front, with the names of the process's threads as
 * evidence that workers have ended.
 */
#include "ArdovaTestDevice.h"
#include "CDiscoverySettings.h"
#include "DiscoveryRecorder.h"
#include "OnvifTestNetwork.h"
#include "ProcessThreads.h"

#include "Scoutra/QDeviceInfo.h"
#include "Scoutra/Scoutra.h"

#include <QElapsedTimer>
#include <QtTest>

#include <memory>

using namespace OnvifFixture;

namespace {
constexpr int kReportWaitMs = 15000;
// onvif_Discovery has exactly 15 characters, the most Linux keeps of a thread name, so it still
// matches whole; a longer name would not be found.
const QStringList kLibraryThreads{QStringLiteral("QOnvifDevice"), QStringLiteral("onvif_Discovery")};

bool AnyLibraryThread()
{
    const QStringList names = ProcessThreads::names();
    return std::any_of(kLibraryThreads.cbegin(), kLibraryThreads.cend(),
                       [&](const QString& name) { return names.contains(name); });
}

_CONNECTION_INFO_T Camera()
{
    _CONNECTION_INFO_T connection;
    connection.strAddress = QStringLiteral("192.168.7.20");
    connection.strMACAddress = QStringLiteral("00AA00000001");
    return connection;
}
}  // namespace

class TestDiscoveryFront : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stoppingOneSearchTypeLeavesTheOther();
    void deletingTheFrontMidSearchLeavesNoThread();
    void frontWithoutCallbackStillSearches();
    void destroyedWorkersAnswerNothing();

private:
    ArdovaTestDevice m_broadcastDevice;
    quint16 m_replyPort = 0;
    std::unique_ptr<OnvifTestNetwork> m_network;
    DiscoveryRecorder m_recorder;
};

void TestDiscoveryFront::initTestCase()
{
    QVERIFY(m_broadcastDevice.start());
}

void TestDiscoveryFront::init()
{
    m_broadcastDevice.clearReceived();
    m_replyPort = ArdovaTestDevice::freePort();
    // The port chosen here is also the target of the replies the tests send later, so it has to be
    // kept in m_replyPort.
    m_broadcastDevice.pointSearchesHere(m_replyPort);
    m_network = std::make_unique<OnvifTestNetwork>();
    QVERIFY(m_network->start());
    m_recorder.clear();
}

void TestDiscoveryFront::cleanup()
{
    m_network.reset();
    ScoutraLib::CDiscoverySettings::Set(ScoutraLib::CDiscoverySettings::Values());
}

void TestDiscoveryFront::stoppingOneSearchTypeLeavesTheOther()
{
    std::unique_ptr<Scoutra> front(Scoutra::createNew(nullptr, &m_recorder));
    QVERIFY(front->StartSearch(0, 0, 0, true, QString(), QString(), 0));
    QVERIFY(front->StartSearch(1, 0, 0, true, OnvifTestNetwork::kUser, OnvifTestNetwork::kPassword, 0));
    QVERIFY(front->IsStartSearch());
    front->StopSearch(0);
    // IsStartSearch takes no search type: it turns false once type 0 is stopped, although type 1
    // goes on, as the report below shows.
    QVERIFY(!front->IsStartSearch());

    // This answer belongs to the stopped search and is sent before the ONVIF device is announced,
    // so the single report expected below must not be this one.
    m_broadcastDevice.send(ArdovaTestDevice::reply("00AA00000001"), m_replyPort);
    OnvifTestDevice& camera = m_network->device();
    m_network->announce(QStringLiteral("urn:uuid:late"), QStringLiteral("Late"), {camera.deviceUrl()});
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder.count(), 1, kReportWaitMs);
    QCOMPARE(m_recorder.at(0).device.bOnvif, uint8_t(1));
    QCOMPARE(QByteArray(m_recorder.at(0).device.szMAC), QByteArray("urn:uuid:late"));
    QCOMPARE(m_recorder.count(), 1);
}

void TestDiscoveryFront::deletingTheFrontMidSearchLeavesNoThread()
{
    // The previous test's joined threads may still be leaving the kernel's task list.
    QTRY_VERIFY_WITH_TIMEOUT(!AnyLibraryThread(), 5000);
    OnvifTestDevice& silent = m_network->device();
    silent.setBehaviour(Behaviour::Silent);
    m_network->announce(QStringLiteral("urn:uuid:silent"), QStringLiteral("Silent"), {silent.deviceUrl()});
    std::unique_ptr<Scoutra> front(Scoutra::createNew(nullptr, &m_recorder));
    QVERIFY(front->StartSearch(0, 0, 0, true, QString(), QString(), 0));
    QVERIFY(front->StartSearch(1, 0, 0, true, OnvifTestNetwork::kUser, OnvifTestNetwork::kPassword, 0));
    // The worker is inside a description request when the front goes.
    QTRY_VERIFY_WITH_TIMEOUT(silent.connectionCount() > 0, kReportWaitMs);
    QVERIFY(AnyLibraryThread());
    QElapsedTimer clock;
    clock.start();
    front.reset();
    // Bounds the destructor: it may wait for its workers, but not for as long as the silent device
    // holds out.
    QVERIFY2(clock.elapsed() < 8000, qPrintable(QString::number(clock.elapsed())));
    // A joined thread may still be leaving the kernel's task list for a moment.
    QTRY_VERIFY_WITH_TIMEOUT(!AnyLibraryThread(), 5000);
    QCOMPARE(m_recorder.count(), 0);
}

void TestDiscoveryFront::frontWithoutCallbackStillSearches()
{
    OnvifTestDevice& camera = m_network->device();
    m_network->announce(QStringLiteral("urn:uuid:cam"), QStringLiteral("Camera"), {camera.deviceUrl()});
    std::unique_ptr<Scoutra> front(Scoutra::createNew(nullptr, nullptr));
    QVERIFY(front->StartSearch(1, 0, 0, true, OnvifTestNetwork::kUser, OnvifTestNetwork::kPassword, 0));
    QVERIFY(front->StartSearch(0, 0, 0, true, QString(), QString(), 0));
    m_broadcastDevice.send(ArdovaTestDevice::reply("00AA00000001"), m_replyPort);
    // No callback means no reports to count, so the evidence is what the peers received:
    // GetProfiles at the camera and one datagram at the broadcast device.
    QTRY_VERIFY_WITH_TIMEOUT(!camera.requests(QStringLiteral("GetProfiles")).isEmpty(), kReportWaitMs);
    QTRY_COMPARE(m_broadcastDevice.received().size(), 1);
}

void TestDiscoveryFront::destroyedWorkersAnswerNothing()
{
    std::unique_ptr<Scoutra> front(Scoutra::createNew(nullptr, &m_recorder));
    QVERIFY(front->StartSearch(0, 0, 0, true, QString(), QString(), 0));
    // Waiting for the search's own datagram first makes the count of 1 at the end prove that the
    // reboot and address requests sent nothing.
    QTRY_COMPARE(m_broadcastDevice.received().size(), 1);
    front->DestroyDevices();
    QVERIFY(!front->IsStartSearch());
    QVERIFY(!front->RequestReboot(Camera(), 0));
    QVERIFY(!front->RequestAssignIp(Camera(), QStringLiteral("192.168.7.99"), QString(), QString(), 1));
    QVERIFY(!front->StartSearch(1, 0, 0, true, QString(), QString(), 0));
    // The refused start still sets the flag: StartSearch returned false, yet IsStartSearch says
    // true until StopSearch is called.
    QVERIFY(front->IsStartSearch());
    front->StopSearch();
    QVERIFY(!front->IsStartSearch());
    _CONNECTION_INFO_T camera = Camera();
    _RT_DEVICEINFO result;
    QVERIFY(!front->GetDeviceInfo(&camera, 0, 3000, result));
    QCOMPARE(result.nResult, 100);
    // Search types other than 0 and 1 have no worker either.
    std::unique_ptr<Scoutra> other(Scoutra::createNew(nullptr, &m_recorder));
    QVERIFY(!other->CreateDevice(2));
    QVERIFY(!other->RequestReboot(Camera(), 2));
    QVERIFY(!other->GetDeviceInfo(&camera, 2, 3000, result));
    QCOMPARE(result.nResult, 100);
    // Gives a datagram sent by mistake time to arrive before the final count.
    QTest::qWait(200);
    QCOMPARE(m_broadcastDevice.received().size(), 1);
}

QTEST_GUILESS_MAIN(TestDiscoveryFront)
#include "tst_DiscoveryFront.moc"
