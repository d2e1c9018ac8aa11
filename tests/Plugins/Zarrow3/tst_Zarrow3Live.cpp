/*
 * Drives a live handle of the plug-in against a recorder simulator on the local machine and
 * compares what arrives with the scenario the simulator plays. Each test gets a new handle whose
 * messages and frames go into a new CRecorderCollector; the test then starts its own simulator,
 * connects, and polls the collector and the simulator's login records until the expected state is
 * reached. One successful Connect leads to three logins: class 100 for the first stream, and two
 * of class 127, for the second stream and for events. Only the two stream connections report
 * message 1 or 2, which is why the tests wait for counts of two. The collector has to outlive the
 * handle, so cleanup closes the handle first.
 */
#include "CLogCapture.h"
#include "CRecorderCollector.h"
#include "CRecorderSimulator.h"
#include "CRecorderTestClips.h"
#include "CRecorderWire.h"
#include "CZarrow3Library.h"

#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// An upper limit for polling waits: a wait ends as soon as its condition holds, so a large value
// slows down failing runs only.
constexpr int kWaitMs = 15000;
constexpr int kVideo = 1;
// As a data type it stands for every type. CloseStream acts on a channel only with this value, as
// closeStreamReportsAndDeselects shows.
constexpr int kAllTypes = -1;

// The expected frame time of the n-th picture of a 25/s channel.
QDateTime FrameTime(const CRecorderScenario& scenario, int n)
{
    // 1000 ms / 25 = 40 ms a picture, so picture 30 is due 1200 ms after the start. The product is
    // formed in 64 bits.
    return scenario.startTime.addMSecs(qint64(n) * 40);
}

// Closes the handle from inside its first message 2.
struct CloseOnDisconnect {
    const CZarrow3Library* library = nullptr;
    // CloseHandle gets the address of this field and clears it, so the test can check afterwards
    // that no handle is left.
    void* handle = nullptr;
    // Set by the first message 2, before the close begins, so that a later one does not close
    // again.
    std::atomic<bool> closing{false};
    // Set after CloseHandle has returned. The test thread polls it and reads handle only once it
    // is true, which orders that read after the callback's write.
    std::atomic<bool> closed{false};

    // Static, so that its address can be registered as a plain function pointer; the object comes
    // back through context.
    static void OnMessage(unsigned long long, _YVONOTIFYMSG* message, void* context)
    {
        auto* self = static_cast<CloseOnDisconnect*>(context);
        // The type is tested first, so other messages leave the flag alone. exchange returns the
        // old value: false for the first message 2, which goes on to close, and true for the one
        // from the other stream connection, which returns.
        if (message->nType != YVO_MSG_DISCONNECTED || self->closing.exchange(true))
            return;
        self->library->CloseHandle(&self->handle);
        self->closed = true;
    }
};

} // namespace

// libZarrow3's live area through its exported functions against the recorder simulator.
class tst_Zarrow3Live : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loginBytesAsTabled();
    void connectedMessageCarriesExtras_data();
    void connectedMessageCarriesExtras();
    void failureReportsDisconnected_data();
    void failureReportsDisconnected();
    void connectRefusesWhatCannotBeReached_data();
    void connectRefusesWhatCannotBeReached();
    void selectedChannelsStreamTheClips();
    void audioFrames_data();
    void audioFrames();
    void streamTypesRoute_data();
    void streamTypesRoute();
    void reconnectResumesBothStreams();
    void closeStreamReportsAndDeselects();
    void closeWhileFramesArrive();
    void closeInsideDisconnectedMessage();

private:
    void ConnectTo(const CRecorderSimulator& simulator, const QByteArray& user = "admin",
                   const QByteArray& password = "secret");
    // Opens the video stream of a channel and selects the channel on the first or second stream.
    // The tests pass apply as true on an existing connection and as false when they choose
    // channels before connecting.
    void Open(int channel, bool secondStream, bool apply);
    static void VerifyFrames(const QVector<CRecorderCollector::Frame>& frames, const CRecorderClip& clip,
                             const CRecorderScenario& scenario, int channel);

    // Loaded once and shared by all tests, while the collector and the handle are made anew for
    // each.
    CZarrow3Library m_library;
    std::unique_ptr<CRecorderCollector> m_collector;
    // Null when there is nothing for cleanup to close, either because the test closed the handle
    // or because it left that to a callback.
    void* m_live = nullptr;
};

