// Device events through the whole program: the started main window, a camera served by
// GStreamer's RTSP server and the ONVIF test device through libZarrow4, event policies of
// the logged-in user, the sound heard at a PulseAudio null sink, the emergency recording
// written as MP4, and a camera that goes silent and comes back.
#include "Brevmont.h"
#include "ActiveLogKinds.h"
#include "QActiveLogDatabase.h"
#include "CActionLog.h"
#include "CAppRig.h"
#include "CameraPeers.h"
#include "CBuiltInLogin.h"
#include "CERecordManager.h"
#include "CEngineFixture.h"
#include "CLogCapture.h"
#include "CMarkPanel.h"
#include "CProgramRig.h"
#include "CServiceClock.h"
#include "CPulseNullSink.h"
#include "CTestTone.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "CYVORecManage.h"
#include "CYVORecordStream.h"
#include "EventOutType.h"
#include "CKitTestEnvironment.h"
#include "KitRealPointer.h"
#include "MainPanel.h"
#include "OnvifTestDevice.h"
#include "QDeviceEventManager.h"
#include "QColorMessageBox.h"
#include "QEventAudioOutput.h"
#include "QEventDeviceListDialog.h"
#include "QEventDeviceTree.h"
#include "QTextColorButton.h"
#include "QEventPopupWindowSettingDialog.h"
#include "QEventRegisterDlg.h"
#include "QEventTblHeaderView.h"
#include "QEventTblModel.h"
#include "QEventTblView.h"
#include "QSetupTab.h"
#include "QuickViewDlg.h"
#include "QGlobalConfig.h"
#include "RtspTestServer.h"
#include "SetupBoxes.h"
#include "SetupEventDriving.h"
#include "SvSetupContainer.h"
#include "SvSetupDlg.h"
#include "TabWidget.h"
#include "EventTblRoles.h"
#include "QColorComboBox.h"
#include "QEventDlg.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QMutex>
#include <QProcess>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <memory>

using namespace OnvifFixture;

namespace {

const char kUser[] = "viewer";
const char kPassword[] = "Ev3nt-secret";
constexpr int kGenericCameraModel = 6;   // the shipped catalogue's generic camera
constexpr int kTimeoutMs = 30000;
constexpr int kToneRate = 22050;
constexpr double kToneAmplitude = 0.3;
constexpr double kToneSeconds = 0.8;
// The record streams' clock runs ten times faster: a minute lasts six seconds. It can be
// slowed for a step that must not race the machine's load, and stays continuous.
constexpr qint64 kClockScale = 10;

struct ScaledClockState
{
    QMutex lock;
    qint64 realAt = -1;
    qint64 scaledAt = 0;
    qint64 scale = kClockScale;
};

ScaledClockState& ClockState()
{
    static ScaledClockState state;
    return state;
}

// The scaled time now; the caller holds the state's lock.
qint64 ScaledNow(ScaledClockState& state)
{
    using namespace std::chrono;
    const qint64 now = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    if (state.realAt < 0) {
        state.realAt = now;
        state.scaledAt = now;
    }
    state.scaledAt += (now - state.realAt) * state.scale;
    state.realAt = now;
    return state.scaledAt;
}

qint64 ScaledClock()
{
    ScaledClockState& state = ClockState();
    QMutexLocker locker(&state.lock);
    return ScaledNow(state);
}

void SetClockScale(qint64 scale)
{
    ScaledClockState& state = ClockState();
    QMutexLocker locker(&state.lock);
    ScaledNow(state);
    state.scale = scale;
}

const TestEvent kMotion{QStringLiteral("tns1:RuleEngine/CellMotionDetector/Motion"), QStringLiteral("IsMotion"),
                        QStringLiteral("true")};
const TestEvent kMotionOver{kMotion.topic, kMotion.itemName, QStringLiteral("false")};

} // namespace

class tst_EventActionsRtsp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void outOfScheduleNothingActs();
    void motionActsByThePolicies();
    void stateHoldsWhileMotionActsForAMinute();
    void silentCameraComesBack();
    void policyMadeInSetupActsAfterClose();
    void exitQuestionStaysAboveReopeningPopups();
    void questionClosesAnOpenPopup();
    // Last: it shuts the program down.
    void exitIsPromptWhileEventsFlowAndASoundPlays();

