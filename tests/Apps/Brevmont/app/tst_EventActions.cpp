// The main window's end of the policy actions and of emergency recording, against the
// engine's mock plug-in: PTZ and relay commands as the plug-in receives them, the popup
// checks, event spots and broadcasts reaching display panels, the recording limits and
// the error path with its boxes, log entries and marks.
#include "Brevmont.h"
#include "QEventAudioOutput.h"
#include "CAppRig.h"
#include "CBoxWatcher.h"
#include "CERecordManager.h"
#include "CClipFixture.h"
#include "CLogCapture.h"
#include "CMarkPanel.h"
#include "Basis/Common/CSkinEntry.h"
#include "MainPanel.h"
#include "QActiveLogDatabase.h"
#include "QDeviceEventManager.h"
#include "CTestFrame.h"
#include "CYVORecManage.h"
#include "CYVORecordStream.h"
#include "TabWidget.h"
#include "Utility.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QtEndian>
#include <QAudioDeviceInfo>
#include <QtTest>

#include <memory>

namespace {

using Values = QMap<QString, QString>;

// The steady clock the record streams read here.
std::atomic<qint64> g_steady{1000000};

// Gives the eight lower-case hex digits of the value's four bytes in little-endian order, whatever
// the host's order: 32 becomes "20000000" and 3 becomes "03000000".
QString Hex32(qint32 value)
{
    char bytes[4];
    qToLittleEndian<qint32>(value, bytes);
    return QString::fromLatin1(QByteArray(bytes, 4).toHex());
}

// The mock's record of a move to a preset, and of a relay output.
QString PresetMove(int channel, int preset)
{
    // The six fields are joined without a separator, 48 digits in all. Only the second, the
    // channel, and the last, the preset, vary between rows; PresetMove(1, 0) differs from
    // PresetMove(0, 0) in the ninth and tenth digits.
    return Hex32(32) + Hex32(channel) + Hex32(2) + Hex32(0) + Hex32(1) + Hex32(preset);
}

// Takes the output number as the plug-in receives it, which is one more than the policy's value:
// the row with TRIGGER 2 expects Relay(3, 0).
QString Relay(int relay, int channel)
{
    return Hex32(24) + Hex32(relay) + Hex32(channel) + Hex32(0);
}

} // namespace

// The temporary folder, the clip, the skin and the clock serve the whole run, while the rig, the
// window and the three panels are made anew for each data row. Policies, recordings and panel
// calls therefore start from nothing in each row; device log entries do not, and are told apart by
// count.
class tst_EventActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    // Qt Test runs a slot ending in _data first and then calls its namesake once per row, with
    // init() and cleanup() around each call.
    void ptzAndRelayReachThePlugin_data();
    void ptzAndRelayReachThePlugin();
    void popupChecks_data();
    void popupChecks();
    void eventSpotsAndBroadcastsReachThePanels();
    void recordingLimits();
    void recordFolderIsMadeBeforeTheSpaceCheck_data();
    void recordFolderIsMadeBeforeTheSpaceCheck();
    void errorPathPerCode_data();
    void errorPathPerCode();
    void eventExtendsInTheLastSecondsOnly_data();
    void eventExtendsInTheLastSecondsOnly();
    void soundWithoutOutputDeviceSaysSoOnce();

private:
    // Fills m_spot, m_other and m_popupSpot; init() calls it once the window has its skin and its
    // event connection.
    void AddPanels();
    // The texts of the ended-recording entries of the device log written since the test began.
    QStringList DeviceLog();

    // Holds the application's data folder, the clip and the recordings, so a run leaves nothing in
    // the user's own folders. It is removed when the test object goes.
    QTemporaryDir m_home;
    CClipFixture m_clip;
    // Borrowed from GetSkinLibrary() and handed to each row's hub and window; never deleted here.
    GUI_SKIN::CSkinEntry* m_skin = nullptr;
    std::unique_ptr<CAppRig> m_rig;
    // Owned by the test through a plain pointer: init() makes it and cleanup() deletes it, while
    // the rig it works with still exists.
    Brevmont* m_window = nullptr;
    CMarkPanel* m_spot = nullptr;    // a second live panel in the embedded main panel
    CMarkPanel* m_popupSpot = nullptr; // the same kind in a popup main panel
    CMarkPanel* m_other = nullptr;   // a panel of no live kind
    // Ended-recording entries of the device log written before the test began.
    int m_nOldLogEntries = 0;
};