void tst_Zarrow3Live::initTestCase()
{
    // A failure in initTestCase makes Qt Test skip the test functions, so a missing library or
    // clip is reported once and not by each test.
    QVERIFY(m_library.Load());
    QVERIFY(CRecorderTestClips::Get(CRecorderClip::H264, 320, 240));
    QVERIFY(CRecorderTestClips::Get(CRecorderClip::H265, 320, 240));
}

void tst_Zarrow3Live::init()
{
    // The collector comes first because CreateLive ties the new handle to it.
    m_collector = std::make_unique<CRecorderCollector>();
    m_live = m_library.CreateLive(*m_collector);
    QVERIFY(m_live);
}

void tst_Zarrow3Live::cleanup()
{
    // The test's simulator, a local of the test function, is already gone here, so the handle may
    // still report the lost connections; the collector is there to take them.
    if (m_live)
        m_library.Close(m_live);
    // Freed after the close, since a callback that is still running writes into it.
    m_collector.reset();
}

void tst_Zarrow3Live::ConnectTo(const CRecorderSimulator& simulator, const QByteArray& user,
                                const QByteArray& password)
{
    const QString xml = CZarrow3Library::ConnectionXml("127.0.0.1", simulator.GetPorts().command, user, password);
    // 1 says that the attempt was accepted, not that it succeeded: a refused login also returns 1
    // and is reported later by message 2. Callers therefore wait for a message or for IsConnected.
    QCOMPARE(m_library.Connect(m_live, xml), 1);
}

void tst_Zarrow3Live::Open(int channel, bool secondStream, bool apply)
{
    QCOMPARE(m_library.OpenStream(m_live, CZarrow3Library::StreamXml(kVideo, channel)), 1);
    QCOMPARE(m_library.SetChannel(m_live, channel, true, secondStream, apply), 1);
}

// Checks a channel's frames by their position: frame i has to be unit i of the clip, with the time
// of picture i. A lost, repeated or swapped frame thus shifts the ones after it and fails, and so
// does a stream that does not begin with the clip's first unit.
void tst_Zarrow3Live::VerifyFrames(const QVector<CRecorderCollector::Frame>& frames, const CRecorderClip& clip,
                                   const CRecorderScenario& scenario, int channel)
{
    // Without this, an empty list would pass, as the loop would check nothing.
    QVERIFY(!frames.isEmpty());
    const QVector<CRecorderClip::Unit>& units = clip.Units();
    for (int i = 0; i < frames.size(); ++i) {
        const CRecorderCollector::Frame& frame = frames.at(i);
        // The simulator repeats the clip while the time runs on. With a clip of 50 units, frame 50
        // carries unit 0 again but is stamped 2000 ms after the start.
        const CRecorderClip::Unit& unit = units.at(i % units.size());
        QCOMPARE(frame.origin, uint32_t(YVO_STREAM_LIVE));
        QCOMPARE(frame.channel, uint32_t(channel));
        QCOMPARE(frame.payload, unit.bytes);
        QCOMPARE(frame.codec, uint32_t(clip.GetCodec() == CRecorderClip::H264 ? YVO_VIDEO_H264 : YVO_VIDEO_H265));
        QCOMPARE(frame.frameType, unit.key ? 1u : 2u);
        QCOMPARE(frame.width, uint32_t(clip.Width()));
        QCOMPARE(frame.height, uint32_t(clip.Height()));
        // Seconds and milliseconds arrive in separate fields. With a start on a whole second,
        // frame 30 has to carry the start plus 1 s in one and 200 in the other.
        const QDateTime expected = FrameTime(scenario, i);
        QCOMPARE(frame.time, expected.toSecsSinceEpoch());
        QCOMPARE(int(frame.milliseconds), expected.time().msec());
    }
}

