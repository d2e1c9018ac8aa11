/*
 * Runs exports and size calculations against a recorder simulator and compares the messages and
 * frames in the collector with the requests the simulator recorded and with values computed from
 * the same scenario. For each test or data row init makes a new collector and export handle; the
 * test then calls Start to bring up a simulator and ConnectExport to log in, in that order because
 * the login needs the simulator's port. Opened streams build up a channel mask, which the
 * exporter's start request sends along with the range. Expected replays the scenario to find the
 * frames that range should give. The size tests of the search area create a search handle of their
 * own and close it themselves.
 */
#include "CRecorderCollector.h"
#include "CRecorderDefaultScenario.h"
#include "CRecorderExportService.h"
#include "CRecorderPlayback.h"
#include "CRecorderSimulator.h"
#include "CRecorderTestClips.h"
#include "CRecorderWire.h"
#include "CZarrow3Library.h"

#include <QElapsedTimer>
#include <QtTest>

#include <memory>

namespace {

constexpr int kWaitMs = 15000;
// Stream kinds are bits, video being 1; -1 has every bit set and is the value that closes a
// stream.
constexpr int kVideo = 1;
constexpr int kAllTypes = -1;
// 3221225477, above the signed 32-bit maximum of 2147483647, so a size passed through a signed
// 32-bit value would come out negative. The odd 5 shows up any rounding.
constexpr qint64 kBigSize = 3 * (qint64(1) << 30) + 5;

// The day whose hour from 02:00 occurs twice; the other day serves the tests that need no repeated
// hour.
const QDate kDstEnd = CRecorderDefaultScenario::DstEndDay();
const QDate kSecondDay = CRecorderDefaultScenario::FirstDay().addDays(1);

QDateTime Wall(const QDate& day, const QTime& time)
{
    // The UTC label keeps the test machine's own time zone and daylight saving rules from shifting
    // the time.
    return QDateTime(day, time, Qt::UTC);
}

// The six bytes of a wall-clock time in a request.
QByteArray TimeBytes(const QDateTime& wall)
{
    const QDate d = wall.date();
    const QTime t = wall.time();
    // One byte a field, with the year counted from 2000: 2016-03-05 14:07:09 becomes 16, 3, 5, 14,
    // 7, 9.
    const char bytes[] = {char(d.year() - 2000), char(d.month()), char(d.day()), char(t.hour()), char(t.minute()),
                          char(t.second())};
    // The length is given because the array has no terminator and midnight holds zero bytes.
    return QByteArray(bytes, 6);
}

} // namespace

// libZarrow3's export area, and the search area's export size session, through the
// exported functions against the recorder simulator: login class, size on the export
// connection, the export of a range across the end of daylight saving time, end of
// file, reset, stop and failures. Times go as the recorder's wall clock labelled UTC.
class tst_Zarrow3Export : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loginClassFollowsStream1_data();
    void loginClassFollowsStream1();
    void sizeOnTheExportConnection_data();
    void sizeOnTheExportConnection();
    void exportOfARangeAcrossTheDstEnd();
    void resetEndsAsDisconnectedAndAReconnectExportsAgain();
    void stopEndsTheExportAndAnIdleCloseDisconnects();
    void endOfTheRangeWhileTheClientStillSends();
    void startAndConnectGuards();
    void streamSelection();
    void sizeSessionCountsTheRange_data();
    void sizeSessionCountsTheRange();
    void sizeSessionFailures_data();
    void sizeSessionFailures();

private:
    void Start(CRecorderScenario scenario);
    bool ConnectExport(bool stream1 = false);
    // The export session's record (the last login that carried an export start or size request).
    CRecorderRecord ExportRecord() const;
    // The two flags choose which pass of the repeated hour a bound falls in; they matter only for
    // times that occur twice.
    QVector<CRecorderPlayback::Frame> Expected(uint32_t mask, const QDateTime& from, const QDateTime& to,
                                               bool firstPassStart, bool firstPassEnd) const;

    CZarrow3Library m_library;
    // The clip channels are prepared once and every scenario here is built from them.
    QVector<CRecorderScenario::Channel> m_channels;
    std::unique_ptr<CRecorderSimulator> m_simulator;
    std::unique_ptr<CRecorderCollector> m_collector;
    void* m_export = nullptr;
};

void tst_Zarrow3Export::initTestCase()
{
    QVERIFY(m_library.Load());
    // Done once for the whole run rather than for each data row.
    m_channels = CRecorderTestClips::Scenario(CRecorderDefaultScenario::kChannels).channels;
}

void tst_Zarrow3Export::init()
{
    m_collector = std::make_unique<CRecorderCollector>();
    // The handle exists before any simulator does, so a test can set up its scenario first and
    // connect later.
    m_export = m_library.CreateExport(*m_collector);
    QVERIFY(m_export);
}

