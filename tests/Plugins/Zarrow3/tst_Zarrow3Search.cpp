#include "CRecorderCollector.h"
#include "CRecorderDefaultScenario.h"
#include "CRecorderPlayback.h"
#include "CRecorderRecordInfo.h"
#include "CRecorderSimulator.h"
#include "CRecorderTestClips.h"
#include "CRecorderWire.h"
#include "CSearchRequests.h"
#include "CZarrow3Library.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

constexpr int kWaitMs = 15000;
constexpr int kVideo = 1;
constexpr int kAllTypes = -1;
constexpr uint32_t kSearchClass = 127;

using Playback = CSearchRequests::Playback;

const QDate kSecondDay = CRecorderDefaultScenario::FirstDay().addDays(1);
const QDate kDstEnd = CRecorderDefaultScenario::DstEndDay();

QDateTime Wall(const QDate& day, const QTime& time)
{
    return QDateTime(day, time, Qt::UTC);
}

QVector<int> Ints(const std::vector<int>& values)
{
    return QVector<int>(values.begin(), values.end());
}

// The wall-clock time of a delivered frame, in milliseconds.
qint64 FrameMs(const CRecorderCollector::Frame& frame)
{
    return frame.receiveTime * 1000 + frame.receiveMilliseconds;
}

QVector<CRecorderCollector::Frame> Videos(const QVector<CRecorderCollector::Frame>& frames)
{
    QVector<CRecorderCollector::Frame> videos;
    for (const CRecorderCollector::Frame& frame : frames) {
        if (frame.media == YVO_MEDIA_VIDEO)
            videos.append(frame);
    }
    return videos;
}

} // namespace

// libZarrow3's search area through its exported functions against the recorder simulator:
// connection and capabilities, record status, overlapped sections, playback, thumbnails,
// event searches and bad replies.
class tst_Zarrow3Search : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void connectReportsByTheS2Interface_data();
    void connectReportsByTheS2Interface();
    void failuresReportDisconnectedOnce_data();
    void failuresReportDisconnectedOnce();
    void capabilitiesSwitchTheRequests_data();
    void capabilitiesSwitchTheRequests();
    void dayStatusInTwoSteps();
    void hourAndMinuteStatus();
    void channelsOutsideTheRepliesGiveNoItems();
    void mapsAndRangeEqualTheCatalogue();
    void staleMapRepliesAreDropped();
    void overlappedSectionsOfTheDstEndDay();
    void playbackDeliversTheOpenedChannels();
    void pauseResumeAndSteps();
    void speedsChangeWhatIsSent_data();
    void speedsChangeWhatIsSent();
    void seekPreviewAndResumePoints();
    void streamChoice();
    void thumbnails();
    void eventPagesFromTheCountReply();
    void resultTexts_data();
    void resultTexts();
    void searchesWithoutTheCapability();
    void vaTypesAreCappedAt100();
    void posFilterTexts_data();
    void posFilterTexts();
    void badReplies_data();
    void badReplies();
    void recorderGoneMidSearch();

private:
    void Start(const CRecorderScenario& scenario, bool waitReady = true);
    void StartDefault() { Start(CRecorderDefaultScenario::Build(m_channels)); }
    QVector<QByteArray> Requests(int code) const;
    QString RecordStatus(const QString& xml);
    void Play(const Playback& playback);
    void Open(int channel);
    QVector<CRecorderPlayback::Frame> Expected(uint32_t mask, const QDateTime& wall, int count, bool second = false);

    CZarrow3Library m_library;
    QVector<CRecorderScenario::Channel> m_channels;
    std::unique_ptr<CRecorderSimulator> m_simulator;
    std::unique_ptr<CRecorderCollector> m_collector;
    void* m_search = nullptr;
};

void tst_Zarrow3Search::initTestCase()
{
    QVERIFY(m_library.Load());
    m_channels = CRecorderTestClips::Scenario(CRecorderDefaultScenario::kChannels).channels;
    for (const CRecorderScenario::Channel& channel : m_channels)
        QVERIFY(channel.clip && channel.subClip);
}

void tst_Zarrow3Search::init()
{
    m_collector = std::make_unique<CRecorderCollector>();
    m_search = m_library.CreateSearch(*m_collector);
    QVERIFY(m_search);
}

void tst_Zarrow3Search::cleanup()
{
    if (m_search)
        m_library.Close(m_search);
    m_simulator.reset();
    m_collector.reset();
}

void tst_Zarrow3Search::Start(const CRecorderScenario& scenario, bool waitReady)
{
    m_simulator = std::make_unique<CRecorderSimulator>(scenario);
    QVERIFY(m_simulator->Start());
    const QString xml = CZarrow3Library::SearchConnectionXml("127.0.0.1", m_simulator->GetPorts().command,
                                                             scenario.user, scenario.password);
    QCOMPARE(m_library.search.Connect(m_search, xml), 1);
    if (waitReady)
        QTRY_VERIFY_WITH_TIMEOUT(m_library.search.IsConnected(m_search), kWaitMs);
}

QVector<QByteArray> tst_Zarrow3Search::Requests(int code) const
{
    return m_simulator->Logins(kSearchClass).value(0).Packets(CRecorderWire::Control, code);
}

QString tst_Zarrow3Search::RecordStatus(const QString& xml)
{
    QString reply;
    const int length = m_library.search.GetRecordStatus(m_search, xml, &reply);
    return length == reply.size() ? reply : QString();
}

void tst_Zarrow3Search::Play(const Playback& playback)
{
    QCOMPARE(m_library.search.DoPlayback(m_search, CSearchRequests::PlaybackXml(playback)), 1);
}

void tst_Zarrow3Search::Open(int channel)
{
    QCOMPARE(m_library.search.OpenStream(m_search, CZarrow3Library::StreamXml(kVideo, channel)), 1);
}

QVector<CRecorderPlayback::Frame> tst_Zarrow3Search::Expected(uint32_t mask, const QDateTime& wall, int count,
                                                              bool second)
{
    CRecorderPlayback playback(m_simulator->Scenario());
    playback.Start(mask, m_simulator->Scenario().Clock().Instant(wall, false), second);
    QVector<CRecorderPlayback::Frame> frames;
    CRecorderPlayback::Frame frame;
    while (frames.size() < count && playback.Peek(frame)) {
        frames.append(frame);
        playback.Advance();
    }
    return frames;
}

// ---- Connection ----------------------------------------------------------------

void tst_Zarrow3Search::connectReportsByTheS2Interface_data()
{
    QTest::addColumn<QByteArray>("capabilities");
    QTest::addColumn<int>("message");
    QTest::newRow("S2 announced") << QByteArray("VER=2.1 s2_interface=y Event_Search=Y DST_END=10-29-03")
                                  << int(YVO_MSG_CONNECTED);
    QTest::newRow("without S2") << QByteArray("VER=2.1 EVENT_SEARCH=Y") << int(YVO_MSG_DISCONNECTED);
    QTest::newRow("reply without text") << QByteArray() << 0;
}

void tst_Zarrow3Search::connectReportsByTheS2Interface()
{
    QFETCH(QByteArray, capabilities);
    QFETCH(int, message);
    CRecorderScenario scenario = CRecorderTestClips::Scenario(1);
    scenario.capabilities = capabilities;
    Start(scenario, false);
    QTRY_COMPARE_WITH_TIMEOUT(Requests(72).size(), 1, kWaitMs);
    if (message != 0)
        QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(message), 1, kWaitMs);
    QTest::qWait(200);
    QCOMPARE(m_collector->Messages().size(), message != 0 ? 1 : 0);
    QCOMPARE(m_library.search.IsConnected(m_search), message == YVO_MSG_CONNECTED);
    // Thumbnails need the S2 interface.
    const QDateTime time = Wall(kSecondDay, QTime(10, 0));
    QCOMPARE(m_library.search.GetThumbnail(m_search, 0, &time, 0, 0), message == YVO_MSG_CONNECTED);
    const QByteArray request = Requests(72).first();
    QCOMPARE(CRecorderWire::Get32(request, 16), 2u);
    const QByteArray login = m_simulator->Logins(kSearchClass).value(0).login;
    QCOMPARE(CRecorderWire::Get32(login, 40), kSearchClass);
    QCOMPARE(login.mid(16, 5), QByteArray("admin"));
}

