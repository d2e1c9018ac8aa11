#include "ArdovaTestDevice.h"
#include "CDiscoverySettings.h"
#include "EasyInstallRecorder.h"
#include "EasyInstallTestDevice.h"
#include "OnvifTestNetwork.h"
#include "QEasyInstallEx.h"

#include <QtTest>

#include <memory>
#include <vector>

using Kind = EasyInstallTestDevice::Kind;
using Report = EasyInstallRecorder::Report;

namespace {

constexpr unsigned long long kSearchMs = 1500;
constexpr int kRunWaitMs = 60000;
constexpr quint64 kSilentWaitMs = 2000;
constexpr unsigned int kOwnOnly = 12u << 24;
constexpr unsigned int kWithOnvif = 13u << 24;

QByteArray Mac(int n)
{
    return QByteArray("00:AA:00:00:00:") + QByteArray::number(n, 16).rightJustified(2, '0').toUpper();
}

} // namespace

class EasyInstallTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyDeviceAnnouncedOnceAndProbed();
    void atMostEightProbesInFlight();
    void stoppedRunReportsNothingIntoTheNext_data();
    void stoppedRunReportsNothingIntoTheNext();
    void onvifSearchFollowsTheMajorCode_data();
    void onvifSearchFollowsTheMajorCode();

private:
    // Devices of the given kinds, MACs 1, 2, ... in order, started.
    void AddDevices(const QList<Kind>& kinds, int firstMac = 1);
    void StartEngine(unsigned int code);
    // Answers the engine's search with every device's reply.
    void AnswerSearch();
    EasyInstallTestDevice& DeviceOf(const QString& key);
    // Waits for the run's finish, then for every worker to end, so that a late report is seen.
    bool WaitForFinishAndWorkers();

    ArdovaTestDevice m_searchPeer;
    quint16 m_replyPort = 0;
    EasyInstallTestDevice::InFlight m_inFlight;
    std::vector<std::unique_ptr<EasyInstallTestDevice>> m_devices;
    std::unique_ptr<OnvifTestNetwork> m_onvif;
    std::unique_ptr<QEasyInstallEx> m_engine;
    std::unique_ptr<EasyInstallRecorder> m_recorder;
};

void EasyInstallTest::initTestCase()
{
    QVERIFY(m_searchPeer.start());
}

void EasyInstallTest::init()
{
    m_searchPeer.clearReceived();
    m_replyPort = ArdovaTestDevice::freePort();
    m_searchPeer.pointSearchesHere(m_replyPort);
    m_onvif = std::make_unique<OnvifTestNetwork>();
    QVERIFY(m_onvif->start());
    m_engine = std::make_unique<QEasyInstallEx>(nullptr);
    m_engine->setAccount(QString::fromLatin1(EasyInstallTestDevice::kUser),
                         QString::fromLatin1(EasyInstallTestDevice::kPassword));
    m_engine->setSearchTime(kSearchMs);
    m_recorder = std::make_unique<EasyInstallRecorder>(m_engine.get());
    m_inFlight.now = 0;
    m_inFlight.peak = 0;
}

void EasyInstallTest::cleanup()
{
    m_engine.reset();
    m_recorder.reset();
    m_devices.clear();
    m_onvif.reset();
    ScoutraLib::CDiscoverySettings::Set(ScoutraLib::CDiscoverySettings::Values());
}

void EasyInstallTest::AddDevices(const QList<Kind>& kinds, int firstMac)
{
    for (int i = 0; i < kinds.size(); ++i) {
        m_devices.push_back(std::make_unique<EasyInstallTestDevice>(kinds[i], Mac(firstMac + i), &m_inFlight));
        QVERIFY(m_devices.back()->Start() != 0);
    }
}

void EasyInstallTest::StartEngine(unsigned int code)
{
    m_searchPeer.clearReceived();
    m_engine->start(code);
    QTRY_VERIFY(!m_searchPeer.received().isEmpty());
}

void EasyInstallTest::AnswerSearch()
{
    for (const auto& device : m_devices)
        m_searchPeer.send(device->SearchReply(), m_replyPort);
}

EasyInstallTestDevice& EasyInstallTest::DeviceOf(const QString& key)
{
    for (int n = 1; n <= int(m_devices.size()); ++n) {
        if (QString::fromLatin1(Mac(n)) == key)
            return *m_devices[size_t(n - 1)];
    }
    return *m_devices.front();
}