void tst_Zarrow3Export::cleanup()
{
    // Closed before the simulator and the collector are destroyed, since the handle may still use
    // both.
    if (m_export)
        m_library.Close(m_export);
    m_simulator.reset();
    m_collector.reset();
}

void tst_Zarrow3Export::Start(CRecorderScenario scenario)
{
    // The previous test's simulator is already gone by now, because cleanup ran in between.
    m_simulator = std::make_unique<CRecorderSimulator>(scenario);
    QVERIFY(m_simulator->Start());
}

bool tst_Zarrow3Export::ConnectExport(bool stream1)
{
    const CRecorderScenario& scenario = m_simulator->Scenario();
    // This call returns the outcome of the login itself, so callers check IsConnected without
    // waiting, unlike with the search area's Connect.
    return m_library.exporter.Connect(m_export, CZarrow3Library::ExportConnectionXml("127.0.0.1", m_simulator->GetPorts().command,
                                                                                    scenario.user, scenario.password, stream1))
           == 1;
}

CRecorderRecord tst_Zarrow3Export::ExportRecord() const
{
    const QVector<CRecorderRecord> logins = m_simulator->Logins();
    // Takes the newest login, so it has to be read before another session logs in. The empty
    // record for no login lets callers poll it.
    return logins.isEmpty() ? CRecorderRecord() : logins.last();
}

QVector<CRecorderPlayback::Frame> tst_Zarrow3Export::Expected(uint32_t mask, const QDateTime& from,
                                                             const QDateTime& to, bool firstPassStart,
                                                             bool firstPassEnd) const
{
    const CRecorderClock clock = m_simulator->Scenario().Clock();
    // For 02:00:10 on the day daylight saving ends, the first pass gives a range of 20 s from
    // 01:59:50; the second pass would add the whole repeated hour.
    const QDateTime end = clock.Instant(to, firstPassEnd);
    CRecorderPlayback playback(m_simulator->Scenario());
    playback.Start(mask, clock.Instant(from, firstPassStart), true);
    QVector<CRecorderPlayback::Frame> frames;
    CRecorderPlayback::Frame frame;
    // The end is exclusive: a frame exactly at the end instant is left out.
    while (playback.Peek(frame) && frame.instant < end) {
        // Playback may also offer frames of channels outside the mask; these are passed over but
        // still advance it.
        if (mask & (1u << frame.channel))
            frames.append(frame);
        playback.Advance();
    }
    return frames;
}

// ---- Connection and size ---------------------------------------------------------

void tst_Zarrow3Export::loginClassFollowsStream1_data()
{
    QTest::addColumn<bool>("stream1");
    QTest::addColumn<uint32_t>("connectionClass");
    // The main stream logs in with the same class as a live connection; any other choice uses 127.
    QTest::newRow("Stream1") << true << 100u;
    QTest::newRow("other") << false << 127u;
}

void tst_Zarrow3Export::loginClassFollowsStream1()
{
    QFETCH(bool, stream1);
    QFETCH(uint32_t, connectionClass);
    Start(CRecorderDefaultScenario::Build(m_channels));
    QVERIFY(ConnectExport(stream1));
    QVERIFY(m_library.exporter.IsConnected(m_export));
    const CRecorderRecord record = ExportRecord();
    QCOMPARE(record.ConnectionClass(), connectionClass);
    // Two fixed places in the login packet: a 1 at offset 44 and the user name from offset 16.
    QCOMPARE(CRecorderWire::Get32(record.login, 44), 1u);
    QCOMPARE(record.login.mid(16, 5), QByteArray("admin"));
    // The capability request follows the login.
    QTRY_COMPARE_WITH_TIMEOUT(ExportRecord().Packets(CRecorderWire::Control, 72).size(), 1, kWaitMs);
    QCOMPARE(CRecorderWire::Get32(ExportRecord().Packets(CRecorderWire::Control, 72).at(0), 16), 2u);
}

void tst_Zarrow3Export::sizeOnTheExportConnection_data()
{
    QTest::addColumn<QDate>("day");
    // A value of zero or more is the size the simulator reports; -1 makes the expected size the
    // byte count of the range.
    QTest::addColumn<qint64>("scenarioSize");
    // The size request below is given selector 7, which survives on a plain day and becomes 1 on
    // the day with overlapped sections.
    QTest::addColumn<uint32_t>("selector");
    // Offset 68 of the request: 99 when the range touches the repeated hour on this connection,
    // otherwise 0.
    QTest::addColumn<uint32_t>("firstMark");
    QTest::addColumn<bool>("stream1");
    // The end-of-DST day has overlapped sections: the recorder's selector replaces the given one.
    QTest::newRow("DST end, above 2^31") << kDstEnd << kBigSize << 1u << 99u << false;
    // The size counts the stream that the login's class exports.
    QTest::newRow("plain day, second stream") << kSecondDay << qint64(-1) << 7u << 0u << false;
    // Differs from the row before only in the login class, so a different size can only come from
    // the choice of stream.
    QTest::newRow("plain day, main stream") << kSecondDay << qint64(-1) << 7u << 0u << true;
}

