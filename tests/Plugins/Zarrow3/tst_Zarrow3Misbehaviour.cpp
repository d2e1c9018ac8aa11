/*
 * Runs the plug-in library against a simulated recorder that is told to misbehave, and judges it
 * by the frames and messages that reach a collector. A test fills a Fault and passes it to Start,
 * which puts it into a new simulator; OpenAndConnect comes after that because it needs the
 * simulator's port. Live object and collector are made anew for each data row, while the library
 * and the base scenario serve the whole run. Frames arrive while the test waits, so the tests poll
 * until enough have come and then compare them with the clip's access units.
 */
#include "CRecorderCollector.h"
#include "CRecorderSimulator.h"
#include "CRecorderTestClips.h"
#include "CRecorderWire.h"
#include "CZarrow3Library.h"

#include <QElapsedTimer>
#include <QtTest>

#include <memory>

namespace {

// Upper limit for each polled wait; a wait ends as soon as its condition holds, so only a failing
// test takes this long.
constexpr int kWaitMs = 15000;
// One frame in four is bad, the last of each group: frames 3, 7, 11 and so on, counted from 0.
constexpr int kBadEvery = 4;

using Fault = CRecorderScenario::Misbehaviour;
using BadFrame = CRecorderScenario::BadFrame;

} // namespace

// Lets BadFrame be a test data column; the macro specialises a Qt template, so it has to stand
// outside the anonymous namespace.
Q_DECLARE_METATYPE(BadFrame)

// A recorder that misbehaves: libZarrow3 reports a clear failure (message 2) or goes on,
// but never crashes or hangs, and the good frames stay right.
class tst_Zarrow3Misbehaviour : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void streamFaultsKeepTheGoodFrames_data();
    void streamFaultsKeepTheGoodFrames();
    void badFramesAreDeliveredAsTheyCame_data();
    void badFramesAreDeliveredAsTheyCame();
    void protocolErrorsEndTheConnection_data();
    void protocolErrorsEndTheConnection();
    void silentLoginDoesNotHang();
    void statusCountsOver1024AreSkipped();

private:
    void Start(const Fault& fault);
    // Opens channel 0 on the first stream and connects.
    void OpenAndConnect();
    // Checks the frames collected so far and passes when there are none, so callers first wait for
    // a number of frames.
    void VerifyGoodFrames(BadFrame bad);

    CZarrow3Library m_library;
    CRecorderScenario m_scenario;
    std::unique_ptr<CRecorderSimulator> m_simulator;
    std::unique_ptr<CRecorderCollector> m_collector;
    // Handle from CreateLive, renewed by init before each test function and each data row.
    void* m_live = nullptr;
};

void tst_Zarrow3Misbehaviour::initTestCase()
{
    QVERIFY(m_library.Load());
    m_scenario = CRecorderTestClips::Scenario(1);
    QVERIFY(m_scenario.channels.front().clip);
}

// The collector has to exist first, because the live object is created with a reference to it.
void tst_Zarrow3Misbehaviour::init()
{
    m_collector = std::make_unique<CRecorderCollector>();
    m_live = m_library.CreateLive(*m_collector);
}

// The live object goes before the collector it reports to.
void tst_Zarrow3Misbehaviour::cleanup()
{
    if (m_live)
        m_library.Close(m_live);
    m_simulator.reset();
    m_collector.reset();
}

// The fault is set in a copy, so m_scenario stays free of it and the next test starts from the
// same base.
void tst_Zarrow3Misbehaviour::Start(const Fault& fault)
{
    CRecorderScenario scenario = m_scenario;
    scenario.misbehaviour = fault;
    m_simulator = std::make_unique<CRecorderSimulator>(scenario);
    QVERIFY(m_simulator->Start());
}

// The stream is opened and the channel chosen before Connect, so both are already set when the
// login begins.
void tst_Zarrow3Misbehaviour::OpenAndConnect()
{
    QCOMPARE(m_library.OpenStream(m_live, CZarrow3Library::StreamXml(1, 0)), 1);
    m_library.SetChannel(m_live, 0, true, false, false);
    QCOMPARE(m_library.Connect(m_live, CZarrow3Library::ConnectionXml("127.0.0.1", m_simulator->GetPorts().command,
                                                                       "admin", "secret")),
             1);
}