void tst_Zarrow3Live::loginBytesAsTabled()
{
    // Longer than both places the login has for it, 8 bytes at offset 16 and 16 bytes at offset
    // 48, so the test sees the name cut to each length.
    const QByteArray user = "abcdefghijklmnopqrst";   // 20 bytes
    // Exactly fills the 12 bytes at offset 24; the four bytes after it have to stay zero.
    const QByteArray password = "123456789012";       // 12 bytes
    CRecorderSimulator simulator(CRecorderTestClips::Scenario(1, user, password));
    QVERIFY(simulator.Start());
    // Made before Connect, so that it catches what the plug-in logs while it logs in.
    CLogCapture log;
    const QString xml =
        CZarrow3Library::ConnectionXml("127.0.0.1", simulator.GetPorts().command, user, password, 0x12345678);
    QCOMPARE(m_library.Connect(m_live, xml), 1);
    // The simulator sees three logins but the collector just two messages 1, since the event
    // connection does not report itself.
    QTRY_COMPARE_WITH_TIMEOUT(simulator.Logins().size(), 3, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_CONNECTED), 2, kWaitMs);

    QVector<uint32_t> classes;
    int eventLogins = 0;
    for (const CRecorderRecord& record : simulator.Logins()) {
        const QByteArray& login = record.login;
        QCOMPARE(login.size(), 76);
        QCOMPARE(login.left(8), QByteArray::fromHex("0102030405060708"));
        QCOMPARE(CRecorderWire::Get32(login, 8), 1u);
        QCOMPARE(CRecorderWire::Get32(login, 12), 1u);
        QCOMPARE(login.mid(16, 8), user.left(8));
        QCOMPARE(login.mid(24, 12), password);
        QCOMPARE(login.mid(36, 4), QByteArray(4, '\0'));
        QCOMPARE(login.mid(48, 16), user.left(16));
        QCOMPARE(login.mid(64, 8), QByteArray::fromHex("4f454d0000127800"));
        QCOMPARE(login.mid(72, 4), QByteArray(4, '\0'));
        classes.append(record.ConnectionClass());
        // The word at offset 44 tells the two class 127 logins apart: 0 for events, 1 for the
        // second stream. As 0 is accepted with class 127 only, the class 100 login has to carry 1.
        const uint32_t flag44 = CRecorderWire::Get32(login, 44);
        QVERIFY(flag44 == 0 || flag44 == 1);
        if (flag44 == 0) {
            ++eventLogins;
            QCOMPARE(record.ConnectionClass(), 127u);
        }
    }
    // The three connections log in independently, so their order is not fixed; sorting makes the
    // comparison independent of it.
    std::sort(classes.begin(), classes.end());
    QCOMPARE(classes, (QVector<uint32_t>{100, 127, 127}));
    QCOMPARE(eventLogins, 1);
    // The log may give the length of the user id but neither the id nor the password, which the
    // next two checks look for in full.
    QVERIFY(!log.Matching("user id of 20 bytes").isEmpty());
    QVERIFY(log.Matching(QString::fromLatin1(user)).isEmpty());
    QVERIFY(log.Matching(QString::fromLatin1(password)).isEmpty());
}

void tst_Zarrow3Live::connectedMessageCarriesExtras_data()
{
    QTest::addColumn<bool>("extras");
    QTest::newRow("extras in the reply") << true;
    QTest::newRow("no extras: the defaults") << false;
}

void tst_Zarrow3Live::connectedMessageCarriesExtras()
{
    QFETCH(bool, extras);
    CRecorderScenario scenario = CRecorderTestClips::Scenario(1);
    scenario.loginExtras = extras;
    // Each mask has its bits in a different place, so a swapped pair would be noticed. The flags
    // include 2 and 3, which shows that they are passed on as numbers and not reduced to 0 or 1.
    const uint32_t masks[3] = {0x11, 0x2200, 0x330000};
    const uint8_t flags[5] = {1, 0, 2, 0, 3};
    std::copy_n(masks, 3, scenario.extrasMasks);
    std::copy_n(flags, 5, scenario.extrasFlags);
    CRecorderSimulator simulator(scenario);
    QVERIFY(simulator.Start());
    ConnectTo(simulator);
    QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_CONNECTED), 2, kWaitMs);
    // Polled, because the state is read separately from the messages and may follow them.
    QTRY_VERIFY(m_library.IsConnected(m_live));
    for (const CRecorderCollector::Message& message : m_collector->Messages(YVO_MSG_CONNECTED)) {
        QCOMPARE(message.hasExtras, uint8_t(extras ? 1 : 0));
        // A 32-bit mask from the reply arrives widened with zeros, 0x2200 as 0x2200. Without
        // extras all 64 bits are set.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(message.masks[i], extras ? uint64_t(masks[i]) : ~0ull);
        // Without extras each flag is 1, so the defaults leave everything switched on.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(message.flags[i], extras ? flags[i] : uint8_t(1));
    }
    // Connecting while connected reports message 1 again and sends nothing. The event
    // connection's login may come after the live ones: all three are in before the count.
    QTRY_COMPARE_WITH_TIMEOUT(simulator.Logins().size(), 3, kWaitMs);
    ConnectTo(simulator);
    // Checked without waiting: the two repeated messages are delivered before Connect returns,
    // which takes the count from 2 to 4.
    QCOMPARE(m_collector->Count(YVO_MSG_CONNECTED), 4);
    QCOMPARE(simulator.Logins().size(), 3);
}

