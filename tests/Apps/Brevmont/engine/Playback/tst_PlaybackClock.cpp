/*
 * Checks how CMMTimer advances its date and time, when it calls its listeners and how it splits an
 * elapsed count into units. Most tests drive it through CManualClock, which moves the time value
 * the clock reads and then calls Tick, so their results do not depend on the speed of the machine.
 * The last test lets the clock run its own thread and polls a counter instead. Listeners are
 * locals, so each test detaches its listener before it goes out of scope.
 */
#include "CMMTimer.h"
#include "CMMTimerListener.h"

#include <QtTest>

#include <atomic>
#include <chrono>

namespace {

using namespace std::chrono;

class CCountingListener : public CMMTimerListener
{
public:
    void Update(CMMTimer&) override { ++ticks; }
    void Update(CMMTimer&, int key) override { keys += key; }
    // Atomic because ownThreadTicks reads the count while the clock's thread raises it.
    std::atomic<int> ticks{0};
    std::atomic<int> keys{0};
};

// A clock driven by hand from a time source the test moves.
struct CManualClock
{
    CManualClock()
    {
        // The source captures this, so the struct must stay at its address: a copy's clock would
        // still read the first object's now.
        clock.SetTimeSource([this] { return now; });
    }
    void Advance(microseconds step)
    {
        // The source moves before Tick, so the tick sees the whole step.
        now += step;
        clock.Tick();
    }
    CMMTimer::Instant now{};
    CMMTimer clock;
};

const QDateTime kStart(QDate(2024, 10, 27), QTime(2, 30, 0), Qt::UTC);

} // namespace

class tst_PlaybackClock : public QObject
{
    Q_OBJECT

private slots:
    void timeFollowsTheSourceInWholeMilliseconds();
    void invalidTimeStaysInvalid();
    void stoppedClockAdvancesWithoutListeners();
    void aMinuteKeepsToRealTime();
    void tenSecondsOfTicks();
    void detachRemovesEveryEntry();
    void elapsedReaders_data();
    void elapsedReaders();
    void ownThreadTicks();
};

void tst_PlaybackClock::timeFollowsTheSourceInWholeMilliseconds()
{
    CManualClock manual;
    manual.clock.m_dtTime = kStart;
    manual.Advance(microseconds(10600));
    QCOMPARE(manual.clock.m_dtTime, kStart.addMSecs(10));
    manual.Advance(microseconds(10600));
    // The remainder of each tick is carried: 21.2 ms are 21 whole ones.
    QCOMPARE(manual.clock.m_dtTime, kStart.addMSecs(21));
    // QDateTime equality compares instants, so a change of time spec would pass the checks above
    // and needs its own.
    QCOMPARE(manual.clock.m_dtTime.timeSpec(), Qt::UTC);
}

void tst_PlaybackClock::invalidTimeStaysInvalid()
{
    CManualClock manual;
    CCountingListener listener;
    manual.clock.AttachListener(listener);
    manual.clock.Start(33, 0);
    for (int i = 0; i < 100; ++i)
        manual.Advance(milliseconds(10));
    QVERIFY(!manual.clock.m_dtTime.isValid());
    // An unset date does not hold back the listeners: 100 advances give 100 calls.
    QCOMPARE(listener.ticks.load(), 100);
    manual.clock.DetachListener(listener);
}

void tst_PlaybackClock::stoppedClockAdvancesWithoutListeners()
{
    CManualClock manual;
    CCountingListener listener;
    manual.clock.AttachListener(listener);
    manual.clock.m_dtTime = kStart;
    manual.Advance(milliseconds(500));
    // The time moves before Start, but listeners hear nothing; of the two later ticks only the one
    // between Start and Stop counts.
    QCOMPARE(listener.ticks.load(), 0);
    QCOMPARE(manual.clock.m_dtTime, kStart.addMSecs(500));
    manual.clock.Start(0, 0);
    manual.Advance(milliseconds(10));
    manual.clock.Stop();
    manual.Advance(milliseconds(10));
    QCOMPARE(listener.ticks.load(), 1);
    manual.clock.DetachListener(listener);
}

