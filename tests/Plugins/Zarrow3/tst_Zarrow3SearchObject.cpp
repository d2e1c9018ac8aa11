#include "BryEventTypeMaps.h"
#include "CBryRecordRequests.h"
#include "CRecorderCollector.h"
#include "CRecorderDefaultScenario.h"
#include "CRecorderSimulator.h"
#include "CRecorderTestClips.h"
#include "CRecorderWire.h"
#include "CSearchRequests.h"
#include "CYVOSearch.h"
#include "IOService.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

namespace {

constexpr int kWaitMs = 15000;
constexpr int kLimitMs = 500;

const QDate kDay = CRecorderDefaultScenario::FirstDay().addDays(1);

QDateTime Wall(const QTime& time)
{
    return QDateTime(kDay, time, Qt::UTC);
}

// Calls back into the search object from inside a frame delivery, as the device
// engine does when its queue fills up.
struct StopInsideFrame {
    CYVOSearch* search = nullptr;
    std::atomic<bool> done{false};
    std::atomic<qint64> elapsedMs{-1};

    static void OnFrame(unsigned long long, _YVOSTREAMDATA*, void* context)
    {
        auto* self = static_cast<StopInsideFrame*>(context);
        if (self->done.exchange(true))
            return;
        CSearchRequests::Playback stop;
        stop.type = CSearchRequests::Stop;
        QElapsedTimer clock;
        clock.start();
        self->search->DoPlayback(CSearchRequests::PlaybackXml(stop));
        self->elapsedMs = clock.elapsed();
    }
};

} // namespace

// The search object with its limits and clock in the test's hand, and the tables of
// its request bookkeeping and event-type maps.
class tst_Zarrow3SearchObject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void eventTypeMaps_data();
    void eventTypeMaps();
    void pendingRequestsAreBoundedAndExpire();
    void lostAndStaleRangeRepliesUnblockAfterTheLimit();
    void hourCacheEndsAfterItsTime();
    void reenteredWaitingCallAnswersFalse();
    void waitInsideAFrameAnswersAtOnce();

private:
    void Connect(const CRecorderScenario& scenario);
    QVector<QByteArray> Requests(int code) const
    {
        return m_simulator->Logins(127).value(0).Packets(CRecorderWire::Control, code);
    }
    QString Status(int unit, const QDateTime& time, int channel = -1)
    {
        QString reply;
        m_search->GetRecordStatus(CSearchRequests::RecordStatus(unit, time, channel), &reply);
        return reply;
    }

    std::atomic<qint64> m_now{0};
    QVector<CRecorderScenario::Channel> m_channels;
    std::unique_ptr<CRecorderSimulator> m_simulator;
    std::unique_ptr<CRecorderCollector> m_collector;
    std::unique_ptr<CYVOSearch> m_search;
};

void tst_Zarrow3SearchObject::initTestCase()
{
    IOService::Start();
    m_channels = CRecorderTestClips::Scenario(CRecorderDefaultScenario::kChannels).channels;
}

void tst_Zarrow3SearchObject::cleanupTestCase()
{
    IOService::Stop();
}

void tst_Zarrow3SearchObject::cleanup()
{
    m_search.reset();
    m_simulator.reset();
    m_collector.reset();
}

void tst_Zarrow3SearchObject::Connect(const CRecorderScenario& scenario)
{
    m_now = QDateTime(QDate(2020, 6, 1), QTime(12, 0)).toMSecsSinceEpoch();
    CBrySearchLimits limits;
    limits.clock = CBryClock([this] { return QDateTime::fromMSecsSinceEpoch(m_now); });
    limits.requestLimit = std::chrono::milliseconds(kLimitMs);
    limits.searchWait = std::chrono::milliseconds(3000);
    m_search = std::make_unique<CYVOSearch>(limits);
    m_collector = std::make_unique<CRecorderCollector>();
    m_search->RegisterMessageHandler(&CRecorderCollector::OnMessage, m_collector.get());
    m_simulator = std::make_unique<CRecorderSimulator>(scenario);
    QVERIFY(m_simulator->Start());
    QCOMPARE(m_search->Connect(QStringLiteral("<ConnectionInfo><Address>127.0.0.1</Address><StreamPort>%1</StreamPort>"
                                              "<User>admin</User><Password>secret</Password></ConnectionInfo>")
                                   .arg(m_simulator->GetPorts().command)),
             1);
    QTRY_VERIFY_WITH_TIMEOUT(m_search->IsConnected(), kWaitMs);
}

