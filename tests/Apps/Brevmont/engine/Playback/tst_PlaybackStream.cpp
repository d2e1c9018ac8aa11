#include "CFakePlaybackSession.h"
#include "CPBManage.h"
#include "CTestPlayback.h"
#include "CYVOSearchStream.h"
#include "DeviceInfo.h"
#include "_YVOSTREAMDATA2.h"

#include <QtTest>

#include <memory>

namespace {

const QDateTime kTime(QDate(2024, 10, 27), QTime(2, 30, 0), Qt::UTC);

} // namespace

// The search stream's queues, clock and frame-time check with a recording session and no
// decoders or views; the clock is driven by hand, so nothing is dispatched unless a test ticks.
class tst_PlaybackStream : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void forwardJumpsPassOncePerWallSecond();
    void backwardNeverHoldsFrames();
    void flowControl_data();
    void flowControl();
    void clockFollowsTheEarliestFrame();
    void deviceIgnoringThePauseIsCappedToKeyFrames();
    void framesOfUnqueuedChannelsAreFreed();
    void queuesFollowTheDecoders();
    void zeroThreadsMeansOne();

private:
    void Build(unsigned threads);
    // A stream of two workers with the queues of channels 0 and 1.
    void BuildTwoQueues();
    // Queues video frames of a channel 40 ms apart from the time, the first a key frame.
    void Feed(int channel, int count, const QDateTime& from = kTime, unsigned firstType = 1);

    std::unique_ptr<CFakePlaybackSession> session;
    std::unique_ptr<CPBManage> manager;
    std::unique_ptr<CYVOSearchStream> stream;
    CMMTimer::Instant now{};
};

void tst_PlaybackStream::init()
{
    session = std::make_unique<CFakePlaybackSession>();
    manager = std::make_unique<CPBManage>();
    manager->SetMainSession(session.get());
}

void tst_PlaybackStream::cleanup()
{
    stream.reset();
    manager->SetMainSession(nullptr);
    manager.reset();
    session.reset();
}

void tst_PlaybackStream::Build(unsigned threads)
{
    stream = std::make_unique<CYVOSearchStream>(manager.get(), session.get(), 0, 0, threads);
    stream->GetClock().SetTimeSource([this] { return now; });
    QVERIFY(stream->Initialize());
    manager->SetPBState(CPBManage::PB_FORWARD);
    session->Take();
}

void tst_PlaybackStream::BuildTwoQueues()
{
    Build(2);
    stream->AddQueue(0);
    stream->AddQueue(1);
}

void tst_PlaybackStream::Feed(int channel, int count, const QDateTime& from, unsigned firstType)
{
    for (int i = 0; i < count; ++i) {
        _YVOSTREAMDATA2* frame = TestFrame(true, from.addMSecs(40 * i), i == 0 ? firstType : 2, 1, channel);
        stream->OnYVOStreamCore(0, frame);
        frame->Release();
    }
}

void tst_PlaybackStream::forwardJumpsPassOncePerWallSecond()
{
    Build(1);
    QDateTime wall = kTime;
    stream->SetWallClock([&wall] { return wall; });
    QVERIFY(stream->CheckFrameTime(0, kTime, true));
    QVERIFY(!stream->CheckFrameTime(0, kTime.addSecs(2), true));
    QVERIFY(!stream->CheckFrameTime(0, kTime.addSecs(2), true));
    wall = wall.addSecs(1);
    QVERIFY(stream->CheckFrameTime(0, kTime.addSecs(2), true));
    QVERIFY(stream->CheckFrameTime(0, kTime.addMSecs(2100), true));
    // The next jump in the same wall second waits again; 1.5 s is not a jump.
    QVERIFY(!stream->CheckFrameTime(0, kTime.addSecs(5), true));
    QVERIFY(stream->CheckFrameTime(0, kTime.addMSecs(3600), true));
}

void tst_PlaybackStream::backwardNeverHoldsFrames()
{
    Build(1);
    manager->SetPBState(CPBManage::PB_BACKWARD);
    stream->SetWallClock([] { return kTime; });
    QVERIFY(stream->CheckFrameTime(0, kTime.addSecs(10), true));
    QVERIFY(stream->CheckFrameTime(0, kTime, true));
    QVERIFY(stream->CheckFrameTime(0, kTime.addSecs(10), true));
}

void tst_PlaybackStream::flowControl_data()
{
    QTest::addColumn<int>("drainedTo");
    QTest::addColumn<bool>("resumed");
    QTest::newRow("959 resumes") << 959 << true;
    QTest::newRow("960 does not") << 960 << false;
}

