/*
 * Exercises a session's playback side, plus its setup connection, against a mocked recorder
 * library. Most tests call StartPlayback, which presets two channels on two views and so connects;
 * they then either issue commands and parse the XML the mock recorded, or send notifications and
 * look at what the owner, the manager and the recorder's signals received. Commands thus run out
 * to the library and messages run back in through the same session. Manager, owner and activity
 * log outlive the single test, so init resets the first two, while session, recorder and fixture
 * are rebuilt for each row.
 */
#include "CActivityLogProbe.h"
#include "CEngineFixture.h"
#include "CLogCapture.h"
#include "CPBManage.h"
#include "CXmlSerializer.h"
#include "CYVOManage.h"
#include "CYVOSearchConnParam.h"
#include "CYVOSearchEventParam.h"
#include "CYVOSearchPlaybackParam.h"
#include "CYVOSearchStream.h"
#include "CYVOSearchStreamParam.h"
#include "YVOSearchMessageCallback.h"
#include "_YVORECRANGE.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

extern "C" {
#include <libavcodec/codec_id.h>
}

namespace {

// Records what a playback session tells its owner.
class COwner : public YVOSearchMessageCallback
{
public:
    void OnYVOThumbnailDataCallback(CYVOManage*, unsigned long long seconds, unsigned char* data, int length,
                                    int codecId) override
    {
        calls << QString("thumbnail %1 %2 %3")
                     .arg(seconds)
                     .arg(QString::fromLatin1(QByteArray(reinterpret_cast<char*>(data), length)))
                     .arg(codecId);
    }
    void OnConnect(CYVOManage*) override { calls << "connect"; }
    void OnDisconnect(CYVOManage*) override { calls << "disconnect"; }
    void OnRecStartEndInfoCallback(CYVOManage*, const QDateTime& first, const QDateTime& last) override
    {
        calls << "range " + first.toString(Qt::ISODate) + " " + last.toString(Qt::ISODate);
    }
    void OnDeviceRec1MinInfo(CYVOManage*, COMMONDEFINE::REC_RANGE_1MIN_INFO_EX* info) override
    {
        // Writes down the address without looking behind it. The message test relies on this,
        // since it passes 0x1234, which points at no real object.
        calls << QString("1min %1").arg(quintptr(info));
    }
    void OnDeviceRec30MinInfo(CYVOManage*, COMMONDEFINE::REC_RANGE_30MIN_INFO_EX* info) override
    {
        calls << QString("30min %1").arg(quintptr(info));
    }
    void OnDeviceRec1DayInfo(CYVOManage*, COMMONDEFINE::REC_RANGE_1DAY_INFO_EX* info) override
    {
        calls << QString("1day %1").arg(quintptr(info));
    }
    void OnExportSize(CYVOManage*, unsigned long long bytes) override { calls << QString("size %1").arg(bytes); }
    bool IsInstPlayMode() override { return false; }
    int GetInstPlayThreadCount() override { return 1; }

    QStringList calls;
};

// Half an hour after European clocks went forward on this day, at 01:00 UTC; being UTC, the value
// has no gap of its own.
const QDateTime kStart(QDate(2024, 3, 31), QTime(1, 30, 0), Qt::UTC);

} // namespace

class tst_PlaybackSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void connectOpensThePresetStreams_data();
    void connectOpensThePresetStreams();
    void failedConnectLeavesNoStream();
    void presetMovesAndSwapsViews();
    void playbackCommands();
    void searchMessagesReachTheOwner_data();
    void searchMessagesReachTheOwner();
    void lostSearchSessionDisconnectsPlayback_data();
    void lostSearchSessionDisconnectsPlayback();
    void playbackFramesAndThumbnails();
    void eventPagesParseIntoItems_data();
    void eventPagesParseIntoItems();
    void eventSearchesNeedAPlayback();
    void textInSearches();
    void setupAndFirmwareMessages();
    void nameServiceWithoutAddressConnectsNothing();
    void nameServiceConnectSendsTheBrandingCode();
    void viewLayoutGoesToThePanelsAdapter_data();
    void viewLayoutGoesToThePanelsAdapter();
    void deleteAllDisconnectsPlayback();

private:
    // A private playback session of the recorder showing channel 0 on view 0 and channel 2 on view 1.
    void StartPlayback(bool connect = true);
    // Taking removes the calls returned, so a second Sent of the same function sees only what was
    // sent in between.
    QStringList Sent(const QString& function) { return fixture->mock.TakeCallsOf(function); }
    std::vector<int> PlaybackTypes();

    std::unique_ptr<CEngineFixture> fixture;
    TySpDeviceInfo recorder;
    std::unique_ptr<CYVOManage> session;
    CPBManage manager;
    COwner owner;
    CActivityLogProbe log;
};

