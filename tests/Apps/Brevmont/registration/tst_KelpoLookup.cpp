#include "CKelpoLookup.h"
#include "CRecorderSimulator.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QtTest>

#include <memory>

using Fault = CRecorderScenario::RelayFault;
Q_DECLARE_METATYPE(Fault)

namespace {

constexpr uint8_t kScrambleStart = 0xA7;
const QString kKept = QStringLiteral("kept");

QByteArray Octets(int a, int b, int c, int d)
{
    return QByteArray(1, char(a)) + char(b) + char(c) + char(d);
}

// The lookup request as the relay protocol lays it out: head, then the id and an empty
// password in 8 bytes each and one zero byte, scrambled, then zeros up to 76 bytes.
QByteArray ExpectedRequest(const QByteArray& id)
{
    QByteArray payload = id.left(8).leftJustified(17, '\0', true);
    uint8_t key = kScrambleStart;
    for (char& byte : payload)
        byte = char(uint8_t(byte) ^ key--);
    return (QByteArray("\xF1\x6A\x04\x00\x11\x00", 6) + payload).leftJustified(76, '\0');
}

} // namespace

class KelpoLookupTest : public QObject
{
    Q_OBJECT

private slots:
    void requestOnTheWire_data();
    void requestOnTheWire();
    void replies_data();
    void replies();
    void faultyService_data();
    void faultyService();
    void refusedConnection();

private:
    // A simulator answering every id of entries; its relay port in server.
    std::unique_ptr<CRecorderSimulator> Service(const QVector<CRecorderScenario::RelayEntry>& entries,
                                                QString& server);
};

std::unique_ptr<CRecorderSimulator> KelpoLookupTest::Service(const QVector<CRecorderScenario::RelayEntry>& entries,
                                                            QString& server)
{
    CRecorderScenario scenario;
    scenario.scrambleStart = kScrambleStart;
    scenario.relay = entries;
    auto simulator = std::make_unique<CRecorderSimulator>(scenario);
    if (!simulator->Start())
        return nullptr;
    server = QStringLiteral("127.0.0.1:%1").arg(simulator->GetPorts().relay);
    return simulator;
}

void KelpoLookupTest::requestOnTheWire_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QByteArray>("sentId");
    QTest::newRow("short id") << "rec1" << QByteArray("rec1");
    QTest::newRow("eight bytes, whole") << "abcdefgh" << QByteArray("abcdefgh");
    QTest::newRow("twelve bytes, cut to eight") << "abcdefghijkl" << QByteArray("abcdefgh");
    QTest::newRow("empty id") << "" << QByteArray();
}

void KelpoLookupTest::requestOnTheWire()
{
    QFETCH(QString, id);
    QFETCH(QByteArray, sentId);
    QString server;
    const auto service = Service({{sentId, QByteArray(), 0, Octets(10, 0, 0, 7)}}, server);
    QVERIFY(service);
    QString address;
    QCOMPARE(CKelpoLookup(server, kScrambleStart).KELPO_Login(id, address), 0);
    QCOMPARE(address, QStringLiteral("10.0.0.7"));
    const QVector<CRecorderRecord> records = service->Records();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().relayBytes.toHex(' '), ExpectedRequest(sentId).toHex(' '));
}

void KelpoLookupTest::replies_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("log");
    QTest::newRow("address") << 0 << Octets(192, 168, 1, 20) << "192.168.1.20" << QString();
    const char* const texts[] = {"Invalid password", "Server busy", "Server maintenance", "Duplicated id",
                                 "Not registered dvr", "Not initialized account", "Invalid message code",
                                 "Invalid id", "DVR IP information is not ready.", "Email address is not match."};
    for (int code = 1; code <= 10; ++code)
        QTest::addRow("code %d", code) << code << Octets(10, 0, 0, 1) << kKept
                                       << QStringLiteral("Error : ") + QLatin1String(texts[code - 1]);
    QTest::newRow("code 20 has no text") << 20 << Octets(10, 0, 0, 1) << kKept << "Error : ";
    QTest::newRow("0.0.0.0") << 0 << Octets(0, 0, 0, 0) << kKept << QString();
    QTest::newRow("multicast") << 0 << Octets(239, 1, 2, 3) << kKept << QString();
    QTest::newRow("broadcast") << 0 << Octets(255, 255, 255, 255) << kKept << QString();
    QTest::newRow("two-byte payload") << 0 << QByteArray("\x0a\x00", 2) << kKept << QString();
    QTest::newRow("empty payload") << 0 << QByteArray() << kKept << QString();
}

void KelpoLookupTest::replies()
{
    QFETCH(int, code);
    QFETCH(QByteArray, payload);
    QFETCH(QString, address);
    QFETCH(QString, log);
    QString server;
    const auto service = Service({{"rec1", QByteArray(), uint8_t(code), payload}}, server);
    QVERIFY(service);
    if (!log.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(log));
    QString found = kKept;
    const int result = CKelpoLookup(server, kScrambleStart).KELPO_Login(QStringLiteral("rec1"), found);
    QCOMPARE(result, address == kKept ? 108 : 0);
    QCOMPARE(found, address);
}

void KelpoLookupTest::faultyService_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("split");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("minimumMs");
    QTest::newRow("silent") << Fault::Silent << false << 108 << CKelpoLookup::kReplyTimeoutMs - 100;
    QTest::newRow("oversized") << Fault::Oversized << false << 108 << 0;
    QTest::newRow("bad magic") << Fault::BadMagic << false << 108 << 0;
    QTest::newRow("five bytes, then closed") << Fault::Short << false << 108 << 0;
    QTest::newRow("split into single bytes") << Fault::None << true << 0 << 0;
}

void KelpoLookupTest::faultyService()
{
    QFETCH(Fault, fault);
    QFETCH(bool, split);
    QFETCH(int, result);
    QFETCH(int, minimumMs);
    QString server;
    const auto service = Service({{"rec1", QByteArray(), 0, Octets(10, 0, 0, 9)}}, server);
    QVERIFY(service);
    CRecorderScenario::Misbehaviour misbehaviour;
    misbehaviour.relay = fault;
    misbehaviour.splitWrites = split;
    service->SetMisbehaviour(misbehaviour);
    QString address = kKept;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(CKelpoLookup(server, kScrambleStart).KELPO_Login(QStringLiteral("rec1"), address), result);
    QVERIFY(clock.elapsed() >= minimumMs);
    QVERIFY(clock.elapsed() < CKelpoLookup::kReplyTimeoutMs + 2000);
    QCOMPARE(address, result == 0 ? QStringLiteral("10.0.0.9") : kKept);
}

void KelpoLookupTest::refusedConnection()
{
    quint16 port = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    QString address = kKept;
    QElapsedTimer clock;
    clock.start();
    const CKelpoLookup lookup(QStringLiteral("127.0.0.1:%1").arg(port), kScrambleStart);
    QCOMPARE(lookup.KELPO_Login(QStringLiteral("rec1"), address), 108);
    QCOMPARE(address, kKept);
    QVERIFY(clock.elapsed() < CKelpoLookup::kConnectWaits * CKelpoLookup::kConnectWaitMs + 1000);
}

QTEST_MAIN(KelpoLookupTest)
#include "tst_KelpoLookup.moc"
