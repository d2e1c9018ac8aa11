#include "CRecorderCollector.h"
#include "CRecorderSimulator.h"
#include "CRecorderTestClips.h"
#include "CYVOSetup.h"
#include "CZarrow3Library.h"
#include "IOService.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr int kWaitMs = 15000;

using Fault = CRecorderScenario::Firmware::Fault;
// Messages 80 and 81 as (type, number).
using Reports = QVector<QPair<uint32_t, int>>;

// The pairs of the reports (status, progress); a progress of -1 is a status alone.
Reports Pairs(std::initializer_list<QPair<int, int>> pairs)
{
    Reports reports;
    for (const auto& pair : pairs) {
        reports.append({YVO_MSG_FWUPGRADE_END, pair.first});
        if (pair.second >= 0)
            reports.append({YVO_MSG_FWUPGRADE_PROGRESS, pair.second});
    }
    return reports;
}

QByteArray Firmware(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xFF);
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(Reports)
Q_DECLARE_METATYPE(Fault)

// libZarrow3's setup area through its exported functions against the recorder
// simulator's firmware upload: the chunk sizes and sequences, the (status, progress)
// reports as messages 81 and 80, the recorder's refusals and faults, failures and
// limits; one chunk in flight at a time, and the recorder's copy equal to the file.
class tst_Zarrow3Setup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void uploadReportsInPairs_data();
    void uploadReportsInPairs();
    void recorderRefusalsAndFaults_data();
    void recorderRefusalsAndFaults();
    void silenceEndsAtTheLimit();
    void disconnectDuringTheChunksReportsNothing();
    void twentyMebibytesInLargeChunks();
    void uploadsThatCannotStart();
    void fixedAnswersAndConnectGuards();

private:
    void Start(const CRecorderScenario::Firmware& firmware);
    QString WriteFile(const QString& name, const QByteArray& bytes);
    Reports Messages() const;
    CRecorderRecord Upload() const { return m_simulator->Logins().value(0); }

    CZarrow3Library m_library;
    QTemporaryDir m_dir;
    std::unique_ptr<CRecorderSimulator> m_simulator;
    std::unique_ptr<CRecorderCollector> m_collector;
    void* m_setup = nullptr;
};

void tst_Zarrow3Setup::initTestCase()
{
    QVERIFY(m_library.Load());
    QVERIFY(m_dir.isValid());
}

void tst_Zarrow3Setup::init()
{
    m_collector = std::make_unique<CRecorderCollector>();
    m_setup = m_library.CreateSetup(*m_collector);
    QVERIFY(m_setup);
}

void tst_Zarrow3Setup::cleanup()
{
    if (m_setup)
        m_library.Close(m_setup);
    m_simulator.reset();
    m_collector.reset();
}

void tst_Zarrow3Setup::Start(const CRecorderScenario::Firmware& firmware)
{
    CRecorderScenario scenario = CRecorderTestClips::Scenario(1);
    scenario.firmware = firmware;
    m_simulator = std::make_unique<CRecorderSimulator>(scenario);
    QVERIFY(m_simulator->Start());
    QCOMPARE(m_library.setup.Connect(m_setup, CZarrow3Library::ConnectionXml("127.0.0.1", m_simulator->GetPorts().command,
                                                                           scenario.user, scenario.password)),
             1);
    QVERIFY(m_library.setup.IsConnected(m_setup));
    QCOMPARE(Upload().ConnectionClass(), 127u);
}

QString tst_Zarrow3Setup::WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return file.fileName();
}

Reports tst_Zarrow3Setup::Messages() const
{
    Reports reports;
    for (const CRecorderCollector::Message& message : m_collector->Messages())
        reports.append({message.type, int(int64_t(message.param))});
    return reports;
}

void tst_Zarrow3Setup::uploadReportsInPairs_data()
{
    QTest::addColumn<uint32_t>("nameResult");
    QTest::addColumn<QVector<int>>("chunks");
    QTest::addColumn<Reports>("reports");
    QTest::newRow("2 KiB chunks") << 1u << QVector<int>{2048, 2048, 904}
                                  << Pairs({{0, 5}, {0, 10}, {0, 20}, {0, 77}, {0, 90}, {0, 90}, {0, 100}});
    QTest::newRow("512 KiB chunks") << 100u << QVector<int>{5000}
                                    << Pairs({{0, 5}, {0, 10}, {0, 20}, {0, 90}, {0, 100}});
}

