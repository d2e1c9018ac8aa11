/*
 * Drives the library's live area against a recorder simulator on the local machine and checks both
 * ends: what a call returns and which bytes the simulator recorded. A test builds a scenario and
 * hands it to Connect, which starts the simulator, creates the collector and the live handle and
 * waits for the login; the test then calls the library and reads the packets back through
 * Received. These objects are members, so cleanup can tear them down whichever way a test ends.
 * Capability replies arrive on their own time, so tests repeat a capability-dependent call until
 * it succeeds, and the packet counts afterwards show that the earlier tries sent nothing.
 */
#include "CRecorderCollector.h"
#include "CRecorderSimulator.h"
#include "CRecorderTestClips.h"
#include "CRecorderWire.h"
#include "CZarrow3Library.h"

#include <QtTest>

#include <memory>

namespace {

// Upper bound of each asynchronous wait. The QTRY macros go on as soon as their condition holds,
// so a passing run does not spend this time.
constexpr int kWaitMs = 15000;
// Received looks only at logins of this class, so control, PTZ and audio packets are all expected
// on that one connection.
constexpr uint32_t kMainStream = 100;

// One whole day in local time, as no time spec is given. The unpacked request times are compared
// with these values directly.
const QDateTime kFrom(QDate(2016, 3, 5), QTime(0, 0));
const QDateTime kTo(QDate(2016, 3, 6), QTime(0, 0));

// Decides which record ptzBytes fills and which export it calls: PresetStore goes through
// SetPTZAction, the other kinds through DoPTZAction. The test table carries the value as an int.
enum PtzKind { PanTilt, PresetGo, PresetStore, Tour, Aux };

} // namespace

// Logs, camera configuration, PTZ, microphone and two-way audio of libZarrow3's live
// area, through its exported functions against the recorder simulator.
class tst_Zarrow3Control : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void systemLogCountAndPages();
    void eventLogPage();
    void logsNeedTheOffer();
    void cameraConfiguration_data();
    void cameraConfiguration();
    void ptzBytes_data();
    void ptzBytes();
    void microphoneAndTwoWayAudio();

private:
    // A recorder of the scenario, connected through a new live handle.
    void Connect(const CRecorderScenario& scenario);
    // The control packets of a type (and code) the routed stream connection received.
    QVector<QByteArray> Received(uint32_t type, int code = -1) const;

    // Loaded once in initTestCase and shared by all tests; the three members below are replaced by
    // each Connect.
    CZarrow3Library m_library;
    std::unique_ptr<CRecorderSimulator> m_simulator;
    std::unique_ptr<CRecorderCollector> m_collector;
    void* m_live = nullptr;
};

void tst_Zarrow3Control::initTestCase()
{
    // A failure here makes Qt Test skip all the test functions, so none of them runs without the
    // library.
    QVERIFY(m_library.Load());
}

void tst_Zarrow3Control::cleanup()
{
    // The handle goes first: it was created on the collector and may still talk to the simulator,
    // so both must outlive it.
    if (m_live)
        m_library.Close(m_live);
    m_simulator.reset();
    m_collector.reset();
}

void tst_Zarrow3Control::Connect(const CRecorderScenario& scenario)
{
    // The simulator has to be running before the XML is built, because the command port is read
    // from it.
    m_simulator = std::make_unique<CRecorderSimulator>(scenario);
    QVERIFY(m_simulator->Start());
    m_collector = std::make_unique<CRecorderCollector>();
    m_live = m_library.CreateLive(*m_collector);
    QCOMPARE(m_library.Connect(m_live, CZarrow3Library::ConnectionXml("127.0.0.1", m_simulator->GetPorts().command,
                                                                       scenario.user, scenario.password)),
             1);
    // A return of 1 from Connect only means that the attempt was accepted; the login completes
    // later, so the state is polled.
    QTRY_VERIFY_WITH_TIMEOUT(m_library.IsConnected(m_live), kWaitMs);
    // Code 72 is the capability request. Seeing it recorded proves that it was sent, not that the
    // reply has reached the library.
    QTRY_VERIFY_WITH_TIMEOUT(!Received(CRecorderWire::Control, 72).isEmpty(), kWaitMs);
    // Calls that need an announced capability are retried until its reply is in: before,
    // they answer at once and send nothing.
}