void tst_Zarrow3Search::failuresReportDisconnectedOnce_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<bool>("listening");
    QTest::newRow("refused login") << "127.0.0.1" << QByteArray("wrong") << true;
    QTest::newRow("name that does not resolve") << "no-such-recorder.invalid" << QByteArray("secret") << true;
    QTest::newRow("closed port") << "127.0.0.1" << QByteArray("secret") << false;
}

void tst_Zarrow3Search::failuresReportDisconnectedOnce()
{
    QFETCH(QString, address);
    QFETCH(QByteArray, password);
    QFETCH(bool, listening);
    m_simulator = std::make_unique<CRecorderSimulator>(CRecorderDefaultScenario::Build(m_channels));
    QVERIFY(m_simulator->Start());
    const uint16_t port = m_simulator->GetPorts().command;
    if (!listening)
        m_simulator->Stop();
    QCOMPARE(m_library.search.Connect(m_search, CZarrow3Library::SearchConnectionXml(address, port, "admin", password)), 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_DISCONNECTED), 1, kWaitMs);
    QTest::qWait(300);
    QCOMPARE(m_collector->Messages().size(), 1);
    QVERIFY(!m_library.search.IsConnected(m_search));
    // A later Connect works (a closed port stays closed: another program may own it by now).
    if (!listening)
        QVERIFY(m_simulator->Start());
    QCOMPARE(m_library.search.Connect(m_search, CZarrow3Library::SearchConnectionXml(
                                                    "127.0.0.1", m_simulator->GetPorts().command, "admin", "secret")),
             1);
    QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_CONNECTED), 1, kWaitMs);
    QVERIFY(m_library.search.IsConnected(m_search));
}

void tst_Zarrow3Search::capabilitiesSwitchTheRequests_data()
{
    QTest::addColumn<QByteArray>("capabilities");
    QTest::addColumn<bool>("playPause");
    QTest::addColumn<bool>("events");
    QTest::addColumn<bool>("pos");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<bool>("sync");
    QTest::addColumn<bool>("dstEnd");
    const QByteArray s2 = "VER=3 S2_INTERFACE=Y";
    QTest::newRow("S2 only") << s2 << false << false << false << false << false << false;
    QTest::newRow("play-pause") << s2 + " selvanta_play_pause=y" << true << false << false << false << false << false;
    QTest::newRow("event search") << s2 + " EVENT_SEARCH=Y" << false << true << false << false << false << false;
    QTest::newRow("POS search") << s2 + " Pos_Search=Y" << false << false << true << false << false << false;
    QTest::newRow("dual recording") << s2 + " DUAL_RECORDING=Y" << false << false << false << true << false << false;
    QTest::newRow("sync playback") << s2 + " SYNC_PLAYBACK=Y" << false << false << false << false << true << false;
    QTest::newRow("DST end, last token") << s2 + " DST_END=10-29-03" << false << false << false << false << false
                                         << true;
    QTest::newRow("DST end inside") << "DST_END=10-29-03 " + s2 << false << false << false << false << false << true;
    QTest::newRow("DST end of 7 characters") << s2 + " DST_END=1-29-03" << false << false << false << false << false
                                             << false;
    QTest::newRow("DST end in lower case") << s2 + " dst_end=10-29-03" << false << false << false << false << false
                                           << false;
}

void tst_Zarrow3Search::capabilitiesSwitchTheRequests()
{
    QFETCH(QByteArray, capabilities);
    QFETCH(bool, playPause);
    QFETCH(bool, events);
    QFETCH(bool, pos);
    QFETCH(bool, dual);
    QFETCH(bool, sync);
    QFETCH(bool, dstEnd);
    CRecorderScenario scenario = CRecorderTestClips::Scenario(1);
    scenario.capabilities = capabilities;
    scenario.zone = "Europe/Berlin";
    Start(scenario);

    const QString range = CSearchRequests::Search({0}, {1}, Wall(kSecondDay, QTime(0, 0)), Wall(kSecondDay, QTime(23, 0)));
    int count = 7;
    QVERIFY(m_library.search.GetEventCount(m_search, range, &count));
    QCOMPARE(count, events ? 0 : -1);
    count = 7;
    QVERIFY(m_library.search.GetPosEventCount(m_search, range, &count));
    QCOMPARE(count, pos ? 0 : -1);

    QString reply;
    QVERIFY(m_library.search.GetOverlappedInfo(m_search, CSearchRequests::Overlapped(Wall(kDstEnd, QTime(2, 30)), true),
                                               &reply) > 0);
    const std::list<quint8> repeated = dstEnd ? std::list<quint8>{1, 2} : std::list<quint8>{};
    QCOMPARE(CSearchRequests::OverlappedIds(reply), repeated);

    Open(0);
    Playback forward;
    forward.time = Wall(kSecondDay, QTime(10, 0));
    forward.speed = 2;
    Play(forward);
    Playback stop;
    stop.type = CSearchRequests::Stop;
    stop.useTime = false;
    stop.time = forward.time;
    Play(stop);
    Playback seek;
    seek.type = CSearchRequests::Seek;
    seek.time = forward.time;
    Play(seek);
    QTRY_COMPARE_WITH_TIMEOUT(Requests(dual ? 85 : 69).size(), 1, kWaitMs);
    QCOMPARE(Requests(playPause ? 70 : 10).size(), 1);
    QCOMPARE(Requests(dual ? 83 : 14).size(), 1);
    QCOMPARE(Requests(94).size(), sync ? 1 : 0);
}

// ---- Record status -------------------------------------------------------------

void tst_Zarrow3Search::dayStatusInTwoSteps()
{
    StartDefault();
    const QDateTime month = Wall(QDate(2017, 10, 15), QTime(12, 0));
    std::vector<quint16> expected(31, 0);
    expected[26] = expected[27] = expected[28] = 1;
    // The first call answers from what is known and asks the recorder; its answer may
    // already be in when the call returns.
    const std::vector<quint16> before = CSearchRequests::StatusItems(RecordStatus(CSearchRequests::RecordStatus(2, month)));
    QVERIFY(before == std::vector<quint16>(31, 0) || before == expected);
    QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_RECORD_INFO), 1, kWaitMs);
    QCOMPARE(m_collector->Messages(YVO_MSG_RECORD_INFO).first().param, 2u);
    QCOMPARE(CRecorderWire::UnpackTime(CRecorderWire::Get32(Requests(33).first(), 24)).date(), month.date());

    QCOMPARE(CSearchRequests::StatusItems(RecordStatus(CSearchRequests::RecordStatus(2, month, -1, true))), expected);
    QCOMPARE(Requests(33).size(), 1);
}

