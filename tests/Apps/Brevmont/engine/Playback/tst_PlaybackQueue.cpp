/*
 * Checks which frames CPlaybackQueue accepts, how long it holds them and what clearing does.
 * Frames from TestFrame are wrapped in a CPlaybackItem and added; Dispatch then hands the due ones
 * to the owner stream, whose Process logs their times. Tests read the outcome from Processed and
 * from GetSize, which counts video only. Clock and pacing are set by hand on the owner, which must
 * outlive the queues built on it. A refused item stays with the caller, so tests add through a
 * helper that frees it.
 */
#include "CFakePlaybackSession.h"
#include "CPBManage.h"
#include "CPlaybackQueue.h"
#include "CTestPlayback.h"
#include "_YVOSTREAMDATA2.h"
#include "stVA_EVENT_META.h"

#include <QThread>
#include <QtTest>

#include <memory>

namespace {

const QDateTime kTime(QDate(2024, 10, 27), QTime(2, 30, 0), Qt::UTC);

// The time goes both into the frame and into the item, so the queue's timing and the time logged
// by Process agree. The frame is a fresh copy that must be released once.
CPlaybackItem Item(bool video, const QDateTime& time, int frameType = 10, bool display = true)
{
    return CPlaybackItem(video ? AV_MEDIA_VIDEO : AV_MEDIA_AUDIO, frameType, TestFrame(video, time), display, false,
                         time);
}

qint64 Ms(const QDateTime& time)
{
    return time.toMSecsSinceEpoch();
}

} // namespace

class tst_PlaybackQueue : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstFrameGate();
    void otherMediaIsAnsweredNotQueued();
    void sizeAndFrontCountVideoOnly();
    void timedQueueHoldsVideoUntilTheClock();
    void audioWithinASecondOfTheClock_data();
    void audioWithinASecondOfTheClock();
    void hiddenFramesGoWithTheNextShownOne();
    void clearFreesAndRearmsTheGate();
    void retryEndsWhenTheQueueIsCleared();

private:
    bool Add(CPlaybackQueue& queue, CPlaybackItem item);

    std::unique_ptr<CFakePlaybackSession> session;
    std::unique_ptr<CPBManage> manager;
    std::unique_ptr<CTestPlayback> owner;
};

void tst_PlaybackQueue::init()
{
    session = std::make_unique<CFakePlaybackSession>();
    manager = std::make_unique<CPBManage>();
    owner = std::make_unique<CTestPlayback>(manager.get(), session.get());
    manager->SetPBState(CPBManage::PB_FORWARD);
}

void tst_PlaybackQueue::cleanup()
{
    // The stream was built with pointers to the manager and session, so it is destroyed before
    // them.
    owner.reset();
    manager.reset();
    session.reset();
}

// Queues the item; a refused one is freed.
bool tst_PlaybackQueue::Add(CPlaybackQueue& queue, CPlaybackItem item)
{
    const bool taken = queue.AddQueue(item);
    if (!taken)
        item.ReleaseData();
    return taken;
}

void tst_PlaybackQueue::firstFrameGate()
{
    CPlaybackQueue video(owner.get(), 0, false);
    // Video of type -1 is refused until another frame has opened the queue, and a refusal does not
    // open it. Type 11 does, after which -1 is taken, making two.
    QVERIFY(!Add(video, Item(true, kTime, -1)));
    QVERIFY(!Add(video, Item(true, kTime, -1)));
    QVERIFY(Add(video, Item(true, kTime, 11)));
    QVERIFY(Add(video, Item(true, kTime, -1)));
    QCOMPARE(video.GetSize(), 2);

    CPlaybackQueue audioFirst(owner.get(), 1, false);
    // Audio opens the gate too, so the -1 video after it is accepted.
    QVERIFY(Add(audioFirst, Item(false, kTime, 0)));
    QVERIFY(Add(audioFirst, Item(true, kTime, -1)));
}

void tst_PlaybackQueue::otherMediaIsAnsweredNotQueued()
{
    CPlaybackQueue queue(owner.get(), 0, false);
    CPlaybackItem other(_AV_MEDIA_TYPE(2), 0, nullptr, true, false, kTime);
    // The expected message must be announced before the call that prints it. The item has no data,
    // so accepting without queueing it leaves nothing to free.
    QTest::ignoreMessage(QtDebugMsg, "???????????");
    QVERIFY(queue.AddQueue(other));
    QCOMPARE(queue.GetSize(), 0);
}

void tst_PlaybackQueue::sizeAndFrontCountVideoOnly()
{
    CPlaybackQueue queue(owner.get(), 0, true);
    QVERIFY(Add(queue, Item(false, kTime)));
    QCOMPARE(queue.GetSize(), 0);
    const QDateTime marker = queue.GetFrontTime();
    // With audio alone there is no video time, and this fixed marker is returned in its place.
    QCOMPARE(marker, QDateTime(QDate(1970, 1, 1), QTime(23, 59, 59), Qt::UTC));
    QVERIFY(Add(queue, Item(true, kTime.addMSecs(40))));
    QVERIFY(Add(queue, Item(true, kTime.addMSecs(80))));
    QCOMPARE(queue.GetSize(), 2);
    QCOMPARE(queue.GetFrontTime(), kTime.addMSecs(40));
    // The queue was built directly and never stored in the owner, so the owner still sees no
    // video.
    QCOMPARE(owner->GetQueueMinTime(), QDateTime(QDate(1970, 1, 1), QTime(23, 59, 59), Qt::UTC));
}