void tst_Zarrow3Export::sizeOnTheExportConnection()
{
    QFETCH(QDate, day);
    QFETCH(qint64, scenarioSize);
    QFETCH(uint32_t, selector);
    QFETCH(uint32_t, firstMark);
    QFETCH(bool, stream1);
    CRecorderScenario scenario = CRecorderDefaultScenario::Build(m_channels);
    scenario.exportJob.size = scenarioSize;
    Start(scenario);
    QVERIFY(ConnectExport(stream1));
    // Twenty seconds around 02:00, which on the first row's day crosses into the repeated hour.
    const QDateTime from = Wall(day, QTime(1, 59, 50));
    const QDateTime to = Wall(day, QTime(2, 0, 10));
    QTRY_COMPARE_WITH_TIMEOUT(ExportRecord().Packets(CRecorderWire::Control, 72).size(), 1, kWaitMs);
    const long long size = m_library.exporter.CalcDataSize(m_export, CZarrow3Library::ExportSizeXml(from, to, {0, 2}, 0, 7));

    const CRecorderRecord record = ExportRecord();
    // Each calculation makes two requests: 48 asks about overlapped sections from the start time,
    // and 62 asks for the size.
    const QVector<QByteArray> overlap = record.Packets(CRecorderWire::Control, 48);
    const QVector<QByteArray> request = record.Packets(CRecorderWire::Control, 62);
    QCOMPARE(overlap.size(), 1);
    QCOMPARE(request.size(), 1);
    const QDateTime packed = CRecorderWire::UnpackTime(CRecorderWire::Get32(overlap.at(0), 24));
    // The unpacked time carries a local label, so its date and time are relabelled UTC before the
    // comparison.
    QCOMPARE(QDateTime(packed.date(), packed.time(), Qt::UTC), from);
    QCOMPARE(CRecorderWire::Get32(request.at(0), 16), selector);
    // Channels 0 and 2 are bits 0 and 2: 1 + 4 = 5.
    QCOMPARE(CRecorderWire::Get32(request.at(0), 20), 0x5u);
    QCOMPARE(request.at(0).mid(24, 6), TimeBytes(from));
    QCOMPARE(request.at(0).mid(36, 6), TimeBytes(to));
    QCOMPARE(CRecorderWire::Get32(request.at(0), 68), firstMark);
    QCOMPARE(CRecorderWire::Get32(request.at(0), 72), 0u);

    // The range is read back from the recorded request, so the expected size is counted over
    // exactly what the library asked for.
    const CRecorderExportService::Range range = CRecorderExportService::RangeOf(m_simulator->Scenario(), request.at(0));
    const qint64 main = CRecorderExportService::Bytes(m_simulator->Scenario(), range, false);
    const qint64 second = CRecorderExportService::Bytes(m_simulator->Scenario(), range, true);
    // Guards the test itself: if both streams had the same size, the result could not tell which
    // one was counted.
    QVERIFY(main > 0 && second > 0 && main != second);
    const qint64 expected = scenarioSize >= 0 ? scenarioSize : stream1 ? main : second;
    // The size comes back twice, as the return value and in one message, and both must agree.
    QCOMPARE(qint64(size), expected);
    const QVector<CRecorderCollector::Message> reports = m_collector->Messages(YVO_MSG_EXPORT_SIZE);
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.at(0).exportSize, expected);
    // The channel mask of the export is not changed by a size calculation.
    QCOMPARE(m_library.exporter.IsStreamOpened(m_export, CZarrow3Library::StreamXml(kVideo, 0)), 0);
}

// ---- Export ----------------------------------------------------------------------