void tst_Zarrow3Search::hourAndMinuteStatus()
{
    StartDefault();
    const CRecorderRecordInfo info(m_simulator->Scenario());
    for (const QDate& day : {kSecondDay, kDstEnd}) {
        m_collector->Clear();
        const int channel = day == kDstEnd ? 0 : 1;
        const QDateTime time = Wall(day, QTime(2, 10));
        RecordStatus(CSearchRequests::RecordStatus(3, time, channel, false, day == kDstEnd ? 1 : -1));
        QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_RECORD_INFO), 1, kWaitMs);
        QCOMPARE(m_collector->Messages(YVO_MSG_RECORD_INFO).first().param, 3u);
        const int sent = Requests(53).size();
        // A repeat within the cache's time sends nothing and answers the stored hours.
        const std::vector<quint16> hours = CSearchRequests::StatusItems(
            RecordStatus(CSearchRequests::RecordStatus(3, time, channel, false, day == kDstEnd ? 1 : -1)));
        QCOMPARE(Requests(53).size(), sent);
        QCOMPARE(Requests(51).size(), sent);
        QCOMPARE(int(hours.size()), 24);
        for (int hour = 0; hour < 24; ++hour) {
            const bool recorded = info.Kind(channel, CRecorderRecordInfo::kHour, Wall(day, QTime(hour, 0))) != 0;
            QCOMPARE(hours[size_t(hour)], quint16(recorded ? 1 : 0));
        }
        for (const int hour : {2, 12, 13, 23}) {
            const std::vector<quint16> minutes =
                CSearchRequests::StatusItems(RecordStatus(CSearchRequests::RecordStatus(4, Wall(day, QTime(hour, 0)), channel)));
            QCOMPARE(int(minutes.size()), 60);
            for (int minute = 0; minute < 60; ++minute) {
                const QDateTime wall = Wall(day, QTime(hour, minute));
                const bool recorded = info.Kind(channel, CRecorderRecordInfo::kMinute, wall) != 0;
                const quint16 repeated = day == kDstEnd && hour == 2 ? 0x200 : 0;
                QCOMPARE(minutes[size_t(minute)], quint16(recorded ? 1 | repeated : 0));
            }
        }
    }
    // Without a channel: 60 items of 0.
    QCOMPARE(CSearchRequests::StatusItems(RecordStatus(CSearchRequests::RecordStatus(4, Wall(kDstEnd, QTime(2, 0))))),
             std::vector<quint16>(60, 0));
}

void tst_Zarrow3Search::channelsOutsideTheRepliesGiveNoItems()
{
    StartDefault();
    const QDateTime time = Wall(kSecondDay, QTime(10, 0));
    RecordStatus(CSearchRequests::RecordStatus(3, time, 0));
    QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_RECORD_INFO), 1, kWaitMs);
    for (const int channel : {64, 1000, -7}) {
        QCOMPARE(CSearchRequests::StatusItems(RecordStatus(CSearchRequests::RecordStatus(3, time, channel))),
                 std::vector<quint16>(24, 0));
        QCOMPARE(CSearchRequests::StatusItems(RecordStatus(CSearchRequests::RecordStatus(4, time, channel))),
                 std::vector<quint16>(60, 0));
    }
}

void tst_Zarrow3Search::mapsAndRangeEqualTheCatalogue()
{
    StartDefault();
    const CRecorderRecordInfo info(m_simulator->Scenario());
    const CRecorderClock clock = m_simulator->Scenario().Clock();
    const QDateTime start = Wall(kDstEnd, QTime(1, 30));
    for (const int unit : {6, 7, 8, 9}) {
        const QString reply = RecordStatus(CSearchRequests::RecordStatus(unit, start, -1, false, -1, 24));
        QVERIFY(!reply.isEmpty());
        QVERIFY(CSearchRequests::StatusItems(reply).empty());
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_RECORD_1DAY), 1, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_RECORD_RANGE), 1, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_RECORD_1MIN), 1, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_RECORD_30MIN), 1, kWaitMs);

    const CRecorderCollector::Message range = m_collector->Messages(YVO_MSG_RECORD_RANGE).first();
    QCOMPARE(range.rangeFirst, clock.Wall(info.First()));
    QCOMPARE(range.rangeLast, clock.Wall(info.Last()));
    QCOMPARE(range.rangeFirst.timeSpec(), Qt::UTC);
    QVERIFY(qAbs(range.rangeCurrent.secsTo(QDateTime(QDateTime::currentDateTime().date(),
                                                    QDateTime::currentDateTime().time(), Qt::UTC))) < 60);

    const qint64 seconds = QDateTime(start.date(), QTime(1, 30), Qt::UTC).toSecsSinceEpoch();
    const auto minuteMap = m_collector->Messages(YVO_MSG_RECORD_1MIN).first().minuteMap;
    QVERIFY(minuteMap);
    QCOMPARE(int(minuteMap->vecChannels.size()), 32);
    QCOMPARE(minuteMap->nStart, quint64(seconds));
    QCOMPARE(minuteMap->nCount, quint64(24));
    for (int channel : {0, 3, 31}) {
        QVector<int> kinds;
        QVector<int> repeated;
        info.MinuteValues(channel, start, kinds, repeated);
        QCOMPARE(Ints(minuteMap->vecChannels[size_t(channel)].vecRecType), kinds);
        QCOMPARE(Ints(minuteMap->vecChannels[size_t(channel)].vecRecFlag), repeated);
    }
    // The repeated hour appears twice in the minutes, its second pass marked.
    QCOMPARE(std::count(minuteMap->vecChannels[0].vecRecFlag.begin(), minuteMap->vecChannels[0].vecRecFlag.end(), 1), 60);

    const auto halfHours = m_collector->Messages(YVO_MSG_RECORD_30MIN).first().halfHourMap;
    const auto days = m_collector->Messages(YVO_MSG_RECORD_1DAY).first().dayMap;
    QVERIFY(halfHours && days);
    QCOMPARE(halfHours->nStart, quint64(seconds - 30 * 60));
    QCOMPARE(days->nStart, quint64(QDateTime(start.date(), QTime(0, 0), Qt::UTC).toSecsSinceEpoch()));
    for (int channel = 0; channel < 32; ++channel) {
        QCOMPARE(Ints(halfHours->vecChannels[size_t(channel)].vecRecType),
                 info.HalfHourValues(channel, start.date()));
        QCOMPARE(Ints(days->vecChannels[size_t(channel)].vecRecType),
                 info.DayValues(channel, start.date()));
    }
}

void tst_Zarrow3Search::staleMapRepliesAreDropped()
{
    CRecorderScenario scenario = CRecorderDefaultScenario::Build(m_channels);
    // The recorder holds the first 1-minute request and answers both once the second arrives.
    auto held = std::make_shared<QVector<QByteArray>>();
    const CRecorderRecordInfo info(scenario);
    m_simulator.reset();
    Start(scenario);
    m_simulator->RegisterCommand(90, [held, &info](CRecorderSession& session, const QByteArray& request) {
        held->append(request);
        if (held->size() < 2)
            return;
        for (const QByteArray& each : *held) {
            auto word = [&each](int offset) { return int(CRecorderWire::Get32(each, offset)); };
            const QDateTime start(QDate(word(20), word(24), word(28)), QTime(word(32), word(36)), Qt::UTC);
            session.Send(CRecorderWire::ControlPacket(90), info.MinuteMap(CRecorderWire::Get32(each, 16), start));
        }
        held->clear();
    });
    RecordStatus(CSearchRequests::RecordStatus(7, Wall(kSecondDay, QTime(0, 0)), -1, false, -1, 1));
    RecordStatus(CSearchRequests::RecordStatus(7, Wall(kDstEnd, QTime(0, 0)), -1, false, -1, 2));
    QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_RECORD_1MIN), 1, kWaitMs);
    QTest::qWait(300);
    const QVector<CRecorderCollector::Message> maps = m_collector->Messages(YVO_MSG_RECORD_1MIN);
    QCOMPARE(maps.size(), 1);
    QCOMPARE(maps.first().minuteMap->nCount, quint64(2));
    QCOMPARE(maps.first().minuteMap->nStart, quint64(Wall(kDstEnd, QTime(0, 0)).toSecsSinceEpoch()));
    const QVector<QByteArray> sent = Requests(90);
    QCOMPARE(sent.size(), 2);
    QCOMPARE(CRecorderWire::Get32(sent.at(1), 16), CRecorderWire::Get32(sent.at(0), 16) + 1);
    QCOMPARE(CRecorderWire::Get32(sent.at(1), 40), 2u);
}