// Both environment variables are process-wide and have to be set before the code that reads them
// first runs, so they come ahead of the skin, the rig and the window.
void tst_EventActions::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
    // No sound server: the machine has no audio output device for this process.
    qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + m_home.filePath("no-sound-server")));
    m_skin = GetSkinLibrary();
    QVERIFY(m_skin);
    QVERIFY(m_clip.Make(m_home.path(), "h264", "alaw", 2));
    // From here on the record streams' time stands still unless a test adds to g_steady, which is
    // what makes exact remaining times comparable. The value is atomic, so a read from another
    // thread is well defined.
    CYVORecordStream::SetClock([] { return g_steady.load(); });
}

// The rig is logged in and the hub has its record folder and skin before the window is
// constructed. The panels come last, as they need a finished window.
void tst_EventActions::init()
{
    m_rig = std::make_unique<CAppRig>(true);
    QVERIFY(m_rig->IsReady());
    QVERIFY(m_rig->LogIn());
    m_rig->hub.m_stPreference.record_path = m_home.filePath("records");
    m_rig->hub.SetSkinLibrary(m_skin);
    m_window = new Brevmont();
    m_window->SetSkinEntry(m_skin);
    // Answers 1 TiB for any path, so the free space of the machine running the test cannot refuse
    // a recording. Tests about space replace this probe.
    m_window->SetFreeSpaceProbe([](const QString&) { return qint64(1) << 40; });
    m_window->ConnectEventManager(true);
    // Queued, so emitting the signal returns before the slot has run. Tests that emit it must let
    // the event loop turn, which they do with the QTRY macros.
    connect(m_window, &Brevmont::signalERecordError, m_window, &Brevmont::slotERecordError, Qt::QueuedConnection);
    AddPanels();
    // DeviceLog() itself skips this many entries, so it must be zero while the old ones are
    // counted. With 3 left over from the row before and 5 now present, counting without the reset
    // would give 2.
    m_nOldLogEntries = 0;
    m_nOldLogEntries = DeviceLog().size();
}

// Takes things down in the reverse order of use: popup panels, window, recordings, rig.
void tst_EventActions::cleanup()
{
    // Popups are top-level windows: only a started window's shut-down deletes them.
    for (SELVANTAV2::MainPanel* panel : m_window->GetMainPanel()) {
        if (panel->IsPopup())
            delete panel;
    }
    delete m_window;
    m_window = nullptr;
    // The record manager is not part of the window and outlives it. Finalize and Initialize
    // separate one row's recordings from the next row's, and both run before the rig with its mock
    // engine goes.
    GetERecordManager()->Finalize();
    GetERecordManager()->Initialize();
    m_rig.reset();
}

// Builds two main panels: an embedded one with a live and a non-live display, and a popup with one
// live display. A broadcast can thus be checked across main panels and across kinds.
void tst_EventActions::AddPanels()
{
    // A null display asks for a main panel without a first display; the two displays are attached
    // to its tab widget below.
    SELVANTAV2::MainPanel* embedded = m_window->AddMainPanel(nullptr);
    QVERIFY(embedded && embedded->GetTabWidget());
    m_spot = new CMarkPanel(PRIMARY_LIVE_2);
    m_other = new CMarkPanel(PRIMARY_STATUS);
    QVERIFY(embedded->GetTabWidget()->AttachDisplay(m_spot));
    QVERIFY(embedded->GetTabWidget()->AttachDisplay(m_other));
    // Dropped where no window is, the panel becomes a popup main panel.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(2, 2));
    m_popupSpot = new CMarkPanel(PRIMARY_LIVE_2);
    // Given a display, the window places it by the cursor position, so the cursor has to be moved
    // before this call. Inside the embedded panel no second main panel would be sure to appear.
    SELVANTAV2::MainPanel* popup = m_window->AddMainPanel(m_popupSpot);
    QVERIFY(popup && popup != embedded);
    QCOMPARE(m_window->GetMainPanel().size(), 2);
}