void tst_Zarrow3Setup::uploadReportsInPairs()
{
    QFETCH(uint32_t, nameResult);
    QFETCH(QVector<int>, chunks);
    QFETCH(Reports, reports);
    CRecorderScenario::Firmware firmware;
    firmware.nameResult = nameResult;
    firmware.ackDelayMs = 30;   // an eager sender would put a second chunk in flight
    Start(firmware);
    const QByteArray bytes = Firmware(5000);
    const QString path = WriteFile(QStringLiteral("fw_\u00e9t\u00e9.img"), bytes);
    QVERIFY(m_library.setup.UpgradeFirmware2(m_setup, nullptr, 0, path));
    QTRY_COMPARE_WITH_TIMEOUT(Messages().size(), reports.size(), kWaitMs);
    QTest::qWait(100);
    QCOMPARE(Messages(), reports);

    const CRecorderRecord upload = Upload();
    QCOMPARE(upload.firmwareName, QStringLiteral("fw_\u00e9t\u00e9.img").toUtf8());
    QCOMPARE(upload.firmwareFile, bytes);
    QCOMPARE(upload.firmwareFaults, 0);
    QVERIFY(upload.firmwareComplete);
    QCOMPARE(upload.firmwareChunks.size(), chunks.size());
    for (int i = 0; i < chunks.size(); ++i) {
        QCOMPARE(upload.firmwareChunks.at(i).first, uint32_t(i + 1));
        QCOMPARE(upload.firmwareChunks.at(i).second, chunks.at(i));
    }
}

void tst_Zarrow3Setup::recorderRefusalsAndFaults_data()
{
    QTest::addColumn<uint32_t>("nameResult");
    QTest::addColumn<int>("sizeDelta");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("resetAfter");
    QTest::addColumn<Reports>("reports");
    QTest::addColumn<int>("chunks");
    QTest::newRow("name refused") << 2u << 0 << Fault::None << 0 << Pairs({{0, 5}, {2, 10}}) << 0;
    QTest::newRow("size acknowledged short") << 1u << -1 << Fault::None << 0 << Pairs({{0, 5}, {0, 10}, {3, -1}}) << 0;
    QTest::newRow("recorder sends 262") << 1u << 0 << Fault::SendsComplete << 0 << Pairs({{1, 0}}) << 0;
    QTest::newRow("259 before the name's reply") << 1u << 0 << Fault::SizeBeforeName << 0 << Pairs({{0, 5}, {1, 0}}) << 0;
    QTest::newRow("261 with no chunk in flight") << 1u << 0 << Fault::DataAckUnasked << 0 << Pairs({{0, 5}, {1, 0}}) << 0;
    QTest::newRow("263 before 262") << 1u << 0 << Fault::CompleteBeforeRequest << 0
                                    << Pairs({{0, 5}, {0, 10}, {0, 20}, {0, 77}, {0, 90}, {1, 0}}) << 3;
    QTest::newRow("reset after chunk 2") << 1u << 0 << Fault::None << 2
                                         << Pairs({{0, 5}, {0, 10}, {0, 20}, {0, 77}, {4, -1}})
                                         << 2;
}

void tst_Zarrow3Setup::recorderRefusalsAndFaults()
{
    QFETCH(uint32_t, nameResult);
    QFETCH(int, sizeDelta);
    QFETCH(Fault, fault);
    QFETCH(int, resetAfter);
    QFETCH(Reports, reports);
    QFETCH(int, chunks);
    CRecorderScenario::Firmware firmware;
    firmware.nameResult = nameResult;
    firmware.sizeDelta = sizeDelta;
    firmware.fault = fault;
    firmware.stopAfterChunk = resetAfter;
    firmware.resetAtStop = true;
    Start(firmware);
    QVERIFY(m_library.setup.UpgradeFirmware2(m_setup, nullptr, 0, WriteFile("fw.img", Firmware(5000))));
    QTRY_COMPARE_WITH_TIMEOUT(Messages().size(), reports.size(), kWaitMs);
    QTest::qWait(300);
    QCOMPARE(Messages(), reports);
    QCOMPARE(Upload().firmwareChunks.size(), chunks);
    QVERIFY(!Upload().firmwareComplete);
}

void tst_Zarrow3Setup::silenceEndsAtTheLimit()
{
    CRecorderScenario scenario = CRecorderTestClips::Scenario(1);
    scenario.firmware.stopAfterChunk = 2;
    m_simulator = std::make_unique<CRecorderSimulator>(scenario);
    QVERIFY(m_simulator->Start());
    IOService::Start();
    {
        CBrySetupLimits limits;
        limits.replyLimit = std::chrono::milliseconds(400);
        CYVOSetup setup(limits);
        setup.RegisterMessageHandler(&CRecorderCollector::OnMessage, m_collector.get());
        QVERIFY(setup.Connect("127.0.0.1", m_simulator->GetPorts().command, "admin", "secret"));
        QVERIFY(setup.IsConnected());
        QElapsedTimer timer;
        timer.start();
        QVERIFY(setup.UpgradeFirmware(nullptr, 0, WriteFile("fw.img", Firmware(5000))));
        QTRY_COMPARE_WITH_TIMEOUT(Messages().size(), 9, kWaitMs);
        QVERIFY(timer.elapsed() >= 400);
        QCOMPARE(Messages(), Pairs({{0, 5}, {0, 10}, {0, 20}, {0, 77}, {4, -1}}));
        QVERIFY(!setup.IsConnected());
    }
    IOService::Stop();
}