void tst_PlaybackStream::flowControl()
{
    QFETCH(int, drainedTo);
    QFETCH(bool, resumed);
    BuildTwoQueues();
    Feed(0, drainedTo);
    Feed(1, CYVOPlayback::kFlowPauseFrames - drainedTo - 1);
    QCOMPARE(stream->GetQueueSize(), CYVOPlayback::kFlowPauseFrames - 1);
    QVERIFY(stream->CheckFrameTime(0, kTime, true));
    QVERIFY(session->Take().isEmpty());
    Feed(1, 1, kTime.addSecs(100));
    QVERIFY(stream->CheckFrameTime(0, kTime.addMSecs(40), true));
    QVERIFY(stream->CheckFrameTime(0, kTime.addMSecs(80), true));
    QCOMPARE(session->Take(), QStringList{"Pause 0"});
    QVERIFY(stream->IsFlowPaused());
    // Channel 1's frames leave: the total falls to the drained figure.
    stream->RemoveQueue(1);
    QCOMPARE(stream->GetQueueSize(), drainedTo);
    QVERIFY(stream->CheckFrameTime(0, kTime.addMSecs(120), true));
    QCOMPARE(session->Take(), resumed ? QStringList{"Resume"} : QStringList());
    QCOMPARE(stream->IsFlowPaused(), !resumed);
    // A pause by the operator ends the flow pause without a resume.
    manager->SetPBState(CPBManage::PB_FORWARD | CPBManage::PB_PAUSED);
    QVERIFY(!stream->IsFlowPaused());
}

void tst_PlaybackStream::clockFollowsTheEarliestFrame()
{
    BuildTwoQueues();
    Feed(0, 3, kTime);
    Feed(1, 3, kTime.addSecs(-1));
    CMMTimer& clock = stream->GetClock();
    // The first tick starts the clock at the earliest queued frame.
    stream->Update(clock);
    QCOMPARE(clock.m_dtTime, kTime.addSecs(-1));
    clock.m_dtTime = kTime.addMSecs(-2500);
    stream->Update(clock);
    QCOMPARE(clock.m_dtTime, kTime.addMSecs(-2500));
    QCOMPARE(stream->GetClockTime(), kTime.addMSecs(-2500));
    clock.m_dtTime = kTime.addSecs(-4);
    stream->Update(clock);
    QCOMPARE(clock.m_dtTime, kTime.addSecs(-1));
}

void tst_PlaybackStream::deviceIgnoringThePauseIsCappedToKeyFrames()
{
    BuildTwoQueues();
    Feed(0, CYVOPlayback::kHardCapFrames);
    QCOMPARE(stream->GetQueueSize(), CYVOPlayback::kHardCapFrames);
    Feed(1, 1, kTime, 2);
    Feed(0, 1, kTime.addSecs(400), 1);
    QCOMPARE(stream->GetQueueSize(), CYVOPlayback::kHardCapFrames);
    QCOMPARE(stream->GetDroppedFrames(), quint64(2));
    // Below the cap again, channel 1 waits for its key frame.
    stream->RemoveQueue(0);
    Feed(1, 3, kTime, 2);
    QCOMPARE(stream->GetQueueSize(), 0);
    Feed(1, 3, kTime, 1);
    QCOMPARE(stream->GetQueueSize(), 3);
}

void tst_PlaybackStream::framesOfUnqueuedChannelsAreFreed()
{
    Build(2);
    QTest::ignoreMessage(QtDebugMsg, "after queue delete");
    Feed(5, 1);
    QCOMPARE(stream->GetQueueSize(), 0);
}

// Channels 3 and 19 of a 16-worker stream share the queue of slot 3, which goes with the last of them.
void tst_PlaybackStream::queuesFollowTheDecoders()
{
    Build(16);
    QSharedPointer<DEVICE_INFO> three(new DEVICE_INFO);
    three->SetDeviceChannel(3);
    QSharedPointer<DEVICE_INFO> nineteen(new DEVICE_INFO);
    nineteen->SetDeviceChannel(19);
    QCOMPARE(stream->AddDecoder(0, three), 0);
    QCOMPARE(stream->AddDecoder(1, nineteen), 1);
    QCOMPARE(stream->FindDecoder(1), 1);
    QCOMPARE(stream->GetDecoderAdapterByDevCh(19), stream->GetDecoderAdapter(1));
    Feed(19, 2);
    QCOMPARE(stream->GetQueueSize(), 2);
    stream->RemoveDecoder(0);
    QCOMPARE(stream->GetQueueSize(), 2);
    QCOMPARE(stream->AddDecoder(2, three), 0);
    stream->RemoveDecoder(1);
    stream->RemoveDecoder(2);
    QCOMPARE(stream->FindDecoder(2), -1);
    QCOMPARE(stream->GetQueueSize(), 0);
    QTest::ignoreMessage(QtDebugMsg, "after queue delete");
    Feed(3, 1);
}

void tst_PlaybackStream::zeroThreadsMeansOne()
{
    Build(0);
    QCOMPARE(stream->GetThreadCount(), 1u);
    stream->AddQueue(7);
    Feed(7, 2);
    QCOMPARE(stream->GetQueueSize(), 2);
}

QTEST_MAIN(tst_PlaybackStream)
#include "tst_PlaybackStream.moc"