private:
    void LogIn();
    void AddCamera();
    void AddPolicy(const QString& key, eEventOutType out, const QMap<QString, QString>& values);
    QString WriteTone(const QString& name, double seconds);
    static bool PopupShown();

    CProgramRig m_rig;
    CPulseNullSink m_sink;
    OnvifTestDevice m_device;
    RtspTestServer m_server;
    Brevmont* m_window = nullptr;
    QGlobalConfig* m_hub = nullptr;
    TySpDeviceInfo m_camera;
    QList<TySpEventPolicy> m_policies;
    CMarkPanel* m_embeddedSpot = nullptr;
    CMarkPanel* m_popupSpot = nullptr;
};

void tst_EventActionsRtsp::initTestCase()
{
    QVERIFY(m_rig.IsValid());
    m_rig.ApplyToThisProcess();
    QCoreApplication::setOrganizationName(QStringLiteral("ArDOVA SYSTEMS INC"));
    QCoreApplication::setApplicationName(QStringLiteral("DIZu2"));
    // Before the main window takes the default output device.
    QString error;
    QVERIFY2(m_sink.Start(&error), qPrintable(error));
    QVERIFY(!RtspTestServer::Clip("h264").isEmpty());
    m_device.setCredentials(kUser, kPassword);
    QVERIFY(m_device.start());
    QVERIFY(m_server.Start(RtspTestServer::Clip("h264"), RtspTestServer::Digest, kUser, kPassword));
    CYVORecordStream::SetClock(&ScaledClock);

    Brevmont::SetStartPause(0);
    m_window = Brevmont::GetInstance();
    LogIn();
    m_hub = QGlobalConfig::GetInstance();
    m_hub->m_stPreference.record_path = m_rig.Root() + QStringLiteral("/records");
    QVERIFY(QDir().mkpath(m_hub->m_stPreference.record_path));
    m_hub->m_stPreference.record_period = 1;
    AddCamera();

    // A second live panel of the same kind in the embedded main panel and in a popup.
    m_embeddedSpot = new CMarkPanel(PRIMARY_LIVE_2);
    QVERIFY(m_window->GetMainPanel(0)->GetTabWidget()->AttachDisplay(m_embeddedSpot));
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(2, 2));
    m_popupSpot = new CMarkPanel(PRIMARY_LIVE_2);
    QVERIFY(m_window->AddMainPanel(m_popupSpot));
    QCOMPARE(m_window->GetMainPanel().size(), 2);

    AddPolicy("p1 popup", EVENT_OUT_POPUP, {{"MONITOR", "0"}, {"DWELL_TIME", "4"}});
    AddPolicy("p2 spot", EVENT_OUT_EVENT_SPOT, {{"WINDOW", "1"}, {"DWELL_TIME", "4"}});
    AddPolicy("p3 sound", EVENT_OUT_SOUND, {{"SOUND_PATH", WriteTone("tone.wav", kToneSeconds)}});
    AddPolicy("p4 record", EVENT_OUT_EMERGENCY_RECORD, {});
}

void tst_EventActionsRtsp::cleanupTestCase()
{
    CYVORecordStream::SetClock(nullptr);
    m_sink.Stop();
}

void tst_EventActionsRtsp::LogIn()
{
    // The login dialog opens from the event loop; the built-in account logs in.
    CBuiltInLogin login;
    m_window->Start();
    QVERIFY(m_window->GetSkinEntry());
    m_window->show();
    QTRY_VERIFY_WITH_TIMEOUT(QGlobalConfig::GetInstance()->IsLogined(), 20000);
}