void tst_Zarrow3Live::failureReportsDisconnected_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<bool>("closedPort");
    QTest::addColumn<int>("reason");
    QTest::newRow("refused login") << "127.0.0.1" << true << false << int(YVO_FAILURE_LOGIN_REFUSED);
    // The top-level domain .invalid is reserved for names that do not exist, so the lookup fails
    // on any network.
    QTest::newRow("name that does not resolve")
        << "no-such-recorder.invalid" << false << false << int(YVO_FAILURE_UNREACHABLE);
    QTest::newRow("closed port") << "127.0.0.1" << false << true << int(YVO_FAILURE_UNREACHABLE);
}

// Covers failures that show up after Connect has accepted the data. Each of the two stream
// connections reports message 2 with the reason, and the same handle has to be usable for another
// Connect afterwards.
void tst_Zarrow3Live::failureReportsDisconnected()
{
    QFETCH(QString, address);
    QFETCH(bool, refuse);
    QFETCH(bool, closedPort);
    QFETCH(int, reason);
    CRecorderSimulator simulator(CRecorderTestClips::Scenario(1));
    QVERIFY(simulator.Start());
    int port = simulator.GetPorts().command;
    if (closedPort) {
        // Lives only inside this block. Its port number is kept while the simulator itself ends,
        // so Connect is aimed at a port where nothing listens any more.
        CRecorderSimulator gone(CRecorderTestClips::Scenario(1));
        QVERIFY(gone.Start());
        port = gone.GetPorts().command;
    }
    const QByteArray password = refuse ? "wrong" : "secret";
    // Returns 1 in all three rows; the failure is known only later and comes as a message.
    QCOMPARE(m_library.Connect(m_live, CZarrow3Library::ConnectionXml(address, port, "admin", password)), 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_DISCONNECTED), 2, kWaitMs);
    QCOMPARE(m_collector->Count(YVO_MSG_CONNECTED), 0);
    QVERIFY(!m_library.IsConnected(m_live));
    for (const CRecorderCollector::Message& message : m_collector->Messages(YVO_MSG_DISCONNECTED))
        QCOMPARE(message.value, reason);
    if (refuse) {
        // Every refused connection ends, the event connection's too.
        auto allClosed = [&simulator] {
            // One copy serves both conditions, so the count and the open flags belong to the same
            // moment.
            const QVector<CRecorderRecord> logins = simulator.Logins();
            return logins.size() == 3
                   && std::none_of(logins.begin(), logins.end(), [](const CRecorderRecord& r) { return r.open; });
        };
        QTRY_VERIFY_WITH_TIMEOUT(allClosed(), kWaitMs);
    }

    // A later Connect to the working recorder gets through.
    ConnectTo(simulator);
    // The collector was not cleared, but its count of message 1 was 0 above, so both come from
    // this second Connect.
    QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_CONNECTED), 2, kWaitMs);
    QTRY_VERIFY(m_library.IsConnected(m_live));
}

void tst_Zarrow3Live::connectRefusesWhatCannotBeReached_data()
{
    QTest::addColumn<QString>("xml");
    QTest::newRow("not XML") << "<ConnectionInfo><Address>";
    QTest::newRow("port 0") << CZarrow3Library::ConnectionXml("127.0.0.1", 0, "admin", "secret");
    QTest::newRow("no address") << CZarrow3Library::ConnectionXml("", 9000, "admin", "secret");
}