void tst_PlaybackSession::initTestCase()
{
    // The activity log database is one instance for the process, so it is opened once for all
    // tests and not per row.
    QVERIFY(log.Open());
}

void tst_PlaybackSession::init()
{
    fixture = std::make_unique<CEngineFixture>();
    QVERIFY(fixture->IsReady());
    recorder = fixture->AddRecorder(4);
    recorder->SetAddress("10.0.0.7");
    recorder->SetWebServerPort(8080);
    recorder->SetStreamPort(9000);
    recorder->SetSearchPort(9100);
    recorder->SetLoginID("admin");
    recorder->SetLoginPassword("pw");
    owner.calls.clear();
    // The manager would otherwise carry state, time and speed over from the previous row. Tests
    // expect it stopped at kStart, for example when the opened streams are compared with that
    // time.
    manager.SetPBState(CPBManage::PB_STOPPED);
    manager.SetPlaybackTimeCore(kStart, false);
    manager.Speed(1);
}

void tst_PlaybackSession::cleanup()
{
    // The session was given the fixture's configuration as a raw pointer and so must be destroyed
    // before the fixture.
    session.reset();
    recorder.reset();
    fixture.reset();
}

void tst_PlaybackSession::StartPlayback(bool connect)
{
    session = std::make_unique<CYVOManage>(0, JV_DEVICE_TYPE_ARDOVA_NVR, recorder->GetGuid(),
                                           CEngineFixture::kRecorderModel, fixture->config.get(), false);
    const QList<TySpDeviceInfo>& children = recorder->GetChildDevices();
    // Each entry pairs a view with a device id. Channel 1 is not shown, so view and channel
    // numbers differ: view 1 shows channel 2.
    std::list<_PLAYBACKDEVICEINFO> devices{{0, children[0]->GetGuid()}, {1, children[2]->GetGuid()}};
    if (!connect)
        fixture->mock.SetResult("YVOSEARCH_Connect", 0);
    // Presetting also connects when the session is not connected yet. With connect false the
    // library answers 0, and the next line sets 1 again so that a later attempt in the test
    // succeeds.
    session->PresetPlaybackDevice(&manager, &owner, &devices);
    fixture->mock.SetResult("YVOSEARCH_Connect", 1);
}

// Lists the type numbers of the playback commands sent since the last look, in order. In these
// tests forward play goes out as 1, pause as 0, steps as 4 and 3, first and last as 5 and 6, and a
// seek as 7.
std::vector<int> tst_PlaybackSession::PlaybackTypes()
{
    std::vector<int> types;
    for (const QString& xml : Sent("YVOSEARCH_DoPlayback")) {
        CYVOSearchPlaybackParam param;
        CXmlSerializer::FromXml(xml, &param);
        types.push_back(param.nPlaybackType);
    }
    return types;
}

void tst_PlaybackSession::connectOpensThePresetStreams_data()
{
    QTest::addColumn<int>("childType");
    QTest::addColumn<int>("openStreams");
    QTest::newRow("recorder channels") << int(JV_DEVICE_TYPE_ARDOVA_NVR_CAM) << 2;
    // The channel-list opening, which the mock does not offer.
    QTest::newRow("channels opened together") << int(JV_DEVICE_TYPE_VODO_NVR_CAM) << 0;
}

