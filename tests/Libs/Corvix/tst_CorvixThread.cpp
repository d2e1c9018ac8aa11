/*
 * Tests how a CThread subclass starts, repeats its job and ends. HookRecorder overrides the hooks;
 * a test sets its fields, calls CreateThread and then judges the run by Wait, IsRunning, the pass
 * counter or the recorded hook names. Results that the worker writes while the test reads them are
 * atomics or lie behind a mutex. A worker whose job does not fail keeps going until DeleteThread
 * asks it to end, and the recorder's destructor does that for tests that leave one running.
 */
#include "CThread.h"

#include <QElapsedTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

using namespace Corvix;

namespace {

// A worker that records its hooks; its job can fail on a given pass, sleep, or wait for an exit request.
class HookRecorder : public CThread
{
public:
    ~HookRecorder() override
    {
        // Ends the worker here, while the mutex, the hook list and the overrides still exist; in
        // the base destructor they would already be gone.
        DeleteThread();
        Wait(10);
    }

    bool OnThreadCreate() override { return create; }
    bool OnThreadStart() override
    {
        Note("start");
        return start;
    }
    bool DoJob() override
    {
        // Counted before the sleep or delay, so a test that sees passes reach 1 knows the first
        // job has begun and may still be in it.
        const int pass = ++passes;
        if (jobMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(jobMs));
        if (delaySeconds > 0)
            delayed = Delay(delaySeconds);
        // Passes count from 1, so a failOnPass of 0 never matches and the job goes on.
        return pass != failOnPass;
    }
    void OnExit() override { Note("exit"); }
    void OnNormalExit() override { Note("normal"); }
    void OnAbnormalExit() override { Note("abnormal"); }

    QStringList Hooks()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return hooks;
    }

    // The plain fields down to delaySeconds have no lock: the tests set them only while no worker
    // runs.
    bool create = true;
    bool start = true;
    int failOnPass = 0;
    int jobMs = 0;
    int delaySeconds = 0;
    std::atomic<int> passes{0};
    // Starts true, so false can only come from a Delay that was cut short.
    std::atomic<bool> delayed{true};

private:
    void Note(const char* hook)
    {
        std::lock_guard<std::mutex> lock(mutex);
        hooks << hook;
    }

    std::mutex mutex;
    QStringList hooks;
};

} // namespace

class CorvixThreadTest : public QObject
{
    Q_OBJECT

private slots:
    void hooksPerEnd_data();
    void hooksPerEnd();
    void secondStartRefused();
    void refusedCreateRunsNothing();
    void waitLooksEveryTenthSecond();
    void waitGivesUp();
    void delayIsCutByExitRequest();
    void nameKeptOverEmptyName();
    void restartsAfterEnd();
};

void CorvixThreadTest::hooksPerEnd_data()
{
    QTest::addColumn<bool>("start");
    QTest::addColumn<int>("failOnPass");
    QTest::addColumn<bool>("deleteThread");
    QTest::addColumn<QStringList>("hooks");
    QTest::addColumn<int>("passes");

    // A refused start still runs the abnormal and the general exit hook, but no job.
    QTest::newRow("start refused") << false << 0 << false << QStringList{"start", "abnormal", "exit"} << 0;
    QTest::newRow("job fails on the third pass") << true << 3 << false << QStringList{"start", "abnormal", "exit"}
                                                 << 3;
    QTest::newRow("exit requested during a job") << true << 0 << true << QStringList{"start", "normal", "exit"} << 1;
}

