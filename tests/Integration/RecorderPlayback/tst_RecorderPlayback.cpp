#include "CRecorderEngineSetup.h"
#include "CPBManage.h"
#include "CRecorderDefaultScenario.h"
#include "CRecorderPlayback.h"
#include "CRecorderRecordInfo.h"
#include "CRecorderSimulator.h"
#include "CRecorderTestClips.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "CYVOSearchStream.h"
#include "DeviceInfo.h"
#include "YVOSearchMessageCallback.h"
#include "_EventItem.h"
#include "_PLAYBACKDEVICEINFO.h"
#include "_TEXTIN_FILTER_ITEM.h"

#include <QMutex>
#include <QtTest>

#include <memory>

namespace {

constexpr int kWaitMs = 20000;
constexpr int kChannels = CRecorderDefaultScenario::kChannels;

const QDate kSecondDay = CRecorderDefaultScenario::FirstDay().addDays(1);

QDateTime Wall(const QDate& day, const QTime& time)
{
    return QDateTime(day, time, Qt::UTC);
}

// What the playback session tells its owner, copied.
class COwner : public YVOSearchMessageCallback
{
public:
    void OnYVOThumbnailDataCallback(CYVOManage*, unsigned long long, unsigned char*, int, int) override {}
    void OnConnect(CYVOManage*) override { Add("connect"); }
    void OnDisconnect(CYVOManage*) override { Add("disconnect"); }
    void OnRecStartEndInfoCallback(CYVOManage*, const QDateTime& first, const QDateTime& last) override
    {
        QMutexLocker locker(&mutex);
        calls << "range";
        this->first = first;
        this->last = last;
    }
    void OnDeviceRec1MinInfo(CYVOManage*, COMMONDEFINE::REC_RANGE_1MIN_INFO_EX* info) override
    {
        QMutexLocker locker(&mutex);
        calls << "1min";
        minutes = *info;
    }
    void OnDeviceRec30MinInfo(CYVOManage*, COMMONDEFINE::REC_RANGE_30MIN_INFO_EX* info) override
    {
        QMutexLocker locker(&mutex);
        calls << "30min";
        halfHours = *info;
    }
    void OnDeviceRec1DayInfo(CYVOManage*, COMMONDEFINE::REC_RANGE_1DAY_INFO_EX* info) override
    {
        QMutexLocker locker(&mutex);
        calls << "1day";
        days = *info;
    }
    void OnExportSize(CYVOManage*, unsigned long long) override {}
    bool IsInstPlayMode() override { return false; }
    int GetInstPlayThreadCount() override { return 1; }

    bool Has(const QString& call)
    {
        QMutexLocker locker(&mutex);
        return calls.contains(call);
    }
    void Add(const QString& call)
    {
        QMutexLocker locker(&mutex);
        calls << call;
    }

    QMutex mutex;
    QStringList calls;
    QDateTime first;
    QDateTime last;
    COMMONDEFINE::REC_RANGE_1MIN_INFO_EX minutes;
    COMMONDEFINE::REC_RANGE_30MIN_INFO_EX halfHours;
    COMMONDEFINE::REC_RANGE_1DAY_INFO_EX days;
};

} // namespace

// Playback through the whole engine: the device engine's session opens libZarrow3 by the
// shipped catalogue's name and plays the recorder simulator's default recorder.
class tst_RecorderPlayback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void recordMessagesReachTheOwner();
    void playbackFillsTheQueueInTimeOrder();
    void pauseAndJump();
    void searchesYieldItems();

private:
    QVector<CRecorderPlayback::Frame> Expected(const QDateTime& wall, int count) const;

    QVector<CRecorderScenario::Channel> m_channels;
    std::unique_ptr<CRecorderSimulator> m_simulator;
    std::unique_ptr<CRecorderEngineSetup> m_setup;
    std::unique_ptr<CYVOManage> m_session;
    CYVOSearchStream* m_stream = nullptr;
    TySpDeviceInfo m_recorder;
    QList<TySpDeviceInfo> m_cameras;
    std::unique_ptr<CPBManage> m_managerObject;
    std::unique_ptr<COwner> m_ownerObject;
    CPBManage* m_manager = nullptr;
    COwner* m_owner = nullptr;
};

void tst_RecorderPlayback::initTestCase()
{
    m_channels = CRecorderTestClips::Scenario(kChannels).channels;
}