void tst_Zarrow3Export::exportOfARangeAcrossTheDstEnd()
{
    CRecorderScenario scenario = CRecorderDefaultScenario::Build(m_channels);
    // Gives channel 2 the audio that must arrive as G.711 u-law further down.
    scenario.channels[2].audioType = 18;
    Start(scenario);
    QVERIFY(ConnectExport());
    QCOMPARE(m_library.exporter.OpenStream(m_export, CZarrow3Library::StreamXml(kVideo, 0)), 1);
    // Channel 2 is opened with bit 4 besides video and channel 0 with video alone; the audio check
    // below accepts sound from channel 2 only.
    QCOMPARE(m_library.exporter.OpenStream(m_export, CZarrow3Library::StreamXml(kVideo | 4, 2)), 1);
    QCOMPARE(m_collector->Count(YVO_MSG_STREAM_OPENED), 2);
    // From before the repeated hour to 10 s into its first pass.
    const QDateTime from = Wall(kDstEnd, QTime(1, 59, 50));
    const QDateTime to = Wall(kDstEnd, QTime(2, 0, 10));
    QCOMPARE(m_library.exporter.Start(m_export, CZarrow3Library::ExportInfoXml(from, to)), 1);
    QVERIFY(m_library.exporter.IsStarted(m_export));
    // Checked without waiting: the start is reported before the call returns, ahead of any end of
    // the export.
    QCOMPARE(m_collector->Messages().last().type, uint32_t(YVO_MSG_EXPORT_STARTED));
    QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_EXPORT_STOPPED), 1, kWaitMs);
    // Time for a second stop or a late disconnect to turn up; neither may follow the end of the
    // range.
    QTest::qWait(200);
    QCOMPARE(m_collector->Count(YVO_MSG_EXPORT_STOPPED), 1);
    QCOMPARE(m_collector->Count(YVO_MSG_DISCONNECTED), 0);
    QVERIFY(!m_library.exporter.IsStarted(m_export));
    // The end of the range also ends the connection, but it is reported as a stop and not as a
    // disconnection.
    QVERIFY(!m_library.exporter.IsConnected(m_export));

    // 63, then the channel selection, with the wall-clock range and the first mark.
    const CRecorderRecord record = ExportRecord();
    QVector<uint32_t> codes;
    for (const QByteArray& packet : record.Packets(CRecorderWire::Control))
        codes.append(CRecorderWire::Get32(packet, 12));
    // The capability request is not part of this sequence; without it the start, 63, must come
    // before the selection, 0.
    codes.removeAll(72);
    QCOMPARE(codes, QVector<uint32_t>({63, 0}));
    const QByteArray start = record.Packets(CRecorderWire::Control, 63).at(0);
    // The same mask for channels 0 and 2 stands in the start request and again in the selection
    // that follows.
    QCOMPARE(CRecorderWire::Get32(start, 20), 0x5u);
    QCOMPARE(CRecorderWire::Get32(start, 16), uint32_t(-1));
    QCOMPARE(start.mid(24, 6), TimeBytes(from));
    QCOMPARE(start.mid(36, 6), TimeBytes(to));
    // As in the size request on this connection, 99 marks the start when the range reaches the
    // repeated hour.
    QCOMPARE(CRecorderWire::Get32(start, 68), 99u);
    QCOMPARE(CRecorderWire::Get32(start, 72), 0u);
    QCOMPARE(CRecorderWire::Get32(record.Packets(CRecorderWire::Control, 0).at(0), 16), 0x5u);

    // The frames of the two channels, in time order, with the catalogue's wall-clock times;
    // audio beside channel 2's pictures; the type-16 packets are not delivered.
    const QVector<CRecorderPlayback::Frame> expected = Expected(0x5, from, to, false, true);
    // Keeps the comparison from passing on an empty or tiny list.
    QVERIFY(expected.size() > 500);
    const CRecorderClock clock = m_simulator->Scenario().Clock();
    QVector<CRecorderCollector::Frame> videos;
    int audio = 0;
    for (const CRecorderCollector::Frame& frame : m_collector->Frames()) {
        // Each delivered frame must be labelled as recorded, whether it is video or audio.
        QCOMPARE(frame.origin, uint32_t(YVO_STREAM_RECORDED));
        if (frame.media == YVO_MEDIA_VIDEO) {
            videos.append(frame);
        } else {
            QCOMPARE(frame.media, uint32_t(YVO_MEDIA_AUDIO));
            QCOMPARE(frame.channel, 2u);
            QCOMPARE(frame.codec, uint32_t(YVO_AUDIO_G711U));
            QCOMPARE(frame.payload.size(), 320);
            ++audio;
        }
    }
    QCOMPARE(videos.size(), expected.size());
    // One audio packet is expected for each picture of channel 2.
    QCOMPARE(audio, int(std::count_if(expected.begin(), expected.end(),
                                      [](const CRecorderPlayback::Frame& frame) { return frame.channel == 2; })));
    for (int i = 0; i < expected.size(); ++i) {
        const CRecorderPlayback::Frame& want = expected.at(i);
        // Compared by position across both channels, so the order in which the channels interleave
        // is checked too.
        const CRecorderCollector::Frame& got = videos.at(i);
        QCOMPARE(got.channel, uint32_t(want.channel));
        QCOMPARE(got.payload, want.clip->Units().at(want.unit).bytes);
        // A key picture is reported as 1, any other as 2.
        QCOMPARE(got.frameType, want.key ? 1u : 2u);
        // Seconds and milliseconds arrive separately and are joined here. The expected value is
        // the wall clock read as if it were UTC, not the true instant.
        QCOMPARE(got.receiveTime * 1000 + got.receiveMilliseconds, clock.Wall(want.instant).toMSecsSinceEpoch());
        QVERIFY(got.receiveTime * 1000 < to.toMSecsSinceEpoch());
    }
    // The export has to begin with a picture that can be decoded without earlier ones.
    QCOMPARE(videos.first().frameType, 1u);
}