void tst_PlaybackSession::connectOpensThePresetStreams()
{
    QFETCH(int, childType);
    QFETCH(int, openStreams);
    // Has to happen before StartPlayback: the children's type decides whether streams are opened
    // one by one or as a channel list.
    for (const TySpDeviceInfo& child : recorder->GetChildDevices())
        child->SetDeviceType(JV_DEVICE_TYPE(childType));
    CLogCapture log;
    StartPlayback();
    QVERIFY(session->IsPlaybackInitialized());
    QCOMPARE(session->GetPBManage(), &manager);
    // Session and manager know each other once connected; a failed connect leaves neither link.
    QCOMPARE(manager.GetMainSession(), session.get());

    // One snapshot of all calls, because several functions are looked up in it.
    const QStringList calls = fixture->mock.TakeCalls();
    const QStringList connects = CMockControl::ArgumentsOf(calls, "YVOSEARCH_Connect");
    QCOMPARE(connects.size(), 1);
    CYVOSearchConnParam connection;
    QVERIFY(CXmlSerializer::FromXml(connects[0], &connection));
    QCOMPARE(connection.strAddress, QString("10.0.0.7"));
    QCOMPARE(connection.nPort, 8080);
    QCOMPARE(connection.nStreamPort, 9000);
    QCOMPARE(connection.nSearchPort, 9100);
    QVERIFY(!connection.bIsAsync);
    const QStringList opened = CMockControl::ArgumentsOf(calls, "YVOSEARCH_OpenStream");
    QCOMPARE(opened.size(), openStreams);
    std::vector<int> channels;
    for (const QString& xml : opened) {
        CYVOSearchStreamParam stream;
        QVERIFY(CXmlSerializer::FromXml(xml, &stream));
        QCOMPARE(stream.nStreamDataType, 15);
        // Each stream opens at the manager's time, which init set to kStart.
        QCOMPARE(stream.nPlaybackTime, kStart.toSecsSinceEpoch());
        channels.push_back(stream.nChannel);
    }
    if (openStreams)
        QCOMPARE(channels, (std::vector<int>{0, 2}));
    // Presetting connects and opens streams but starts no playback.
    QVERIFY(CMockControl::ArgumentsOf(calls, "YVOSEARCH_DoPlayback").isEmpty());
    QCOMPARE(log.Matching("request search data start end info").size(), 1);

    // A session already connected refuses a second connect and sends nothing.
    QVERIFY(!session->ConnectPlaybackStream(&manager, &owner, kStart, CYVOManage::PLAYBACK_FORWARD, 7, -1));
    QVERIFY(fixture->mock.TakeCalls().isEmpty());
}

void tst_PlaybackSession::failedConnectLeavesNoStream()
{
    StartPlayback(false);
    QVERIFY(!session->IsPlaybackInitialized());
    QVERIFY(!session->GetPBManage());
    QVERIFY(!manager.GetMainSession());
    QVERIFY(!session->ForwardPlay(1));
    // A disconnect goes out even though the connect was refused.
    QCOMPARE(fixture->mock.TakeCallsOf("YVOSEARCH_Disconnect").size(), 1);

    // The preset devices stay, and the session can try again.
    QVERIFY(session->ConnectPlaybackStream(&manager, &owner, kStart, CYVOManage::PLAYBACK_FORWARD, 7, -1));
    // Unlike presetting, connecting with a direction also sends the play command, here type 1 for
    // forward.
    QCOMPARE(PlaybackTypes(), std::vector<int>{1});
}

void tst_PlaybackSession::presetMovesAndSwapsViews()
{
    StartPlayback();
    const QList<TySpDeviceInfo>& children = recorder->GetChildDevices();
    const QString a = children[0]->GetGuid();
    const QString b = children[2]->GetGuid();
    const QString c = children[3]->GetGuid();
    fixture->mock.TakeCalls();

    // A moves from view 0 to view 1, where B is: the two swap.
    std::list<_PLAYBACKDEVICEINFO> swap{{1, a}};
    // Both devices are already preset, so this only exchanges their views: a goes from 0 to 1, b
    // from 1 to 0. The result is listed by view, which gives b, a.
    session->PresetPlaybackDevice(&manager, &owner, &swap);
    std::vector<QString> shown;
    QVERIFY(session->GetPresetPlaybackDevices(shown));
    QCOMPARE(shown, (std::vector<QString>{b, a}));
    QVERIFY(fixture->mock.TakeCallsOf("YVOSEARCH_Connect").isEmpty());

    // A new device on a new view opens its stream on the connected session.
    std::list<_PLAYBACKDEVICEINFO> add{{3, c}};
    session->PresetPlaybackDevice(&manager, &owner, &add);
    const QStringList opened = fixture->mock.TakeCallsOf("YVOSEARCH_OpenStream");
    QCOMPARE(opened.size(), 1);
    CYVOSearchStreamParam stream;
    QVERIFY(CXmlSerializer::FromXml(opened[0], &stream));
    QCOMPARE(stream.nChannel, 3);

    // 3 is both the view and the channel of c here, so this check does not tell which of the two
    // the call takes.
    session->RemovePlaybackDevice(3, false);
    QCOMPARE(fixture->mock.TakeCallsOf("YVOSEARCH_CloseStream").size(), 1);
    session->RemovePlaybackDeviceAll();
    QVERIFY(!session->GetPresetPlaybackDevices(shown));
    QCOMPARE(fixture->mock.TakeCallsOf("YVOSEARCH_Disconnect").size(), 1);
    // Dropping the last device disconnects once, yet the session still counts as initialized.
    QVERIFY(session->IsPlaybackInitialized());
}