void tst_RecorderPlayback::init()
{
    m_managerObject = std::make_unique<CPBManage>();
    m_ownerObject = std::make_unique<COwner>();
    m_manager = m_managerObject.get();
    m_owner = m_ownerObject.get();
    m_simulator = std::make_unique<CRecorderSimulator>(CRecorderDefaultScenario::Build(m_channels));
    QVERIFY(m_simulator->Start());
    m_setup = std::make_unique<CRecorderEngineSetup>(m_simulator->GetPorts().command, kChannels);
    m_recorder = m_setup->recorder;
    m_cameras = m_setup->cameras;
    m_session = m_setup->Session(1);
    const QDateTime start = Wall(kSecondDay, QTime(10, 0));
    m_manager->SetCurrentTime(start);
    m_manager->SetPBState(CPBManage::PB_STOPPED);
    // The playback connects first; the views' channels join once it is up, each
    // joining jumps to the playback's time, which previews it.
    m_stream = m_session->ConnectPlaybackStream(m_manager, m_owner, start, CYVOManage::PLAYBACK_NONE, 7, -1);
    QVERIFY(m_stream);
    QTRY_VERIFY_WITH_TIMEOUT(m_owner->Has("connect"), kWaitMs);
    std::list<_PLAYBACKDEVICEINFO> devices;
    for (int view = 0; view < kChannels; ++view)
        devices.push_back({view, m_cameras.at(view)->GetGuid()});
    m_session->PresetPlaybackDevice(m_manager, m_owner, &devices);
    QCOMPARE(int(m_stream->GetDisplayChannels().size()), kChannels);
    // Each joining channel previews the channels joined so far.
    QTRY_COMPARE_WITH_TIMEOUT(m_stream->GetQueueSize(), kChannels * (kChannels + 1) / 2, kWaitMs);
    for (const CYVOSearchStream::QueuedFrame& frame : m_stream->GetQueuedFrames())
        QVERIFY(frame.timeMs <= start.toMSecsSinceEpoch());
    m_stream->ClearBuffer();
}

void tst_RecorderPlayback::cleanup()
{
    if (m_session)
        m_session->DisconnectPlaybackStream();
    m_session.reset();
    m_setup.reset();
    m_simulator.reset();
    m_managerObject.reset();
    m_ownerObject.reset();
}

QVector<CRecorderPlayback::Frame> tst_RecorderPlayback::Expected(const QDateTime& wall, int count) const
{
    CRecorderPlayback playback(m_simulator->Scenario());
    // The session asks for the automatic stream choice, which is the second stream in a
    // layout of more than four views.
    playback.Start(0xF, m_simulator->Scenario().Clock().Instant(wall, false), true);
    QVector<CRecorderPlayback::Frame> frames;
    CRecorderPlayback::Frame frame;
    while (frames.size() < count && playback.Peek(frame)) {
        frames.append(frame);
        playback.Advance();
    }
    return frames;
}

void tst_RecorderPlayback::recordMessagesReachTheOwner()
{
    // Connecting asks for the recording range.
    QTRY_VERIFY_WITH_TIMEOUT(m_owner->Has("range"), kWaitMs);
    const CRecorderRecordInfo info(m_simulator->Scenario());
    const CRecorderClock clock = m_simulator->Scenario().Clock();
    QCOMPARE(m_owner->first, clock.Wall(info.First()));
    QCOMPARE(m_owner->last, clock.Wall(info.Last()));

    const QDateTime start = Wall(CRecorderDefaultScenario::DstEndDay(), QTime(0, 0));
    QVERIFY(m_session->requestRangeRec1MinInfo(start, 24));
    QVERIFY(m_session->requestRangeRec30MinInfo(start, 48));
    QVERIFY(m_session->requestRangeRec1DayInfo(start, 3));
    QTRY_VERIFY_WITH_TIMEOUT(m_owner->Has("1min") && m_owner->Has("30min") && m_owner->Has("1day"), kWaitMs);
    QMutexLocker locker(&m_owner->mutex);
    QCOMPARE(int(m_owner->minutes.vecChannels.size()), 32);
    QCOMPARE(m_owner->minutes.nStart, quint64(start.toSecsSinceEpoch()));
    QCOMPARE(m_owner->minutes.nCount, quint64(24));
    QVector<int> kinds;
    QVector<int> repeated;
    info.MinuteValues(2, start, kinds, repeated);
    QCOMPARE(QVector<int>(m_owner->minutes.vecChannels[2].vecRecType.begin(), m_owner->minutes.vecChannels[2].vecRecType.end()),
             kinds);
    QCOMPARE(m_owner->halfHours.nCount, quint64(48));
    const QVector<int> halfHours = info.HalfHourValues(1, start.date());
    QCOMPARE(QVector<int>(m_owner->halfHours.vecChannels[1].vecRecType.begin(), m_owner->halfHours.vecChannels[1].vecRecType.end()),
             halfHours);
    QCOMPARE(m_owner->days.nCount, quint64(3));
    // The day holds an event recording.
    QCOMPARE(m_owner->days.vecChannels[3].vecRecType.at(size_t(start.date().day() - 1)), 2);
}