void tst_Zarrow3Export::resetEndsAsDisconnectedAndAReconnectExportsAgain()
{
    CRecorderScenario scenario = CRecorderDefaultScenario::Build(m_channels);
    // The simulator ends this export with a connection reset instead of an orderly close.
    scenario.exportJob.reset = true;
    Start(scenario);
    const QDateTime from = Wall(kSecondDay, QTime(10, 0, 0));
    const QDateTime to = Wall(kSecondDay, QTime(10, 0, 4));
    int frames = 0;
    // Both rounds use the same handle, which shows that it can connect and export again after a
    // reset. The message counts add up over the rounds, hence the comparison with round.
    for (int round = 1; round <= 2; ++round) {
        QVERIFY(ConnectExport());
        QCOMPARE(m_library.exporter.OpenStream(m_export, CZarrow3Library::StreamXml(kVideo, 1)), 1);
        QCOMPARE(m_library.exporter.Start(m_export, CZarrow3Library::ExportInfoXml(from, to)), 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_DISCONNECTED), round, kWaitMs);
        QCOMPARE(m_collector->Count(YVO_MSG_EXPORT_STARTED), round);
        // A reset counts as a disconnection only; no stop is reported for it in either round.
        QCOMPARE(m_collector->Count(YVO_MSG_EXPORT_STOPPED), 0);
        QVERIFY(!m_library.exporter.IsStarted(m_export));
        QVERIFY(!m_library.exporter.IsConnected(m_export));
        // A reset drops what the client had not read yet, up to all of it: never more than the range.
        QTest::qWait(100);
        // Earlier rounds' frames are subtracted. The mask 0x2 is channel 1, the one opened above,
        // and only an upper limit can be checked.
        QVERIFY(m_collector->Frames().size() - frames <= Expected(0x2, from, to, false, false).size());
        frames = m_collector->Frames().size();
    }
}

void tst_Zarrow3Export::stopEndsTheExportAndAnIdleCloseDisconnects()
{
    Start(CRecorderDefaultScenario::Build(m_channels));
    QVERIFY(ConnectExport());
    QCOMPARE(m_library.exporter.OpenStream(m_export, CZarrow3Library::StreamXml(kVideo, 0)), 1);
    const QDateTime from = Wall(kSecondDay, QTime(0, 0));
    // Four hours of recording, so that the export is still running when it is stopped after some
    // 100 frames.
    QCOMPARE(m_library.exporter.Start(m_export, CZarrow3Library::ExportInfoXml(from, from.addSecs(4 * 3600))), 1);
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->Frames().size() > 100, kWaitMs);
    m_library.exporter.Stop(m_export);
    // No wait here: Stop has reported the end by the time it returns.
    QCOMPARE(m_collector->Count(YVO_MSG_EXPORT_STOPPED), 1);
    // Leaves time for the closing connection to produce a second stop or a disconnect message.
    QTest::qWait(300);
    QCOMPARE(m_collector->Count(YVO_MSG_EXPORT_STOPPED), 1);
    QCOMPARE(m_collector->Count(YVO_MSG_DISCONNECTED), 0);
    QVERIFY(!m_library.exporter.IsStarted(m_export));
    QVERIFY(!m_library.exporter.IsConnected(m_export));
    // Stopping again when nothing runs must be silent.
    m_library.exporter.Stop(m_export);
    QCOMPARE(m_collector->Count(YVO_MSG_EXPORT_STOPPED), 1);

    // Connected and idle: the recorder closing the connection is a disconnection.
    QVERIFY(ConnectExport());
    m_simulator->CloseConnections(false);
    // With no export running, the same kind of loss is reported as a disconnection and the stop
    // count stays at 1.
    QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_DISCONNECTED), 1, kWaitMs);
    QVERIFY(!m_library.exporter.IsConnected(m_export));
    QCOMPARE(m_collector->Count(YVO_MSG_EXPORT_STOPPED), 1);

    // Disconnect of a connected object reports nothing.
    QVERIFY(ConnectExport());
    m_library.exporter.Disconnect(m_export);
    // Nothing should arrive, so there is no condition to poll; the wait gives a wrong message time
    // to show. The count of 1 is from the close before.
    QTest::qWait(200);
    QCOMPARE(m_collector->Count(YVO_MSG_DISCONNECTED), 1);
}