void tst_PlaybackSession::playbackCommands()
{
    StartPlayback();
    fixture->mock.TakeCalls();
    QVERIFY(session->ForwardPlay(0));
    QVERIFY(session->Pause(true));
    QVERIFY(session->StepForward());
    QVERIFY(session->StepBackward());
    QVERIFY(session->GoToFirst());
    QVERIFY(session->GoToLast());
    // Preview is refused and adds no command, so the six types below stand for the six calls that
    // succeeded.
    QVERIFY(!session->Preview());
    QCOMPARE(PlaybackTypes(), (std::vector<int>{1, 0, 4, 3, 5, 6}));

    // Paused: the speed changes without a command but the buffer is cleared.
    manager.SetPBState(CPBManage::PB_FORWARD | CPBManage::PB_PAUSED);
    QVERIFY(session->SetPlaybackSpeed(4, true));
    QVERIFY(PlaybackTypes().empty());
    QVERIFY(!session->Resume());

    // Playing forward: a jump pauses, seeks without stopping and plays on.
    manager.SetPBState(CPBManage::PB_FORWARD);
    QVERIFY(session->TimeJump(kStart.addSecs(3600), 2));
    const QStringList calls = fixture->mock.TakeCalls();
    QCOMPARE(CMockControl::ArgumentsOf(calls, "YVOSEARCH_SelectOverlappedSection").size(), 1);
    std::vector<int> types;
    for (const QString& xml : CMockControl::ArgumentsOf(calls, "YVOSEARCH_DoPlayback")) {
        CYVOSearchPlaybackParam param;
        QVERIFY(CXmlSerializer::FromXml(xml, &param));
        types.push_back(param.nPlaybackType);
        if (param.nPlaybackType == 7)
            QVERIFY(!param.bIsStop);
    }
    QCOMPARE(types, (std::vector<int>{0, 7, 1}));
    session->SetPlaybackStreamType(0);
    QCOMPARE(session->GetPlaybackStreamType(), 0);
    // Speed 2 arrives as fSpeed, and the stream type set just before as nStreamQuality.
    QVERIFY(session->BackwardPlay(2));
    CYVOSearchPlaybackParam backward;
    QVERIFY(CXmlSerializer::FromXml(Sent("YVOSEARCH_DoPlayback").value(0), &backward));
    QCOMPARE(backward.fSpeed, 2.0f);
    QCOMPARE(backward.nStreamQuality, 0);
}

void tst_PlaybackSession::searchMessagesReachTheOwner_data()
{
    QTest::addColumn<unsigned>("type");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("heard");
    QTest::newRow("connected") << 1u << 0 << "connect";
    // Message 1 means connected when its value is 0; with value 1 the owner hears nothing.
    QTest::newRow("connected with a value") << 1u << 1 << "";
    QTest::newRow("range") << 56u << 0 << "range 2020-01-01T00:00:00Z 2020-01-02T00:00:00Z";
    // The %1 is filled in with the parameter the test sent, so the owner must get the very same
    // pointer.
    QTest::newRow("minutes") << 57u << 0 << "1min %1";
    QTest::newRow("half hours") << 58u << 0 << "30min %1";
    QTest::newRow("days") << 59u << 0 << "1day %1";
    QTest::newRow("export size") << 73u << 0 << "size 987654321";
    QTest::newRow("other") << 99u << 0 << "";
}

void tst_PlaybackSession::searchMessagesReachTheOwner()
{
    QFETCH(unsigned, type);
    QFETCH(int, value);
    QFETCH(QString, heard);
    StartPlayback();
    _YVORECRANGE range;
    range.dtFirst = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
    range.dtLast = range.dtFirst.addDays(1);
    unsigned long long size = 987654321;
    // Types 56 and 73 pass the address of a real object, since its content is read: two dates or a
    // byte count. The others pass a plain number that is only handed through.
    unsigned long long param = type == 56 ? quintptr(&range) : type == 73 ? quintptr(&size) : 0x1234;
    fixture->mock.NotifyMessage(session->GetSearchAdapter().GetHandle(), type, param, value);
    // A message of another object is not the session's.
    fixture->mock.NotifyMessage(session->GetLiveAdapter().GetHandle(), type, param, value);
    QCOMPARE(owner.calls, heard.isEmpty() ? QStringList() : QStringList{heard.contains("%1") ? heard.arg(param) : heard});
    if (heard == "connect") {
        // The start time is taken after the entry was made; Entries looks five seconds further
        // back, which is why it is still found.
        QVERIFY(log.Entries(recorder->GetDeviceName(true), QDateTime::currentDateTime()).contains("7 Connect"));
        // Connecting moves the manager from stopped to paused forward, possibly after the
        // notification has returned, and asks once for the record status.
        QTRY_COMPARE(manager.GetPBState(), int(CPBManage::PB_FORWARD | CPBManage::PB_PAUSED));
        QCOMPARE(fixture->mock.TakeCallsOf("YVOSEARCH_GetRecordStatus").size(), 1);
    }
}