bool EasyInstallTest::WaitForFinishAndWorkers()
{
    return QTest::qWaitFor([this] { return !m_recorder->of(Report::Finished).isEmpty(); }, kRunWaitMs)
           && m_engine->waitForWorkers(kRunWaitMs);
}

void EasyInstallTest::everyDeviceAnnouncedOnceAndProbed()
{
    const QList<Kind> kinds{Kind::Accept, Kind::Refuse, Kind::NotFound, Kind::Silent, Kind::OtherMac, Kind::Accept,
                            Kind::Refuse, Kind::NotFound, Kind::Accept, Kind::OtherMac, Kind::Refuse, Kind::Accept};
    AddDevices(kinds);
    m_devices.back()->SetRecorder(4);
    // The silent device's two tries each wait this long.
    ScoutraLib::CDiscoverySettings::Values settings = ScoutraLib::CDiscoverySettings::Get();
    settings.descriptionWaitMs = kSilentWaitMs;
    ScoutraLib::CDiscoverySettings::Set(settings);
    StartEngine(kOwnOnly);
    AnswerSearch();
    // The first device again, then with its MAC in lower case.
    m_searchPeer.send(m_devices[0]->SearchReply(), m_replyPort);
    m_searchPeer.send(m_devices[0]->SearchReply(Mac(1).toLower()), m_replyPort);

    QVERIFY(WaitForFinishAndWorkers());
    const QList<EasyInstallRecorder::Entry> found = m_recorder->of(Report::Found);
    QSet<QString> foundKeys;
    for (const auto& entry : found) {
        foundKeys.insert(entry.key.toUpper());
        QCOMPARE(entry.device->GetDeviceType(), JV_DEVICE_TYPE_UNKNOWN);
    }
    QCOMPARE(found.size(), kinds.size());
    QCOMPARE(foundKeys.size(), kinds.size());

    const QMap<Kind, int> expected{{Kind::Accept, 0},   {Kind::Refuse, 103}, {Kind::NotFound, 102},
                                   {Kind::Silent, 102}, {Kind::OtherMac, 104}};
    QMap<QString, int> outcome;
    for (const auto& entry : m_recorder->of(Report::LoggedIn)) {
        outcome.insert(entry.key.toUpper(), 0);
        QCOMPARE(entry.device->GetLoginID(), QString::fromLatin1(EasyInstallTestDevice::kUser));
        if (entry.key != QString::fromLatin1(Mac(kinds.size()))) {
            QCOMPARE(entry.device->GetDeviceType(), JV_DEVICE_TYPE_ARDOVA_CAMERA);
            continue;
        }
        // The recorder: one child per channel, typed as channels of its kind.
        QCOMPARE(entry.device->GetDeviceType(), JV_DEVICE_TYPE_NVR);
        QStringList channels;
        for (const TySpDeviceInfo& child : entry.device->GetChildDevices()) {
            QCOMPARE(child->GetDeviceType(), JV_DEVICE_TYPE_CHILD_CAMERA);
            channels << QStringLiteral("%1 %2").arg(child->GetDeviceChannel()).arg(child->GetDeviceName());
        }
        QCOMPARE(channels, QStringList({"0 Cam 01", "1 Cam 02", "2 Cam 03", "3 Cam 04"}));
    }
    for (const auto& entry : m_recorder->of(Report::Failed))
        outcome.insert(entry.key.toUpper(), entry.code);
    for (int n = 1; n <= kinds.size(); ++n)
        QCOMPARE(outcome.value(QString::fromLatin1(Mac(n)), -1), expected.value(kinds[n - 1]));
    // The finish comes once, after every outcome.
    const QList<EasyInstallRecorder::Entry> all = m_recorder->all();
    QCOMPARE(m_recorder->of(Report::Finished).size(), 1);
    QCOMPARE(all.last().report, Report::Finished);
    QCOMPARE(m_devices[2]->LoginRequests(), 2);   // 404: both tries reach the login page
    QCOMPARE(m_devices[4]->LoginRequests(), 0);   // another MAC: refused before any login
}