// The counterpart of failureReportsDisconnected: data that cannot be used at all is turned down by
// the return value 0, with no message to follow.
void tst_Zarrow3Live::connectRefusesWhatCannotBeReached()
{
    QFETCH(QString, xml);
    QCOMPARE(m_library.Connect(m_live, xml), 0);
    // Gives a message from another thread time to arrive before the check that there is none.
    QTest::qWait(100);
    QVERIFY(m_collector->Messages().isEmpty());
}

void tst_Zarrow3Live::selectedChannelsStreamTheClips()
{
    const CRecorderScenario scenario = CRecorderTestClips::Scenario(4);
    CRecorderSimulator simulator(scenario);
    QVERIFY(simulator.Start());
    ConnectTo(simulator);
    QTRY_VERIFY_WITH_TIMEOUT(m_library.IsConnected(m_live), kWaitMs);
    // Channels 0 and 3 leave two unselected ones between them, so a wrong bit in the selection
    // brings in frames of channel 1 or 2, or leaves out an expected one.
    Open(0, false, true);
    Open(3, false, true);
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->Frames(YVO_MEDIA_VIDEO, 0).size() >= 15
                                 && m_collector->Frames(YVO_MEDIA_VIDEO, 3).size() >= 15,
                             kWaitMs);
    // The open state is kept per channel: 3 was opened, 1 was not.
    QCOMPARE(m_library.IsStreamOpened(m_live, CZarrow3Library::StreamXml(kVideo, 3)), 1);
    QCOMPARE(m_library.IsStreamOpened(m_live, CZarrow3Library::StreamXml(kVideo, 1)), 0);
    // Looks at frames of every media type, not just video.
    for (const CRecorderCollector::Frame& frame : m_collector->Frames())
        QVERIFY(frame.channel == 0 || frame.channel == 3);
    VerifyFrames(m_collector->Frames(YVO_MEDIA_VIDEO, 0), *scenario.channels.at(0).clip, scenario, 0);
    VerifyFrames(m_collector->Frames(YVO_MEDIA_VIDEO, 3), *scenario.channels.at(3).clip, scenario, 3);

    // The payloads decode through the plug-in's decoder to the clips' picture size.
    void* decoder = m_library.Create(YVO_INTERFACE_DECODER);
    QVERIFY(decoder);
    for (const int channel : {0, 3}) {
        // Decode may return false for a frame that yields no picture yet, so one picture per
        // channel is enough; those that do come must have the right size.
        bool decoded = false;
        for (const CRecorderCollector::Frame& copy : m_collector->Frames(YVO_MEDIA_VIDEO, uint32_t(channel))) {
            _YVODATAVIDEO video;
            video.nCodec = copy.codec;
            video.nWidth = copy.width;
            video.nHeight = copy.height;
            video.nFrameType = copy.frameType;
            _YVOSTREAMDATA frame;
            frame.nMediaType = YVO_MEDIA_VIDEO;
            // pData is not const, hence the cast. It points into copy, which stays alive until the
            // end of the loop pass and so through the Decode call.
            frame.pData = reinterpret_cast<uint8_t*>(const_cast<char*>(copy.payload.constData()));
            frame.nLength = copy.payload.size();
            frame.pInfo = &video;
            _YVODECODEDATA picture;
            if (m_library.Decode(decoder, &frame, &picture)) {
                decoded = true;
                QCOMPARE(picture.picture.nWidth, 320u);
                QCOMPARE(picture.picture.nHeight, 240u);
            }
        }
        QVERIFY2(decoded, qPrintable(QStringLiteral("channel %1").arg(channel)));
    }
    m_library.Close(decoder);
}

void tst_Zarrow3Live::audioFrames_data()
{
    QTest::addColumn<uint>("type");
    QTest::addColumn<uint>("codec");
    QTest::addColumn<uint>("parameter");
    QTest::addColumn<bool>("decodes");
    // The frames of this kind are still delivered with their payload and time; it is the decoder
    // that has to refuse them.
    QTest::newRow("first kind (3): codec 0, refused by the decoder") << 3u << 0u << 0u << false;
    QTest::newRow("second kind (18): G.711 mu-law") << 18u << uint(YVO_AUDIO_G711U) << 8000u << true;
}