void tst_PlaybackSession::lostSearchSessionDisconnectsPlayback_data()
{
    QTest::addColumn<unsigned>("type");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("heard");
    // Both messages end the playback connection, but only message 2 is reported to the owner.
    QTest::newRow("disconnected") << 2u << 0 << QStringList{"disconnect"};
    QTest::newRow("stream closed") << 4u << 1 << QStringList();
}

void tst_PlaybackSession::lostSearchSessionDisconnectsPlayback()
{
    QFETCH(unsigned, type);
    QFETCH(int, value);
    QFETCH(QStringList, heard);
    StartPlayback();
    manager.SetPBState(CPBManage::PB_FORWARD);
    fixture->mock.TakeCalls();
    fixture->mock.NotifyMessage(session->GetSearchAdapter().GetHandle(), type, 0, value);
    QCOMPARE(owner.calls, heard);
    int disconnects = 0;
    // Sent removes what it returns, and QTRY_VERIFY evaluates its expression repeatedly, once more
    // even after success. Adding up keeps the count at 1; comparing a single Sent would end with
    // 0.
    QTRY_VERIFY((disconnects += Sent("YVOSEARCH_Disconnect").size()) == 1);
    // The stream's end is a session message to the manager: it pauses.
    QTRY_COMPARE(manager.GetPBState(), int(CPBManage::PB_FORWARD | CPBManage::PB_PAUSED));

    // A changed stream while paused jumps to the manager's time.
    fixture->mock.NotifyMessage(session->GetSearchAdapter().GetHandle(), 60, 0, 0);
    QCOMPARE(PlaybackTypes(), std::vector<int>{7});
}

void tst_PlaybackSession::playbackFramesAndThumbnails()
{
    StartPlayback();
    const unsigned long long search = session->GetSearchAdapter().GetHandle();
    QByteArray payload("jpeg");
    _YVODATAVIDEO video;
    _YVOSTREAMDATA frame;
    frame.pData = reinterpret_cast<uint8_t*>(payload.data());
    frame.nLength = payload.size();
    frame.pInfo = &video;
    // Two different times: the thumbnail check expects 1700000000, so the receive time is the one
    // passed on, not the frame's 5.
    frame.tmReceive.time = 1700000000;
    frame.tmFrame.time = 5;

    // Frames go to the channel's queue and on to its decode worker; no view shows them here.
    frame.nMediaType = YVO_MEDIA_VIDEO;
    fixture->mock.NotifyStream(search, &frame);
    fixture->mock.NotifyStream(search, &frame);
    // Decoding runs apart from the caller, so the queue may empty some time after the
    // notifications.
    QTRY_COMPARE(session->GetYVOQueueSize(), 0);
    fixture->mock.NotifyMessage(search, 53, 0, 0);
    fixture->mock.NotifyMessage(search, 5, 0, 0);
    QCOMPARE(session->GetYVOQueueSize(), 0);

    // A forward play after the stream's own pause goes out as a resume, once.
    fixture->mock.TakeCalls();
    session->SetResumeFlag(true);
    QVERIFY(session->ForwardPlay(1));
    QVERIFY(session->ForwardPlay(1));
    const QStringList commands = fixture->mock.TakeCallsOf("YVOSEARCH_DoPlayback");
    QCOMPARE(commands.size(), 2);
    CYVOSearchPlaybackParam resume, next;
    QVERIFY(CXmlSerializer::FromXml(commands[0], &resume));
    QVERIFY(CXmlSerializer::FromXml(commands[1], &next));
    QCOMPARE(resume.nPlaybackType, 1);
    QVERIFY(resume.bIsResume);
    QVERIFY(!next.bIsResume);

    frame.nMediaType = YVO_MEDIA_THUMBNAIL;
    // Codec 3 reaches the owner translated to FFmpeg's H.264 id, while the thumbnail with codec 9
    // is dropped, so two notifications leave one recorded call.
    video.nCodec = 3;
    fixture->mock.NotifyStream(search, &frame);
    video.nCodec = 9;
    fixture->mock.NotifyStream(search, &frame);
    QCOMPARE(owner.calls, QStringList{QString("thumbnail 1700000000 jpeg %1").arg(int(AV_CODEC_ID_H264))});
    QCOMPARE(session->GetYVOQueueSize(), 0);
    frame.pData = nullptr;
}