// Waits for pending log writes, reads the device entries and keeps those for a stopped emergency
// recording.
QStringList tst_EventActions::DeviceLog()
{
    Database::QActiveLogDatabase* log = Database::QActiveLogDatabase::GetInstance();
    log->waitForAllLogWrite(-1);
    std::list<tagActiveLogStruct> entries;
    // A day on either side of now keeps entries in range even when the test runs across midnight.
    log->selectLog(QDateTime::currentDateTime().addDays(-1), QDateTime::currentDateTime().addDays(1),
                   Database::QActiveLogDatabase::Device, 100000, entries);
    QStringList texts;
    for (const tagActiveLogStruct& entry : entries) {
        if (entry.log == DEVLOG_DEVICE_EMERGENCY_RECORD_STOP)
            texts << entry.etc;
    }
    // Drops the entries counted by init(), which relies on older entries coming first: with 3 old
    // ones and 5 found, the last 2 are returned.
    return texts.mid(m_nOldLogEntries);
}

// Each row names the action, the policy's values, the kind of target and the exact plug-in records
// expected, in order.
void tst_EventActions::ptzAndRelayReachThePlugin_data()
{
    QTest::addColumn<int>("out");
    QTest::addColumn<Values>("values");
    QTest::addColumn<bool>("recorder");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QStringList>("records"); // empty: nothing, and the log line
    QTest::newRow("preset 3 on a camera") << int(EVENT_OUT_PTZ) << Values{{"PTZ_PRESET", "3"}} << false
                                          << "YVOLIVE_DoPTZAction" << QStringList{PresetMove(0, 3)};
    // A recorder with three channels gets one move per channel, numbered from 0. Preset 0 is a
    // valid number and must not be taken for a missing one.
    QTest::newRow("preset 0 on a recorder's channels")
        << int(EVENT_OUT_PTZ) << Values{{"PTZ_PRESET", "0"}} << true << "YVOLIVE_DoPTZAction"
        << QStringList{PresetMove(0, 0), PresetMove(1, 0), PresetMove(2, 0)};
    QTest::newRow("no preset") << int(EVENT_OUT_PTZ) << Values() << false << "YVOLIVE_DoPTZAction" << QStringList();
    // Text that is not wholly a number counts as no number: "x3" moves nothing, although it
    // contains a 3.
    QTest::newRow("preset that is no number") << int(EVENT_OUT_PTZ) << Values{{"PTZ_PRESET", "x3"}} << false
                                              << "YVOLIVE_DoPTZAction" << QStringList();
    // Relays are counted from 0 in the policy and from 1 at the plug-in, so 2 becomes 3 and, in
    // the next row, 0 becomes 1.
    QTest::newRow("relay 2 is output 3") << int(EVENT_OUT_TRIGGER) << Values{{"TRIGGER", "2"}} << false
                                         << "YVOLIVE_DoManualTrigger" << QStringList{Relay(3, 0)};
    QTest::newRow("relay 0 on a recorder's channels")
        << int(EVENT_OUT_TRIGGER) << Values{{"TRIGGER", "0"}} << true << "YVOLIVE_DoManualTrigger"
        << QStringList{Relay(1, 0), Relay(1, 1), Relay(1, 2)};
    // A number is present, but under the key of the other action; the relay action must not pick
    // it up.
    QTest::newRow("no relay") << int(EVENT_OUT_TRIGGER) << Values{{"PTZ_PRESET", "1"}} << false
                              << "YVOLIVE_DoManualTrigger" << QStringList();
}

// Sends a motion event from one camera and compares what the mock records for the target. Source
// and target are separate devices, so a command sent to the wrong one shows.
void tst_EventActions::ptzAndRelayReachThePlugin()
{
    QFETCH(int, out);
    QFETCH(Values, values);
    QFETCH(bool, recorder);
    QFETCH(QString, function);
    QFETCH(QStringList, records);
    const TySpDeviceInfo source = m_rig->engine.AddCamera();
    const TySpDeviceInfo target = recorder ? m_rig->engine.AddRecorder(3) : m_rig->engine.AddCamera();
    m_rig->AddPolicy("key", EVENT_IN_MOTION, {source}, eEventOutType(out), {target}, values);
    // Adding devices makes plug-in calls of its own. Taking them here leaves the mock with only
    // what follows the event.
    m_rig->engine.mock.TakeCalls();
    CLogCapture log;
    unsigned char none[QDeviceEventManager::kMotionDataBytes] = {};
    QDeviceEventManager::GetInstance()->AddEvent(2, source->GetGuid(), __timeb64{}, none);
    // When nothing is expected, the log line is the sign that the action has run. Without waiting
    // for it, the comparison below would succeed at once, before the event had been handled.
    if (records.isEmpty()) {
        const QString slot = out == EVENT_OUT_PTZ ? "slotDoPtz" : "slotDoManualTrigger";
        const QString key = out == EVENT_OUT_PTZ ? "PTZ_PRESET" : "TRIGGER";
        QTRY_COMPARE(log.Matching(QStringLiteral("[Brevmont::%1] ERROR - the policy key has no number under %2")
                                      .arg(slot, key))
                         .size(),
                     1);
    }
    QStringList received;
    // QTRY_COMPARE evaluates this again on each try, and taking calls removes them from the mock.
    // Collecting them in a list keeps the first channel's record when the others arrive only at a
    // later try.
    QTRY_COMPARE((received += m_rig->engine.mock.TakeCallsOf(function)), records);
}