// ---- Overlapped sections -------------------------------------------------------

void tst_Zarrow3Search::overlappedSectionsOfTheDstEndDay()
{
    StartDefault();
    struct Case {
        QDateTime time;
        bool dst;
        std::list<quint8> ids;
    };
    const Case cases[] = {{Wall(kDstEnd, QTime(9, 0)), false, {1, 2}},
                          {Wall(kSecondDay, QTime(9, 0)), false, {}},
                          {Wall(kDstEnd, QTime(2, 45)), true, {1, 2}},
                          {Wall(kDstEnd, QTime(3, 0)), true, {}},
                          {Wall(kSecondDay, QTime(2, 0)), true, {}}};
    for (const Case& c : cases) {
        QString reply;
        QVERIFY(m_library.search.GetOverlappedInfo(m_search, CSearchRequests::Overlapped(c.time, c.dst), &reply) > 0);
        QCOMPARE(CSearchRequests::OverlappedIds(reply), c.ids);
    }
    QCOMPARE(Requests(48).size(), 2);
    QCOMPARE(CRecorderWire::UnpackTime(CRecorderWire::Get32(Requests(48).first(), 24)),
             QDateTime(kDstEnd, QTime(0, 0), Qt::LocalTime));

    // Section 1 plays the first pass of the repeated hour, marked at 36; section 2 the second.
    const CRecorderClock clock = m_simulator->Scenario().Clock();
    Open(0);
    for (const quint8 section : {1, 2}) {
        QCOMPARE(m_library.search.SelectOverlappedSection(m_search, CSearchRequests::Overlapped(QDateTime(), false, {section})),
                 1);
        m_collector->Clear();
        Playback forward;
        forward.time = Wall(kDstEnd, QTime(2, 30));
        Play(forward);
        QTRY_VERIFY_WITH_TIMEOUT(!Videos(m_collector->Frames()).isEmpty(), kWaitMs);
        const QByteArray request = Requests(83).last();
        QCOMPARE(CRecorderWire::Get32(request, 36), section == 1 ? 99u : 0u);
        const QDateTime instant = clock.Instant(forward.time, section == 1);
        CRecorderPlayback playback(m_simulator->Scenario());
        playback.Start(1, instant, false);
        CRecorderPlayback::Frame expected;
        QVERIFY(playback.Peek(expected));
        QCOMPARE(clock.Section(expected.instant), int(section));
        QCOMPARE(Videos(m_collector->Frames()).first().receiveTime, clock.Wall(expected.instant).toSecsSinceEpoch());
        Playback stop;
        stop.type = CSearchRequests::Stop;
        Play(stop);
    }
    QCOMPARE(m_library.search.SelectOverlappedSection(m_search, CSearchRequests::Overlapped(QDateTime(), false, {31})), 0);
}

// ---- Playback ------------------------------------------------------------------

void tst_Zarrow3Search::playbackDeliversTheOpenedChannels()
{
    StartDefault();
    Open(0);
    Open(3);
    QCOMPARE(m_collector->Count(YVO_MSG_STREAM_OPENED), 2);
    QCOMPARE(m_library.search.IsStreamOpened(m_search, CZarrow3Library::StreamXml(kVideo, 3)), 1);
    QCOMPARE(m_library.search.IsStreamOpened(m_search, CZarrow3Library::StreamXml(kVideo, 1)), 0);
    const QDateTime time = Wall(kSecondDay, QTime(10, 0, 1));
    Playback forward;
    forward.time = time;
    Play(forward);
    constexpr int kFrames = 60;
    QTRY_VERIFY_WITH_TIMEOUT(Videos(m_collector->Frames()).size() >= kFrames, kWaitMs);
    const QVector<CRecorderCollector::Frame> frames = Videos(m_collector->Frames()).mid(0, kFrames);
    const QVector<CRecorderPlayback::Frame> expected = Expected(0x9, time, kFrames);
    const CRecorderClock clock = m_simulator->Scenario().Clock();
    for (int i = 0; i < kFrames; ++i) {
        const CRecorderCollector::Frame& frame = frames.at(i);
        const CRecorderPlayback::Frame& want = expected.at(i);
        QCOMPARE(frame.channel, uint32_t(want.channel));
        QCOMPARE(frame.origin, uint32_t(YVO_STREAM_RECORDED));
        QCOMPARE(frame.payload, want.clip->Units().at(want.unit).bytes);
        QCOMPARE(frame.frameType, want.key ? 1u : 2u);
        QCOMPARE(frame.receiveTime, clock.Wall(want.instant).toSecsSinceEpoch());
        QCOMPARE(int(frame.receiveMilliseconds), want.instant.time().msec());
        QCOMPARE(frame.time, 0);
        QCOMPARE(frame.syncPlay, 1u);
    }
    // Each channel starts at its key frame at or before the time.
    for (const uint32_t channel : {0u, 3u}) {
        const auto first = std::find_if(frames.begin(), frames.end(),
                                        [channel](const CRecorderCollector::Frame& f) { return f.channel == channel; });
        QVERIFY(first != frames.end());
        QCOMPARE(first->frameType, 1u);
        QVERIFY(FrameMs(*first) <= time.toMSecsSinceEpoch());
        QVERIFY(time.toMSecsSinceEpoch() - FrameMs(*first) < 400);
    }
    // The first picture decodes at the clip's size.
    _YVOSTREAMDATA data;
    _YVODATAVIDEO video;
    video.nCodec = frames.first().codec;
    video.nWidth = frames.first().width;
    video.nHeight = frames.first().height;
    video.nFrameType = 1;
    data.nMediaType = YVO_MEDIA_VIDEO;
    data.pData = reinterpret_cast<uint8_t*>(const_cast<char*>(frames.first().payload.constData()));
    data.nLength = frames.first().payload.size();
    data.pInfo = &video;
    void* decoder = m_library.Create(YVO_INTERFACE_DECODER);
    _YVODECODEDATA picture;
    const bool decoded = m_library.Decode(decoder, &data, &picture);
    m_library.Close(decoder);
    QVERIFY(decoded);
    QCOMPARE(picture.picture.nWidth, 320u);
    QCOMPARE(picture.picture.nHeight, 240u);
}