void tst_Zarrow3SearchObject::eventTypeMaps_data()
{
    QTest::addColumn<int>("map");   // 0 Ardova2Bry event, 1 Bry2Ardova event, 2 Ardova2Bry VA, 3 Bry2Ardova VA
    QTest::addColumn<uint>("input");
    QTest::addColumn<uint>("output");
    const uint eventBits[][2] = {{14, 1}, {2, 4}, {6, 8}, {3, 16}, {13, 32}, {7, 7}, {0, 0}};
    for (const auto& pair : eventBits)
        QTest::addRow("event %u to bit", pair[0]) << 0 << pair[0] << pair[1];
    const uint eventNumbers[][2] = {{2, 14}, {3, 2}, {4, 6}, {5, 3}, {6, 13}, {1, 1}, {14, 14}};
    for (const auto& pair : eventNumbers)
        QTest::addRow("number %u to event", pair[0]) << 1 << pair[0] << pair[1];
    const uint vaTypes[][2] = {{16, 0}, {33, 1}, {18, 2}, {19, 3}, {20, 4}, {39, 5}, {22, 6}, {38, 7},
                               {17, ~0u}, {21, ~0u}, {0, ~0u}};
    for (const auto& pair : vaTypes) {
        QTest::addRow("VA %u to number", pair[0]) << 2 << pair[0] << pair[1];
        if (pair[1] != ~0u)
            QTest::addRow("VA number %u back", pair[1]) << 3 << pair[1] << pair[0];
    }
    QTest::newRow("VA number 8") << 3 << 8u << 0u;
    QTest::newRow("VA number all bits") << 3 << ~0u << 0u;
}

void tst_Zarrow3SearchObject::eventTypeMaps()
{
    QFETCH(int, map);
    QFETCH(uint, input);
    QFETCH(uint, output);
    unsigned int (*const maps[])(unsigned int) = {Ardova2BryEventType, Bry2ArdovaEventType, Ardova2BryVAEventType,
                                                 Bry2ArdovaVAEventType};
    QCOMPARE(maps[map](input), output);
}

void tst_Zarrow3SearchObject::pendingRequestsAreBoundedAndExpire()
{
    CBryRecordRequests requests(std::chrono::milliseconds(300), 4);
    for (uint32_t i = 0; i < 6; ++i) {
        _BRY_DVR_REC_S2_REQ_SEQ_INFO entry;
        entry.nReqID = requests.NextId();
        requests.AddPending(90, entry);
    }
    QCOMPARE(requests.PendingCount(), size_t(4));
    _BRY_DVR_REC_S2_REQ_SEQ_INFO entry;
    QCOMPARE(requests.TakePending(90, 1, entry), CBryRecordRequests::Match::None);
    QCOMPARE(requests.TakePending(90, 4, entry), CBryRecordRequests::Match::Stale);
    QCOMPARE(requests.TakePending(90, 6, entry), CBryRecordRequests::Match::Latest);
    QCOMPARE(entry.nReqID, 6u);
    requests.Set(CBryRecordRequests::kCalendar);
    QVERIFY(requests.Outstanding(CBryRecordRequests::kCalendar));
    QTest::qWait(350);
    QVERIFY(!requests.Outstanding(CBryRecordRequests::kCalendar));
    QCOMPARE(requests.TakePending(90, 5, entry), CBryRecordRequests::Match::None);
    QCOMPARE(requests.PendingCount(), size_t(0));
}

void tst_Zarrow3SearchObject::lostAndStaleRangeRepliesUnblockAfterTheLimit()
{
    Connect(CRecorderDefaultScenario::Build(m_channels));
    // The recorder answers with the id of an older request: the reply is dropped.
    m_simulator->RegisterCommand(89, [](CRecorderSession& session, const QByteArray& request) {
        QByteArray payload(92, '\0');
        CRecorderWire::Put32(payload, 0, CRecorderWire::Get32(request, 16) - 1);
        session.Send(CRecorderWire::ControlPacket(89), payload);
    });
    Status(6, Wall(QTime(0, 0)));
    QTRY_COMPARE_WITH_TIMEOUT(Requests(89).size(), 1, kWaitMs);
    QTest::qWait(100);
    Status(6, Wall(QTime(0, 0)));
    QTest::qWait(100);
    QCOMPARE(Requests(89).size(), 1);
    QCOMPARE(m_collector->Count(YVO_MSG_RECORD_RANGE), 0);
    // After its limit the request kind is free again; now the recorder does not answer at all.
    m_simulator->RegisterCommand(89, [](CRecorderSession&, const QByteArray&) {});
    QTest::qWait(kLimitMs);
    Status(6, Wall(QTime(0, 0)));
    QTRY_COMPARE_WITH_TIMEOUT(Requests(89).size(), 2, kWaitMs);
    Status(6, Wall(QTime(0, 0)));
    QTest::qWait(100);
    QCOMPARE(Requests(89).size(), 2);
    QTest::qWait(kLimitMs);
    Status(6, Wall(QTime(0, 0)));
    QTRY_COMPARE_WITH_TIMEOUT(Requests(89).size(), 3, kWaitMs);
    QCOMPARE(CRecorderWire::Get32(Requests(89).at(2), 16), CRecorderWire::Get32(Requests(89).at(0), 16) + 2);
}