void tst_EventActionsRtsp::AddCamera()
{
    m_camera = CEngineFixture::OnvifCameraRecord(kGenericCameraModel, QStringLiteral("event camera"), m_server.Port(),
                                                 m_device.port(), kUser, kPassword);
    QVERIFY(m_hub->CreateDevice(m_camera, true, true));
    // The login connects the user's devices; this one came after it.
    Brevmont::ConnectDeviceAll();
    QTRY_VERIFY_WITH_TIMEOUT(m_device.subscriptionCount() >= 1, kTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(CAppRig::IsConnectedEverywhere(m_camera, true), kTimeoutMs);
}

void tst_EventActionsRtsp::AddPolicy(const QString& key, eEventOutType out, const QMap<QString, QString>& values)
{
    TySpEventPolicy policy(new tagEventPolicyStruct());
    policy->unique_key = key;
    // Policies apply in the order of their keys.
    policy->event_policy_guid = key;
    policy->eventin_type = EVENT_IN_MOTION;
    policy->eventin_devices = {m_camera};
    policy->eventout_type = out;
    policy->eventout_devices = {m_camera};
    policy->eventout_value_map = values;
    QVERIFY(m_hub->CreateEventPolicy(policy, true));
    m_policies << policy;
}

QString tst_EventActionsRtsp::WriteTone(const QString& name, double seconds)
{
    QFile file(m_rig.Root() + QLatin1Char('/') + name);
    const QByteArray bytes = CTestTone::File(16, 1, kToneRate, seconds, kToneAmplitude,
                                             {{"LIST", QByteArray(64, '\x7f')}});
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? file.fileName() : QString();
}

void tst_EventActionsRtsp::motionActsByThePolicies()
{
    const QString guid = m_camera->GetGuid();
    CActionLog actions(QDeviceEventManager::GetInstance());
    CLogCapture log;
    // Motion ends and starts again: a new event, once the plug-in's hold of the last one is over.
    m_device.pushEvent(kMotionOver);
    QTest::qWait(4000);
    QVERIFY(m_sink.StartRecording(kToneRate, 1));
    m_device.pushEvent(kMotion);

    QTRY_COMPARE_WITH_TIMEOUT(actions.entries.size(), 4, kTimeoutMs);
    QCOMPARE(actions.entries, (QStringList{"POPUP event camera 0 5", "SPOT 1 event camera 5 0 -1",
                                           "SOUND " + m_policies.at(2)->eventout_value_map.value("SOUND_PATH"),
                                           "ERECORD event camera"}));
    // Within the dwell the camera's views show motion.
    __timeb64 now = CServiceClock::NowTimeb64();
    QCOMPARE(QDeviceEventManager::GetInstance()->GetValidEvent(guid, &now), 2);
    // The popup request passed the main window's checks.
    QTRY_COMPARE(log.Matching("[Brevmont::slotShowEventPopupWindow] INFO - popup of event camera on screen 0 for 5 s")
                     .size(),
                 1);
    // One event-spot request reached the live panel of its kind in both main panels.
    const QStringList view{QStringLiteral("VIEW %1 5").arg(guid)};
    QTRY_COMPARE(m_embeddedSpot->calls.filter("VIEW"), view);
    QTRY_COMPARE(m_popupSpot->calls.filter("VIEW"), view);

    // The sound at the sink: at the file's rate, at 20 %, without a byte of its chunks.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->findChildren<QEventAudioOutput*>().isEmpty(), kTimeoutMs);
    QTest::qWait(300);
    const CTestTone::Heard heard = CTestTone::Analyse(CTestTone::Channel(m_sink.StopRecording(), 1, 0), kToneRate,
                                                      kToneAmplitude * QEventAudioOutput::kVolume / 4);
    QVERIFY2(heard.first >= 0, "nothing heard");
    QVERIFY2(qAbs(heard.frequency - CTestTone::kFrequency) < 20, qPrintable(QString::number(heard.frequency)));
    // A loaded machine may stretch it with gaps, never shorten it.
    const double length = double(heard.last - heard.first) / kToneRate;
    QVERIFY2(length > kToneSeconds - 0.05 && length < kToneSeconds + 0.5, qPrintable(QString::number(length)));
    QVERIFY2(heard.peak < kToneAmplitude * QEventAudioOutput::kVolume * 1.15, qPrintable(QString::number(heard.peak)));

    // The emergency recording runs; an event in its last five seconds adds a minute.
    QTRY_VERIFY_WITH_TIMEOUT(GetERecordManager()->IsEnableERecord(guid), kTimeoutMs);
    const QSharedPointer<CYVORecManage> session = GetERecordManager()->Find(m_camera->GetManagerID());
    QVERIFY(session);
    QTRY_VERIFY_WITH_TIMEOUT(session->GetRecordRemainTime() != -1, kTimeoutMs);
    // The recording's first frame on its clock.
    const qint64 started = ScaledClock() - (60000 - session->GetRecordRemainTime());
    QTRY_VERIFY_WITH_TIMEOUT(session->GetRecordRemainTime() <= 4000, kTimeoutMs);
    // Its last seconds pass in real time while the event travels through a loaded machine.
    SetClockScale(1);
    unsigned char none[QDeviceEventManager::kMotionDataBytes] = {};
    QDeviceEventManager::GetInstance()->AddEvent(2, guid, CServiceClock::NowTimeb64(), none);
    QTRY_COMPARE(log.Matching("Event Out::Emergency Record - Append 1Min").size(), 1);
    SetClockScale(kClockScale);
    QCOMPARE(session->GetRecordPeriod(), 2);
    // It ends by itself after two minutes of its clock.
    QTRY_VERIFY_WITH_TIMEOUT(!GetERecordManager()->IsEnableERecord(guid), kTimeoutMs);
    const qint64 ran = ScaledClock() - started;
    QVERIFY2(qAbs(ran - 2 * 60000) < 1000 * kClockScale, qPrintable(QString::number(ran)));
    const QDir folder(m_hub->m_stPreference.record_path + QStringLiteral("/EmergencyRecording"));
    const QStringList files = folder.entryList({QStringLiteral("*.mp4")});
    QCOMPARE(files.size(), 1);
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                           QStringLiteral("stream=codec_name"), QStringLiteral("-of"),
                                           QStringLiteral("csv=p=0"), folder.filePath(files.first())});
    QVERIFY(probe.waitForFinished(20000));
    QCOMPARE(probe.exitCode(), 0);
    QVERIFY(QString::fromUtf8(probe.readAllStandardOutput()).split('\n').contains(QStringLiteral("h264")));
}