// Frame i carries access unit i of the clip, unless it is one of the bad ones.
void tst_Zarrow3Misbehaviour::VerifyGoodFrames(BadFrame bad)
{
    const CRecorderClip& clip = *m_scenario.channels.front().clip;
    const QVector<CRecorderCollector::Frame> frames = m_collector->Frames(YVO_MEDIA_VIDEO, 0);
    for (int i = 0; i < frames.size(); ++i) {
        // With kBadEvery at 4 this skips i = 3, 7, 11, where i % 4 is 3.
        if (bad != BadFrame::None && i % kBadEvery == kBadEvery - 1)
            continue;
        // The clip repeats when its units run out: with 10 units, frame 12 would have to carry
        // unit 2.
        QCOMPARE(frames.at(i).payload, clip.Units().at(i % clip.Units().size()).bytes);
        QCOMPARE(frames.at(i).width, 320u);
        // Frames are 40 ms apart but compared in whole seconds, so frame 30 belongs 1200 ms after
        // the start.
        QCOMPARE(frames.at(i).time, m_scenario.startTime.addMSecs(40 * i).toSecsSinceEpoch());
    }
}

void tst_Zarrow3Misbehaviour::streamFaultsKeepTheGoodFrames_data()
{
    QTest::addColumn<bool>("split");
    QTest::addColumn<int>("garbage");
    QTest::addColumn<bool>("unknownTypes");
    QTest::newRow("1-byte writes") << true << 0 << false;
    QTest::newRow("garbage before every packet") << false << 3 << false;
    QTest::newRow("unknown types with payloads") << false << 0 << true;
    // All three faults together: single-byte writes, garbage and unknown packet types in one
    // stream.
    QTest::newRow("all at once") << true << 5 << true;
}

void tst_Zarrow3Misbehaviour::streamFaultsKeepTheGoodFrames()
{
    QFETCH(bool, split);
    QFETCH(int, garbage);
    QFETCH(bool, unknownTypes);
    Fault fault;
    fault.splitWrites = split;
    fault.garbageBytes = garbage;
    fault.unknownTypes = unknownTypes;
    Start(fault);
    OpenAndConnect();
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->Frames(YVO_MEDIA_VIDEO, 0).size() >= 12, kWaitMs);
    VerifyGoodFrames(BadFrame::None);
    QCOMPARE(m_collector->Count(YVO_MSG_DISCONNECTED), 0);
    QVERIFY(m_library.IsConnected(m_live));
}

void tst_Zarrow3Misbehaviour::badFramesAreDeliveredAsTheyCame_data()
{
    QTest::addColumn<BadFrame>("bad");
    QTest::newRow("empty frame") << BadFrame::Empty;
    QTest::newRow("unknown codec") << BadFrame::UnknownCodec;
    QTest::newRow("absurd picture size") << BadFrame::AbsurdSize;
    QTest::newRow("time going back") << BadFrame::TimeBack;
}

void tst_Zarrow3Misbehaviour::badFramesAreDeliveredAsTheyCame()
{
    QFETCH(BadFrame, bad);
    Fault fault;
    fault.badFrame = bad;
    fault.badFrameEvery = kBadEvery;
    Start(fault);
    OpenAndConnect();
    // Eight frames make two full groups, so bad frames 3 and 7 have both arrived, with good frames
    // 4 to 6 between them to show that the stream went on.
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->Frames(YVO_MEDIA_VIDEO, 0).size() >= 2 * kBadEvery, kWaitMs);
    VerifyGoodFrames(bad);
    // Index 3, the first bad frame. The copy has to outlive the Decode call below, which gets a
    // pointer into its payload.
    const CRecorderCollector::Frame odd = m_collector->Frames(YVO_MEDIA_VIDEO, 0).at(kBadEvery - 1);
    switch (bad) {
    case BadFrame::Empty: QVERIFY(odd.payload.isEmpty()); break;
    case BadFrame::UnknownCodec: QCOMPARE(odd.codec, 0u); break;
    case BadFrame::AbsurdSize: QCOMPARE(odd.width, 100000u); break;
    case BadFrame::TimeBack:
        // The bad frame is stamped one hour before the scenario's start, and that time has to come
        // through uncorrected.
        QCOMPARE(odd.time, m_scenario.startTime.addSecs(-3600).toSecsSinceEpoch());
        break;
    default: break;
    }
    // The plug-in's decoder refuses what it cannot decode, cleanly.
    void* decoder = m_library.Create(YVO_INTERFACE_DECODER);
    _YVODATAVIDEO video;
    video.nCodec = odd.codec;
    video.nWidth = odd.width;
    video.nHeight = odd.height;
    video.nFrameType = odd.frameType;
    _YVOSTREAMDATA frame;
    frame.nMediaType = YVO_MEDIA_VIDEO;
    frame.pData = reinterpret_cast<uint8_t*>(const_cast<char*>(odd.payload.constData()));
    frame.nLength = odd.payload.size();
    frame.pInfo = &video;
    _YVODECODEDATA picture;
    // Only these two kinds are given to the decoder; a wrong size or time says nothing certain
    // about whether the payload can be decoded.
    if (bad == BadFrame::Empty || bad == BadFrame::UnknownCodec)
        QVERIFY(!m_library.Decode(decoder, &frame, &picture));
    m_library.Close(decoder);
    QCOMPARE(m_collector->Count(YVO_MSG_DISCONNECTED), 0);
}