void tst_Zarrow3Search::pauseResumeAndSteps()
{
    StartDefault();
    Open(1);
    Playback forward;
    forward.time = Wall(kSecondDay, QTime(10, 0));
    Play(forward);
    QTRY_VERIFY_WITH_TIMEOUT(Videos(m_collector->Frames()).size() >= 10, kWaitMs);
    Playback stop;
    stop.type = CSearchRequests::Stop;
    Play(stop);
    QCOMPARE(m_collector->Count(YVO_MSG_PLAYBACK_PAUSED), 1);
    // A recorder answering a pause twice still gives one message.
    m_simulator->RegisterCommand(70, [](CRecorderSession& session, const QByteArray& request) {
        QByteArray reply = CRecorderWire::ControlPacket(70);
        CRecorderWire::Put32(reply, 24, CRecorderWire::Get32(request, 24));
        session.Send(reply);
        session.Send(reply);
    });
    Play(stop);
    QTest::qWait(200);
    QCOMPARE(m_collector->Count(YVO_MSG_PLAYBACK_PAUSED), 2);
    const int paused = Videos(m_collector->Frames()).size();
    QTest::qWait(400);
    QCOMPARE(Videos(m_collector->Frames()).size(), paused);
    const QVector<QByteArray> pauses = Requests(70);
    QCOMPARE(pauses.size(), 2);
    QCOMPARE(CRecorderWire::Get32(pauses.at(1), 24), CRecorderWire::Get32(pauses.at(0), 24) + 1);

    // The frames around the last one delivered, in the recording's order.
    const QVector<CRecorderPlayback::Frame> order = Expected(0x2, forward.time, paused + 3);
    Playback step;
    step.type = CSearchRequests::NextStep;
    Play(step);
    QTRY_COMPARE_WITH_TIMEOUT(Videos(m_collector->Frames()).size(), paused + 1, kWaitMs);
    QCOMPARE(Videos(m_collector->Frames()).last().payload, order.at(paused).clip->Units().at(order.at(paused).unit).bytes);
    // A step back: the key frame before the frame shown last, a picture of its own.
    int key = paused - 1;
    while (key > 0 && !order.at(key).key)
        --key;
    QVERIFY(order.at(key).key);
    step.type = CSearchRequests::PreviousStep;
    Play(step);
    QTRY_COMPARE_WITH_TIMEOUT(Videos(m_collector->Frames()).size(), paused + 2, kWaitMs);
    QCOMPARE(FrameMs(Videos(m_collector->Frames()).last()),
             m_simulator->Scenario().Clock().Wall(order.at(key).instant).toMSecsSinceEpoch());
    QCOMPARE(Videos(m_collector->Frames()).last().frameType, 1u);
    Playback resume = forward;
    resume.resume = true;
    Play(resume);
    QTRY_COMPARE_WITH_TIMEOUT(Requests(71).size(), 1, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(Videos(m_collector->Frames()).size() > paused + 10, kWaitMs);
}

void tst_Zarrow3Search::speedsChangeWhatIsSent_data()
{
    QTest::addColumn<QByteArray>("capabilities");
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("speed");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("value");      // the value sent, or how often the code is sent
    QTest::addColumn<double>("rate");
    const QByteArray s2 = "S2_INTERFACE=Y SELVANTA_PLAY_PAUSE=Y";
    const QByteArray sync = s2 + " SYNC_PLAYBACK=Y";
    const QByteArray plain = "VER=1";
    const int forward = CSearchRequests::Forward;
    const int backward = CSearchRequests::Backward;
    QTest::newRow("S2 sync 1x") << sync << forward << 1.0f << 94 << 0 << 1.0;
    QTest::newRow("S2 sync 2x") << sync << forward << 2.0f << 94 << 3 << 2.0;
    QTest::newRow("S2 sync 4x") << sync << forward << 4.0f << 94 << 5 << 4.0;
    QTest::newRow("S2 2x without sync") << s2 << forward << 2.0f << 94 << 0 << 1.0;
    QTest::newRow("S2 3x without sync") << s2 << forward << 3.0f << 94 << 4 << 3.0;
    QTest::newRow("S2 back 1x") << s2 << backward << 1.0f << 95 << 3 << 1.0;
    QTest::newRow("S2 back 2x") << s2 << backward << 2.0f << 95 << 4 << 2.0;
    QTest::newRow("S2 back 8x") << s2 << backward << 8.0f << 95 << 8 << 8.0;
    QTest::newRow("plain 2x") << plain << forward << 2.0f << 8 << 0 << 1.0;
    QTest::newRow("plain 3x") << plain << forward << 3.0f << 8 << 1 << 2.0;
    QTest::newRow("plain 4x") << plain << forward << 4.0f << 8 << 2 << 3.0;
    QTest::newRow("plain back") << plain << backward << 3.0f << 9 << 1 << 1.0;
}

void tst_Zarrow3Search::speedsChangeWhatIsSent()
{
    QFETCH(QByteArray, capabilities);
    QFETCH(int, type);
    QFETCH(float, speed);
    QFETCH(int, code);
    QFETCH(int, value);
    QFETCH(double, rate);
    CRecorderScenario scenario = CRecorderDefaultScenario::Build(m_channels);
    scenario.capabilities = capabilities;
    Start(scenario, capabilities.contains("S2"));
    if (!capabilities.contains("S2"))
        QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_DISCONNECTED), 1, kWaitMs);
    Open(2);
    Playback play;
    play.type = type;
    play.time = Wall(kSecondDay, QTime(10, 30));
    play.speed = speed;
    Play(play);
    QTRY_VERIFY_WITH_TIMEOUT(Videos(m_collector->Frames()).size() >= 3, kWaitMs);
    const QVector<QByteArray> sent = Requests(code);
    if (code >= 94) {
        QCOMPARE(sent.size(), value ? 1 : 0);
        if (value)
            QCOMPARE(int(CRecorderWire::Get32(sent.first(), 24)), value);
    } else {
        QCOMPARE(sent.size(), value);
    }
    // The recording's time runs at the rate against real time.
    QTest::qWait(300);
    const QVector<CRecorderCollector::Frame> before = Videos(m_collector->Frames());
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(1500);
    const QVector<CRecorderCollector::Frame> after = Videos(m_collector->Frames());
    const double recorded = double(qAbs(FrameMs(after.last()) - FrameMs(before.last())));
    const double measured = recorded / double(clock.elapsed());
    QVERIFY2(measured > rate * 0.5 && measured < rate * 1.5,
             qPrintable(QStringLiteral("rate %1 against %2").arg(measured).arg(rate)));
    if (type == CSearchRequests::Backward)
        QVERIFY(FrameMs(after.last()) < FrameMs(before.last()));
}

void tst_Zarrow3Search::seekPreviewAndResumePoints()
{
    StartDefault();
    Open(0);
    Open(1);
    // Seek while stopped: a preview of the key frames at or before the time.
    const QDateTime seek = Wall(kSecondDay, QTime(15, 20, 7));
    Playback command;
    command.type = CSearchRequests::Seek;
    command.time = seek;
    Play(command);
    QTRY_COMPARE_WITH_TIMEOUT(Videos(m_collector->Frames()).size(), 2, kWaitMs);
    const QByteArray preview = Requests(85).value(0);
    QCOMPARE(preview.mid(24, 6), QByteArray::fromHex("110a1c0f1407"));
    QCOMPARE(CRecorderWire::Get32(preview, 20), 0x3u);
    for (const CRecorderCollector::Frame& frame : Videos(m_collector->Frames())) {
        QCOMPARE(frame.frameType, 1u);
        QVERIFY(FrameMs(frame) <= seek.toMSecsSinceEpoch());
    }
    // Seek while playing sends nothing; the next play starts there.
    command.isStop = false;
    command.time = Wall(kSecondDay, QTime(16, 0));
    Play(command);
    QCOMPARE(Requests(85).size(), 1);
    Playback forward;
    forward.time = Wall(kSecondDay, QTime(20, 0));
    Play(forward);
    QTRY_COMPARE_WITH_TIMEOUT(Requests(83).size(), 1, kWaitMs);
    QCOMPARE(Requests(83).first().mid(24, 6), QByteArray::fromHex("110a1c100000"));
    QTRY_VERIFY_WITH_TIMEOUT(Videos(m_collector->Frames()).size() > 10, kWaitMs);
    // A stop without UseTime puts the resume point at its own time (after a stop that
    // waited for the recorder, so that no frame of the run is still on its way).
    Playback stop;
    stop.type = CSearchRequests::Stop;
    Play(stop);
    QCOMPARE(m_collector->Count(YVO_MSG_PLAYBACK_PAUSED), 1);
    stop.useTime = false;
    stop.time = Wall(kSecondDay, QTime(17, 45, 30));
    Play(stop);
    QTest::qWait(200);
    QCOMPARE(m_collector->Count(YVO_MSG_PLAYBACK_PAUSED), 1);
    Play(forward);
    QTRY_COMPARE_WITH_TIMEOUT(Requests(83).size(), 2, kWaitMs);
    QCOMPARE(Requests(83).last().mid(24, 6), QByteArray::fromHex("110a1c112d1e"));
    // Otherwise forward play goes on from the last frame delivered.
    const int before = Videos(m_collector->Frames()).size();
    QTRY_VERIFY_WITH_TIMEOUT(Videos(m_collector->Frames()).size() > before + 20, kWaitMs);
    stop.useTime = true;
    Play(stop);
    const CRecorderCollector::Frame last = Videos(m_collector->Frames()).last();
    Play(forward);
    QTRY_COMPARE_WITH_TIMEOUT(Requests(83).size(), 3, kWaitMs);
    const QByteArray request = Requests(83).last();
    QCOMPARE(QDateTime(QDate(2000 + uint8_t(request[24]), uint8_t(request[25]), uint8_t(request[26])),
                       QTime(uint8_t(request[27]), uint8_t(request[28]), uint8_t(request[29])), Qt::UTC),
             QDateTime::fromSecsSinceEpoch(last.receiveTime, Qt::UTC));
}