// Motion every 2.5 s for a minute: popups over connections of their own, recordings, sounds and
// the event stream use the camera at once, and its state holds: connected throughout, no
// connection entry in the activity log, no failure logged, one subscription at the device.
void tst_EventActionsRtsp::stateHoldsWhileMotionActsForAMinute()
{
    QVERIFY(CAppRig::IsConnectedEverywhere(m_camera, true));
    const auto connectionEntries = [this] {
        int count = 0;
        for (const auto& row : m_rig.ActivityRows()) {
            const int kind = row.second;
            count += row.first == Database::QActiveLogDatabase::Device
                     && (kind == DEVLOG_DEVICE_CONNECT || kind == DEVLOG_DEVICE_CONNECT_FAILED
                         || kind == DEVLOG_DEVICE_DISCONNECT || kind == DEVLOG_DEVICE_LOGIN_FAILED);
        }
        return count;
    };
    const int entriesBefore = connectionEntries();
    CActionLog actions(QDeviceEventManager::GetInstance());
    CLogCapture log;
    int changes = 0;
    int subscriptions = 0;
    bool connected = true;
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, this, [&] {
        QSharedPointer<_DEVSTATUS> status;
        const bool now = QDeviceEventManager::GetInstance()->GetDeviceStatus(m_camera->GetGuid(), status)
                         && status->IsConnected() && m_camera->GetDeviceStatus() != TREE_CAMERA_DISCONNECTED;
        changes += now != connected;
        connected = now;
        subscriptions = qMax(subscriptions, m_device.subscriptionCount());
    });
    sampler.start(100);
    QElapsedTimer minute;
    minute.start();
    bool motion = false;
    while (minute.elapsed() < 60000) {
        motion = !motion;
        m_device.pushEvent(motion ? kMotion : kMotionOver);
        QTest::qWait(1250);
    }
    sampler.stop();
    QCOMPARE(changes, 0);
    QCOMPARE(subscriptions, 1);
    // The policies acted all the while, popups over connections of their own among them.
    QVERIFY2(actions.entries.filter(QStringLiteral("POPUP")).size() >= 5, qPrintable(actions.entries.join('\n')));
    QVERIFY(log.Matching(QStringLiteral("[Brevmont::slotShowEventPopupWindow] INFO - popup of")).size() >= 3);
    QVERIFY(!actions.entries.filter(QStringLiteral("ERECORD")).isEmpty());
    for (const QString& failure : {QStringLiteral("[Onvif::"), QStringLiteral("[EventStreamThread::"),
                                   QStringLiteral("[QReconnectManager::")})
        QVERIFY2(log.Matching(failure).isEmpty(), qPrintable(log.Matching(failure).join('\n')));
    // What the log thread still writes has reached the file.
    QTest::qWait(2000);
    QCOMPARE(connectionEntries(), entriesBefore);
}