QVector<QByteArray> tst_Zarrow3Control::Received(uint32_t type, int code) const
{
    // value(0) yields a default record while there is no such login yet, so this can be polled
    // from the start. PTZ and audio checks leave the code at -1, control checks name one.
    return m_simulator->Logins(kMainStream).value(0).Packets(type, code);
}

void tst_Zarrow3Control::systemLogCountAndPages()
{
    CRecorderScenario scenario = CRecorderTestClips::Scenario(1);
    scenario.capabilities = "LOG_SEARCH=Y";
    // One row a minute from 14:07:09, so row 24 falls at 14:31:09 and all 25 lie inside the range.
    for (int i = 0; i < 25; ++i)
        scenario.systemLog.append({QDateTime(QDate(2016, 3, 5), QTime(14, 7, 9)).addSecs(60 * i),
                                   QStringLiteral("Row %1").arg(i).toUtf8()});
    // A count of 26 would show that the range was ignored.
    scenario.systemLog.append({kTo.addDays(1), "outside the range"});
    Connect(scenario);

    // The count query with a page size also brings the first page.
    int count = -1;
    // The test for -1 comes first so that a successful call is not repeated when the macro
    // evaluates the condition again; a repeat could send a second request and break the count
    // below.
    QTRY_VERIFY_WITH_TIMEOUT(count != -1 || (count = m_library.GetSystemLogCount(m_live, 7, kFrom, kTo, 10)) != -1,
                             kWaitMs);
    QCOMPARE(count, 25);
    const QVector<QByteArray> requests = Received(CRecorderWire::Control, 74);
    // One request in all: the tries made before the capability reply sent nothing.
    QCOMPARE(requests.size(), 1);
    const QByteArray& request = requests.front();
    // The caller's values in the request: 7 at offset 16, first row 0 at 20, page size 10 at 24,
    // then the range as two packed times.
    QCOMPARE(CRecorderWire::Get32(request, 16), 7u);
    QCOMPARE(CRecorderWire::Get32(request, 20), 0u);
    QCOMPARE(CRecorderWire::Get32(request, 24), 10u);
    QCOMPARE(CRecorderWire::UnpackTime(CRecorderWire::Get32(request, 28)), kFrom);
    QCOMPARE(CRecorderWire::UnpackTime(CRecorderWire::Get32(request, 32)), kTo);
    QCOMPARE(CRecorderWire::Get32(request, 36), 0u);

    // The text already in the string must survive, as the page is appended to it. Ten rows without
    // a trailing separator plus the kept line give 11 parts.
    QString first = QStringLiteral("kept\r\n");
    QVERIFY(m_library.GetSystemLog(m_live, 7, 0, kFrom, kTo, 10, &first));
    // Still one request, so this page was answered from the one that came with the count.
    QCOMPARE(Received(CRecorderWire::Control, 74).size(), 1);
    const QStringList lines = first.split("\r\n");
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines.at(0), QStringLiteral("kept"));
    QCOMPARE(lines.at(1), QStringLiteral("1 [2016-03-05 14:07:09] Row 0"));
    // Numbers start at 1 and rows at 0: row 9 is nine minutes after 14:07:09.
    QCOMPARE(lines.at(10), QStringLiteral("10 [2016-03-05 14:16:09] Row 9"));

    // The last page holds what is left: rows 21 to 25.
    QString last;
    QVERIFY(m_library.GetSystemLog(m_live, 7, 20, kFrom, kTo, 10, &last));
    // Rows from 20 on were not in the page already held, so a second request goes out, with 20 as
    // its first row.
    QCOMPARE(Received(CRecorderWire::Control, 74).size(), 2);
    QCOMPARE(CRecorderWire::Get32(Received(CRecorderWire::Control, 74).back(), 20), 20u);
    QCOMPARE(last.split("\r\n").size(), 5);
    QVERIFY(last.startsWith(QStringLiteral("21 [")));
    QVERIFY(last.endsWith(QStringLiteral("Row 24")));
}