// Each refused row differs from an accepted one in a single condition, the merge, the connection
// or the kind of device, so a failing row points at the check concerned.
void tst_EventActions::popupChecks_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("merging");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("connected camera") << "camera" << true << false << true;
    QTest::newRow("during a setup merge") << "camera" << true << true << false;
    QTest::newRow("disconnected camera") << "camera" << false << false << false;
    QTest::newRow("camera without a session") << "no session" << true << false << false;
    QTest::newRow("no device") << "none" << true << false << false;
    QTest::newRow("a recorder itself") << "recorder" << true << false << false;
    QTest::newRow("recorder channel") << "channel" << true << false << true;
    QTest::newRow("channel of a recorder no longer configured") << "orphan" << true << false << false;
}

// Turns the row's word into a device, sets the connection answer and the merge state, and asks the
// window directly; no event or policy takes part.
void tst_EventActions::popupChecks()
{
    QFETCH(QString, device);
    QFETCH(bool, connected);
    QFETCH(bool, merging);
    QFETCH(bool, accepted);
    // Stays null for "none", so the window is asked about no device at all.
    TySpDeviceInfo target;
    if (device == "camera") {
        target = m_rig->engine.AddCamera();
    } else if (device == "no session") {
        // Only the record is built here. It never passes through the engine's AddCamera(), so the
        // engine holds no session for it, even though the mock answers that it is connected.
        target = CEngineFixture::CameraRecord(CEngineFixture::kCameraModel, "loose", "rtsp://127.0.0.1/a", "");
    } else if (device != "none") {
        const TySpDeviceInfo recorder = m_rig->engine.AddRecorder(2);
        // The second of the two channels; a channel is accepted where its recorder is not.
        target = device == "recorder" ? recorder : recorder->GetChildDevices().at(1);
        if (device == "orphan")
            target->SetParentGuid(QStringLiteral("{gone}"));
    }
    // Set after the devices have been added, so that adding them does not run under the answer for
    // a disconnected device.
    m_rig->engine.mock.SetResult("YVOLIVE_IsConnected", connected ? 1 : 0);
    m_window->SetDoingSetupApply(merging);
    QCOMPARE(m_window->AcceptEventPopup(target), accepted);
}