void tst_EventActionsRtsp::outOfScheduleNothingActs()
{
    const QDateTime now = QDateTime::currentDateTime();
    for (const TySpEventPolicy& policy : qAsConst(m_policies)) {
        // This hour and the next are closed, should the hour turn meanwhile.
        for (int offset : {0, 3600}) {
            const QDateTime at = now.addSecs(offset);
            policy->event_schedule.schedule_map[at.date().dayOfWeek()][at.time().hour()] = false;
        }
    }
    CActionLog actions(QDeviceEventManager::GetInstance());
    CLogCapture log;
    m_device.pushEvent(kMotion);
    QTRY_COMPARE_WITH_TIMEOUT(log.Matching("Event Occur!! but not schedules~~").size(), m_policies.size(), kTimeoutMs);
    QTest::qWait(300);
    QVERIFY(actions.entries.isEmpty());
    for (const TySpEventPolicy& policy : qAsConst(m_policies))
        policy->event_schedule = tagEventPolicyScheduleStruct();
}

void tst_EventActionsRtsp::silentCameraComesBack()
{
    const quint16 port = CameraPeers::Silence(m_device, m_server);
    QTRY_VERIFY_WITH_TIMEOUT(CAppRig::IsConnectedEverywhere(m_camera, false), 2 * kTimeoutMs);
    QVERIFY(CameraPeers::Resume(m_device, m_server, port, kUser, kPassword));
    QTRY_VERIFY_WITH_TIMEOUT(CAppRig::IsConnectedEverywhere(m_camera, true), 3 * kTimeoutMs);
}