void tst_Zarrow3Control::eventLogPage()
{
    CRecorderScenario scenario = CRecorderTestClips::Scenario(1);
    scenario.capabilities = "LOG_SEARCH=Y";
    for (int i = 0; i < 30; ++i) {
        // Row 20 gets a later time than the rows after it, so a page sorted by time would differ
        // from one in the recorder's order.
        const bool door = i == 20;
        scenario.eventLog.append({door ? QDateTime(QDate(2016, 3, 5), QTime(14, 7, 9))
                                       : QDateTime(QDate(2016, 3, 5), QTime(9, 0)).addSecs(i),
                                  door ? QByteArray("Door") : QByteArray("Event")});
    }
    Connect(scenario);
    int count = -1;
    // The page size is -1 here, yet the request carries 30 at offset 24, and it does so before any
    // count is known.
    QTRY_VERIFY_WITH_TIMEOUT(count != -1 || (count = m_library.GetEventLogCount(m_live, 2, 5, kFrom, kTo, -1)) != -1,
                             kWaitMs);
    QCOMPARE(count, 30);
    QCOMPARE(Received(CRecorderWire::Control, 75).size(), 1);
    const QByteArray request = Received(CRecorderWire::Control, 75).front();
    // The first two numbers change places on the wire: the second argument, 5, goes to offset 16
    // and the first, 2, to offset 36, which a system log request leaves at 0.
    QCOMPARE(CRecorderWire::Get32(request, 16), 5u);
    QCOMPARE(CRecorderWire::Get32(request, 24), 30u);
    QCOMPARE(CRecorderWire::Get32(request, 36), 2u);

    QString page;
    QVERIFY(m_library.GetEventLog(m_live, 2, 5, 20, kFrom, kTo, 3, &page));
    // Row index 20 is numbered 21. The next two rows keep their own second offsets, 21 and 22,
    // from 09:00.
    QCOMPARE(page, QStringLiteral("21 [2016-03-05 14:07:09] Door\r\n22 [2016-03-05 09:00:21] Event\r\n"
                                  "23 [2016-03-05 09:00:22] Event"));
}

void tst_Zarrow3Control::logsNeedTheOffer()
{
    CRecorderScenario scenario = CRecorderTestClips::Scenario(1);
    // LOG_SEARCH is absent, so the calls are made once without polling: the answer is the same
    // before and after the capability reply.
    scenario.capabilities = "VER=1.0 CONFIG_TXT=Y";
    scenario.systemLog.append({QDateTime(QDate(2016, 3, 5), QTime(10, 0)), "Row"});
    Connect(scenario);
    QString out = QStringLiteral("untouched");
    QCOMPARE(m_library.GetSystemLogCount(m_live, 0, kFrom, kTo, 10), -1);
    QVERIFY(!m_library.GetSystemLog(m_live, 0, 0, kFrom, kTo, 10, &out));
    QCOMPARE(m_library.GetEventLogCount(m_live, 0, 0, kFrom, kTo, 10), -1);
    QVERIFY(Received(CRecorderWire::Control, 74).isEmpty());
    // A refused call must leave the caller's string as it was.
    QCOMPARE(out, QStringLiteral("untouched"));
}

void tst_Zarrow3Control::cameraConfiguration_data()
{
    QTest::addColumn<QByteArray>("capabilities");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("lens");
    // A lens model line supplies the lens name itself.
    QTest::newRow("lens model line") << QByteArray("CONFIG_TXT=Y") << QByteArray("name=cam\nfisheye_lens_model=ORB-360\n")
                                     << 1 << "ORB-360";
    // The lower-case capability shows that the offer is matched without regard to case. With only
    // FISHEYE among the options, the lens name becomes "default".
    QTest::newRow("options naming fisheye") << QByteArray("config_txt=y") << QByteArray("name=cam\noptions=PTZ,FISHEYE\n")
                                            << 1 << "default";
    // Here the call clears the lens text, while in the next row, where the feature is not offered,
    // it does not touch it.
    QTest::newRow("options without fisheye") << QByteArray("CONFIG_TXT=Y") << QByteArray("options=PTZ\n") << 0 << "";
    QTest::newRow("not offered") << QByteArray("LOG_SEARCH=Y") << QByteArray("fisheye_lens_model=X\n") << 0
                                 << "untouched";
}