void tst_Zarrow3Live::audioFrames()
{
    QFETCH(uint, type);
    QFETCH(uint, codec);
    QFETCH(bool, decodes);
    CRecorderScenario scenario = CRecorderTestClips::Scenario(2);
    // Set before the simulator gets the scenario, and for channel 1 only, the channel opened
    // below.
    scenario.channels[1].audioType = type;
    CRecorderSimulator simulator(scenario);
    QVERIFY(simulator.Start());
    ConnectTo(simulator);
    QTRY_VERIFY_WITH_TIMEOUT(m_library.IsConnected(m_live), kWaitMs);
    Open(1, false, true);
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->Frames(YVO_MEDIA_AUDIO, 1).size() >= 3, kWaitMs);
    const QVector<CRecorderCollector::Frame> audio = m_collector->Frames(YVO_MEDIA_AUDIO, 1);
    for (int i = 0; i < audio.size(); ++i) {
        QCOMPARE(audio.at(i).codec, codec);
        // QTEST compares with the named column of the current row, which is why "parameter" is not
        // fetched above.
        QTEST(audio.at(i).audioParam, "parameter");
        // At 8000 samples a second, 320 samples last 40 ms, the same step as a picture. Packet 3
        // therefore begins at sample 960 of the tone and is due 120 ms after the start, and
        // FrameTime serves for audio too.
        QCOMPARE(audio.at(i).sampleRate, 8000u);
        // The 4-byte prefix is not part of the audio.
        QCOMPARE(audio.at(i).payload, CRecorderWire::Tone(320 * i, 320));
        QCOMPARE(audio.at(i).time, FrameTime(scenario, i).toSecsSinceEpoch());
        QCOMPARE(int(audio.at(i).milliseconds), FrameTime(scenario, i).time().msec());
    }
    void* decoder = m_library.Create(YVO_INTERFACE_DECODER);
    _YVODATAAUDIO description;
    // Filled from the delivered frame, so the test also shows that what the live handle reports is
    // enough for the decoder.
    description.nCodec = audio.front().codec;
    description.nParam = audio.front().audioParam;
    description.nSampleRate = description.nClockRate = 8000;
    _YVOSTREAMDATA frame;
    frame.nMediaType = YVO_MEDIA_AUDIO;
    frame.pData = reinterpret_cast<uint8_t*>(const_cast<char*>(audio.front().payload.constData()));
    frame.nLength = audio.front().payload.size();
    frame.pInfo = &description;
    _YVODECODEDATA pcm;
    QCOMPARE(m_library.Decode(decoder, &frame, &pcm), decodes);
    // For audio nStride0 holds the size in bytes. Each of the 320 mu-law bytes becomes one
    // two-byte sample.
    if (decodes)
        QCOMPARE(pcm.picture.nStride0, 640u);   // 320 samples of 16 bits
    m_library.Close(decoder);
}

void tst_Zarrow3Live::streamTypesRoute_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<uint32_t>("mainSelection");
    QTest::addColumn<uint32_t>("secondSelection");
    // Bit n of a selection stands for channel n. The test puts channel 0 on the first stream and
    // channel 1 on the second; types 0 and 1 override that and give 0x3 to one stream, while type
    // 2 keeps it and gives 0x1 and 0x2.
    QTest::newRow("0: all on the first stream") << 0 << 0x3u << 0x0u;
    QTest::newRow("1: all on the second stream") << 1 << 0x0u << 0x3u;
    QTest::newRow("2: each on its own stream") << 2 << 0x1u << 0x2u;
}