// The operator replaces the four policies in the Event tab by one Popup policy and closes
// setup with Yes: the running program then opens only that quick view on motion.
void tst_EventActionsRtsp::policyMadeInSetupActsAfterClose()
{
    using namespace SetupEventDriving;
    SELVANTAV2::MainPanel* panel = m_window->GetMainPanel(0);
    panel->slotSetupDlg();
    SvSetupDlg* setup = panel->GetSetupDlg();
    QVERIFY(setup);
    QVERIFY(QTest::qWaitForWindowExposed(setup));
    QTabBar* bar = setup->TabWidget()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(SvSetupDlg::EventTab).center());
    auto* page = qobject_cast<QEventRegisterDlg*>(setup->EventHost()->GetPage(0));
    QVERIFY(page);
    QEventTblView* table = page->Table();
    QTRY_COMPARE(table->ItemModel()->rowCount(), m_policies.size());
    QEventTblHeaderView* header = table->Header();
    QTRY_VERIFY(!header->CheckBoxRect().isNull());
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, header->CheckBoxRect().center());
    QTRY_COMPARE(table->ItemModel()->GetCheckSelectedRows().size(), m_policies.size());
    QTest::mouseClick(page->DeleteButton(), Qt::LeftButton);
    QTest::mouseClick(page->AddButton(), Qt::LeftButton);
    QCOMPARE(table->ItemModel()->rowCount(), 1);
    QTest::qWait(50);
    QEventTblModel* model = table->ItemModel();
    QModelIndex in = model->index(0, EVENT_COL_IN);
    QModelIndex out = model->index(0, EVENT_COL_OUT);
    QTRY_VERIFY(model->GetComboPtrFromIndex(in) && model->GetComboPtrFromIndex(out));
    UI::QColorComboBox* inBox = model->GetComboPtrFromIndex(in);
    QVERIFY(ChooseInCombo(inBox, inBox->findData(int(QEventTblView::EVENTIN_MOTION))));
    QVERIFY(ChooseInCombo(model->GetComboPtrFromIndex(out), int(QEventTblView::EVENTOUT_POPUP)));

    // The setup window's own record of the camera.
    const TySpDeviceInfo camera = SvSetupContainer::Get()->setupConfig->GetDeviceByUniqueKey(m_camera->GetUniqueKey());
    QVERIFY(camera);
    bool sources = false;
    OnNextDialog<UI::QEventDeviceListDialog>([&](UI::QEventDeviceListDialog* dialog) {
        QVERIFY(ClickDevice(dialog->Tree(), camera));
        QVERIFY(ClickOk(dialog));
        sources = true;
    });
    PressAddMore(table, 0, EVENT_COL_DEVICE);
    QTRY_VERIFY(sources);
    bool target = false;
    OnNextDialog<UI::QEventPopupWindowSettingDialog>([&](UI::QEventPopupWindowSettingDialog* dialog) {
        QVERIFY(ClickDevice(dialog->Tree(), camera));
        QVERIFY(ChooseInCombo(dialog->ValueCombo("DWELL_TIME"), 6));
        QVERIFY(ClickOk(dialog));
        target = true;
    });
    PressAddMore(table, 0, EVENT_COL_TARGET);
    QTRY_VERIFY(target);
    // The setup window itself is modal.
    QTRY_COMPARE(QApplication::activeModalWidget(), setup);

    {
        CBoxAnswerer answerer(QStringLiteral("Yes"));
        QTest::mouseClick(setup->CloseButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!panel->GetSetupDlg(), kTimeoutMs);
    }
    const QList<TySpEventPolicy> running = m_hub->GetAllEventPolicy(true);
    QCOMPARE(running.size(), 1);
    QCOMPARE(running.first()->eventout_value_map, (QMap<QString, QString>{{"DWELL_TIME", "6"}, {"MONITOR", "0"}}));

    CActionLog actions(QDeviceEventManager::GetInstance());
    CLogCapture log;
    m_device.pushEvent(kMotionOver);
    QTest::qWait(4000);
    m_device.pushEvent(kMotion);
    QTRY_COMPARE_WITH_TIMEOUT(actions.entries, QStringList{"POPUP event camera 0 7"}, kTimeoutMs);
    QTRY_COMPARE(log.Matching("[Brevmont::slotShowEventPopupWindow] INFO - popup of event camera on screen 0 for 7 s")
                     .size(),
                 1);
    QTRY_VERIFY(PopupShown());
    QTest::qWait(500);
    QCOMPARE(actions.entries.size(), 1);
}

bool tst_EventActionsRtsp::PopupShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(),
                       [](QWidget* widget) { return qobject_cast<QuickViewDlg*>(widget) && widget->isVisible(); });
}