// The recorder ends an export while requests of the client are still on their way: the
// client sees the end of the stream (the export's end), never a reset, and each end after
// its start, however soon the recorder closes.
void tst_Zarrow3Export::endOfTheRangeWhileTheClientStillSends()
{
    Start(CRecorderDefaultScenario::Build(m_channels));
    const QDateTime from = Wall(kSecondDay, QTime(10, 0, 0));
    QVector<uint32_t> expected;
    // Repeated because the outcome depends on how the client's sends and the recorder's close
    // interleave.
    for (int round = 1; round <= 5; ++round) {
        QVERIFY(ConnectExport());
        QCOMPARE(m_library.exporter.OpenStream(m_export, CZarrow3Library::StreamXml(kVideo, 1)), 1);
        // Two seconds of recording end quickly, while the loop below is still sending.
        QCOMPARE(m_library.exporter.Start(m_export, CZarrow3Library::ExportInfoXml(from, from.addSecs(2))), 1);
        // Bounds the loop, which would otherwise spin for ever if neither end message came.
        QElapsedTimer limit;
        limit.start();
        // Each close of a channel that is not exported sends the channel selection again.
        while (m_collector->Count(YVO_MSG_EXPORT_STOPPED) + m_collector->Count(YVO_MSG_DISCONNECTED) < round
               && limit.elapsed() < kWaitMs)
            m_library.exporter.CloseStream(m_export, CZarrow3Library::StreamXml(kAllTypes, 31));
        // Either end message leaves the loop, so these two checks tell an orderly end from a
        // reset.
        QCOMPARE(m_collector->Count(YVO_MSG_DISCONNECTED), 0);
        QCOMPARE(m_collector->Count(YVO_MSG_EXPORT_STOPPED), round);
        expected << YVO_MSG_EXPORT_STARTED << YVO_MSG_EXPORT_STOPPED;
    }
    QVector<uint32_t> order;
    for (const CRecorderCollector::Message& message : m_collector->Messages()) {
        // Stream messages from the opens and closes are skipped, leaving only starts and stops.
        if (message.type == YVO_MSG_EXPORT_STARTED || message.type == YVO_MSG_EXPORT_STOPPED)
            order.append(message.type);
    }
    // The messages must alternate strictly, so a stop reported before its own start fails even if
    // the counts are right.
    QCOMPARE(order, expected);
}

void tst_Zarrow3Export::startAndConnectGuards()
{
    CRecorderScenario scenario = CRecorderDefaultScenario::Build(m_channels);
    scenario.misbehaviour.refuseLogin = true;
    Start(scenario);
    const QString job = CZarrow3Library::ExportInfoXml(Wall(kSecondDay, QTime(10, 0)), Wall(kSecondDay, QTime(10, 1)));
    // Not connected yet: both the start and the size calculation answer 0.
    QCOMPARE(m_library.exporter.Start(m_export, job), 0);
    QCOMPARE(m_library.exporter.CalcDataSize(m_export, CZarrow3Library::ExportSizeXml(Wall(kSecondDay, QTime(10, 0)),
                                                                                    Wall(kSecondDay, QTime(10, 1)), {0})),
             0LL);
    // A refused login ends the attempt at once, and so does the next one.
    QElapsedTimer timer;
    // Times both attempts together, so a refusal that waited for a timeout would exceed the limit.
    timer.start();
    QVERIFY(!ConnectExport());
    QVERIFY(!ConnectExport());
    QVERIFY(timer.elapsed() < 4000);
    QVERIFY(!m_library.exporter.IsConnected(m_export));
    // Malformed XML is refused before any login, as the count of logins below confirms.
    QCOMPARE(m_library.exporter.Connect(m_export, "<ConnectionInfo"), 0);

    CRecorderScenario::Misbehaviour fine;
    // A default-constructed value clears the refusal on the running simulator.
    m_simulator->SetMisbehaviour(fine);
    QVERIFY(ConnectExport());
    // Connected already: true at once, no second connection.
    QVERIFY(ConnectExport());
    // Two refused logins and one accepted; neither the malformed request nor the repeated connect
    // added another.
    QCOMPARE(m_simulator->Logins().size(), 3);
    QCOMPARE(m_library.exporter.Start(m_export, job), 1);
    QCOMPARE(m_library.exporter.Start(m_export, job), 0);
    // Only the first of these three starts is accepted, so a single started message is expected.
    QCOMPARE(m_library.exporter.Start(m_export, "<ExportInfo"), 0);
    QCOMPARE(m_collector->Count(YVO_MSG_EXPORT_STARTED), 1);
}