void tst_PlaybackSession::eventPagesParseIntoItems_data()
{
    QTest::addColumn<bool>("analytics");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("items");
    const QString a = "recorder 1";
    // Events are separated by commas and their fields by bars: channel, type, date, time. Channels
    // in the reply start at 1 and item numbers at 0, so 2|7 becomes item 0, type 7, channel 1.
    QTest::newRow("two events") << false << "2|7|2016-12-31|23:59:59,1|1|2017-01-01|00:00:00"
                                << QStringList{"0 7 1 2016-12-31T23:59:59Z", "1 1 0 2017-01-01T00:00:00Z"};
    QTest::newRow("analytics") << true << "3|16|2020-02-29|12:00:00"
                               << QStringList{"0 16 2 2020-02-29T12:00:00Z"};
    // A date without leading zeros gives an item without a valid time, which prints as nothing
    // after the channel; the event itself is kept.
    QTest::newRow("short date part") << false << "1|3|2016-5-4|13:02:09" << QStringList{"0 3 0 "};
    QTest::newRow("no events") << false << "" << QStringList();
}

void tst_PlaybackSession::eventPagesParseIntoItems()
{
    QFETCH(bool, analytics);
    QFETCH(QString, text);
    QFETCH(QStringList, items);
    StartPlayback();
    fixture->mock.SetReply(text);
    std::vector<int> types{3, 7};
    // One old item is present before the search, so the rows also show that results replace the
    // list, even when there are no events.
    std::vector<_EventItem> out(1);
    const QDateTime end = kStart.addDays(1);
    // No device list means the channels being played, 0 and 2, as the sent parameters confirm
    // below.
    QVERIFY(analytics ? session->GetVAEvents(nullptr, kStart, end, 0, 8, types, 2, &out)
                      : session->GetEvents(nullptr, kStart, end, 0, 8, types, 2, &out));
    QStringList parsed;
    for (const _EventItem& item : out)
        parsed << QString("%1 %2 %3 %4").arg(item.nNo).arg(item.nEventType).arg(item.nChannel).arg(
            item.dtTime.toString(Qt::ISODate));
    QCOMPARE(parsed, items);
    const QList<TySpDeviceInfo>& children = recorder->GetChildDevices();
    for (const _EventItem& item : out) {
        // Channel 1 was not asked for, so its event is kept but gets no device id.
        const bool requested = item.nChannel == 0 || item.nChannel == 2;
        QCOMPARE(item.strDeviceGuid, requested ? children[item.nChannel]->GetGuid() : QString());
    }
    const QString function = analytics ? "YVOSEARCH_GetVAEvents" : "YVOSEARCH_GetEvents";
    CYVOSearchEventParam sent;
    QVERIFY(CXmlSerializer::FromXml(Sent(function).value(0), &sent));
    QCOMPARE(sent.listChannels, (std::list<int>{0, 2}));
    QCOMPARE(sent.listEventTypes, types);
}

void tst_PlaybackSession::eventSearchesNeedAPlayback()
{
    session = std::make_unique<CYVOManage>(0, JV_DEVICE_TYPE_ARDOVA_NVR, recorder->GetGuid(),
                                           CEngineFixture::kRecorderModel, fixture->config.get(), false);
    std::vector<int> types{2};
    std::vector<QString> guids{recorder->GetChildDevices()[1]->GetGuid(), "no such device"};
    int count = -1;
    std::vector<_EventItem> out(1);
    // Without a playback the searches return false and leave the outputs alone: count stays -1 and
    // the list keeps its one item.
    QVERIFY(!session->GetEventCount(&guids, kStart, kStart, types, 1, &count));
    QVERIFY(!session->GetVAEvents(&guids, kStart, kStart, 0, 8, types, 1, &out));
    QCOMPARE(count, -1);
    QCOMPARE(out.size(), size_t(1));

    StartPlayback();
    fixture->mock.SetCount(42);
    // An explicit list replaces the played channels: channel 1 is sent although the views show 0
    // and 2, and the unknown id is skipped.
    QVERIFY(session->GetVAEventCount(&guids, kStart, kStart, types, 1, &count));
    QCOMPARE(count, 42);
    CYVOSearchEventParam sent;
    QVERIFY(CXmlSerializer::FromXml(Sent("YVOSEARCH_GetVAEventCount").value(0), &sent));
    QCOMPARE(sent.listChannels, std::list<int>{1});
}