void tst_Zarrow3Misbehaviour::protocolErrorsEndTheConnection_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("frame longer than 16 MiB") << 0;
    QTest::newRow("capability text longer than 64 KiB") << 1;
    QTest::newRow("reset in the middle of a frame") << 2;
    QTest::newRow("closed after login") << 3;
    QTest::newRow("login refused") << 4;
}

void tst_Zarrow3Misbehaviour::protocolErrorsEndTheConnection()
{
    QFETCH(int, kind);
    Fault fault;
    switch (kind) {
    case 0:
        fault.badFrame = BadFrame::AbsurdLength;
        // Every frame is bad here, so no good one can slip through before the failure and upset
        // the check for an empty collector.
        fault.badFrameEvery = 1;
        break;
    case 1: fault.oversizedText = true; break;
    case 2: fault.resetMidFrame = true; break;
    case 3: fault.finAfterLogin = true; break;
    case 4: fault.refuseLogin = true; break;
    }
    Start(fault);
    OpenAndConnect();
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->Count(YVO_MSG_DISCONNECTED) >= 1, kWaitMs);
    QVERIFY(!m_library.IsConnected(m_live));
    // Nothing may be handed on, not even the part of a frame that came before the reset.
    QVERIFY(m_collector->Frames().isEmpty());
    // The recorder mended: the next Connect gets pictures.
    m_simulator->SetMisbehaviour(Fault());
    m_collector->Clear();
    QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_DISCONNECTED), 0, kWaitMs);
    QTest::qWait(100);
    // Only Connect is repeated: the stream and channel set before the failure have to be still in
    // force, or no frames would come.
    m_library.Connect(m_live, CZarrow3Library::ConnectionXml("127.0.0.1", m_simulator->GetPorts().command, "admin",
                                                             "secret"));
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->Frames(YVO_MEDIA_VIDEO, 0).size() >= 3, kWaitMs);
}

void tst_Zarrow3Misbehaviour::silentLoginDoesNotHang()
{
    Fault fault;
    fault.silentLogin = true;
    Start(fault);
    OpenAndConnect();
    // Three logins have reached the simulator and stay unanswered, so the calls below run while
    // they are pending.
    QTRY_COMPARE_WITH_TIMEOUT(m_simulator->Logins().size(), 3, kWaitMs);
    QTest::qWait(200);
    // Silence counts neither as success nor as failure: no message of either kind has been
    // reported by now.
    QVERIFY(m_collector->Messages().isEmpty());
    QElapsedTimer timer;
    // One limit covers both calls, so neither may sit waiting for a login reply that never comes.
    timer.start();
    m_library.Disconnect(m_live);
    m_library.Close(m_live);
    QVERIFY(timer.elapsed() < 2000);
}

void tst_Zarrow3Misbehaviour::statusCountsOver1024AreSkipped()
{
    Fault fault;
    fault.statusCount = 2000;
    // Has to come before Start, which copies m_scenario.
    m_scenario.status.append(CRecorderScenario::StatusEntry());
    Start(fault);
    OpenAndConnect();
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->Frames(YVO_MEDIA_VIDEO, 0).size() >= 3, kWaitMs);
    QString reply;
    // The first query returns 0 because no status is held yet, but it sends the request whose
    // reply carries the count of 2000.
    QCOMPARE(m_library.GetChannelStatus(m_live, QStringLiteral("<ChannelStatusParam/>"), &reply), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_simulator->Logins(100).value(0).Packets(CRecorderWire::Control, 61).size(), 1,
                              kWaitMs);
    // Counting from after the request, ten more frames show that the stream outlives the oversized
    // status reply.
    const int before = m_collector->Frames().size();
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->Frames().size() >= before + 10, kWaitMs);
    VerifyGoodFrames(BadFrame::None);
    QCOMPARE(m_collector->Count(YVO_MSG_DISCONNECTED), 0);
}

QTEST_GUILESS_MAIN(tst_Zarrow3Misbehaviour)
#include "tst_Zarrow3Misbehaviour.moc"
