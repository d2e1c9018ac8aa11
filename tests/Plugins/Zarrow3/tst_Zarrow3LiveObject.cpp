#include "CRecorderCollector.h"
#include "CRecorderSimulator.h"
#include "CRecorderTestClips.h"
#include "CRecorderWire.h"
#include "CXmlSerializer.h"
#include "CYVOChannelStatusParam.h"
#include "CYVOLive.h"
#include "IOService.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

constexpr int kWaitMs = 15000;
constexpr int kQuietMs = 200;
constexpr int kWaitLimitMs = 1000;

const QDateTime kReportTime(QDate(2016, 3, 5), QTime(14, 7, 9), Qt::LocalTime);

} // namespace

// The live object's status rate limit, event spacing and waits, with its clock and limits
// in the test's hand.
class tst_Zarrow3LiveObject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void channelStatus_data();
    void channelStatus();
    void eventsOnRisingEdges();
    void waitsEndAtTheirLimitAndDoNotNest();

private:
    void Connect(const CRecorderScenario& scenario);
    void Advance(int seconds) { m_now += qint64(seconds) * 1000; }
    void Report(bool active);
    int EventsOf(uint32_t channel) const;

    std::atomic<qint64> m_now{0};
    uint32_t m_marker = 1;
    std::unique_ptr<CRecorderSimulator> m_simulator;
    std::unique_ptr<CRecorderCollector> m_collector;
    std::unique_ptr<CYVOLive> m_live;
};

void tst_Zarrow3LiveObject::initTestCase()
{
    IOService::Start();
}

void tst_Zarrow3LiveObject::cleanupTestCase()
{
    IOService::Stop();
}

void tst_Zarrow3LiveObject::cleanup()
{
    m_live.reset();
    m_simulator.reset();
    m_collector.reset();
}

void tst_Zarrow3LiveObject::Connect(const CRecorderScenario& scenario)
{
    m_now = QDateTime(QDate(2020, 6, 1), QTime(12, 0)).toMSecsSinceEpoch();
    CBryLiveLimits limits;
    limits.clock = CBryClock([this] { return QDateTime::fromMSecsSinceEpoch(m_now); });
    limits.logWait = limits.configWait = std::chrono::milliseconds(kWaitLimitMs);
    m_live = std::make_unique<CYVOLive>(limits);
    m_collector = std::make_unique<CRecorderCollector>();
    m_live->RegisterMessageHandler(&CRecorderCollector::OnMessage, m_collector.get());
    m_simulator = std::make_unique<CRecorderSimulator>(scenario);
    QVERIFY(m_simulator->Start());
    m_live->SetEventChannel(0x1);
    QCOMPARE(m_live->Connect(QStringLiteral("<ConnectionInfo><Address>127.0.0.1</Address><Port>%1</Port>"
                                            "<User>admin</User><Password>secret</Password></ConnectionInfo>")
                                 .arg(m_simulator->GetPorts().command)),
             1);
    QTRY_VERIFY_WITH_TIMEOUT(m_live->IsConnected(), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!m_simulator->Logins(100).value(0).Packets(CRecorderWire::Control, 72).isEmpty(),
                             kWaitMs);
}

void tst_Zarrow3LiveObject::channelStatus_data()
{
    QTest::addColumn<bool>("extended");
    QTest::newRow("entries") << false;
    QTest::newRow("extended block, 40 announced") << true;
}