void CorvixThreadTest::hooksPerEnd()
{
    QFETCH(bool, start);
    QFETCH(int, failOnPass);
    QFETCH(bool, deleteThread);
    HookRecorder worker;
    worker.start = start;
    worker.failOnPass = failOnPass;
    // Keeps the first pass busy for 300 ms, so the exit request arrives during it and passes stays
    // at 1.
    worker.jobMs = deleteThread ? 300 : 0;
    QVERIFY(worker.CreateThread("hooks"));
    if (deleteThread) {
        QTRY_COMPARE(worker.passes.load(), 1);
        worker.DeleteThread();
    }
    QVERIFY(worker.Wait(5));
    QVERIFY(!worker.IsRunning());
    QTEST(worker.Hooks(), "hooks");
    QTEST(worker.passes.load(), "passes");
}

void CorvixThreadTest::secondStartRefused()
{
    HookRecorder worker;
    worker.jobMs = 10;
    QVERIFY(worker.CreateThread("a"));
    QVERIFY(worker.IsRunning());
    QVERIFY(!worker.CreateThread("b"));
    QCOMPARE(worker.GetName(), QString("a"));
}

void CorvixThreadTest::refusedCreateRunsNothing()
{
    HookRecorder worker;
    worker.create = false;
    QVERIFY(!worker.CreateThread("x"));
    QVERIFY(!worker.IsRunning());
    QVERIFY(worker.Wait(3)); // no worker: at once
    QVERIFY(worker.Hooks().isEmpty());
}

void CorvixThreadTest::waitLooksEveryTenthSecond()
{
    HookRecorder worker;
    worker.jobMs = 1200;
    worker.failOnPass = 1;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(worker.CreateThread("slow"));
    QVERIFY(!worker.Wait(0));
    QVERIFY(timer.elapsed() < 100);
    QVERIFY(worker.Wait(5));
    const qint64 took = timer.elapsed();
    // The job takes 1200 ms, so a look every 100 ms notices the end near 1300 ms; looking once a
    // second would return near 2000 ms and break the upper limit.
    QVERIFY2(took >= 1200 && took < 1700, qPrintable(QString::number(took)));
}

void CorvixThreadTest::waitGivesUp()
{
    HookRecorder worker;
    worker.jobMs = 50; // runs until asked to end
    QVERIFY(worker.CreateThread("endless"));
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!worker.Wait(1));
    QVERIFY(timer.elapsed() >= 1000);
    QVERIFY(worker.IsRunning());
}

void CorvixThreadTest::delayIsCutByExitRequest()
{
    HookRecorder worker;
    worker.delaySeconds = 10;
    QVERIFY(worker.CreateThread("delay"));
    QTRY_COMPARE(worker.passes.load(), 1);
    // The counter rises before Delay is called, so this pause lets the worker get well into its
    // ten seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    QElapsedTimer timer;
    timer.start();
    worker.DeleteThread();
    QVERIFY(worker.Wait(2));
    QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(!worker.delayed);

    HookRecorder full;
    QElapsedTimer whole;
    whole.start();
    // No worker was created here: Delay runs on the test's own thread, and zero seconds counts as
    // a full delay.
    QVERIFY(full.Delay(0));
    QVERIFY(whole.elapsed() < 50);
}

void CorvixThreadTest::nameKeptOverEmptyName()
{
    HookRecorder worker;
    worker.failOnPass = 1;
    worker.SetName("camera-7");
    worker.SetName(QString());
    QVERIFY(worker.CreateThread(QString()));
    QCOMPARE(worker.GetName(), QString("camera-7"));
}

void CorvixThreadTest::restartsAfterEnd()
{
    HookRecorder worker;
    worker.failOnPass = 1;
    QVERIFY(worker.CreateThread("once"));
    // A running worker refuses a second CreateThread, so the first run must have ended.
    QTRY_VERIFY(!worker.IsRunning());
    // The counter is not reset between runs: the first ended at 1, so the second run's only pass
    // is number 2.
    worker.failOnPass = 2;
    QVERIFY(worker.CreateThread("twice"));
    QVERIFY(worker.Wait(5));
    QCOMPARE(worker.passes.load(), 2);
}

QTEST_GUILESS_MAIN(CorvixThreadTest)
#include "tst_CorvixThread.moc"