void tst_Zarrow3Export::streamSelection()
{
    Start(CRecorderDefaultScenario::Build(m_channels));
    QVERIFY(ConnectExport());
    // Without the video bit: true, nothing selected.
    QCOMPARE(m_library.exporter.OpenStream(m_export, CZarrow3Library::StreamXml(4, 2)), 1);
    QCOMPARE(m_library.exporter.IsStreamOpened(m_export, CZarrow3Library::StreamXml(4, 2)), 0);
    QCOMPARE(m_library.exporter.OpenStream(m_export, CZarrow3Library::StreamXml(0, 2)), 0);
    QCOMPARE(m_collector->Count(YVO_MSG_STREAM_OPENED), 0);
    // Channel 35 is bit 3.
    QCOMPARE(m_library.exporter.OpenStream(m_export, CZarrow3Library::StreamXml(5, 35)), 1);
    QCOMPARE(m_library.exporter.OpenStream(m_export, CZarrow3Library::StreamXml(kVideo, 1)), 1);
    const CRecorderCollector::Message opened = m_collector->Messages(YVO_MSG_STREAM_OPENED).at(0);
    // The message carries the reduced channel, 3, but the kinds exactly as requested, 5.
    QCOMPARE(opened.channel, 3u);
    QCOMPARE(opened.streamType, 5ull);
    // Asking for video is enough, although the stream was opened with kinds 5, which are bits 1
    // and 4.
    QCOMPARE(m_library.exporter.IsStreamOpened(m_export, CZarrow3Library::StreamXml(kVideo, 3)), 1);
    // Only "every kind" closes.
    m_library.exporter.CloseStream(m_export, CZarrow3Library::StreamXml(5, 3));
    QCOMPARE(m_library.exporter.IsStreamOpened(m_export, CZarrow3Library::StreamXml(kVideo, 3)), 1);
    QCOMPARE(m_collector->Count(YVO_MSG_STREAM_CLOSED), 0);
    // Closed in channel order, 1 before 3, although 3 was opened first. Each message carries the
    // requested kind, -1.
    m_library.exporter.CloseStreamAll(m_export, CZarrow3Library::StreamXml(kAllTypes, -1));
    const QVector<CRecorderCollector::Message> closed = m_collector->Messages(YVO_MSG_STREAM_CLOSED);
    QCOMPARE(closed.size(), 2);
    QCOMPARE(closed.at(0).channel, 1u);
    QCOMPARE(closed.at(1).channel, 3u);
    QCOMPARE(closed.at(1).streamType, uint64_t(-1));
    QTRY_VERIFY_WITH_TIMEOUT(!ExportRecord().Packets(CRecorderWire::Control, 0).isEmpty(), kWaitMs);
    // With no channel left the selection sent to the recorder is an empty mask.
    QCOMPARE(CRecorderWire::Get32(ExportRecord().Packets(CRecorderWire::Control, 0).last(), 16), 0u);
    QCOMPARE(m_library.exporter.IsStreamOpened(m_export, CZarrow3Library::StreamXml(kVideo, 1)), 0);
}

// ---- Size by a session of its own ------------------------------------------------

void tst_Zarrow3Export::sizeSessionCountsTheRange_data()
{
    QTest::addColumn<bool>("stream1");
    QTest::addColumn<bool>("longText");
    QTest::newRow("other stream") << false << false;
    // This row also makes the capability text long, so the session has to cope with a reply of
    // more than 5 KiB before its size answer.
    QTest::newRow("Stream1, 5 KiB capability text") << true << true;
}