void tst_Zarrow3Live::streamTypesRoute()
{
    QFETCH(int, type);
    QFETCH(uint32_t, mainSelection);
    QFETCH(uint32_t, secondSelection);
    const CRecorderScenario scenario = CRecorderTestClips::Scenario(2);
    CRecorderSimulator simulator(scenario);
    QVERIFY(simulator.Start());
    // Chosen before the connection: each stream connection selects its share after login.
    m_library.SetStreamType(m_live, type);
    // Not applied, as there is no connection yet; the handle keeps the choice until the logins are
    // done.
    Open(0, false, false);
    Open(1, true, false);
    ConnectTo(simulator);
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->Frames(YVO_MEDIA_VIDEO, 0).size() >= 5
                                 && m_collector->Frames(YVO_MEDIA_VIDEO, 1).size() >= 5,
                             kWaitMs);
    // value(0) gives a default record when there is no such login, where at(0) would go out of
    // range.
    const CRecorderRecord main = simulator.Logins(100).value(0);
    QCOMPARE(main.selection, mainSelection);
    uint32_t second = 0;
    // Both the event connection and the second stream log in with class 127; the word at offset 44
    // is 1 for the stream.
    for (const CRecorderRecord& record : simulator.Logins(127)) {
        if (CRecorderWire::Get32(record.login, 44) == 1)
            second = record.selection;
    }
    QCOMPARE(second, secondSelection);
    // The first stream carries the 320x240 clips, the second the 160x120 ones.
    for (const int channel : {0, 1}) {
        // For type 2 and channel 1 this is 0x1 & 0x2 = 0, so the frames are compared with the
        // smaller clip.
        const bool onMain = mainSelection & (1u << channel);
        const CRecorderClip& clip = onMain ? *scenario.channels.at(channel).clip : *scenario.channels.at(channel).subClip;
        VerifyFrames(m_collector->Frames(YVO_MEDIA_VIDEO, uint32_t(channel)), clip, scenario, channel);
    }
}

void tst_Zarrow3Live::reconnectResumesBothStreams()
{
    CRecorderSimulator simulator(CRecorderTestClips::Scenario(2));
    QVERIFY(simulator.Start());
    Open(0, false, false);
    Open(1, true, false);
    ConnectTo(simulator);
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->Frames(YVO_MEDIA_VIDEO, 0).size() >= 3
                                 && m_collector->Frames(YVO_MEDIA_VIDEO, 1).size() >= 3,
                             kWaitMs);

    QVERIFY(simulator.Restart());
    // Both stream connections have to report the loss before the collector is cleared, or a late
    // message 2 would be counted with the new connection.
    QTRY_COMPARE_WITH_TIMEOUT(m_collector->Count(YVO_MSG_DISCONNECTED), 2, kWaitMs);
    QVERIFY(!m_library.IsConnected(m_live));
    // A connection that had been up ends with its own reason, different from those for a refused
    // login or an unreachable recorder.
    QCOMPARE(m_collector->Messages(YVO_MSG_DISCONNECTED).front().value, int(YVO_FAILURE_STREAM_ENDED));
    // From here on the counts and the first frames belong to the second connection alone.
    m_collector->Clear();
    // Reconnecting is the engine's decision: one Connect brings both streams back.
    ConnectTo(simulator);
    // Open is not called again: the handle has kept the open streams and the chosen channels
    // across the loss.
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->Frames(YVO_MEDIA_VIDEO, 0).size() >= 3
                                 && m_collector->Frames(YVO_MEDIA_VIDEO, 1).size() >= 3,
                             kWaitMs);
    QCOMPARE(m_collector->Count(YVO_MSG_CONNECTED), 2);
    // The width tells the streams apart, 320 on the first and 160 on the second, so each channel
    // is back on the stream it had.
    QCOMPARE(m_collector->Frames(YVO_MEDIA_VIDEO, 0).front().width, 320u);
    QCOMPARE(m_collector->Frames(YVO_MEDIA_VIDEO, 1).front().width, 160u);
}

