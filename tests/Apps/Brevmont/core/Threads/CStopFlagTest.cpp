#include "CServiceClock.h"
#include "CStopFlag.h"
#include "CThreadWakeups.h"

#include <QtTest>

#include <atomic>
#include <thread>

namespace {

// A wait on its own thread: its thread id, and its result once it ended. Going, it stops
// the wait.
struct Waiter
{
    explicit Waiter(CStopFlag& flag, qint64 ms)
        : flag(flag),
          thread([this, &flag, ms] {
              id = CThreadWakeups::CurrentThreadId();
              result = flag.WaitFor(ms) ? 1 : 0;
          })
    {
    }
    ~Waiter()
    {
        flag.Set();
        thread.join();
    }

    CStopFlag& flag;
    std::atomic<qint64> id{0};
    std::atomic<int> result{-1};
    std::thread thread;
};

} // namespace

class CStopFlagTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void longWaitSleepsUntilStopped();
    void replacedClockEndsWaitWhenMoved();
};

void CStopFlagTest::cleanup()
{
    CServiceClock::Set(nullptr);
}

// On the workstation's clock a wait of ten minutes sleeps: it does not wake to look at the
// flag, and setting it ends the wait at once. A cleared flag waits again.
void CStopFlagTest::longWaitSleepsUntilStopped()
{
    CStopFlag flag;
    {
        Waiter waiter(flag, 600000);
        QTRY_VERIFY(waiter.id != 0);
        const qint64 wakeups = CThreadWakeups::During(waiter.id, 300);
        QVERIFY2(wakeups >= 0 && wakeups < 5, qPrintable(QStringLiteral("%1 wake-ups while waiting").arg(wakeups)));
        QCOMPARE(waiter.result.load(), -1);
        flag.Set();
        QTRY_COMPARE(waiter.result.load(), 0);
    }
    QVERIFY(!flag.WaitFor(600000));
    flag.Clear();
    QVERIFY(!flag.IsSet());
    QVERIFY(flag.WaitFor(20));
}

// A replaced clock may jump: a wait ends when the clock has moved past its end, with no
// real time passing.
void CStopFlagTest::replacedClockEndsWaitWhenMoved()
{
    std::atomic<qint64> now{1000000};
    CServiceClock::Set([&now] { return now.load(); });
    CStopFlag flag;
    Waiter waiter(flag, 60000);
    QTRY_VERIFY(waiter.id != 0);
    now += 59999;
    QTest::qWait(100);
    QCOMPARE(waiter.result.load(), -1);
    now += 1;
    QTRY_COMPARE(waiter.result.load(), 1);
}

QTEST_GUILESS_MAIN(CStopFlagTest)
#include "CStopFlagTest.moc"