void tst_PlaybackSession::textInSearches()
{
    StartPlayback();
    // The filters are read by position: the first supplies the keyword, the second case
    // sensitivity, the third whole word. The count spells the names out, while the data search
    // sends just abc,1,0.
    std::vector<_TEXTIN_FILTER_ITEM> filters(3);
    filters[0].strKeyword = "abc";
    filters[1].bCaseSensitive = true;
    fixture->mock.SetCount(17);
    QCOMPARE(session->GetTextInCount(nullptr, kStart, kStart, &filters, 50), 17);
    CYVOSearchEventParam sent;
    QVERIFY(CXmlSerializer::FromXml(Sent("YVOSEARCH_GetPosEventCount").value(0), &sent));
    QCOMPARE(sent.strFilter, QString("Keyword=abc,CaseSensitive=1,WholeWord=0"));
    QCOMPARE(sent.nMaxLimits, 50);
    QCOMPARE(sent.nOverlapID, -1);

    // Escaped separators stay inside the record text.
    fixture->mock.SetReply("2;total 3\\,50\\; paid;2016-05-04;13:02:09,0;void;2016-05-04;13:05:00");
    std::vector<_EventItem> out;
    // Page 2 with 9 records per page covers index 18 (2 times 9) to 26. Item numbers start at 1,
    // so the first record is 19.
    QVERIFY(session->GetTextInDatas(nullptr, 2, kStart, kStart, &filters, &out, 9));
    QVERIFY(CXmlSerializer::FromXml(Sent("YVOSEARCH_GetPosEvents").value(0), &sent));
    QCOMPARE(sent.strFilter, QString("abc,1,0"));
    QCOMPARE(sent.nStartIndex, 18);
    QCOMPARE(sent.nEndIndex, 26);
    QCOMPARE(out.size(), size_t(2));
    QCOMPARE(out[0].nNo, 19);
    // In the reply, semicolons separate fields and commas separate records. Unlike in the event
    // replies, channels start at 0: the leading 2 is child 2, which shows in the device id below.
    QCOMPARE(out[0].strRecordText, QString("total 3,50; paid"));
    QCOMPARE(out[0].strDeviceGuid, recorder->GetChildDevices()[2]->GetGuid());
    QCOMPARE(out[0].dtTime, QDateTime(QDate(2016, 5, 4), QTime(13, 2, 9), Qt::UTC));
    QCOMPARE(out[1].nNo, 20);
    QCOMPARE(out[1].nChannel, 0);
    std::vector<QString> detail;
    QVERIFY(session->GetTextInDetailDatas(out[0], &detail));
    QCOMPARE(detail, std::vector<QString>{"total 3,50; paid"});

    std::vector<_TEXTIN_FILTER_ITEM> single(1);
    single[0].strKeyword = "abc";
    session->GetTextInCount(nullptr, kStart, kStart, &single, 50);
    QVERIFY(CXmlSerializer::FromXml(Sent("YVOSEARCH_GetPosEventCount").value(0), &sent));
    QCOMPARE(sent.strFilter, QString("Keyword=abc,"));

    // A keyword holding a separator would shift the filter's fields.
    single[0].strKeyword = "a,b";
    CLogCapture log;
    // Both searches refuse before anything is sent, and each logs one error.
    QCOMPARE(session->GetTextInCount(nullptr, kStart, kStart, &single, 50), 0);
    QVERIFY(!session->GetTextInDatas(nullptr, 0, kStart, kStart, &single, &out, 9));
    QVERIFY(fixture->mock.TakeCalls().isEmpty());
    QCOMPARE(log.Matching("ERROR").size(), 2);
}

void tst_PlaybackSession::setupAndFirmwareMessages()
{
    // Takes the session the fixture has registered for the recorder instead of a private one.
    CYVOManage* registered = fixture->SessionOf(recorder);
    QVERIFY(registered);
    QVERIFY(registered->ConnectSetupSession("10.0.0.7", 80, 0, "admin", "pw", QString(), true, 0));
    QCOMPARE(fixture->mock.TakeCallsOf("YVOSETUP_Connect").size(), 1);
    QVERIFY(registered->UpgradeFirmware(nullptr, 0, "/tmp/fw.bin"));
    QCOMPARE(fixture->mock.TakeCallsOf("YVOSETUP_UpgradeFirmware2"), QStringList{"0,/tmp/fw.bin"});

    QSignalSpy progress(recorder.data(), &DEVICE_INFO::signalFWUpdateProgress);
    QSignalSpy status(recorder.data(), &DEVICE_INFO::signalFWUpdateStatus);
    const unsigned long long setup = registered->GetSetupAdapter().GetHandle();
    fixture->mock.NotifyMessage(setup, 80, 55, 0);
    // Message 80 from the live handle is ignored, so the single progress signal carries 55 and not
    // 56.
    fixture->mock.NotifyMessage(registered->GetLiveAdapter().GetHandle(), 80, 56, 0);
    fixture->mock.NotifyMessage(setup, 81, 2, 0);
    QCOMPARE(progress.size(), 1);
    QCOMPARE(progress[0][0].toString(), recorder->GetGuid());
    QCOMPARE(progress[0][1].toUInt(), 55u);
    QCOMPARE(status.size(), 1);
    QCOMPARE(int(status[0][1].value<YVO_FWUPGRADE_REASON_TYPE>()), 2);
}