void tst_Zarrow3Search::streamChoice()
{
    StartDefault();
    Open(0);
    // Automatic: the second stream unless the layout shows at most four views.
    m_library.search.SetStreamType(m_search, 2);
    m_library.search.SetViewLayout(m_search, 9);
    QCOMPARE(m_collector->Count(YVO_MSG_STREAM_CHANGED), 1);
    m_library.search.SetViewLayout(m_search, 16);
    QCOMPARE(m_collector->Count(YVO_MSG_STREAM_CHANGED), 1);
    Playback forward;
    forward.time = Wall(kSecondDay, QTime(10, 0));
    forward.quality = 2;
    Play(forward);
    QTRY_COMPARE_WITH_TIMEOUT(Requests(84).size(), 1, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!Videos(m_collector->Frames()).isEmpty(), kWaitMs);
    QCOMPARE(Videos(m_collector->Frames()).first().width, 160u);
    m_library.search.SetViewLayout(m_search, 4);
    QCOMPARE(m_collector->Count(YVO_MSG_STREAM_CHANGED), 2);
    Playback stop;
    stop.type = CSearchRequests::Stop;
    Play(stop);
    forward.quality = 0;
    m_collector->Clear();
    Play(forward);
    QTRY_COMPARE_WITH_TIMEOUT(Requests(83).size(), 1, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!Videos(m_collector->Frames()).isEmpty(), kWaitMs);
    QCOMPARE(Videos(m_collector->Frames()).last().width, 320u);
    // Seek while stopped on the second stream previews with 86.
    Playback seek;
    seek.type = CSearchRequests::Seek;
    seek.time = forward.time;
    seek.quality = 1;
    Play(seek);
    QTRY_COMPARE_WITH_TIMEOUT(Requests(86).size(), 1, kWaitMs);
}

void tst_Zarrow3Search::thumbnails()
{
    StartDefault();
    Open(1);
    const QDateTime time = Wall(kSecondDay, QTime(11, 0, 3));
    QVERIFY(m_library.search.GetThumbnail(m_search, 1, &time, 0x1122334455667788ull, 7));
    QTRY_COMPARE_WITH_TIMEOUT(m_collector->Frames().size(), 1, kWaitMs);
    const CRecorderCollector::Frame picture = m_collector->Frames().first();
    QCOMPARE(picture.media, uint32_t(YVO_MEDIA_THUMBNAIL));
    CRecorderPlayback::Frame key;
    const CRecorderClock clock = m_simulator->Scenario().Clock();
    QVERIFY(CRecorderPlayback(m_simulator->Scenario()).KeyFrameAt(1, clock.Instant(time, false), false, key));
    QCOMPARE(picture.payload, key.clip->Units().at(key.unit).bytes);
    QCOMPARE(picture.receiveTime, clock.Wall(key.instant).toSecsSinceEpoch());
    const QByteArray request = Requests(93).first();
    const uint32_t expected[] = {0xFFFFFFFF, 2017, 10, 28, 11, 0, 3, 0x55667788, 7, 1};
    for (int i = 0; i < 10; ++i)
        QCOMPARE(CRecorderWire::Get32(request, 16 + 4 * i), expected[i]);

    // While a pause is unanswered, pictures are dropped.
    m_simulator->RegisterCommand(70, [](CRecorderSession&, const QByteArray&) {});
    Playback stop;
    stop.type = CSearchRequests::Stop;
    stop.useTime = false;
    Play(stop);
    QVERIFY(m_library.search.GetThumbnail(m_search, 1, &time, 1, 0));
    QTRY_COMPARE_WITH_TIMEOUT(Requests(93).size(), 2, kWaitMs);
    QTest::qWait(500);
    QCOMPARE(m_collector->Frames().size(), 1);
}

// ---- Searches ------------------------------------------------------------------

void tst_Zarrow3Search::eventPagesFromTheCountReply()
{
    StartDefault();
    const QString count = CSearchRequests::Search({0, 1}, {1, 0}, Wall(kSecondDay, QTime(0, 0)), Wall(kSecondDay, QTime(23, 59)));
    int total = 0;
    QVERIFY(m_library.search.GetEventCount(m_search, count, &total));
    QCOMPARE(total, 45);
    QCOMPARE(Requests(68).size(), 1);
    QCOMPARE(CRecorderWire::Get32(Requests(68).first(), 24), 4u | 8u);
    QString text = "before:";
    QVERIFY(m_library.search.GetEvents(
        m_search, CSearchRequests::Search({0, 1}, {1, 0}, Wall(kSecondDay, QTime(0, 0)), Wall(kSecondDay, QTime(23, 59)), 0, 29), &text));
    QCOMPARE(Requests(68).size(), 1);
    QVERIFY(text.startsWith("before:1|1|2017-10-28|10:00:00,"));
    QCOMPARE(text.mid(7).split(',').size(), 30);
    QString next;
    QVERIFY(m_library.search.GetEvents(
        m_search, CSearchRequests::Search({0, 1}, {1, 0}, Wall(kSecondDay, QTime(0, 0)), Wall(kSecondDay, QTime(23, 59)), 30, 44), &next));
    QCOMPARE(Requests(68).size(), 2);
    QCOMPARE(CRecorderWire::Get32(Requests(68).last(), 36), 30u);
    QCOMPARE(CRecorderWire::Get32(Requests(68).last(), 40), 44u);
    const QStringList lines = next.split(',');
    QCOMPARE(lines.size(), 15);
    QCOMPARE(lines.last(), QStringLiteral("1|1|2017-10-28|17:20:00"));

    // POS: the count reply holds the first page of the page size.
    int posTotal = 0;
    const QString pos = CSearchRequests::Search({0, 1}, {}, Wall(QDate(2017, 10, 27), QTime(0, 0)),
                                                Wall(QDate(2017, 10, 27), QTime(23, 59)), 0, 9, QString(), 10);
    QVERIFY(m_library.search.GetPosEventCount(m_search, pos, &posTotal));
    QCOMPARE(posTotal, 25);
    QString posText;
    QVERIFY(m_library.search.GetPosEvents(m_search, pos, &posText));
    QCOMPARE(Requests(73).size(), 1);
    QCOMPARE(CRecorderWire::Get32(Requests(73).first(), 76 + 276), 10u);
    QVERIFY(posText.startsWith(QStringLiteral("0;SALE 1\\,50\\; CASH\\\\OK;2017-10-27;00:00:00,1;ITEM 1;2017-10-27;00:30:00,")));
    QString secondPage;
    QVERIFY(m_library.search.GetPosEvents(m_search, CSearchRequests::Search({0, 1}, {}, Wall(QDate(2017, 10, 27), QTime(0, 0)),
                                                                            Wall(QDate(2017, 10, 27), QTime(23, 59)), 20, 29,
                                                                            QString(), 10),
                                          &secondPage));
    QCOMPARE(Requests(73).size(), 2);
    QCOMPARE(CRecorderWire::Get32(Requests(73).last(), 76 + 264), 777u);
    QCOMPARE(secondPage.count(QStringLiteral(";2017-10-27;")), 5);
}

