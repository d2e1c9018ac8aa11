#include "CLogCapture.h"
#include "COrlixSetting.h"
#include "CRecorderCollector.h"
#include "CRecorderSimulator.h"
#include "CRecorderTestClips.h"
#include "CZarrow3Library.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString kId = QStringLiteral("recorder-0001");   // 13 bytes: 8 travel
const QString kPassword = QStringLiteral("pw");

CRecorderScenario::RelayEntry Entry(uint8_t result, const QByteArray& address)
{
    CRecorderScenario::RelayEntry entry;
    entry.id = kId.toUtf8();
    entry.password = kPassword.toUtf8();
    entry.result = result;
    entry.address = address;
    return entry;
}

} // namespace

Q_DECLARE_METATYPE(CRecorderScenario::RelayFault)

// The relay address lookup of libZarrow3's live area against the simulator's relay port.
class tst_Zarrow3Relay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void addressOfTheRecorder();
    void scrambleStartIsTheSetting();
    void refusalsGiveTheirTextAndNoAddress_data();
    void refusalsGiveTheirTextAndNoAddress();
    void unusableRepliesFail_data();
    void unusableRepliesFail();
    void changedSettingsLookUpAgain();
    void silenceGivesNoAddressAfterFiveSeconds();

private:
    void StartRelay(const CRecorderScenario::RelayEntry& entry, uint8_t scrambleStart = 0x3C,
                    CRecorderScenario::RelayFault fault = CRecorderScenario::RelayFault::None);
    void WriteSetting(int scrambleStart);
    int Lookup(const QString& password = kPassword);
    int RelayRequests() const;

    QTemporaryDir m_dataHome;
    CZarrow3Library m_library;
    std::unique_ptr<CRecorderSimulator> m_simulator;
    CRecorderCollector m_collector;
    void* m_live = nullptr;
};

void tst_Zarrow3Relay::initTestCase()
{
    qputenv("XDG_DATA_HOME", m_dataHome.path().toUtf8());
    QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    QVERIFY(m_library.Load());
}

void tst_Zarrow3Relay::init()
{
    WriteSetting(0x3C);
    m_live = m_library.CreateLive(m_collector);
}

void tst_Zarrow3Relay::cleanup()
{
    m_library.Close(m_live);
    m_simulator.reset();
}

void tst_Zarrow3Relay::StartRelay(const CRecorderScenario::RelayEntry& entry, uint8_t scrambleStart,
                                  CRecorderScenario::RelayFault fault)
{
    CRecorderScenario scenario;
    scenario.scrambleStart = scrambleStart;
    scenario.relay.append(entry);
    scenario.misbehaviour.relay = fault;
    m_simulator = std::make_unique<CRecorderSimulator>(scenario);
    QVERIFY(m_simulator->Start());
}

void tst_Zarrow3Relay::WriteSetting(int scrambleStart)
{
    QFile file(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + '/' + COrlixSetting::kFileName);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray::number(scrambleStart, 16).prepend("0x"));
}

int tst_Zarrow3Relay::Lookup(const QString& password)
{
    const QString server = QStringLiteral("127.0.0.1:%1").arg(m_simulator->GetPorts().relay);
    return m_library.SetSupportOrlix(m_live, 1, server, kId, password);
}

int tst_Zarrow3Relay::RelayRequests() const
{
    int count = 0;
    for (const CRecorderRecord& record : m_simulator->Records())
        count += record.port == CRecorderRecord::RelayPort && !record.relayRequest.isEmpty() ? 1 : 0;
    return count;
}

void tst_Zarrow3Relay::addressOfTheRecorder()
{
    StartRelay(Entry(0, QByteArray::fromHex("0a000007")));
    CLogCapture log;
    QCOMPARE(Lookup(), 1);
    QString address;
    QVERIFY(m_library.GetOrlixAddress(m_live, &address));
    QCOMPARE(address, QStringLiteral("10.0.0.7"));
    QCOMPARE(m_library.IsSupportOrlix(m_live), 1);

    QCOMPARE(RelayRequests(), 1);
    const QByteArray request = m_simulator->Records().front().relayRequest;
    QCOMPARE(request.left(6), QByteArray::fromHex("f16a04001100"));
    QCOMPARE(request.mid(6, 8), kId.toUtf8().left(8));
    QCOMPARE(request.mid(14, 9), QByteArray("pw").append(7, '\0'));
    QVERIFY(!log.Matching("relay id of 13").isEmpty());
    QVERIFY(log.Matching(kId).isEmpty());

    // Switched off: no address any more.
    QCOMPARE(m_library.SetSupportOrlix(m_live, 0, QString(), QString(), QString()), 0);
    QCOMPARE(m_library.IsSupportOrlix(m_live), 0);
    QVERIFY(!m_library.GetOrlixAddress(m_live, &address));
    QVERIFY(address.isEmpty());
}