void tst_Zarrow3Setup::disconnectDuringTheChunksReportsNothing()
{
    CRecorderScenario::Firmware firmware;
    firmware.ackDelayMs = 300;
    Start(firmware);
    QVERIFY(m_library.setup.UpgradeFirmware2(m_setup, nullptr, 0, WriteFile("fw.img", Firmware(9000))));
    QTRY_COMPARE_WITH_TIMEOUT(Messages().size(), 6, kWaitMs);
    m_library.setup.Disconnect(m_setup);
    QTest::qWait(800);
    QCOMPARE(Messages(), Pairs({{0, 5}, {0, 10}, {0, 20}}));
    QVERIFY(!m_library.setup.IsConnected(m_setup));
}

void tst_Zarrow3Setup::twentyMebibytesInLargeChunks()
{
    CRecorderScenario::Firmware firmware;
    firmware.nameResult = 100;
    Start(firmware);
    const QByteArray bytes = Firmware(20 << 20);
    QVERIFY(m_library.setup.UpgradeFirmware2(m_setup, nullptr, 0, WriteFile("big.img", bytes)));
    QTRY_VERIFY_WITH_TIMEOUT(!Messages().isEmpty() && Messages().last() == qMakePair(uint32_t(YVO_MSG_FWUPGRADE_PROGRESS), 100),
                             60000);
    const CRecorderRecord upload = Upload();
    QCOMPARE(upload.firmwareChunks.size(), 40);
    for (const auto& chunk : upload.firmwareChunks)
        QCOMPARE(chunk.second, 512 << 10);
    QVERIFY(upload.firmwareFile == bytes);
    QCOMPARE(upload.firmwareFaults, 0);
    // Progress only rises.
    int last = -1;
    for (const auto& report : Messages()) {
        if (report.first == YVO_MSG_FWUPGRADE_END) {
            QCOMPARE(report.second, 0);
            continue;
        }
        QVERIFY(report.second >= last);
        last = report.second;
    }
}

void tst_Zarrow3Setup::uploadsThatCannotStart()
{
    // Before a login nothing starts.
    const QString small = WriteFile("fw.img", Firmware(100));
    QVERIFY(!m_library.setup.UpgradeFirmware2(m_setup, nullptr, 0, small));
    Start(CRecorderScenario::Firmware());
    QFile sparse(m_dir.filePath("sparse.img"));
    QVERIFY(sparse.open(QIODevice::WriteOnly));
    QVERIFY(sparse.resize(qint64(5) << 30));
    sparse.close();
    QVERIFY(!m_library.setup.UpgradeFirmware2(m_setup, nullptr, 0, sparse.fileName()));
    QVERIFY(!m_library.setup.UpgradeFirmware2(m_setup, nullptr, 0, m_dir.path() + "/"));
    QVERIFY(!m_library.setup.UpgradeFirmware2(m_setup, nullptr, 0, m_dir.filePath("missing.img")));
    QVERIFY(!m_library.setup.UpgradeFirmware2(m_setup, nullptr, 0, WriteFile("empty.img", QByteArray())));
    QTest::qWait(200);
    QVERIFY(Messages().isEmpty());
    QVERIFY(Upload().Packets(17).isEmpty());
    QFile::remove(sparse.fileName());
    // A file that can start still does.
    QVERIFY(m_library.setup.UpgradeFirmware2(m_setup, nullptr, 0, small));
    QTRY_COMPARE_WITH_TIMEOUT(Upload().firmwareComplete, true, kWaitMs);
}

void tst_Zarrow3Setup::fixedAnswersAndConnectGuards()
{
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(m_library.setup.Connect(m_setup, "<ConnectionInfo"), 0);
    QCOMPARE(m_library.setup.Connect(m_setup, CZarrow3Library::ConnectionXml("127.0.0.1", 0, "admin", "secret")), 0);
    QCOMPARE(m_library.setup.Connect(m_setup, CZarrow3Library::ConnectionXml("", 9000, "admin", "secret")), 0);
    QVERIFY(timer.elapsed() < 1000);
    QVERIFY(!m_library.setup.ShowSetup(m_setup));
    QVERIFY(m_library.setup.UpgradeFirmware(m_setup));
    QCOMPARE(m_library.setup.OpenSetup(m_setup, "<anything/>"), 1);

    CRecorderScenario scenario = CRecorderTestClips::Scenario(1);
    scenario.misbehaviour.refuseLogin = true;
    m_simulator = std::make_unique<CRecorderSimulator>(scenario);
    QVERIFY(m_simulator->Start());
    // A refused login is a login reply: Connect answers true, and the object is not connected.
    QVERIFY(m_library.setup.Connect2(m_setup, "127.0.0.1", m_simulator->GetPorts().command, "admin", "secret"));
    QVERIFY(!m_library.setup.IsConnected(m_setup));
    QVERIFY(!m_library.setup.UpgradeFirmware2(m_setup, nullptr, 0, WriteFile("fw.img", Firmware(100))));
    CRecorderScenario::Misbehaviour fine;
    m_simulator->SetMisbehaviour(fine);
    QVERIFY(m_library.setup.Connect2(m_setup, "127.0.0.1", m_simulator->GetPorts().command, "admin", "secret"));
    QVERIFY(m_library.setup.IsConnected(m_setup));
    QTest::qWait(100);
    QVERIFY(Messages().isEmpty());
}

QTEST_MAIN(tst_Zarrow3Setup)
#include "tst_Zarrow3Setup.moc"