void tst_Zarrow3Live::closeStreamReportsAndDeselects()
{
    CRecorderSimulator simulator(CRecorderTestClips::Scenario(3));
    QVERIFY(simulator.Start());
    ConnectTo(simulator);
    QTRY_VERIFY_WITH_TIMEOUT(m_library.IsConnected(m_live), kWaitMs);
    Open(0, false, true);
    Open(2, false, true);
    // Channels 0 and 2 give 0x1 | 0x4 = 0x5. The simulator's record follows each new selection on
    // the open connection, so the same login is read again below.
    QTRY_COMPARE_WITH_TIMEOUT(simulator.Logins(100).value(0).selection, 0x5u, kWaitMs);

    m_library.CloseStream(m_live, CZarrow3Library::StreamXml(kVideo, 2));   // not every data type: no effect
    QVERIFY(m_collector->Messages(YVO_MSG_STREAM_CLOSED).isEmpty());
    m_library.CloseStream(m_live, CZarrow3Library::StreamXml(kAllTypes, 2));
    // Closing channel 2 clears its bit, 0x5 to 0x1, and leaves channel 0 streaming.
    QTRY_COMPARE_WITH_TIMEOUT(simulator.Logins(100).value(0).selection, 0x1u, kWaitMs);
    const QVector<CRecorderCollector::Message> closed = m_collector->Messages(YVO_MSG_STREAM_CLOSED);
    QCOMPARE(closed.size(), 1);
    QCOMPARE(closed.front().channel, 2u);
    // The type -1 comes back as 32 set bits in a 64-bit field, not extended to 64.
    QCOMPARE(closed.front().streamType, 0xFFFFFFFFull);
    QCOMPARE(m_library.IsStreamOpened(m_live, CZarrow3Library::StreamXml(kVideo, 2)), 0);

    // Channel -1 means all channels. Just channel 0 is still open, so one more message follows and
    // the total is 2; channel 2 is not reported again.
    m_library.CloseStreamAll(m_live, CZarrow3Library::StreamXml(kAllTypes, -1));
    QTRY_COMPARE_WITH_TIMEOUT(simulator.Logins(100).value(0).selection, 0x0u, kWaitMs);
    QCOMPARE(m_collector->Messages(YVO_MSG_STREAM_CLOSED).size(), 2);
    QCOMPARE(m_collector->Messages(YVO_MSG_STREAM_CLOSED).back().channel, 0u);
}

// Once Close has returned, no further frame may reach the collector, even if frames were coming in
// on both streams at that moment. Cleanup relies on this when it frees the collector.
void tst_Zarrow3Live::closeWhileFramesArrive()
{
    CRecorderScenario scenario = CRecorderTestClips::Scenario(4);
    for (CRecorderScenario::Channel& channel : scenario.channels)
        channel.paced = false;
    CRecorderSimulator simulator(scenario);
    QVERIFY(simulator.Start());
    // Even channels go to the first stream and odd ones to the second, so both connections are
    // busy when the handle is closed.
    for (int channel = 0; channel < 4; ++channel)
        Open(channel, channel % 2 == 1, false);
    ConnectTo(simulator);
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->Frames().size() > 200, kWaitMs);
    m_library.Close(m_live);
    // Close clears the variable it is given, so cleanup does not close the handle a second time.
    QVERIFY(!m_live);
    // Counted after Close has returned; a callback still running would raise the number during the
    // wait.
    const int frames = m_collector->Frames().size();
    QTest::qWait(200);
    QCOMPARE(m_collector->Frames().size(), frames);
}

// Closing a handle from its own callback must not wait for that callback to end, or it would block
// for good. The test lets the simulator drop the connections and closes the handle inside the
// first message 2.
void tst_Zarrow3Live::closeInsideDisconnectedMessage()
{
    CRecorderSimulator simulator(CRecorderTestClips::Scenario(2));
    QVERIFY(simulator.Start());
    CloseOnDisconnect closer;
    closer.library = &m_library;
    closer.handle = m_live;
    // Messages now go to closer, while frames still reach the collector, whose count the wait
    // below uses. The fields of closer are set before this, since a message may come as soon as it
    // is registered.
    m_library.RegisterHandler(m_live, YVO_HANDLER_MESSAGE, reinterpret_cast<void*>(&CloseOnDisconnect::OnMessage),
                              &closer);
    Open(0, false, false);
    Open(1, true, false);
    ConnectTo(simulator);
    QTRY_VERIFY_WITH_TIMEOUT(m_collector->Frames().size() > 10, kWaitMs);
    // closer keeps its own copy of the handle. Clearing this one leaves a single owner, so cleanup
    // does not close it again.
    m_live = nullptr;   // the callback closes it
    simulator.CloseConnections(true);
    // The close returns inside the callback, with no handle left.
    QTRY_VERIFY_WITH_TIMEOUT(closer.closed.load(), kWaitMs);
    QVERIFY(!closer.handle);
}

QTEST_GUILESS_MAIN(tst_Zarrow3Live)
#include "tst_Zarrow3Live.moc"