void tst_Zarrow3Relay::scrambleStartIsTheSetting()
{
    StartRelay(Entry(0, QByteArray::fromHex("c0a80117")), 0x11);
    QCOMPARE(Lookup(), 0);
    QString address;
    QVERIFY(!m_library.GetOrlixAddress(m_live, &address));
    // With the relay servers' value the same settings look up again, now with success.
    WriteSetting(0x11);
    QCOMPARE(Lookup(), 1);
    QVERIFY(m_library.GetOrlixAddress(m_live, &address));
    QCOMPARE(address, QStringLiteral("192.168.1.23"));
}

void tst_Zarrow3Relay::refusalsGiveTheirTextAndNoAddress_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << "Invalid password";
    QTest::newRow("5") << 5 << "Not registered dvr";
    QTest::newRow("9") << 9 << "DVR IP information is not ready.";
    QTest::newRow("10") << 10 << "Email address is not match.";
    QTest::newRow("12: no text") << 12 << QString();
}

void tst_Zarrow3Relay::refusalsGiveTheirTextAndNoAddress()
{
    QFETCH(int, result);
    QFETCH(QString, text);
    StartRelay(Entry(uint8_t(result), QByteArray::fromHex("0a000007")));
    CLogCapture log;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(Lookup(), 0);
    QVERIFY(timer.elapsed() < 4000);
    QString address;
    QVERIFY(!m_library.GetOrlixAddress(m_live, &address));
    QVERIFY(address.isEmpty());
    QVERIFY(!log.Matching("Error : ").isEmpty());
    if (result <= 10)
        QVERIFY(!log.Matching("Error : " + text).isEmpty());
}

void tst_Zarrow3Relay::unusableRepliesFail_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<CRecorderScenario::RelayFault>("fault");
    QTest::newRow("0.0.0.0") << QByteArray::fromHex("00000000") << CRecorderScenario::RelayFault::None;
    QTest::newRow("multicast") << QByteArray::fromHex("e0010203") << CRecorderScenario::RelayFault::None;
    QTest::newRow("broadcast") << QByteArray::fromHex("ffffffff") << CRecorderScenario::RelayFault::None;
    QTest::newRow("oversized reply") << QByteArray::fromHex("0a000007") << CRecorderScenario::RelayFault::Oversized;
    QTest::newRow("not a relay reply") << QByteArray::fromHex("0a000007") << CRecorderScenario::RelayFault::BadMagic;
}

void tst_Zarrow3Relay::unusableRepliesFail()
{
    QFETCH(QByteArray, address);
    QFETCH(CRecorderScenario::RelayFault, fault);
    StartRelay(Entry(0, address), 0x3C, fault);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(Lookup(), 0);
    QVERIFY(timer.elapsed() < 4000);
    QString found;
    QVERIFY(!m_library.GetOrlixAddress(m_live, &found));
    QVERIFY(found.isEmpty());
}

void tst_Zarrow3Relay::changedSettingsLookUpAgain()
{
    CRecorderScenario::RelayEntry entry = Entry(0, QByteArray::fromHex("0a000007"));
    StartRelay(entry);
    QCOMPARE(Lookup(), 1);
    QCOMPARE(Lookup(), 1);
    QCOMPARE(RelayRequests(), 1);
    // Another password is another lookup (refused here: the entry keeps "pw").
    QCOMPARE(Lookup(QStringLiteral("other")), 0);
    QCOMPARE(RelayRequests(), 2);
    QString address;
    QVERIFY(!m_library.GetOrlixAddress(m_live, &address));
    QCOMPARE(Lookup(), 1);
    QCOMPARE(RelayRequests(), 3);
}

void tst_Zarrow3Relay::silenceGivesNoAddressAfterFiveSeconds()
{
    StartRelay(Entry(0, QByteArray::fromHex("0a000007")), 0x3C, CRecorderScenario::RelayFault::Silent);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(Lookup(), 0);
    QVERIFY(timer.elapsed() >= 4900);
    QVERIFY(timer.elapsed() < 8000);
    QString address;
    QVERIFY(!m_library.GetOrlixAddress(m_live, &address));
    QCOMPARE(RelayRequests(), 1);
}

QTEST_GUILESS_MAIN(tst_Zarrow3Relay)
#include "tst_Zarrow3Relay.moc"