void tst_Zarrow3LiveObject::channelStatus()
{
    QFETCH(bool, extended);
    CRecorderScenario scenario = CRecorderTestClips::Scenario(1);
    scenario.capabilities = extended ? "VER=3.1.2 cam_status_ex=1" : "VER=3.1.2";
    CRecorderScenario::StatusEntry entry;
    entry.connected = 1;
    entry.channel = 3;
    entry.text = "Lobby";
    entry.frameRate = 30;
    entry.bitRate = 2048;
    entry.resolution = "1920x1080";
    entry.codec = 3;
    entry.recording = 1;
    entry.extendedFlag = 1;
    entry.extendedValue = 77;
    scenario.status.append(entry);
    entry.connected = 0;
    entry.channel = 4;
    entry.codec = 4;
    scenario.status.append(entry);
    for (int i = 2; i < 40; ++i) {
        entry.connected = 1;
        entry.channel = uint32_t(i + 3);
        scenario.status.append(entry);
    }
    // The reply comes later than the answer to the first query, however fast the machine.
    scenario.misbehaviour.statusDelayMs = 300;
    Connect(scenario);
    const QString request = QStringLiteral("<ChannelStatusParam/>");
    const int code = extended ? 102 : 61;
    QString reply = QStringLiteral("untouched");

    // The first query asks the recorder and answers from what is held: nothing yet.
    QCOMPARE(m_live->GetChannelStatus(request, &reply), 0);
    auto requests = [this, code] { return m_simulator->Logins(100).value(0).Packets(CRecorderWire::Control, code).size(); };
    QTRY_COMPARE_WITH_TIMEOUT(requests(), 1, kWaitMs);
    // Within 10 s: false at once, nothing sent.
    Advance(3);
    QCOMPARE(m_live->GetChannelStatus(request, &reply), 0);
    QCOMPARE(reply, QStringLiteral("untouched"));
    QTest::qWait(kQuietMs);
    QCOMPARE(requests(), 1);
    // 10 s on, the query goes ahead and answers from the reply held by then.
    Advance(7);
    int answered = 0;
    QTRY_VERIFY_WITH_TIMEOUT(answered == 1 || (answered = m_live->GetChannelStatus(request, &reply)) == 1
                                 || (Advance(10), false),
                             kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(requests() >= 2, kWaitMs);

    CYVOChannelStatusParam answer;
    QVERIFY(CXmlSerializer::FromXml(reply, &answer));
    QVector<QPair<int, QString>> first;
    QSet<int> channels;
    for (const CYVOChannelStatus& item : answer.listStatusItems) {
        channels.insert(item.nChannel);
        if (item.nChannel == 2)
            first.append({item.nStatusType, item.strValue});
    }
    QVector<QPair<int, QString>> expected{{0x1, "1"},          {0x10000, "1"},        {0x80000, "30"},
                                          {0x100000, "2048"},  {0x200000, "30"},      {0x400000, "2048"},
                                          {0x800000, "H264"},  {0x1000000, "1920x1080"}, {0x4000000, "Lobby"},
                                          {0x8000000, "3.1.2"}};
    if (extended)
        expected << qMakePair(0x10, QStringLiteral("1")) << qMakePair(0x20, QStringLiteral("77"));
    QCOMPARE(first, expected);
    QCOMPARE(channels.size(), extended ? 32 : 40);

    // A camera that is not connected: zeros and "Unknown", no first text.
    QVector<QPair<int, QString>> second;
    for (const CYVOChannelStatus& item : answer.listStatusItems) {
        if (item.nChannel == 3)
            second.append({item.nStatusType, item.strValue});
    }
    QVector<QPair<int, QString>> gone{{0x1, "0"},          {0x10000, "0"},         {0x80000, "0"},
                                      {0x100000, "0"},     {0x200000, "0"},        {0x400000, "0"},
                                      {0x800000, "Unknown"}, {0x1000000, "Unknown"}, {0x8000000, "3.1.2"}};
    if (extended)
        gone << qMakePair(0x10, QStringLiteral("0")) << qMakePair(0x20, QStringLiteral("0"));
    QCOMPARE(second, gone);
}

void tst_Zarrow3LiveObject::eventsOnRisingEdges()
{
    Connect(CRecorderTestClips::Scenario(1));
    QTRY_COMPARE_WITH_TIMEOUT(m_simulator->Logins(127).size(), 2, kWaitMs);
    auto subscribed = [this] {
        for (const CRecorderRecord& record : m_simulator->Logins(127)) {
            if (record.eventMask == 0x1)
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(subscribed(), kWaitMs);
    auto events = [this] { return m_collector->Messages(YVO_MSG_EVENT); };

    // Reports with every mask clear keep the delivery unarmed; the first with a
    // mask set arms it, and is swallowed too.
    m_simulator->SendEvent(0, 0, 0, kReportTime);
    m_simulator->SendEvent(1, 1, 1, kReportTime);
    QTest::qWait(kQuietMs);
    QVERIFY(events().isEmpty());

    m_simulator->SendEvent(1, 1, 1, kReportTime);
    QTRY_COMPARE_WITH_TIMEOUT(events().size(), 3, kWaitMs);
    const QVector<CRecorderCollector::Message> raised = events();
    const uint32_t types[] = {2, 6, 3};
    const int32_t indexes[] = {-1, 0, -1};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(raised.at(i).eventType, types[i]);
        QCOMPARE(raised.at(i).channel, 0u);
        QCOMPARE(raised.at(i).eventValue, 2000);
        QCOMPARE(raised.at(i).eventIndex, indexes[i]);
        QCOMPARE(raised.at(i).eventTime, i == 0 ? uint64_t(kReportTime.toSecsSinceEpoch()) : 0u);
    }

    // Still active a second later: nothing.
    Advance(1);
    Report(true);
    // Falling and rising again within 4 s of the last messages: nothing, and the flags are set.
    Advance(1);
    Report(false);
    Report(true);
    Advance(2);
    Report(true);
    QCOMPARE(EventsOf(0), 3);

    // A new rising edge 4 s after the last messages raises all three again.
    Report(false);
    Report(true);
    QCOMPARE(EventsOf(0), 6);
}

void tst_Zarrow3LiveObject::waitsEndAtTheirLimitAndDoNotNest()
{
    CRecorderScenario scenario = CRecorderTestClips::Scenario(1);
    scenario.capabilities = "LOG_SEARCH=Y CONFIG_TXT=Y";
    for (int i = 0; i < 3; ++i)
        scenario.systemLog.append({QDateTime(QDate(2016, 3, 5), QTime(10, i)), "Row"});
    scenario.configs.insert(0, "fisheye_lens_model=A\n");
    Connect(scenario);
    const QDateTime from(QDate(2016, 3, 5), QTime(0, 0));
    const QDateTime to(QDate(2016, 3, 6), QTime(0, 0));
    QCOMPARE(m_live->GetSystemLogCount(0, from, to, 2), 3);
    QString first;
    QVERIFY(m_live->GetSystemLog(0, 0, from, to, 2, first));
    QCOMPARE(first.count("Row"), 2);

    // The recorder stops answering log queries. While the page waits, a second waiting
    // call into the same object, from the events the wait processes, answers at once.
    m_simulator->RegisterCommand(74, [](CRecorderSession&, const QByteArray&) {});
    int reentered = -1;
    qint64 reenteredMs = -1;
    QTimer::singleShot(50, [&] {
        QElapsedTimer timer;
        timer.start();
        bool fisheye = false;
        bool flag = false;
        QString lens;
        reentered = m_live->GetCameraConfig(0, fisheye, lens, flag) ? 1 : 0;
        reenteredMs = timer.elapsed();
    });
    QString page;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!m_live->GetSystemLog(0, 2, from, to, 2, page));
    QVERIFY(timer.elapsed() >= kWaitLimitMs - 50);
    // A failed page formats nothing, not even the rows held from the last one.
    QVERIFY(page.isEmpty());
    QCOMPARE(reentered, 0);
    QVERIFY(reenteredMs < kWaitLimitMs / 4);

    bool fisheye = false;
    bool flag = false;
    QString lens;
    QVERIFY(m_live->GetCameraConfig(0, fisheye, lens, flag));
    QCOMPARE(lens, QStringLiteral("A"));
}

// A report with channel 0 active or not in all three masks. It also raises motion
// on a channel of its own, whose message tells that the report has been handled.
void tst_Zarrow3LiveObject::Report(bool active)
{
    const uint32_t channel0 = active ? 1u : 0u;
    const uint32_t marker = 1u << m_marker;
    m_simulator->SendEvent(channel0 | marker, channel0, channel0, kReportTime);
    QTRY_COMPARE_WITH_TIMEOUT(EventsOf(m_marker), 1, kWaitMs);
    ++m_marker;
}

int tst_Zarrow3LiveObject::EventsOf(uint32_t channel) const
{
    int count = 0;
    for (const CRecorderCollector::Message& message : m_collector->Messages(YVO_MSG_EVENT))
        count += message.channel == channel ? 1 : 0;
    return count;
}

QTEST_GUILESS_MAIN(tst_Zarrow3LiveObject)
#include "tst_Zarrow3LiveObject.moc"