void EasyInstallTest::atMostEightProbesInFlight()
{
    AddDevices(QList<Kind>() << Kind::Slow << Kind::Slow << Kind::Slow << Kind::Slow << Kind::Slow << Kind::Slow
                             << Kind::Slow << Kind::Slow << Kind::Slow << Kind::Slow << Kind::Slow << Kind::Slow);
    m_engine->setSearchTime(500);
    StartEngine(kOwnOnly);
    AnswerSearch();
    QVERIFY(WaitForFinishAndWorkers());
    QCOMPARE(m_inFlight.peak.load(), QEasyInstall::kWorkers);
    QCOMPARE(m_recorder->of(Report::LoggedIn).size(), int(m_devices.size()));
    QCOMPARE(m_recorder->of(Report::Finished).size(), 1);
    QCOMPARE(m_recorder->all().last().report, Report::Finished);
}

void EasyInstallTest::stoppedRunReportsNothingIntoTheNext_data()
{
    QTest::addColumn<int>("firstRunDevices");
    // Every worker busy: the second run's workers wait for the pool.
    QTest::newRow("pool full") << 10;
    // One probe outlasts the second run's search time while its workers run beside it.
    QTest::newRow("one probe left") << 1;
}

void EasyInstallTest::stoppedRunReportsNothingIntoTheNext()
{
    QFETCH(int, firstRunDevices);
    AddDevices(QVector<Kind>(firstRunDevices, Kind::Slow).toList());
    StartEngine(kOwnOnly);
    AnswerSearch();
    QTRY_VERIFY_WITH_TIMEOUT(m_inFlight.now.load() > 0, 10000);
    m_engine->stop();
    m_recorder->setPhase(2);
    // The second run finds one other device only.
    std::vector<std::unique_ptr<EasyInstallTestDevice>> first;
    first.swap(m_devices);
    AddDevices({Kind::Accept}, 50);
    StartEngine(kOwnOnly);
    AnswerSearch();
    // The first run's workers have ended by now too.
    QVERIFY(WaitForFinishAndWorkers());
    QCOMPARE(m_inFlight.now.load(), 0);
    QStringList secondRun;
    for (const auto& entry : m_recorder->all()) {
        if (entry.phase == 2)
            secondRun << QStringLiteral("%1 %2").arg(int(entry.report)).arg(entry.key);
    }
    const QString key = QString::fromLatin1(Mac(50));
    QCOMPARE(secondRun, QStringList() << QStringLiteral("0 %1").arg(key) << QStringLiteral("1 %1").arg(key)
                                      << QStringLiteral("3 "));
}

void EasyInstallTest::onvifSearchFollowsTheMajorCode_data()
{
    QTest::addColumn<unsigned int>("code");
    QTest::addColumn<int>("loggedIn");
    QTest::newRow("major 13, any minor") << (kWithOnvif | 7u) << 2;
    QTest::newRow("major 12") << kOwnOnly << 0;
}

void EasyInstallTest::onvifSearchFollowsTheMajorCode()
{
    QFETCH(unsigned int, code);
    QFETCH(int, loggedIn);
    m_engine->setAccount(OnvifTestNetwork::kUser, OnvifTestNetwork::kPassword);
    m_engine->setSearchTime(4000);
    // Two cameras without a MAC text: their identities tell them apart.
    for (const QString& name : {QStringLiteral("one"), QStringLiteral("two")}) {
        OnvifFixture::OnvifTestDevice& camera = m_onvif->device();
        OnvifFixture::TestDeviceInfo info;
        info.mac.clear();
        camera.setDeviceInfo(info);
        m_onvif->announce(QStringLiteral("urn:uuid:") + name, name, {camera.deviceUrl()});
    }
    StartEngine(code);
    QVERIFY(WaitForFinishAndWorkers());
    QSet<QString> identities;
    for (const auto& entry : m_recorder->of(Report::LoggedIn)) {
        identities.insert(entry.device->GetUniqueKey());
        QCOMPARE(entry.device->GetDeviceType(), JV_DEVICE_TYPE_ONVIF_CAMERA);
    }
    QCOMPARE(m_recorder->of(Report::Found).size(), loggedIn);
    QCOMPARE(identities.size(), loggedIn);
    QCOMPARE(m_recorder->of(Report::Failed).size(), 0);
}

QTEST_GUILESS_MAIN(EasyInstallTest)
#include "tst_EasyInstall.moc"