void tst_Zarrow3Search::resultTexts_data()
{
    QTest::addColumn<int>("kind");   // 0 events, 1 VA, 2 POS
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("posText");
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("line");
    const QDateTime time(QDate(2016, 5, 4), QTime(3, 2, 1), Qt::UTC);
    QTest::newRow("motion") << 0 << 0 << 3 << QByteArray() << time << "1|1|2016-05-04|03:02:01";
    QTest::newRow("alarm") << 0 << 2 << 4 << QByteArray() << time << "3|0|2016-05-04|03:02:01";
    QTest::newRow("video loss") << 0 << 1 << 5 << QByteArray() << time << "2|2|2016-05-04|03:02:01";
    QTest::newRow("panic") << 0 << 1 << 2 << QByteArray() << time << "2|4|2016-05-04|03:02:01";
    QTest::newRow("fifth kind") << 0 << 3 << 6 << QByteArray() << time << "4|3|2016-05-04|03:02:01";
    QTest::newRow("VA motion") << 1 << 0 << 0 << QByteArray() << time << "1|6|2016-05-04|03:02:01";
    QTest::newRow("VA tamper") << 1 << 1 << 1 << QByteArray() << time << "2|23|2016-05-04|03:02:01";
    QTest::newRow("VA line detect") << 1 << 3 << 2 << QByteArray() << time << "4|8|2016-05-04|03:02:01";
    QTest::newRow("POS") << 2 << 2 << 0 << QByteArray("X") << time << "2;X;2016-05-04;03:02:01";
    QTest::newRow("POS midnight") << 2 << 0 << 0 << QByteArray("A B")
                                  << QDateTime(QDate(2016, 1, 1), QTime(0, 0), Qt::UTC) << "0;A B;2016-01-01;00:00:00";
    QTest::newRow("POS separators") << 2 << 1 << 0 << QByteArray("a,b;c\\d%1") << time
                                    << "1;a\\,b\\;c\\\\d%1;2016-05-04;03:02:01";
}

void tst_Zarrow3Search::resultTexts()
{
    QFETCH(int, kind);
    QFETCH(int, channel);
    QFETCH(int, number);
    QFETCH(QByteArray, posText);
    QFETCH(QDateTime, time);
    QFETCH(QString, line);
    CRecorderScenario scenario = CRecorderTestClips::Scenario(4);
    scenario.capabilities = "S2_INTERFACE=Y EVENT_SEARCH=Y POS_SEARCH=Y";
    const CRecorderScenario::LogEntry entry{channel, uint32_t(number), time};
    if (kind == 0)
        scenario.events = {entry, entry};
    else if (kind == 1)
        // Records of a number the recorder does not name give no line, and no stray comma.
        scenario.vaEvents = {entry, CRecorderScenario::LogEntry{channel, 0xFF, time}, entry,
                             CRecorderScenario::LogEntry{channel, 0xFF, time}};
    else
        scenario.pos = {{channel, posText, time}, {channel, posText, time}};
    Start(scenario);
    // Every event kind; the VA types the request can name, one of them unknown to the recorder.
    const std::vector<int> types = kind == 1 ? std::vector<int>{6, 7, 23, 8, 9, 10, 12}
                                             : std::vector<int>{0, 1, 2, 3, 4};
    const QString request = CSearchRequests::Search({0, 1, 2, 3}, types, time.addDays(-1), time.addDays(1), 0, 29);
    int count = 0;
    QString text;
    if (kind == 0) {
        QVERIFY(m_library.search.GetEventCount(m_search, request, &count));
        QVERIFY(m_library.search.GetEvents(m_search, request, &text));
    } else if (kind == 1) {
        QVERIFY(m_library.search.GetVAEventCount(m_search, request, &count));
        QVERIFY(m_library.search.GetVAEvents(m_search, request, &text));
    } else {
        QVERIFY(m_library.search.GetPosEventCount(m_search, request, &count));
        QVERIFY(m_library.search.GetPosEvents(m_search, request, &text));
    }
    QCOMPARE(count, kind == 1 ? 4 : 2);
    QCOMPARE(text, line + "," + line);
}

void tst_Zarrow3Search::searchesWithoutTheCapability()
{
    CRecorderScenario scenario = CRecorderTestClips::Scenario(1);
    scenario.capabilities = "S2_INTERFACE=Y";
    Start(scenario);
    const QString request = CSearchRequests::Search({0}, {1}, Wall(kSecondDay, QTime(0, 0)), Wall(kSecondDay, QTime(1, 0)));
    int count = 5;
    QString text = "kept";
    QVERIFY(m_library.search.GetEventCount(m_search, request, &count));
    QCOMPARE(count, -1);
    count = 5;
    QVERIFY(m_library.search.GetVAEventCount(m_search, request, &count));
    QCOMPARE(count, -1);
    QVERIFY(!m_library.search.GetEvents(m_search, request, &text));
    QVERIFY(!m_library.search.GetVAEvents(m_search, request, &text));
    QVERIFY(!m_library.search.GetPosEvents(m_search, request, &text));
    QCOMPARE(text, QStringLiteral("kept"));
    QCOMPARE(m_library.search.QueryEventCount(m_search, request), 0);
    QVERIFY(Requests(68).isEmpty());
    QVERIFY(Requests(101).isEmpty());
    QVERIFY(Requests(73).isEmpty());
}

void tst_Zarrow3Search::vaTypesAreCappedAt100()
{
    StartDefault();
    std::vector<int> indexes;
    for (int i = 0; i < 120; ++i)
        indexes.push_back(6 + i % 22);
    indexes.insert(indexes.begin(), {5, 28, -1});
    int count = 0;
    QVERIFY(m_library.search.GetVAEventCount(
        m_search, CSearchRequests::Search({0, 1, 2, 3}, indexes, Wall(QDate(2017, 10, 27), QTime(0, 0)), Wall(QDate(2017, 10, 27), QTime(23, 0))),
        &count));
    // The recorder knows neither number 5 nor 7 among the types asked for.
    QCOMPARE(count, 6);
    const QByteArray request = Requests(101).first();
    QCOMPARE(request.size(), 176);
    QCOMPARE(CRecorderWire::Get32(request, 48), 100u);
    for (int i = 0; i < 100; ++i) {
        const unsigned type = unsigned(indexes[size_t(i) + 3] + 10);
        const uint8_t expected = type == 16 ? 0 : type == 33 ? 1 : type == 18 ? 2 : type == 19 ? 3 : type == 20 ? 4
                               : type == 39 ? 5 : type == 22 ? 6 : type == 38 ? 7 : 0xFF;
        QCOMPARE(uint8_t(request.at(76 + i)), expected);
    }
}