// Follows one event through its policy to the panels, then calls the window's broadcasts directly
// and compares what each panel noted.
void tst_EventActions::eventSpotsAndBroadcastsReachThePanels()
{
    const TySpDeviceInfo source = m_rig->engine.AddCamera();
    const TySpDeviceInfo target = m_rig->engine.AddCamera();
    // WINDOW 1 selects the panels made as PRIMARY_LIVE_2. The policy gives 6 as DWELL_TIME, and
    // the panels are expected to be called with 7.
    m_rig->AddPolicy("spot", EVENT_IN_MOTION, {source}, EVENT_OUT_EVENT_SPOT, {target},
                     {{"WINDOW", "1"}, {"DWELL_TIME", "6"}});
    unsigned char none[QDeviceEventManager::kMotionDataBytes] = {};
    QDeviceEventManager::GetInstance()->AddEvent(2, source->GetGuid(), __timeb64{}, none);
    // One request reaches the panel of its kind in every main panel, once.
    const QString view = QStringLiteral("VIEW %1 7").arg(target->GetGuid());
    QTRY_COMPARE(m_spot->calls, QStringList{view});
    QTRY_COMPARE(m_popupSpot->calls, QStringList{view});
    // The waits above end with the first matching call. This pause gives a second, unwanted
    // delivery time to arrive before the total of one call per live panel is checked.
    QTest::qWait(200);
    QCOMPARE(m_spot->calls.size() + m_popupSpot->calls.size(), 2);
    // Spot -1 is no panel's kind.
    m_window->slotViewEventChannel(-1, _NOTIFY_DEVICE_EVENT());
    QVERIFY(m_other->calls.isEmpty());

    // Cleared so that the lists below hold the three broadcasts and nothing else; m_other has just
    // been found empty.
    m_spot->calls.clear();
    m_popupSpot->calls.clear();
    // Broadcasts, unlike event spots, go to panels of every kind, including m_other. Mixed on and
    // off values would show an argument that is lost or fixed.
    m_window->EnableMicBtn(true);
    m_window->EnableAudioBtn(false);
    m_window->EnableLayoutBtn(true);
    for (const CMarkPanel* panel : {m_spot, m_popupSpot, m_other})
        QCOMPARE(panel->calls, (QStringList{"MIC 1", "AUDIO 0", "LAYOUT 1"}));

    // Every main panel refreshes its captions from the device names.
    QList<std::shared_ptr<QSignalSpy>> renames;
    // A QSignalSpy cannot be copied, as a QList element has to be, so shared pointers are stored.
    for (SELVANTAV2::MainPanel* panel : m_window->GetMainPanel())
        renames << std::make_shared<QSignalSpy>(panel, &SELVANTAV2::MainPanel::signalDeviceRename);
    m_window->RefreshDeviceCaptions();
    for (const std::shared_ptr<QSignalSpy>& spy : renames) {
        QCOMPARE(spy->count(), 1);
        // The signal carries a null device here, so the refresh is not tied to one device.
        QVERIFY(!spy->first().first().value<TySpDeviceInfo>());
    }

    // Recording marks go to the live panels only.
    m_other->calls.clear();
    m_window->SetEnableERecord(QStringLiteral("key"), true);
    QCOMPARE(m_spot->calls.last(), QStringLiteral("MARK key 1"));
    QCOMPARE(m_popupSpot->calls.last(), QStringLiteral("MARK key 1"));
    QVERIFY(m_other->calls.isEmpty());
}