void tst_Zarrow3SearchObject::hourCacheEndsAfterItsTime()
{
    Connect(CRecorderDefaultScenario::Build(m_channels));
    auto hourRequests = [this] { return Requests(53).size(); };
    Status(3, Wall(QTime(10, 0)), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_RECORD_INFO), 1, kWaitMs);
    m_now += 29000;
    Status(3, Wall(QTime(10, 0)), 0);
    QTest::qWait(100);
    QCOMPARE(hourRequests(), 1);
    m_now += 2000;
    Status(3, Wall(QTime(10, 0)), 0);
    QTRY_COMPARE_WITH_TIMEOUT(hourRequests(), 2, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_RECORD_INFO), 2, kWaitMs);
    // A day query ends the cache.
    Status(2, Wall(QTime(10, 0)));
    Status(3, Wall(QTime(10, 0)), 0);
    QTRY_COMPARE_WITH_TIMEOUT(hourRequests(), 3, kWaitMs);
}

void tst_Zarrow3SearchObject::reenteredWaitingCallAnswersFalse()
{
    Connect(CRecorderDefaultScenario::Build(m_channels));
    m_simulator->RegisterCommand(68, [](CRecorderSession&, const QByteArray&) {});
    int inner = -2;
    qint64 innerMs = -1;
    QTimer::singleShot(100, this, [this, &inner, &innerMs] {
        QElapsedTimer clock;
        clock.start();
        QString reply;
        inner = m_search->GetOverlappedInfo(CSearchRequests::Overlapped(Wall(QTime(1, 0)), false), &reply);
        innerMs = clock.elapsed();
    });
    int count = 0;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!m_search->GetEventCount(CSearchRequests::Search({0}, {1}, Wall(QTime(0, 0)), Wall(QTime(1, 0))), count));
    QVERIFY(clock.elapsed() >= 2900);
    QCOMPARE(inner, 0);
    QVERIFY(innerMs >= 0 && innerMs < 500);
    QVERIFY(Requests(48).isEmpty());
    // The next call waits again.
    QString reply;
    QVERIFY(m_search->GetOverlappedInfo(CSearchRequests::Overlapped(Wall(QTime(1, 0)), false), &reply) > 0);
}

void tst_Zarrow3SearchObject::waitInsideAFrameAnswersAtOnce()
{
    CRecorderScenario scenario = CRecorderDefaultScenario::Build(m_channels);
    // Without the play-pause form a stop waits for the pause reply, which the same
    // connection would have to deliver.
    scenario.capabilities = "S2_INTERFACE=Y EVENT_SEARCH=Y";
    Connect(scenario);
    StopInsideFrame inside;
    inside.search = m_search.get();
    m_search->RegisterStreamHandler(&StopInsideFrame::OnFrame, &inside);
    m_search->OpenStream(QStringLiteral("<StreamInfo><StreamDataType>1</StreamDataType><Channel>0</Channel></StreamInfo>"));
    CSearchRequests::Playback forward;
    forward.time = Wall(QTime(10, 0));
    m_search->DoPlayback(CSearchRequests::PlaybackXml(forward));
    QTRY_VERIFY_WITH_TIMEOUT(inside.elapsedMs >= 0, kWaitMs);
    QVERIFY2(inside.elapsedMs < 1000, qPrintable(QString::number(inside.elapsedMs)));
    QTRY_COMPARE_WITH_TIMEOUT(Requests(10).size(), 1, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_PLAYBACK_PAUSED), 1, kWaitMs);
}

QTEST_MAIN(tst_Zarrow3SearchObject)
#include "tst_Zarrow3SearchObject.moc"