void tst_PlaybackSession::nameServiceWithoutAddressConnectsNothing()
{
    // The mock answers no name-service address.
    recorder->SetEnableKelpo(true);
    StartPlayback();
    QVERIFY(!session->IsPlaybackInitialized());
    QVERIFY(!session->ConnectExportSession());
    // Refused too, although it is given an address: with the name service enabled, no answer means
    // no connection.
    QVERIFY(!session->ConnectSetupSession("10.0.0.7", 80, 0, "admin", "pw", QString(), true, 0));
    const QStringList calls = fixture->mock.TakeCalls();
    // Recorded calls read function, bar, arguments, so this pattern matches the search, export and
    // setup connects at once.
    QVERIFY(calls.filter("_Connect|").isEmpty());
    QVERIFY(recorder->GetKelpoAddress().isEmpty());
}

void tst_PlaybackSession::nameServiceConnectSendsTheBrandingCode()
{
    fixture->config->SetBrandingCode(0x01000002u);
    fixture->mock.SetReply("10.9.8.7");
    recorder->SetEnableKelpo(true);
    StartPlayback();
    QVERIFY(session->IsPlaybackInitialized());
    CYVOSearchConnParam connection;
    QVERIFY(CXmlSerializer::FromXml(Sent("YVOSEARCH_Connect").value(0), &connection));
    QCOMPARE(connection.strAddress, QString("10.9.8.7"));
    QCOMPARE(connection.nOemCode, 0x01000002);
    QVERIFY(connection.bIsAsync);
    QCOMPARE(recorder->GetKelpoAddress(), QString("10.9.8.7"));
}

void tst_PlaybackSession::viewLayoutGoesToThePanelsAdapter_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QStringList>("calls");
    // The test passes layout 4 for each panel: the search adapter gets 4, the live adapter 0. The
    // panel numbered 2 sends nothing.
    QTest::newRow("live") << int(REQ_PANEL_LIVE) << QStringList{"YVOLIVE_SetViewLayout|0"};
    QTest::newRow("playback") << int(REQ_PANEL_PLAYBACK) << QStringList{"YVOSEARCH_SetViewLayout|4"};
    QTest::newRow("other") << 2 << QStringList();
}

void tst_PlaybackSession::viewLayoutGoesToThePanelsAdapter()
{
    QFETCH(int, panel);
    QFETCH(QStringList, calls);
    StartPlayback();
    fixture->mock.TakeCalls();
    session->SetViewLayout(4, REQ_PANEL(panel));
    QCOMPARE(fixture->mock.TakeCalls(), calls);
}

// Emptying the registry ends each session's playback, also of a session that a
// reference elsewhere keeps alive.
void tst_PlaybackSession::deleteAllDisconnectsPlayback()
{
    CYVOManage* registered = fixture->SessionOf(recorder);
    QVERIFY(registered);
    // This reference keeps the session alive after the registry lets go, so the disconnect can't
    // come from its destructor.
    const QSharedPointer<CYVOManage> kept = fixture->registry.GetSharedPtr(registered->GetID());
    std::list<_PLAYBACKDEVICEINFO> devices{{0, recorder->GetChildDevices().at(0)->GetGuid()}};
    kept->PresetPlaybackDevice(&manager, &owner, &devices);
    QVERIFY(kept->IsPlaybackInitialized());
    manager.SetPBState(CPBManage::PB_FORWARD);
    fixture->mock.TakeCalls();
    fixture->registry.DeleteAll();
    QCOMPARE(fixture->registry.GetCount(), 0);
    // The disconnect has been sent by the time DeleteAll returns; the manager's change to paused
    // may follow later.
    QCOMPARE(Sent("YVOSEARCH_Disconnect").size(), 1);
    QTRY_COMPARE(manager.GetPBState(), int(CPBManage::PB_FORWARD | CPBManage::PB_PAUSED));
}

QTEST_MAIN(tst_PlaybackSession)
#include "tst_PlaybackSession.moc"