// Nineteen cameras play fixed parts: 0 to 15 fill the limit, 16 is the one refused, 17 takes a
// freed place, and 18 serves the space and failed-start checks. The count goes 16, 15, 16, 15 and
// back to 16, and each step builds on the one before.
void tst_EventActions::recordingLimits()
{
    CERecordManager* records = GetERecordManager();
    QList<TySpDeviceInfo> cameras;
    for (int i = 0; i < 19; ++i)
        cameras << m_rig->engine.AddCamera();
    // The second argument tells an operator's start (true) from one that must not show a box
    // (false).
    for (int i = 0; i < 16; ++i)
        QVERIFY(m_window->AddERecord(cameras.at(i), false));
    QCOMPARE(records->GetRecordCount(), 16);
    // Already recording: a second start makes nothing.
    QVERIFY(!m_window->AddERecord(cameras.at(0), true));

    CBoxWatcher watcher;
    CLogCapture log;
    // The operator's start at the maximum is told; an event's start only logged.
    QVERIFY(!m_window->AddERecord(cameras.at(16), true));
    // The box and the cleared mark arrive through the queued error signal, so both are waited for.
    QTRY_COMPARE(watcher.boxes, QStringList{"Emergency record is supported up to 16 channels."});
    QTRY_VERIFY(m_spot->calls.contains(QStringLiteral("MARK %1 0").arg(cameras.at(16)->GetGuid())));
    m_window->slotEmergencyRecord(cameras.at(16));
    // One line from each of the two refused starts, the operator's and the event's.
    QCOMPARE(log.Matching("Emergency Record Failed - MAX Record Count").size(), 2);
    // Marks only for a recording that started.
    QVERIFY(!m_spot->calls.contains(QStringLiteral("MARK %1 1").arg(cameras.at(16)->GetGuid())));
    QCOMPARE(records->GetRecordCount(), 16);

    // The operator's stop of one: logged with the file name, no box.
    emit m_window->signalERecordError(Brevmont::ERECORD_STOPPED, cameras.at(0)->GetGuid(), QStringLiteral("stop.mp4"));
    QTRY_COMPARE(records->GetRecordCount(), 15);
    QCOMPARE(DeviceLog(), QStringList{"stop.mp4"});
    QVERIFY(m_spot->calls.contains(QStringLiteral("MARK %1 0").arg(cameras.at(0)->GetGuid())));

    // An event's start and an operator's start together: one of them is refused.
    QMetaObject::invokeMethod(m_window, "slotEmergencyRecord", Qt::QueuedConnection,
                              Q_ARG(TySpDeviceInfo, cameras.at(16)));
    // The slot queued above runs only when the event loop turns, so this direct call takes the
    // last place first. Camera 16 is then the one refused, during the wait on the next line.
    QVERIFY(m_window->AddERecord(cameras.at(17), true));
    QTRY_COMPARE(log.Matching("Emergency Record Failed - MAX Record Count").size(), 3);
    QCOMPARE(records->GetRecordCount(), 16);
    QVERIFY(!records->IsEnableERecord(cameras.at(16)->GetGuid()));
    // Still the one box from the operator's refused start: the event's refusal and the stop added
    // none.
    QCOMPARE(watcher.boxes.size(), 1);

    // Exactly 100 MiB free is too little; one byte more is enough.
    emit m_window->signalERecordError(Brevmont::ERECORD_STOPPED, cameras.at(1)->GetGuid(), QStringLiteral("b.mp4"));
    // A place has to be free before the space check is tried; at 16 recordings the limit would be
    // what refuses the start.
    QTRY_COMPARE(records->GetRecordCount(), 15);
    watcher.boxes.clear();
    m_window->SetFreeSpaceProbe([](const QString&) { return Brevmont::kMinRecordSpace; });
    QVERIFY(!m_window->AddERecord(cameras.at(18), true));
    QTRY_COMPARE(watcher.boxes, QStringList{QStringLiteral("Not enough space to record. You need free space of "
                                                           "minimum 100Mbytes.[%1]")
                                                .arg(m_rig->hub.m_stPreference.record_path)});
    // This probe stays in force to the end of the test. That one byte more is enough is shown by
    // camera 18 starting in the last step.
    m_window->SetFreeSpaceProbe([](const QString&) { return Brevmont::kMinRecordSpace + 1; });

    // A start that cannot be made is told with the device's name: a stream the plug-in does
    // not open, a device without address or port. An event's start is only logged.
    const QString cannotStart =
        QStringLiteral("Emergency recording cannot start.[%1]").arg(cameras.at(18)->GetDeviceName(true));
    watcher.boxes.clear();
    m_rig->engine.mock.SetResult("YVOLIVE_OpenStream", 0);
    // Emptied so that a YVOLIVE_Disconnect found below belongs to this failed start.
    m_rig->engine.mock.TakeCalls();
    QVERIFY(!m_window->AddERecord(cameras.at(18), true));
    // A start that failed must leave no recording behind, or it would use up one of the 16 places.
    QVERIFY(!records->IsEnableERecord(cameras.at(18)->GetGuid()));
    QTRY_COMPARE(watcher.boxes, QStringList{cannotStart});
    QVERIFY(!m_rig->engine.mock.TakeCallsOf("YVOLIVE_Disconnect").isEmpty());
    m_rig->engine.mock.SetResult("YVOLIVE_OpenStream", 1);
    const QString address = cameras.at(18)->GetAddress();
    cameras.at(18)->SetAddress(QString());
    // The first start is silent and the second is the operator's. Both write the log line, hence 2
    // there, but only the second adds a box to the one already shown for the unopened stream.
    QVERIFY(!m_window->AddERecord(cameras.at(18), false));
    QVERIFY(!m_window->AddERecord(cameras.at(18), true));
    QTRY_COMPARE(watcher.boxes, (QStringList{cannotStart, cannotStart}));
    QCOMPARE(log.Matching("Emergency Record Failed - no address or port").size(), 2);
    cameras.at(18)->SetAddress(address);
    // With stream result and address restored, the same camera starts, so the failures before left
    // nothing that blocks it. The box count stays at 2.
    QVERIFY(m_window->AddERecord(cameras.at(18), true));
    QCOMPARE(records->GetRecordCount(), 16);
    QCOMPARE(watcher.boxes.size(), 2);
}