// Sixty seconds of uneven ticks with sub-millisecond remainders keep to real time.
void tst_PlaybackClock::aMinuteKeepsToRealTime()
{
    CManualClock manual;
    manual.clock.m_dtTime = kStart;
    manual.clock.Start(33, 0);
    microseconds passed{0};
    for (int i = 0; passed < seconds(60); ++i) {
        // Steps run from 10,000 to 10,999 microseconds; for i = 3 the step is 10,000 + 1,137 %
        // 1,000 = 10,137.
        const microseconds step(10000 + (i * 379) % 1000);
        manual.Advance(step);
        passed += step;
    }
    const qint64 shown = kStart.msecsTo(manual.clock.m_dtTime);
    QVERIFY2(qAbs(shown - passed.count() / 1000) <= 20, qPrintable(QString::number(shown)));
}

// A steady source unaffected by the wall clock: 1,000 ticks of 10 ms and a few
// microseconds (10,006,993 in all) are 10,006 ms.
void tst_PlaybackClock::tenSecondsOfTicks()
{
    CManualClock manual;
    manual.clock.m_dtTime = kStart;
    manual.clock.Start(33, 0);
    // The extras 0, 7 and 14 repeat: 333 of each nonzero one add 6,993 microseconds. Dropping the
    // remainder at each tick would end at 10,000 ms.
    for (int i = 0; i < 1000; ++i)
        manual.Advance(microseconds(10000 + (i % 3) * 7));
    QCOMPARE(manual.clock.m_dtTime, kStart.addMSecs(10006));
}

void tst_PlaybackClock::detachRemovesEveryEntry()
{
    CManualClock manual;
    CCountingListener listener;
    manual.clock.AttachListener(listener);
    // Attaching twice makes two entries, so one tick counts 2 and key 3 adds up to 6; a single
    // detach must remove both.
    manual.clock.AttachListener(listener);
    manual.clock.Start(0, 0);
    manual.Advance(milliseconds(10));
    QCOMPARE(listener.ticks.load(), 2);
    manual.clock.NotifyListenersWithKey(3);
    QCOMPARE(listener.keys.load(), 6);
    manual.clock.DetachListener(listener);
    manual.Advance(milliseconds(10));
    manual.clock.NotifyListeners();
    QCOMPARE(listener.ticks.load(), 2);
}

void tst_PlaybackClock::elapsedReaders_data()
{
    QTest::addColumn<unsigned>("elapsed");
    QTest::addColumn<unsigned>("hours");
    QTest::addColumn<unsigned>("minutes");
    QTest::addColumn<unsigned>("seconds");
    QTest::addColumn<unsigned>("milliseconds");
    // Hours wrap at a day, so 25 h read as 1, while GetTotalSeconds does not wrap and gives
    // 90,000.
    QTest::newRow("25 h") << 90000000u << 1u << 0u << 0u << 0u;
    QTest::newRow("23 h") << 82800000u << 23u << 0u << 0u << 0u;
    QTest::newRow("1:02:03.456") << 3723456u << 1u << 2u << 3u << 456u;
}

void tst_PlaybackClock::elapsedReaders()
{
    QFETCH(unsigned, elapsed);
    QFETCH(unsigned, hours);
    QFETCH(unsigned, minutes);
    QFETCH(unsigned, seconds);
    QFETCH(unsigned, milliseconds);
    CMMTimer clock;
    clock.SetElapsed(elapsed);
    QCOMPARE(clock.GetCurrentHours(), hours);
    QCOMPARE(clock.GetCurrentMinutes(), minutes);
    QCOMPARE(clock.GetCurrentSeconds(), seconds);
    QCOMPARE(clock.GetCurrentMilliseconds(), milliseconds);
    QCOMPARE(clock.GetTotalSeconds(), elapsed / 1000);
}

// Without a source given, the clock's own thread ticks and calls the listeners.
void tst_PlaybackClock::ownThreadTicks()
{
    CMMTimer clock;
    CCountingListener listener;
    clock.AttachListener(listener);
    clock.Start(33, 0);
    // Polls until three ticks have come, as the thread's timing is not fixed; the macro fails the
    // test after its timeout.
    QTRY_VERIFY(listener.ticks.load() >= 3);
    clock.Stop();
    clock.DetachListener(listener);
}

QTEST_MAIN(tst_PlaybackClock)
#include "tst_PlaybackClock.moc"