// A motion popup that reopens as fast as its dwell lets it stays off the Exit question: while
// the question is open no popup opens, and the operator's click (the X server's own) lands
// on "No".
void tst_EventActionsRtsp::exitQuestionStaysAboveReopeningPopups()
{
    QVERIFY(KitRealPointer::Available());
    CLogCapture log;
    // The event manager's request, as a policy with a dwell of one second makes it.
    int requests = 0;
    QTimer motion;
    connect(&motion, &QTimer::timeout, this, [this, &requests] {
        ++requests;
        emit QDeviceEventManager::GetInstance()->signalShowEventPopupWindow(m_camera, 0, 1);
    });
    motion.start(200);
    QTRY_VERIFY_WITH_TIMEOUT(PopupShown(), kTimeoutMs);
    bool answered = false;
    QTimer::singleShot(0, this, [&] {
        QPointer<QColorMessageBox> question;
        const bool open = QTest::qWaitFor([&question] {
            question = qobject_cast<QColorMessageBox*>(QApplication::activeModalWidget());
            return question && question->isVisible();
        }, kTimeoutMs);
        // The popup that was open closes (the question closes it); requests keep coming after that.
        const bool closed = open && QTest::qWaitFor([] { return !PopupShown(); }, kTimeoutMs);
        const int after = requests;
        const bool requested = closed && QTest::qWaitFor([&requests, after] { return requests >= after + 3; }, kTimeoutMs);
        QCoreApplication::processEvents();
        if (requested) {
            CKitTestEnvironment::SaveScreenshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                                                QStringLiteral("exit_question_with_event_popups.png"));
            const QWidget* no = nullptr;
            for (const UI::QTextColorButton* button : question->findChildren<UI::QTextColorButton*>()) {
                if (button->text() == QLatin1String("No"))
                    no = button;
            }
            KitRealPointer::Click(no, no->rect().center());
            answered = QTest::qWaitFor([&question] { return question.isNull() || !question->isVisible(); }, 5000);
        }
        if (question && question->isVisible())
            question->reject();
    });
    m_window->closeWindow();
    motion.stop();
    QVERIFY2(answered, "the click did not reach the question");
    QVERIFY(m_window->isVisible());
    QVERIFY(!log.Matching(QStringLiteral("[Brevmont::slotShowEventPopupWindow] INFO - a question is open: the popup "
                                         "of event camera is dropped")).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!PopupShown(), kTimeoutMs);
}

// A popup open for a long dwell when a question comes: the question closes it, so the popup
// covers no question for the rest of its dwell.
void tst_EventActionsRtsp::questionClosesAnOpenPopup()
{
    constexpr int kLongDwellSeconds = 600;
    QTRY_VERIFY_WITH_TIMEOUT(!PopupShown(), kTimeoutMs);
    emit QDeviceEventManager::GetInstance()->signalShowEventPopupWindow(m_camera, 0, kLongDwellSeconds);
    QTRY_VERIFY_WITH_TIMEOUT(PopupShown(), kTimeoutMs);
    bool open = false;
    bool popupClosed = false;
    QTimer::singleShot(0, this, [&] {
        QPointer<QColorMessageBox> question;
        open = QTest::qWaitFor([&question] {
            question = qobject_cast<QColorMessageBox*>(QApplication::activeModalWidget());
            return question && question->isVisible();
        }, kTimeoutMs);
        popupClosed = open && QTest::qWaitFor([] { return !PopupShown(); }, kTimeoutMs);
        if (question)
            question->reject();
    });
    m_window->closeWindow();
    QVERIFY(open);
    QVERIFY(popupClosed);
    QVERIFY(m_window->isVisible());
}

void tst_EventActionsRtsp::exitIsPromptWhileEventsFlowAndASoundPlays()
{
    const QString longTone = WriteTone("long.wav", 20);
    m_window->slotPlaySound(longTone);
    unsigned char none[QDeviceEventManager::kMotionDataBytes] = {};
    for (int i = 0; i < 500; ++i)
        QDeviceEventManager::GetInstance()->AddEvent(2, m_camera->GetGuid(), CServiceClock::NowTimeb64(), none);
    // A flood of events plays a bounded number of sounds.
    QTest::qWait(300);
    QVERIFY(m_window->findChildren<QEventAudioOutput*>().size() <= Brevmont::kMaxEventSounds);
    // ... and one popup for the camera, however many of its events ask for one.
    QVERIFY(m_window->findChildren<QuickViewDlg*>().size() <= 1);
    QElapsedTimer timer;
    timer.start();
    m_window->closeWindowEx();
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    // The sounds went with the services.
    QVERIFY(m_window->findChildren<QEventAudioOutput*>().isEmpty());
    QVERIFY(!m_window->isVisible());
    Brevmont::DeleteInstance();
    m_window = nullptr;
}

QTEST_MAIN(tst_EventActionsRtsp)
#include "tst_EventActionsRtsp.moc"