// One folder that can be created and two that cannot be recorded into, each for a different
// reason.
void tst_EventActions::recordFolderIsMadeBeforeTheSpaceCheck_data()
{
    QTest::addColumn<QString>("folder"); // under the test's home unless absolute
    QTest::addColumn<bool>("starts");
    // Neither level exists at the start, so both have to be created.
    QTest::newRow("missing with its parents") << "fresh/Videos" << true;
    // "plain" is made as an ordinary file by the test, and no folder can be created beneath a
    // file.
    QTest::newRow("under a plain file") << "plain/Videos" << false;
    // A folder that exists but takes no file, whoever runs the test.
    QTest::newRow("not writable") << "/proc/self" << false;
}

void tst_EventActions::recordFolderIsMadeBeforeTheSpaceCheck()
{
    QFETCH(QString, folder);
    QFETCH(bool, starts);
    QFile plain(m_home.filePath("plain"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString path = QDir::isAbsolutePath(folder) ? folder : m_home.filePath(folder);
    m_rig->hub.m_stPreference.record_path = path;
    // An empty probe replaces the fixed answer from init(), so the folder really is looked up on
    // the disk.
    m_window->SetFreeSpaceProbe({}); // the disk's own answer
    CBoxWatcher watcher;
    const TySpDeviceInfo camera = m_rig->engine.AddCamera();
    QCOMPARE(m_window->AddERecord(camera, true), starts);
    // Three outcomes: "fresh/Videos" has been created, "plain/Videos" does not exist, and
    // "/proc/self" is a folder although the start failed, which is why the absolute path is
    // counted in.
    QCOMPARE(QFileInfo(path).isDir(), starts || QDir::isAbsolutePath(folder));
    if (!starts)
        QTRY_COMPARE(watcher.boxes, QStringList{QStringLiteral("Failed to create recording file.[%1: %2]")
                                                    .arg(camera->GetDeviceName(true), path)});
    // Errors arrive queued, so a box that should not appear could come late. The pause lets it
    // appear before the count of 0 or 1 is checked.
    QTest::qWait(100);
    QCOMPARE(watcher.boxes.size(), starts ? 0 : 1);
}

// An empty text means none is expected. Codes 1, 2 and 4 show a box, codes 3, 5 and 6 write a
// device log entry, and the unknown 9 does neither; the texts for 4 and 5 leave out the file name.
void tst_EventActions::errorPathPerCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("logged");
    QTest::newRow("1 file refused") << 1 << "Failed to create recording file.[a.mp4]" << QString();
    QTest::newRow("2 no space") << 2 << "Not enough space to record. You need free space of minimum 100Mbytes.[a.mp4]"
                                << QString();
    QTest::newRow("3 disconnected") << 3 << QString() << "Abnormally device is disconnected.[a.mp4]";
    QTest::newRow("4 maximum") << 4 << "Emergency record is supported up to 16 channels." << QString();
    QTest::newRow("5 stalled") << 5 << QString() << "The device is exited due to timeout.";
    QTest::newRow("6 stopped") << 6 << QString() << "a.mp4";
    QTest::newRow("9 unknown") << 9 << QString() << QString();
}

// Starts a recording, reports one code through the queued signal and checks all effects: the
// recording gone, the marks, the box and the log entry.
void tst_EventActions::errorPathPerCode()
{
    QFETCH(int, code);
    QFETCH(QString, box);
    QFETCH(QString, logged);
    const TySpDeviceInfo camera = m_rig->engine.AddCamera();
    // Started by an event: the live views of the camera are marked.
    m_window->slotEmergencyRecord(camera);
    QVERIFY(GetERecordManager()->IsEnableERecord(camera->GetGuid()));
    CBoxWatcher watcher;
    emit m_window->signalERecordError(code, camera->GetGuid(), QStringLiteral("a.mp4"));
    // Every code removes the recording and clears its marks.
    QTRY_VERIFY(!GetERecordManager()->IsEnableERecord(camera->GetGuid()));
    // The whole list is compared, in order: one mark set at the start and one cleared by the
    // error, with no repeats. The popup's panel shows that marks reach beyond the embedded main
    // panel.
    QCOMPARE(m_popupSpot->calls, (QStringList{QStringLiteral("MARK %1 1").arg(camera->GetGuid()),
                                              QStringLiteral("MARK %1 0").arg(camera->GetGuid())}));
    QCOMPARE(watcher.boxes, box.isEmpty() ? QStringList() : QStringList{box});
    QCOMPARE(DeviceLog(), logged.isEmpty() ? QStringList() : QStringList{logged});
}

// The limit is 5000 ms and includes that value: 5000 left extends the period from 1 minute to 2,
// while 5001 leaves it at 1.
void tst_EventActions::eventExtendsInTheLastSecondsOnly_data()
{
    QTest::addColumn<qint64>("remainMs"); // -1: no picture yet
    QTest::addColumn<int>("period");      // minutes after the event
    QTest::newRow("3 s left") << qint64(3000) << 2;
    QTest::newRow("5 s left") << qint64(5000) << 2;
    QTest::newRow("5.001 s left") << qint64(5001) << 1;
    QTest::newRow("10 s left") << qint64(10000) << 1;
    QTest::newRow("not started") << qint64(-1) << 1;
}

// Starts a recording by an event, moves the clock until the wanted time remains, and sends a
// second event to see whether the period grows.
void tst_EventActions::eventExtendsInTheLastSecondsOnly()
{
    QFETCH(qint64, remainMs);
    QFETCH(int, period);
    // One minute is the starting period, so an expected 2 means extended once and 1 means left
    // alone.
    m_rig->hub.m_stPreference.record_period = 1;
    const TySpDeviceInfo camera = m_rig->engine.AddCamera();
    m_window->slotEmergencyRecord(camera);
    const QSharedPointer<CYVORecManage> session = GetERecordManager()->Find(camera->GetManagerID());
    QVERIFY(session);
    // The row with -1 sends no pictures, so the session stays in the state before its period has
    // begun.
    if (remainMs >= 0) {
        // The first pictures start the period.
        for (const CClipFixture::Frame& frame : m_clip.Frames(QDateTime::currentMSecsSinceEpoch()).mid(0, 10)) {
            CTestFrame picture(m_clip, frame);
            // The pictures are delivered on the session's own stream handle, as the plug-in would
            // deliver them.
            m_rig->engine.mock.NotifyStream(session->GetLiveAdapter().GetHandle(), picture.Get());
        }
        // The remaining time reads -1 until the period has begun. Reading it earlier would spoil
        // the sum below.
        QTRY_VERIFY(session->GetRecordRemainTime() != -1);
        // Moves time on by the surplus: with 60000 ms remaining and 3000 wanted, the clock gains
        // 57000. As it moves only here, the exact comparison below holds.
        g_steady += session->GetRecordRemainTime() - remainMs;
        QCOMPARE(session->GetRecordRemainTime(), remainMs);
    }
    // Created after the first start, so it holds only the lines of the second event.
    CLogCapture log;
    m_window->slotEmergencyRecord(camera);
    QCOMPARE(session->GetRecordPeriod(), period);
    // Period 2 expects one such line and period 1 expects none; the line checked next is written
    // in both cases.
    QCOMPARE(log.Matching("Event Out::Emergency Record - Append 1Min").size(), period - 1);
    QCOMPARE(log.Matching("Event Out::Emergency Record - Already Recoding..").size(), 1);
}

// Sound policies on a workstation without an audio output: the cause is named once, however
// many sounds are asked for, and nothing tries to convert samples for a device that is not there.
void tst_EventActions::soundWithoutOutputDeviceSaysSoOnce()
{
    // Confirms the set-up from initTestCase(): with a device present, the rest of the test would
    // prove nothing.
    QVERIFY(QAudioDeviceInfo::defaultOutputDevice().isNull());
    CLogCapture log;
    for (int sound = 0; sound < 3; ++sound)
        m_window->slotPlaySound(m_skin->get_wav_path(0));
    QCOMPARE(log.Matching(QStringLiteral("[Brevmont::slotPlaySound] ERROR - there is no audio output device")).size(), 1);
    // Searches for the common start of the converter's messages, so any line from it fails the
    // test, whatever its text.
    QVERIFY(log.Matching(QStringLiteral("[CPcmConverter::")).isEmpty());
    QVERIFY(m_window->findChildren<QEventAudioOutput*>().isEmpty());
}

// The class is declared in a .cpp file, so its generated meta-object code has to be included after
// it.
QTEST_MAIN(tst_EventActions)
#include "tst_EventActions.moc"