void tst_RecorderPlayback::playbackFillsTheQueueInTimeOrder()
{
    CYVOSearchStream* stream = m_stream;
    const QDateTime start = Wall(kSecondDay, QTime(10, 0));
    m_manager->SetCurrentTime(start);
    m_manager->SetPBState(CPBManage::PB_FORWARD);
    QVERIFY(m_session->ForwardPlay(1));
    // The queue fills until the session pauses the playback itself.
    QTRY_COMPARE_WITH_TIMEOUT(stream->GetQueueSize(), CYVOSearchStream::kMaxQueuedFrames, kWaitMs);
    QTest::qWait(300);
    const std::vector<CYVOSearchStream::QueuedFrame> queued = stream->GetQueuedFrames();
    QCOMPARE(int(queued.size()), CYVOSearchStream::kMaxQueuedFrames);
    const QVector<CRecorderPlayback::Frame> expected = Expected(start, int(queued.size()));
    const CRecorderClock clock = m_simulator->Scenario().Clock();
    QSet<int> channels;
    for (size_t i = 0; i < queued.size(); ++i) {
        const CRecorderPlayback::Frame& want = expected.at(int(i));
        QCOMPARE(queued[i].channel, want.channel);
        QCOMPARE(queued[i].payload, want.clip->Units().at(want.unit).bytes);
        QCOMPARE(queued[i].timeMs, clock.Wall(want.instant).toMSecsSinceEpoch());
        if (i > 0)
            QVERIFY(queued[i].timeMs >= queued[i - 1].timeMs);
        channels << queued[i].channel;
    }
    QCOMPARE(channels.size(), kChannels);
}

void tst_RecorderPlayback::pauseAndJump()
{
    CYVOSearchStream* stream = m_stream;
    m_manager->SetCurrentTime(Wall(kSecondDay, QTime(10, 0)));
    m_manager->SetPBState(CPBManage::PB_FORWARD);
    QVERIFY(m_session->ForwardPlay(1));
    QTRY_VERIFY_WITH_TIMEOUT(stream->GetQueueSize() > 20, kWaitMs);
    // Pause: the recorder's reply clears the queue and nothing more arrives.
    QVERIFY(m_session->Pause(true));
    QTRY_COMPARE_WITH_TIMEOUT(stream->GetQueueSize(), 0, kWaitMs);
    QTest::qWait(500);
    QCOMPARE(stream->GetQueueSize(), 0);
    // Jump while playing: play goes on from the key frames at or before the new time.
    const QDateTime jump = Wall(kSecondDay, QTime(16, 30, 5));
    QVERIFY(m_session->TimeJump(jump, -1));
    QTRY_VERIFY_WITH_TIMEOUT(stream->GetQueueSize() > 8, kWaitMs);
    const std::vector<CYVOSearchStream::QueuedFrame> queued = stream->GetQueuedFrames();
    const QVector<CRecorderPlayback::Frame> expected = Expected(jump, 8);
    const CRecorderClock clock = m_simulator->Scenario().Clock();
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(queued[size_t(i)].channel, expected.at(i).channel);
        QCOMPARE(queued[size_t(i)].timeMs, clock.Wall(expected.at(i).instant).toMSecsSinceEpoch());
    }
    QVERIFY(queued.front().timeMs <= jump.toMSecsSinceEpoch());
}

void tst_RecorderPlayback::searchesYieldItems()
{
    int count = 0;
    std::vector<int> motion{1};
    const QDateTime from = Wall(kSecondDay, QTime(0, 0));
    const QDateTime to = Wall(kSecondDay, QTime(23, 59));
    QVERIFY(m_session->GetEventCount(nullptr, from, to, motion, 0, &count));
    QCOMPARE(count, 45);
    std::vector<_EventItem> items;
    QVERIFY(m_session->GetEvents(nullptr, from, to, 0, 29, motion, 0, &items));
    QCOMPARE(int(items.size()), 30);
    QCOMPARE(items.front().nChannel, 0);
    QCOMPARE(items.front().nEventType, 1);
    QCOMPARE(items.front().dtTime, Wall(kSecondDay, QTime(10, 0)));
    QCOMPARE(items.front().strDeviceGuid, m_cameras.at(0)->GetGuid());
    QCOMPARE(items.back().dtTime, Wall(kSecondDay, QTime(14, 50)));

    // POS texts holding the separators come back whole.
    const QDate first = CRecorderDefaultScenario::FirstDay();
    std::vector<_TEXTIN_FILTER_ITEM> filters(3);
    filters[0].strKeyword = QStringLiteral("CASH");
    QCOMPARE(m_session->GetTextInCount(nullptr, Wall(first, QTime(0, 0)), Wall(first, QTime(23, 59)), &filters, 30), 5);
    std::vector<_EventItem> texts;
    QVERIFY(m_session->GetTextInDatas(nullptr, 0, Wall(first, QTime(0, 0)), Wall(first, QTime(23, 59)), &filters, &texts, 30));
    QCOMPARE(int(texts.size()), 5);
    for (const _EventItem& item : texts)
        QCOMPARE(item.strRecordText, QStringLiteral("SALE 1,50; CASH\\OK"));
    QCOMPARE(texts.at(1).dtTime, Wall(first, QTime(2, 30)));
}

QTEST_MAIN(tst_RecorderPlayback)
#include "tst_RecorderPlayback.moc"