void tst_Zarrow3Control::cameraConfiguration()
{
    QFETCH(QByteArray, capabilities);
    QFETCH(QByteArray, text);
    CRecorderScenario scenario = CRecorderTestClips::Scenario(1);
    scenario.capabilities = capabilities;
    scenario.configs.insert(3, text);
    Connect(scenario);
    // Upper-cased because one row announces the capability in lower case.
    const bool offered = capabilities.toUpper().contains("CONFIG_TXT=Y");
    // Starts as true so that the row without fisheye shows the call clearing it.
    bool fisheye = true;
    QString lens = QStringLiteral("untouched");
    bool flag = false;
    int result = m_library.GetCameraConfig(m_live, 3, &fisheye, &lens, &flag);
    if (offered) {
        // While no request is recorded, the comma expression calls again and yields false, which
        // keeps the wait going. Once one is recorded no further call is made, and result, lens and
        // fisheye hold the last answer.
        QTRY_VERIFY_WITH_TIMEOUT(!Received(CRecorderWire::Control, 76).isEmpty()
                                     || (result = m_library.GetCameraConfig(m_live, 3, &fisheye, &lens, &flag), false),
                                 kWaitMs);
    }
    QTEST(result, "result");
    QTEST(lens, "lens");
    const QVector<QByteArray> requests = Received(CRecorderWire::Control, 76);
    if (offered) {
        QCOMPARE(requests.size(), 1);
        QCOMPARE(CRecorderWire::Get32(requests.front(), 16), 3u);
        // In the offered rows a lens name is present exactly when fisheye is reported: "ORB-360"
        // and "default" go with true, the empty text with false.
        QCOMPARE(fisheye, !lens.isEmpty());
    } else {
        QVERIFY(requests.isEmpty());
    }
}

void tst_Zarrow3Control::ptzBytes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVector<int>>("fields");
    QTest::addColumn<bool>("autoFocus");
    QTest::addColumn<int>("result");
    QTest::addColumn<QVector<uint>>("sent");   // code, channel, parameter, speed; empty: nothing sent
    // Pan/tilt fields: direction, zoom, focus, iris, pan speed, tilt speed.
    QTest::newRow("up-left: the larger speed") << int(PanTilt) << QVector<int>{3, 0, 0, 0, 4, 6} << false << 1
                                               << QVector<uint>{1, 2, 0, 6};
    // Direction and zoom are both set but one packet goes out: the zoom's code 9, with speed 6,
    // the larger of 4 and 6.
    QTest::newRow("zoom over a move keeps its speed") << int(PanTilt) << QVector<int>{2, 3, 0, 0, 4, 6} << false << 1
                                                      << QVector<uint>{9, 2, 0, 6};
    // A stop carries speed 0 even though the record gives 4 and 6.
    QTest::newRow("stop direction") << int(PanTilt) << QVector<int>{1, 0, 0, 0, 4, 6} << false << 1
                                    << QVector<uint>{15, 2, 0, 0};
    // Iris value 1 wins over direction 4, so the packet is the same stop as above.
    QTest::newRow("lens stop") << int(PanTilt) << QVector<int>{4, 0, 0, 1, 4, 6} << false << 1
                               << QVector<uint>{15, 2, 0, 0};
    QTest::newRow("iris open") << int(PanTilt) << QVector<int>{0, 0, 0, 3, 0, 0} << false << 1
                               << QVector<uint>{24, 2, 0, 0};
    // Focus 5 and 6 have codes only when the recorder announces AF_ON_OFF; without it the call
    // answers 0 and sends nothing.
    QTest::newRow("focus 5 with AF_ON_OFF") << int(PanTilt) << QVector<int>{0, 0, 5, 0, 0, 0} << true << 1
                                            << QVector<uint>{27, 2, 0, 0};
    QTest::newRow("focus 6 with AF_ON_OFF") << int(PanTilt) << QVector<int>{0, 0, 6, 0, 0, 0} << true << 1
                                            << QVector<uint>{28, 2, 0, 0};
    QTest::newRow("focus 5 without AF_ON_OFF") << int(PanTilt) << QVector<int>{0, 0, 5, 0, 0, 0} << false << 0
                                               << QVector<uint>{};
    // Preset and tour numbers go out one higher than given: preset 4 as 5, tour 2 as 3, and tour 0
    // as 1.
    QTest::newRow("go to preset 4") << int(PresetGo) << QVector<int>{1, 4} << false << 1 << QVector<uint>{50, 2, 5, 0};
    QTest::newRow("store preset 4") << int(PresetStore) << QVector<int>{2, 4} << false << 1
                                    << QVector<uint>{48, 2, 5, 0};
    QTest::newRow("tour start") << int(Tour) << QVector<int>{1, 2} << false << 1 << QVector<uint>{151, 2, 3, 0};
    QTest::newRow("tour pause") << int(Tour) << QVector<int>{2, 2} << false << 1 << QVector<uint>{154, 2, 3, 0};
    QTest::newRow("tour stop") << int(Tour) << QVector<int>{3, 0} << false << 1 << QVector<uint>{153, 2, 1, 0};
    QTest::newRow("auxiliary: not in this protocol") << int(Aux) << QVector<int>{0, 1} << false << 0
                                                     << QVector<uint>{};
}