void tst_Zarrow3Export::sizeSessionCountsTheRange()
{
    QFETCH(bool, stream1);
    QFETCH(bool, longText);
    CRecorderScenario scenario = CRecorderDefaultScenario::Build(m_channels);
    scenario.exportJob.size = kBigSize;
    if (longText)
        scenario.capabilities += ' ' + QByteArray(5 * 1024, 'X');
    Start(scenario);
    // Not a member, so the test closes it itself; it reports to the same collector as the export
    // handle.
    void* search = m_library.CreateSearch(*m_collector);
    QCOMPARE(m_library.search.Connect(search, CZarrow3Library::SearchConnectionXml("127.0.0.1", m_simulator->GetPorts().command,
                                                                                 scenario.user, scenario.password)),
             1);
    // The search area connects in the background, so the state is polled before the size is asked
    // for.
    QTRY_VERIFY_WITH_TIMEOUT(m_library.search.IsConnected(search), kWaitMs);
    const QDateTime from = Wall(kDstEnd, QTime(1, 59, 50));
    const QDateTime to = Wall(kDstEnd, QTime(2, 0, 10));
    const QString request = CZarrow3Library::ExportSizeXml(from, to, {1, 3}, 0, -1, stream1);
    // The baseline for showing that the calculation opens exactly one connection of its own.
    const int loginsBefore = m_simulator->Logins().size();
    // The return value is 0 even when the calculation succeeds; the size comes only in the
    // message.
    QCOMPARE(m_library.search.CalcExportDataSize(search, request), 0LL);
    const QVector<CRecorderCollector::Message> reports = m_collector->Messages(YVO_MSG_EXPORT_SIZE);
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.at(0).exportSize, kBigSize);

    const QVector<CRecorderRecord> logins = m_simulator->Logins();
    QCOMPARE(logins.size(), loginsBefore + 1);
    const CRecorderRecord session = logins.last();
    // The stream choice travels in the size request's XML here and decides the class of the extra
    // login.
    QCOMPARE(session.ConnectionClass(), stream1 ? 100u : 127u);
    const QByteArray size = session.Packets(CRecorderWire::Control, 62).value(0);
    QCOMPARE(size.mid(24, 6), TimeBytes(from));
    QCOMPARE(size.mid(36, 6), TimeBytes(to));
    // Channels 1 and 3 are bits 1 and 3: 2 + 8 = 10.
    QCOMPARE(CRecorderWire::Get32(size, 20), 0xAu);
    QCOMPARE(CRecorderWire::Get32(size, 16), 1u);   // the day's first overlapped section
    // The mark stays 0 for the same range that gets 99 in a size request on the export connection.
    QCOMPARE(CRecorderWire::Get32(size, 68), 0u);
    QCOMPARE(CRecorderWire::Get32(size, 72), 0u);
    // The extra session must close by itself once it has its answer, while the search connection
    // stays up.
    QTRY_VERIFY_WITH_TIMEOUT(!m_simulator->Records().last().open, kWaitMs);
    QVERIFY(m_library.search.IsConnected(search));
    m_library.Close(search);
}

void tst_Zarrow3Export::sizeSessionFailures_data()
{
    QTest::addColumn<QString>("failure");
    // Three ways for the extra session to fail: no answer to the login, a refusal, and no listener
    // at all.
    QTest::newRow("silent recorder") << "silent";
    QTest::newRow("refused login") << "refused";
    QTest::newRow("closed port") << "closed";
}

void tst_Zarrow3Export::sizeSessionFailures()
{
    QFETCH(QString, failure);
    const CRecorderScenario scenario = CRecorderDefaultScenario::Build(m_channels);
    Start(scenario);
    void* search = m_library.CreateSearch(*m_collector);
    QCOMPARE(m_library.search.Connect(search, CZarrow3Library::SearchConnectionXml("127.0.0.1", m_simulator->GetPorts().command,
                                                                                 scenario.user, scenario.password)),
             1);
    // The search login has to be complete before the misbehaviour is set, or it would be affected
    // as well.
    QTRY_VERIFY_WITH_TIMEOUT(m_library.search.IsConnected(search), kWaitMs);
    CRecorderScenario::Misbehaviour misbehaviour;
    misbehaviour.silentLogin = failure == "silent";
    misbehaviour.refuseLogin = failure == "refused";
    // Takes effect on the running simulator, so the next login, the size session's, is the one
    // that meets it.
    m_simulator->SetMisbehaviour(misbehaviour);
    if (failure == "closed")
        m_simulator->StopListening();
    // Started just before the call, so only the calculation is timed and not the search login.
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(m_library.search.CalcExportDataSize(search, CZarrow3Library::ExportSizeXml(Wall(kSecondDay, QTime(10, 0)), Wall(kSecondDay, QTime(10, 1)), {0})),
             0LL);
    // Read at once, so that the checks on the messages do not add to it.
    const qint64 elapsed = timer.elapsed();
    const QVector<CRecorderCollector::Message> reports = m_collector->Messages(YVO_MSG_EXPORT_SIZE);
    QCOMPARE(reports.size(), 1);
    // The return value is 0 as in the successful case, so the -1 in the message is what tells the
    // caller of the failure.
    QCOMPARE(reports.at(0).exportSize, qint64(-1));
    // Silence waits one read limit (3 s); the others end at once.
    if (failure == "silent")
        QVERIFY2(elapsed >= 2900 && elapsed < 6000, qPrintable(QString::number(elapsed)));
    else
        QVERIFY2(elapsed < 2000, qPrintable(QString::number(elapsed)));
    // A failed size session must not take the search connection down with it, even when the port
    // no longer accepts connections.
    QVERIFY(m_library.search.IsConnected(search));
    m_library.Close(search);
}

QTEST_MAIN(tst_Zarrow3Export)
#include "tst_Zarrow3Export.moc"