void tst_Zarrow3Search::posFilterTexts_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QByteArray>("keyword");
    QTest::addColumn<int>("caseSensitive");
    QTest::addColumn<int>("wholeWord");
    QTest::addColumn<int>("matches");
    QTest::newRow("keys") << "Keyword=CASH,CaseSensitive=1,WholeWord=0" << QByteArray("CASH") << 1 << 0 << 5;
    QTest::newRow("plain") << "cash,0,1" << QByteArray("cash") << 0 << 1 << 5;
    QTest::newRow("case-sensitive miss") << "Keyword=cash,CaseSensitive=1,WholeWord=0" << QByteArray("cash") << 1 << 0
                                         << 0;
    QTest::newRow("whole word") << "Keyword=ITEM 1,CaseSensitive=0,WholeWord=1" << QByteArray("ITEM 1") << 0 << 1 << 1;
    QTest::newRow("part of a word") << "Keyword=ITEM 1,CaseSensitive=0,WholeWord=0" << QByteArray("ITEM 1") << 0 << 0
                                    << 9;
    QTest::newRow("empty") << QString() << QByteArray() << 0 << 0 << 25;
    QTest::newRow("no numbers") << "Keyword=SALE,yes,no" << QByteArray("SALE") << 0 << 0 << 5;
    const QString longKeyword(300, QLatin1Char('K'));
    QTest::newRow("long keyword") << longKeyword << QByteArray(256, 'K') << 0 << 0 << 0;
}

void tst_Zarrow3Search::posFilterTexts()
{
    QFETCH(QString, filter);
    QFETCH(QByteArray, keyword);
    QFETCH(int, caseSensitive);
    QFETCH(int, wholeWord);
    QFETCH(int, matches);
    StartDefault();
    int count = 0;
    QVERIFY(m_library.search.GetPosEventCount(
        m_search, CSearchRequests::Search({0, 1}, {}, Wall(QDate(2017, 10, 27), QTime(0, 0)), Wall(QDate(2017, 10, 27), QTime(23, 59)), 0, 0, filter, -1),
        &count));
    QCOMPARE(count, matches);
    const QByteArray body = Requests(73).first().mid(76);
    QCOMPARE(body.size(), 284);
    QCOMPARE(body.left(256), keyword.leftJustified(256, '\0'));
    QCOMPARE(int(CRecorderWire::Get32(body, 256)), caseSensitive);
    QCOMPARE(int(CRecorderWire::Get32(body, 260)), wholeWord);
    QCOMPARE(CRecorderWire::Get32(body, 264), 1u);
    QCOMPARE(CRecorderWire::Get32(body, 276), 30u);
}

// ---- Bad replies ---------------------------------------------------------------

void tst_Zarrow3Search::badReplies_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("overlap count over 31") << 0;
    QTest::newRow("huge record count") << 1;
    QTest::newRow("truncated reply") << 2;
    QTest::newRow("unknown codes with payloads") << 3;
}

void tst_Zarrow3Search::badReplies()
{
    QFETCH(int, fault);
    StartDefault();
    switch (fault) {
    case 0: {
        m_simulator->RegisterCommand(48, [](CRecorderSession& session, const QByteArray&) {
            QByteArray payload(128, '\0');
            CRecorderWire::Put32(payload, 0, 200);
            for (int i = 1; i < 32; ++i)
                CRecorderWire::Put32(payload, 4 * i, uint32_t(i + 2));
            session.Send(CRecorderWire::ControlPacket(48), payload);
        });
        QString reply;
        QVERIFY(m_library.search.GetOverlappedInfo(m_search, CSearchRequests::Overlapped(Wall(kDstEnd, QTime(1, 0)), false),
                                                   &reply) > 0);
        const std::list<quint8> ids = CSearchRequests::OverlappedIds(reply);
        QCOMPARE(int(ids.size()), 31);
        QCOMPARE(int(ids.back()), 33);
        break;
    }
    case 1: {
        m_simulator->RegisterCommand(68, [](CRecorderSession& session, const QByteArray&) {
            QByteArray reply = CRecorderWire::ControlPacket(68, 84);
            CRecorderWire::Put32(reply, 80, 0xFFFFFFF0);
            session.Send(reply, QByteArray(96 * 40, '\x11'));
        });
        QElapsedTimer clock;
        clock.start();
        int count = 0;
        QVERIFY(!m_library.search.GetEventCount(
            m_search, CSearchRequests::Search({0}, {1}, Wall(kSecondDay, QTime(0, 0)), Wall(kSecondDay, QTime(1, 0))), &count));
        QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_DISCONNECTED), 1, kWaitMs);
        QVERIFY(clock.elapsed() < 10000);
        QVERIFY(!m_library.search.IsConnected(m_search));
        break;
    }
    case 2: {
        m_simulator->RegisterCommand(53, [](CRecorderSession& session, const QByteArray&) {
            session.Send(CRecorderWire::ControlPacket(53), QByteArray(40000, '\x01'));
            session.Close(false);
        });
        RecordStatus(CSearchRequests::RecordStatus(3, Wall(kSecondDay, QTime(1, 0)), 0));
        QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_DISCONNECTED), 1, kWaitMs);
        QCOMPARE(m_collector->Count(YVO_MSG_RECORD_INFO), 0);
        QCOMPARE(CSearchRequests::StatusItems(RecordStatus(CSearchRequests::RecordStatus(4, Wall(kSecondDay, QTime(1, 0)), 0))),
                 std::vector<quint16>(60, 0));
        break;
    }
    default: {
        const CRecorderRecordInfo* info = new CRecorderRecordInfo(m_simulator->Scenario());
        std::shared_ptr<const CRecorderRecordInfo> owned(info);
        m_simulator->RegisterCommand(33, [owned](CRecorderSession& session, const QByteArray& request) {
            QByteArray unknown = CRecorderWire::ControlPacket(200);
            CRecorderWire::Put32(unknown, 20, 1000);
            session.Send(unknown, QByteArray(1000, '\x02'));
            session.Send(CRecorderWire::Packet(77), QByteArray(333, '\x01'));
            const QDate day = CRecorderWire::UnpackTime(CRecorderWire::Get32(request, 24)).date();
            session.Send(CRecorderWire::ControlPacket(33), owned->Calendar(day.year(), day.month()));
        });
        RecordStatus(CSearchRequests::RecordStatus(2, Wall(kSecondDay, QTime(1, 0))));
        QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_RECORD_INFO), 1, kWaitMs);
        const std::vector<quint16> days =
            CSearchRequests::StatusItems(RecordStatus(CSearchRequests::RecordStatus(2, Wall(kSecondDay, QTime(1, 0)), -1, true)));
        QCOMPARE(days[27], quint16(1));
        QVERIFY(m_library.search.IsConnected(m_search));
        break;
    }
    }
}

void tst_Zarrow3Search::recorderGoneMidSearch()
{
    StartDefault();
    m_simulator->RegisterCommand(68, [](CRecorderSession&, const QByteArray&) {});
    QTimer::singleShot(300, this, [this] { m_simulator->CloseConnections(true); });
    QElapsedTimer clock;
    clock.start();
    int count = 0;
    QVERIFY(!m_library.search.GetEventCount(
        m_search, CSearchRequests::Search({0}, {1}, Wall(kSecondDay, QTime(0, 0)), Wall(kSecondDay, QTime(1, 0))), &count));
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_DISCONNECTED), 1, kWaitMs);
    QTest::qWait(200);
    QCOMPARE(m_collector->Count(YVO_MSG_DISCONNECTED), 1);
    QVERIFY(!m_library.search.IsConnected(m_search));
    // A later Connect works.
    QCOMPARE(m_library.search.Connect(m_search, CZarrow3Library::SearchConnectionXml("127.0.0.1", m_simulator->GetPorts().command,
                                                                                     "admin", "secret")),
             1);
    QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_CONNECTED), 2, kWaitMs);
    QVERIFY(m_library.search.IsConnected(m_search));
}

QTEST_MAIN(tst_Zarrow3Search)
#include "tst_Zarrow3Search.moc"