void tst_Zarrow3Control::ptzBytes()
{
    QFETCH(int, kind);
    QFETCH(QVector<int>, fields);
    QFETCH(bool, autoFocus);
    QFETCH(QVector<uint>, sent);
    CRecorderScenario scenario = CRecorderTestClips::Scenario(1);
    scenario.capabilities = autoFocus ? "VER=2 AF_ON_OFF=Y" : "VER=2";
    Connect(scenario);
    // The base pointer will point at one of these locals, so they are declared outside the switch
    // and live through the calls.
    _YVOPTZPANTILT panTilt;
    _YVOPTZPRESET preset;
    _YVOPTZTOUR tour;
    _YVOPTZAUX aux;
    _YVOPTZBASE* record = nullptr;
    switch (PtzKind(kind)) {
    case PanTilt:
        panTilt.nDirection = fields[0];
        panTilt.nZoom = fields[1];
        panTilt.nFocus = fields[2];
        panTilt.nIris = fields[3];
        panTilt.nPanSpeed = fields[4];
        panTilt.nTiltSpeed = fields[5];
        record = &panTilt;
        break;
    case PresetGo:
    case PresetStore:
        preset.nOperation = fields[0];
        preset.nPreset = fields[1];
        record = &preset;
        break;
    case Tour:
        tour.nOperation = fields[0];
        tour.nParam = fields[1];
        record = &tour;
        break;
    case Aux:
        aux.nKind = fields[0];
        aux.bOn = uint32_t(fields[1]);
        record = &aux;
        break;
    }
    record->nChannel = 2;
    // Neither possible result, so the later check proves that the library wrote the field.
    record->nResult = 7;
    auto act = [&] {
        return kind == PresetStore ? m_library.SetPTZAction(m_live, record) : m_library.DoPTZAction(m_live, record);
    };
    int answer = act();
    // Only these rows depend on the capability reply. Once the answer is nonzero act is not called
    // again, which keeps the number of packets at one.
    if (autoFocus)
        QTRY_COMPARE_WITH_TIMEOUT(answer = answer ? answer : act(), 1, kWaitMs);
    QTEST(answer, "result");
    QTEST(record->nResult, "result");
    if (sent.isEmpty()) {
        // An absent packet gives no event to wait for, so a stray one gets 100 ms to arrive.
        QTest::qWait(100);
        QVERIFY(Received(CRecorderWire::Ptz).isEmpty());
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(Received(CRecorderWire::Ptz).size(), 1, kWaitMs);
    const QByteArray packet = Received(CRecorderWire::Ptz).front();
    QCOMPARE(packet.size(), 76);
    QCOMPARE(CRecorderWire::Get32(packet, 12), 0u);
    // The four fields occupy offsets 16 to 31; the remaining 44 of the 76 bytes must be zero.
    const QVector<uint> fieldsSent{CRecorderWire::Get32(packet, 16), CRecorderWire::Get32(packet, 20),
                                   CRecorderWire::Get32(packet, 24), CRecorderWire::Get32(packet, 28)};
    QCOMPARE(fieldsSent, sent);
    QCOMPARE(packet.mid(32), QByteArray(44, '\0'));
}

void tst_Zarrow3Control::microphoneAndTwoWayAudio()
{
    Connect(CRecorderTestClips::Scenario(1));
    // Each byte differs from its neighbours, so shifted or truncated audio would show in the
    // comparison.
    QByteArray audio(200, '\0');
    for (int i = 0; i < audio.size(); ++i)
        audio[i] = char(i);
    // 160 bytes is the smallest block taken: 159 is refused, while 200 is accepted and only its
    // first 160 are sent.
    QCOMPARE(m_library.SetMicData(m_live, audio.data(), 159), 0);
    QCOMPARE(m_library.SetMicData(m_live, audio.data(), audio.size()), 1);
    QTRY_COMPARE_WITH_TIMEOUT(Received(CRecorderWire::Audio).size(), 1, kWaitMs);
    const QByteArray packet = Received(CRecorderWire::Audio).front();
    // 80 bytes before the audio plus 160 of audio. The 164 at offset 12 counts the four bytes at
    // offset 76 and the audio.
    QCOMPARE(packet.size(), 240);
    QCOMPARE(CRecorderWire::Get32(packet, 12), 164u);
    QCOMPARE(CRecorderWire::Get32(packet, 16), 0u);
    const QDateTime now = QDateTime::currentDateTime();
    // The packet's seconds are local wall-clock time, that is, epoch seconds plus the UTC offset.
    // Five seconds of slack cover the delay between sending and this reading.
    const qint64 localSeconds = now.toSecsSinceEpoch() + now.offsetFromUtc();
    QVERIFY(qAbs(qint64(CRecorderWire::Get32(packet, 20)) - localSeconds) <= 5);
    QVERIFY(CRecorderWire::Get32(packet, 24) < 1000);
    QCOMPARE(packet.mid(28, 48), QByteArray(48, '\0'));
    QCOMPARE(packet.mid(76, 4), QByteArray::fromHex("00015000"));
    QCOMPARE(packet.mid(80), audio.left(160));

    QCOMPARE(m_library.EnableAudioTwoWay(m_live, 1), 1);
    // Enabling twice is refused the second time, and the single packet of code 49 below shows that
    // the repeat sent nothing.
    QCOMPARE(m_library.EnableAudioTwoWay(m_live, 1), 0);
    QCOMPARE(m_library.EnableAudioTwoWay(m_live, 0), 1);
    QTRY_COMPARE_WITH_TIMEOUT(Received(CRecorderWire::Control, 49).size(), 1, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(Received(CRecorderWire::Control, 50).size(), 1, kWaitMs);

    // Not connected: nothing goes out, and the answers say so.
    m_library.Disconnect(m_live);
    // The same 200 bytes were accepted while connected, so the refusal comes from the connection
    // state.
    QCOMPARE(m_library.SetMicData(m_live, audio.data(), audio.size()), 0);
    QCOMPARE(m_library.EnableAudioTwoWay(m_live, 1), 0);
    _YVOPTZPRESET preset;
    preset.nOperation = 1;
    QCOMPARE(m_library.DoPTZAction(m_live, &preset), 0);
}

// Needs no GUI, only a core application. The moc output is included after it because the Q_OBJECT
// class is defined in this source.
QTEST_GUILESS_MAIN(tst_Zarrow3Control)
#include "tst_Zarrow3Control.moc"