void tst_PlaybackQueue::timedQueueHoldsVideoUntilTheClock()
{
    owner->paced = true;
    owner->SetClock(kTime);
    CPlaybackQueue plain(owner.get(), 0, true);
    QVERIFY(Add(plain, Item(true, kTime.addMSecs(200))));
    plain.Dispatch(false);
    // The frame lies 200 ms ahead of the paced clock, so it stays queued.
    QCOMPARE(plain.GetSize(), 1);

    // Analytics frames are never held.
    CPlaybackQueue analytics(owner.get(), 1, true);
    CPlaybackItem item = Item(true, kTime.addMSecs(200));
    item.m_pData->pMetaData = new stVA_EVENT_META;
    item.m_bHasAnalytics = 1;
    QVERIFY(Add(analytics, item));
    analytics.Dispatch(false);
    QCOMPARE(analytics.GetSize(), 0);

    // Unpaced play (another speed, or backward) lets it through, and so does the clock reaching it.
    owner->paced = false;
    plain.Dispatch(false);
    // Two equal times: the first from the analytics queue, the second from the plain one.
    QCOMPARE(owner->Processed(), (std::vector<qint64>{Ms(kTime.addMSecs(200)), Ms(kTime.addMSecs(200))}));
    owner->paced = true;
    QVERIFY(Add(plain, Item(true, kTime.addMSecs(240))));
    // A frame is due as soon as the clock equals its time; the clock need not pass it.
    owner->SetClock(kTime.addMSecs(240));
    plain.Dispatch(false);
    QCOMPARE(plain.GetSize(), 0);
}

void tst_PlaybackQueue::audioWithinASecondOfTheClock_data()
{
    QTest::addColumn<int>("aheadMs");
    QTest::addColumn<bool>("released");
    QTest::newRow("999 ms ahead") << 999 << true;
    // The limit is exclusive: 999 ms ahead is released, 1,000 ms is held. Late audio is released
    // however the clock stands in these rows.
    QTest::newRow("1 s ahead") << 1000 << false;
    QTest::newRow("behind") << -500 << true;
}

void tst_PlaybackQueue::audioWithinASecondOfTheClock()
{
    QFETCH(int, aheadMs);
    QFETCH(bool, released);
    // Pacing stays off here, so audio is held by the clock even where video would pass.
    owner->SetClock(kTime);
    CPlaybackQueue queue(owner.get(), 0, true);
    QVERIFY(Add(queue, Item(false, kTime.addMSecs(aheadMs))));
    queue.Dispatch(false);
    QCOMPARE(owner->Processed().size(), size_t(released));
}

void tst_PlaybackQueue::hiddenFramesGoWithTheNextShownOne()
{
    CPlaybackQueue queue(owner.get(), 0, false);
    QVERIFY(Add(queue, Item(true, kTime, 14, false)));
    QVERIFY(Add(queue, Item(true, kTime.addMSecs(1), 15, false)));
    QVERIFY(Add(queue, Item(true, kTime.addMSecs(2), 10, true)));
    QVERIFY(Add(queue, Item(true, kTime.addMSecs(40), 11, true)));
    queue.Dispatch(false);
    // One Dispatch runs through the two hidden frames up to and including the first shown one,
    // three in all; the frame at 40 ms waits for the next call.
    QCOMPARE(owner->Processed().size(), size_t(3));
    QCOMPARE(queue.GetSize(), 1);
}

void tst_PlaybackQueue::clearFreesAndRearmsTheGate()
{
    CPlaybackQueue queue(owner.get(), 0, true);
    for (int i = 0; i < 5; ++i) {
        QVERIFY(Add(queue, Item(true, kTime.addMSecs(40 * i))));
        QVERIFY(Add(queue, Item(false, kTime.addMSecs(40 * i))));
    }
    queue.ClearQueue();
    QCOMPARE(queue.GetSize(), 0);
    // After clearing, the queue behaves like a new one and refuses type -1 until another frame
    // opens it.
    QVERIFY(!Add(queue, Item(true, kTime, -1)));
}

// A frame that is never due must not keep its worker once the buffers are cleared.
void tst_PlaybackQueue::retryEndsWhenTheQueueIsCleared()
{
    CPlaybackQueue queue(owner.get(), 0, false);
    QVERIFY(Add(queue, Item(true, kTime)));
    owner->refuse = true;
    std::unique_ptr<QThread> worker(QThread::create([&queue] { queue.Dispatch(false); }));
    worker->start();
    // Process keeps refusing, so the worker is still retrying after 50 ms. ClearQueue must get in
    // from this thread meanwhile and make Dispatch return.
    QVERIFY(!worker->wait(50));
    queue.ClearQueue();
    // The worker uses the local queue by reference, so it has to end before the test returns.
    QVERIFY(worker->wait(5000));
    owner->refuse = false;
}

QTEST_MAIN(tst_PlaybackQueue)
#include "tst_PlaybackQueue.moc"
