// The event queue and thread, the policy actions and the event registries, against the
// engine's mock plug-in sessions and the process-wide hub.
#include "CActionLog.h"
#include "CAppRig.h"
#include "CLogCapture.h"
#include "CTestClock.h"
#include "CThreadWakeups.h"
#include "Basis/Common/EventActionKeys.h"
#include "QDeviceEventManager.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

using Values = QMap<QString, QString>;

// Splits milliseconds since the epoch into whole seconds and the rest: 1234500 becomes time 1234
// and millitm 500.
__timeb64 Stamp(qint64 ms)
{
    __timeb64 stamp{};
    stamp.time = ms / 1000;
    stamp.millitm = quint16(ms % 1000);
    return stamp;
}

// Queues an event under the device's GUID, with a fixed time stamp. The word fills the first four
// payload bytes, which FirstWord() reads back, and the other bytes are zero.
void AddEvent(unsigned int code, const TySpDeviceInfo& device, quint32 word = 0)
{
    unsigned char data[KUV::_META_INFO_T::kDataBytes] = {};
    std::memcpy(data, &word, sizeof(word));
    QDeviceEventManager::GetInstance()->AddEvent(code, device->GetGuid(), Stamp(1700000000000), data);
}

// Names the channels of a recorder "<recorder> ch<n>".
void NameChannels(const TySpDeviceInfo& recorder)
{
    int channel = 0;
    for (const TySpDeviceInfo& child : recorder->GetChildDevices())
        child->SetDeviceName(QStringLiteral("%1 ch%2").arg(recorder->GetDeviceName()).arg(channel++));
}

} // namespace

// The tests share one process-wide event manager and its thread, while the rig is new for each
// test. A test that changes the manager itself, by a connection or the dwell time, has to put it
// back before it ends.
class tst_DeviceEventManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();
    void addEventCopiesWhatTheCodeDefines_data();
    void addEventCopiesWhatTheCodeDefines();
    void queueWhileLoggedOutIsBounded();
    void eventCodesSelectPolicies_data();
    void eventCodesSelectPolicies();
    void eventsWhileLoggedOutRunAfterLoginInOrder();
    void idleEventThreadSleepsUntilAnEvent();
    void actionsPerOutType_data();
    void actionsPerOutType();
    void scheduleHoldsPoliciesBack_data();
    void scheduleHoldsPoliciesBack();
    void removeEventWaitsForTheDeviceInProcess();
    void waitEventQueueEmpty();
    void validEventMarks_data();
    void validEventMarks();
    void statusAndDisplayRegistries();

private:
    // QTEST_MAIN creates the application object before the test object, so the manager is first
    // asked for with an application in place.
    QDeviceEventManager* m_events = QDeviceEventManager::GetInstance();
    // Replaced before each test and each data row, so devices, policies and the login do not carry
    // over.
    std::unique_ptr<CAppRig> m_rig;
};

// Qt Test runs this before each data row too. The queue belongs to the shared manager and outlives
// the rig, so it is emptied here; a leftover event would upset the tests that count queued events.
void tst_DeviceEventManager::init()
{
    m_rig = std::make_unique<CAppRig>();
    QVERIFY(m_rig->IsReady());
    m_events->ClearEventAll();
}

void tst_DeviceEventManager::cleanup()
{
    m_rig.reset();
}

// The thread is told to finish only after the last test, because the tests before it rely on the
// event thread running.
void tst_DeviceEventManager::cleanupTestCase()
{
    m_events->setFinishThread(true);
}

// Pairs each event code with the number of payload bytes the queue should take over: 32, 8 or 4.
// Codes marked -1 must not reach the queue at all.
void tst_DeviceEventManager::addEventCopiesWhatTheCodeDefines_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("copied"); // -1: not queued
    for (int code : {2, 16, 17, 21, 39})
        QTest::addRow("code %d", code) << code << 32;
    for (int code : {6, 7, 8})
        QTest::addRow("code %d", code) << code << 4;
    QTest::newRow("code 10") << 10 << 8;
    for (int code : {0, 1, 3, 4, 5, 9, 11, 15, 40, 1000})
        QTest::addRow("code %d", code) << code << -1;
}

// Fills the whole payload with a byte that is not zero, so that copied bytes can be told from
// those the queue left cleared.
void tst_DeviceEventManager::addEventCopiesWhatTheCodeDefines()
{
    QFETCH(int, code);
    QFETCH(int, copied);
    // Nobody logged in: the event stays queued.
    unsigned char data[KUV::_META_INFO_T::kDataBytes];
    std::memset(data, 0xAB, sizeof(data));
    m_events->AddEvent(unsigned(code), QStringLiteral("guid"), Stamp(1234500), data);
    const QList<QSharedPointer<KUV::_META_INFO_T>> queued = m_events->GetQueuedEvents();
    // For a rejected code there is no queued event to look into, so the row ends here.
    if (copied < 0) {
        QVERIFY(queued.isEmpty());
        return;
    }
    QCOMPARE(queued.size(), 1);
    const KUV::_META_INFO_T& event = *queued.front();
    QCOMPARE(int(event.nEventCode), code);
    QCOMPARE(event.strDeviceGuid, QStringLiteral("guid"));
    QCOMPARE(event.time.time, qint64(1234));
    QCOMPARE(event.time.millitm, quint16(500));
    const QByteArray bytes(reinterpret_cast<const char*>(event.data), KUV::_META_INFO_T::kDataBytes);
    // Compares the full buffer, not just the copied part. For code 10 that is eight bytes of 0xAB
    // followed by zeros, so a copy that is too long fails as surely as one that is too short.
    QCOMPARE(bytes, QByteArray(copied, '\xAB') + QByteArray(KUV::_META_INFO_T::kDataBytes - copied, '\0'));
}

// Overfills the queue while nobody is logged in, so that the event thread takes nothing out. Each
// event carries its own number, which shows afterwards which ones were dropped and that the order
// was kept.
void tst_DeviceEventManager::queueWhileLoggedOutIsBounded()
{
    const TySpDeviceInfo camera = m_rig->engine.AddCamera();
    const int extra = 5;
    // Announced before the loop that causes it; Qt Test fails the test if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, "[QDeviceEventManager::insertEvent] ERROR - 10000 events queued, dropping the oldest");
    for (int i = 0; i < QDeviceEventManager::kMaxQueuedEvents + extra; ++i)
        AddEvent(7, camera, quint32(i));
    const QList<QSharedPointer<KUV::_META_INFO_T>> queued = m_events->GetQueuedEvents();
    QCOMPARE(queued.size(), QDeviceEventManager::kMaxQueuedEvents);
    // The oldest went.
    QCOMPARE(queued.front()->FirstWord(), quint32(extra));
    // With the limit of 10000 that the warning names, 10005 events are added: numbers 0 to 4 are
    // gone and the queue runs from 5 to 10004.
    QCOMPARE(queued.back()->FirstWord(), quint32(QDeviceEventManager::kMaxQueuedEvents + extra - 1));
    // Clearing the queue must not clear the count of dropped events, which is still expected in
    // the log after the login.
    m_events->ClearEventAll();
    CLogCapture log;
    // The event thread finds the queue empty and goes to sleep; the login alone must wake it
    // to log the count (the pause only lets it get there, a passing run does not need it).
    QTest::qWait(3 * int(QDeviceEventManager::kLoopMs));
    QVERIFY(log.Matching("events were dropped").isEmpty());
    m_rig->LogIn();
    QTRY_COMPARE_WITH_TIMEOUT(
        log.Matching("[QDeviceEventManager::process] ERROR - 5 events were dropped while they waited").size(), 1, 30000);
}

// Each row gives an event code, the first payload word and the policy that should answer. For code
// 7 the word is one higher than the number stored in the policy, so word 5 meets the stored 4 and
// word 4 meets nothing. The codes at the end are queued but select no policy.
void tst_DeviceEventManager::eventCodesSelectPolicies_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("policy"); // empty: none
    QTest::newRow("motion") << 2 << 0 << "motion";
    QTest::newRow("alarm input 1") << 6 << 1 << "alarm1";
    QTest::newRow("alarm input 2") << 6 << 2 << "alarm2";
    QTest::newRow("alarm input 3") << 6 << 3 << QString();
    QTest::newRow("trigger 5 is the policy's 4") << 7 << 5 << "trigger";
    QTest::newRow("trigger 4 is not") << 7 << 4 << QString();
    QTest::newRow("audio") << 10 << 77 << "audio";
    QTest::newRow("line") << 18 << 0 << "line";
    QTest::newRow("field") << 19 << 0 << "field";
    QTest::newRow("absence") << 20 << 0 << "absence";
    for (int code : {8, 16, 17, 21, 39})
        QTest::addRow("code %d", code) << code << 0 << QString();
}

// Sets up one policy for each event type on the same source, sends a single event and checks which
// policy answers. Comparing the whole action list also catches a second policy that answers by
// mistake.
void tst_DeviceEventManager::eventCodesSelectPolicies()
{
    QFETCH(int, code);
    QFETCH(int, word);
    QFETCH(QString, policy);
    const TySpDeviceInfo source = m_rig->engine.AddCamera();
    const TySpDeviceInfo target = m_rig->engine.AddCamera();
    const QList<std::pair<QString, eEventInType>> types{
        {"alarm1", EVENT_IN_ALARM_1}, {"alarm2", EVENT_IN_ALARM_2}, {"motion", EVENT_IN_MOTION},
        {"trigger", EVENT_IN_TRIGGER}, {"line", EVENT_IN_VA_LINE},  {"field", EVENT_IN_VA_FIELD},
        {"absence", EVENT_IN_VA_ABSENCE}, {"audio", EVENT_IN_AUDIO}};
    for (const auto& type : types) {
        // The policy's name comes back in the logged PTZ action, which is how the test tells the
        // policies apart.
        const TySpEventPolicy spPolicy = m_rig->AddPolicy(type.first, type.second, {source}, EVENT_OUT_PTZ, {target});
        spPolicy->eventin_value_map.insert(EventActionKey::Trigger, QStringLiteral("4"));
    }
    // Events are taken in order: once the sentinel's action is seen, the event is done.
    const TySpDeviceInfo sentinel = m_rig->engine.AddCamera();
    m_rig->AddPolicy("sentinel", EVENT_IN_MOTION, {sentinel}, EVENT_OUT_SOUND, {sentinel}, {{"SOUND_PATH", "done"}});
    CActionLog actions(m_events);
    // The login comes after the policies and the action log are in place, so the first event
    // already finds both.
    QVERIFY(m_rig->LogIn());
    AddEvent(unsigned(code), source, quint32(word));
    AddEvent(2, sentinel);
    QTRY_VERIFY(actions.entries.contains("SOUND done"));
    QStringList expected{"SOUND done"};
    // The source's event was queued first, so its action has to stand before the sentinel's.
    if (!policy.isEmpty())
        expected.prepend(QStringLiteral("PTZ %1 %2").arg(target->GetDeviceName(), policy));
    QCOMPARE(actions.entries, expected);
}

// Events queued before a login must be kept, not run, and then be handled in the order they came.
// The first camera fires twice around the second, so grouping by device would show as a wrong
// order.
void tst_DeviceEventManager::eventsWhileLoggedOutRunAfterLoginInOrder()
{
    const TySpDeviceInfo first = m_rig->engine.AddCamera();
    const TySpDeviceInfo second = m_rig->engine.AddCamera();
    m_rig->AddPolicy("a", EVENT_IN_MOTION, {first}, EVENT_OUT_TRIGGER, {first});
    m_rig->AddPolicy("b", EVENT_IN_MOTION, {second}, EVENT_OUT_TRIGGER, {second});
    CActionLog actions(m_events);
    AddEvent(2, first);
    AddEvent(2, second);
    AddEvent(2, first);
    // Gives the event thread time to take an event if it wrongly would; without the pause the
    // empty action list would prove little.
    QTest::qWait(300);
    QVERIFY(actions.entries.isEmpty());
    QCOMPARE(m_events->GetQueuedEvents().size(), 3);
    QVERIFY(m_rig->LogIn());
    const QString a = QStringLiteral("TRIGGER %1 a").arg(first->GetDeviceName());
    const QString b = QStringLiteral("TRIGGER %1 b").arg(second->GetDeviceName());
    QTRY_COMPARE(actions.entries, (QStringList{a, b, a}));
}

// With nothing queued the event thread does not wake on its own; an event wakes it.
void tst_DeviceEventManager::idleEventThreadSleepsUntilAnEvent()
{
    const TySpDeviceInfo camera = m_rig->engine.AddCamera();
    m_rig->AddPolicy("a", EVENT_IN_MOTION, {camera}, EVENT_OUT_TRIGGER, {camera});
    CActionLog actions(m_events);
    QVERIFY(m_rig->LogIn());
    // Linux keeps only 15 characters of a thread name, so the class name is looked up cut short.
    const qint64 thread = CThreadWakeups::FindThread("QDeviceEventMan");
    QVERIFY(thread > 0);
    // Lets the work that follows the login die down, so that it is not counted as waking while
    // idle.
    QTest::qWait(200);
    const qint64 wakeups = CThreadWakeups::During(thread, 1000);
    // A few stray wake-ups in the second are tolerated; a thread that polls would go far beyond
    // four. A negative count fails as well.
    QVERIFY2(wakeups >= 0 && wakeups < 5, qPrintable(QStringLiteral("%1 wake-ups while idle").arg(wakeups)));
    AddEvent(2, camera);
    QTRY_COMPARE(actions.entries, QStringList{QStringLiteral("TRIGGER %1 a").arg(camera->GetDeviceName())});
}

// Each row names an action type, its values and the user logged in, with the log lines expected.
// The popup and spot rows show that the guest gets neither for the camera, while triggers and
// sounds still run for the guest.
void tst_DeviceEventManager::actionsPerOutType_data()
{
    QTest::addColumn<int>("out");
    QTest::addColumn<bool>("recorderTarget");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("expected"); // %1 camera, %2 recorder; channels are "%2 chN"
    QTest::newRow("PTZ on a camera") << int(EVENT_OUT_PTZ) << false << Values() << "admin"
                                     << QStringList{"PTZ %1 key"};
    QTest::newRow("PTZ on a recorder's channels")
        << int(EVENT_OUT_PTZ) << true << Values() << "admin"
        << QStringList{"PTZ %2 ch0 key", "PTZ %2 ch1 key", "PTZ %2 ch2 key", "PTZ %2 ch3 key"};
    QTest::newRow("trigger on a recorder's channels")
        << int(EVENT_OUT_TRIGGER) << true << Values() << "guest"
        << QStringList{"TRIGGER %2 ch0 key", "TRIGGER %2 ch1 key", "TRIGGER %2 ch2 key", "TRIGGER %2 ch3 key"};
    // The dwell time comes out one higher than the policy's: 4 becomes 5, and an empty text counts
    // as 0 and becomes 1.
    QTest::newRow("popup on screen 1 for 4 s") << int(EVENT_OUT_POPUP) << false
                                               << Values{{"MONITOR", "1"}, {"DWELL_TIME", "4"}} << "admin"
                                               << QStringList{"POPUP %1 1 5"};
    QTest::newRow("popup without numbers") << int(EVENT_OUT_POPUP) << false
                                           << Values{{"MONITOR", "x"}, {"DWELL_TIME", ""}} << "admin"
                                           << QStringList{"POPUP %1 0 1"};
    QTest::newRow("popup of a device the user may not use")
        << int(EVENT_OUT_POPUP) << false << Values{{"MONITOR", "0"}} << "guest" << QStringList();
    QTest::newRow("event spot 2") << int(EVENT_OUT_EVENT_SPOT) << false
                                  << Values{{"WINDOW", "2"}, {"DWELL_TIME", "9"}} << "admin"
                                  << QStringList{"SPOT 2 %1 10 0 -1"};
    // A window number outside the spots is reported as -1 and the action still goes out, whereas a
    // policy with no window value at all gives no action.
    QTest::newRow("event spot 7 is no spot") << int(EVENT_OUT_EVENT_SPOT) << false << Values{{"WINDOW", "7"}}
                                             << "admin" << QStringList{"SPOT -1 %1 1 0 -1"};
    QTest::newRow("event spot without window") << int(EVENT_OUT_EVENT_SPOT) << false << Values{{"DWELL_TIME", "3"}}
                                               << "admin" << QStringList();
    QTest::newRow("event spot of a device the user may not use")
        << int(EVENT_OUT_EVENT_SPOT) << false << Values{{"WINDOW", "0"}} << "guest" << QStringList();
    QTest::newRow("sound") << int(EVENT_OUT_SOUND) << false << Values{{"SOUND_PATH", "/sounds/bell.wav"}} << "guest"
                           << QStringList{"SOUND /sounds/bell.wav"};
    QTest::newRow("emergency record of each target, recorders whole")
        << int(EVENT_OUT_EMERGENCY_RECORD) << true << Values() << "admin" << QStringList{"ERECORD %1", "ERECORD %2"};
    QTest::newRow("unknown out type") << 7 << false << Values() << "admin" << QStringList();
}

// Calls EventAction directly instead of queueing an event, so the applied policy keys come back as
// the return value and the event thread plays no part.
void tst_DeviceEventManager::actionsPerOutType()
{
    QFETCH(int, out);
    QFETCH(bool, recorderTarget);
    QFETCH(Values, values);
    QFETCH(QString, user);
    QFETCH(QStringList, expected);
    const TySpDeviceInfo source = m_rig->engine.AddCamera();
    const TySpDeviceInfo camera = m_rig->engine.AddCamera();
    const TySpDeviceInfo recorder = m_rig->engine.AddRecorder(4);
    NameChannels(recorder);
    QList<TySpDeviceInfo> targets{camera};
    // Emergency recording gets the camera and the recorder, to show that a recorder stays one
    // target. The other types get the recorder alone, to show that it is split into its channels.
    if (recorderTarget)
        targets = out == EVENT_OUT_EMERGENCY_RECORD ? QList<TySpDeviceInfo>{camera, recorder}
                                                    : QList<TySpDeviceInfo>{recorder};
    m_rig->AddPolicy("key", EVENT_IN_MOTION, {source}, eEventOutType(out), targets, values);
    // Some rows depend on what this user may do, so the login precedes the action.
    QVERIFY(m_rig->LogIn(user));
    CActionLog actions(m_events);
    // Applied whatever it does: its key is returned.
    QCOMPARE(m_events->EventAction(source, EVENT_IN_MOTION, -1), QStringList{"key"});
    // Delivers whatever was posted to this thread before the log is compared.
    QCoreApplication::processEvents();
    // Device names exist only at run time, so the placeholders are filled in here. For a recorder,
    // "%2 ch0" then matches the name NameChannels gave its first channel.
    for (QString& entry : expected)
        entry.replace("%1", camera->GetDeviceName()).replace("%2", recorder->GetDeviceName());
    QCOMPARE(actions.entries, expected);
}

// Schedules are keyed by day of the week, 1 for Monday to 7 for Sunday, with one flag for each
// hour. At Sunday 23:30 flag 23 of day 7 decides, so closing hour 22 changes nothing.
void tst_DeviceEventManager::scheduleHoldsPoliciesBack_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("day");  // the day whose hours are changed
    QTest::addColumn<int>("hours"); // how many flags that day keeps (-1: the day is gone)
    QTest::addColumn<int>("closed"); // an hour of that day set to false (-1: none)
    QTest::addColumn<bool>("applied");
    const QDateTime sunday(QDate(2024, 3, 31), QTime(23, 30)); // a Sunday, the night of the clock change
    QTest::newRow("Sunday 23:30, hour closed") << sunday << 7 << 24 << 23 << false;
    QTest::newRow("Sunday 23:30, other hour closed") << sunday << 7 << 24 << 22 << true;
    QTest::newRow("Sunday missing") << sunday << 7 << -1 << -1 << false;
    // With 23 flags the last index is 22, so hour 23 has no flag. That has to hold the policy
    // back, not read past the end of the list.
    QTest::newRow("Sunday with 23 hours") << sunday << 7 << 23 << -1 << false;
    QTest::newRow("Monday missing on a Sunday") << sunday << 1 << -1 << -1 << true;
    QTest::newRow("Monday 00:10, first hour closed") << QDateTime(QDate(2024, 4, 1), QTime(0, 10)) << 1 << 24 << 0
                                                     << false;
}

// Damages or closes part of a policy's schedule, then asks for the action at a fixed time. A
// policy that is held back returns no key and logs one line.
void tst_DeviceEventManager::scheduleHoldsPoliciesBack()
{
    QFETCH(QDateTime, now);
    QFETCH(int, day);
    QFETCH(int, hours);
    QFETCH(int, closed);
    QFETCH(bool, applied);
    const TySpDeviceInfo camera = m_rig->engine.AddCamera();
    const TySpEventPolicy policy = m_rig->AddPolicy("key", EVENT_IN_MOTION, {camera}, EVENT_OUT_SOUND, {camera});
    // A reference, so the edits below reach the policy the manager will look at and not a copy.
    QMap<int, QList<bool>>& schedule = policy->event_schedule.schedule_map;
    if (hours < 0)
        schedule.remove(day);
    else
        schedule[day] = schedule[day].mid(0, hours);
    if (closed >= 0)
        schedule[day][closed] = false;
    // A copy of the schedule after the edits. The last check compares with it, since looking up a
    // missing day with the map's operator[] would quietly add an empty one.
    const QMap<int, QList<bool>> stored = schedule;
    QVERIFY(m_rig->LogIn());
    CTestClock clock(now, 0);
    CLogCapture log;
    QCOMPARE(m_events->EventAction(camera, EVENT_IN_MOTION, -1), applied ? QStringList{"key"} : QStringList());
    QCOMPARE(log.Matching("Event Occur!! but not schedules~~").size(), applied ? 0 : 1);
    QCOMPARE(policy->event_schedule.schedule_map, stored);
}

// Removing a device's events has to wait while the event thread is still working on that device,
// but not when it is busy with another one. Otherwise a device could be taken away in the middle
// of its own action.
void tst_DeviceEventManager::removeEventWaitsForTheDeviceInProcess()
{
    const TySpDeviceInfo busy = m_rig->engine.AddCamera();
    const TySpDeviceInfo other = m_rig->engine.AddCamera();
    m_rig->AddPolicy("key", EVENT_IN_MOTION, {busy}, EVENT_OUT_PTZ, {busy});
    // The action takes a while on the event thread.
    std::atomic<bool> done{false};
    connect(
        m_events, &QDeviceEventManager::signalDoPTZ, this,
        [&done] {
            QThread::msleep(600);
            // The direct connection runs this on the event thread and so keeps that thread busy. A
            // queued connection would sleep on the test's thread instead and the action would be
            // over at once.
            done = true;
        },
        Qt::DirectConnection);
    QVERIFY(m_rig->LogIn());
    AddEvent(2, busy);
    // Waits until the first event has been taken, so that the next one is sure to stay in the
    // queue behind it.
    QTRY_VERIFY(m_events->GetCurrentProcessDevice());
    AddEvent(2, busy);
    QElapsedTimer timer;
    timer.start();
    m_events->RemoveEvent(other->GetGuid());
    // The action sleeps 600 ms, so returning within 100 ms shows that the call did not wait for
    // the other device.
    QVERIFY(timer.elapsed() < 100);
    m_events->RemoveEvent(busy->GetGuid());
    // The flag is set at the end of the sleep, so it shows that RemoveEvent returned only after
    // the action was through.
    QVERIFY(done);
    QVERIFY(!m_events->GetCurrentProcessDevice());
    // The second event went with the removal.
    QVERIFY(m_events->GetQueuedEvents().isEmpty());
    // The slot refers to a local variable of this test, so the connection must not outlive it.
    disconnect(m_events, &QDeviceEventManager::signalDoPTZ, this, nullptr);
}

// With nobody logged in a queued event cannot drain, so the call has to give up quickly with
// false. On an empty queue it returns true, after about a second at most.
void tst_DeviceEventManager::waitEventQueueEmpty()
{
    const TySpDeviceInfo camera = m_rig->engine.AddCamera();
    AddEvent(2, camera);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!m_events->waitEventQueueEmpty());
    QVERIFY(timer.elapsed() < 100);
    m_events->ClearEventAll();
    timer.restart();
    QVERIFY(m_events->waitEventQueueEmpty());
    QVERIFY(timer.elapsed() <= 1100);
}

// Rows store events of given ages and name the mark expected at the end. Alarm or motion decides
// the mark even beside a trigger or audio; those two alone give 15, which is 7 and 10 combined bit
// by bit.
void tst_DeviceEventManager::validEventMarks_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QList<qint64>>("agesMs"); // how long before now each was stored, oldest first
    QTest::addColumn<bool>("withTime");
    QTest::addColumn<int>("mark");
    QTest::newRow("alarm and motion within the dwell") << QList<int>{6, 2} << QList<qint64>{2000, 1000} << true << 6;
    QTest::newRow("both older than the dwell") << QList<int>{2, 6} << QList<qint64>{4000, 4000} << true << 0;
    QTest::newRow("motion keeps its mark beside a trigger") << QList<int>{7, 2} << QList<qint64>{1000, 1000} << true
                                                            << 2;
    QTest::newRow("motion keeps its mark beside audio") << QList<int>{2, 10} << QList<qint64>{1000, 500} << true << 2;
    // Fixes the limit to the millisecond: at an age of 3000 a mark is already over, at 2999 it
    // still counts.
    QTest::newRow("old alarm, fresh motion") << QList<int>{6, 2} << QList<qint64>{3000, 2999} << true << 2;
    QTest::newRow("trigger and audio") << QList<int>{7, 10} << QList<qint64>{100, 100} << true << 15;
    // 30 days are 2592000000 ms, more than a signed 32-bit number holds. Cut to 32 bits the age
    // would turn negative and look fresh, so the row needs 64-bit arithmetic throughout.
    QTest::newRow("30 days old") << QList<int>{2} << QList<qint64>{30LL * 24 * 3600 * 1000} << true << 0;
    QTest::newRow("without a time every code counts") << QList<int>{7, 10} << QList<qint64>{1LL << 40, 1LL << 40}
                                                      << false << 15;
}

// Stores the events one after another on a test clock, moving it between them so that each ends up
// with the age its row asks for.
void tst_DeviceEventManager::validEventMarks()
{
    QFETCH(QList<int>, codes);
    QFETCH(QList<qint64>, agesMs);
    QFETCH(bool, withTime);
    QFETCH(int, mark);
    QCOMPARE(m_events->GetEventDwellTime(), 3000);
    // In central European time this hour comes twice on that night, so ages worked out from local
    // time could be an hour off.
    CTestClock clock(QDateTime(QDate(2024, 10, 27), QTime(2, 30)), 0);
    // A new GUID for each row keeps marks stored by earlier rows out of the result.
    const QString guid = QGlobalConfig::CreateGUID();
    qint64 elapsed = 0;
    for (int index = 0; index < codes.size(); ++index) {
        // Moves on only by the part not yet covered, which needs the oldest age first. For ages
        // 2000 and 1000 the steps are 0 and 1000, and the last advance after the loop adds the
        // remaining 1000.
        clock.Advance(agesMs.front() - agesMs.at(index) - elapsed);
        elapsed = agesMs.front() - agesMs.at(index);
        m_events->UpdateEventInfo(guid, YVO_EVENT_TYPE(codes.at(index)), nullptr, 1, 0);
    }
    clock.Advance(agesMs.front() - elapsed);
    __timeb64 now = Stamp(clock.NowMs());
    QCOMPARE(m_events->GetValidEvent(guid, withTime ? &now : nullptr), mark);
}

// Walks through the manager's other registries in turn: event times and dwell, device statuses,
// and the displays registered for a device.
void tst_DeviceEventManager::statusAndDisplayRegistries()
{
    // A device whose clock runs 10 s ahead: its mark lasts the dwell from when it was stored.
    {
        CTestClock clock(QDateTime(QDate(2024, 6, 1), QTime(12, 0)), 0);
        const QString guid = QGlobalConfig::CreateGUID();
        __timeb64 ahead = Stamp(clock.NowMs() + 10000);
        m_events->UpdateEventInfo(guid, YVO_EVENT_MOTION, &ahead, 5, 0);
        // The stored information keeps the device's own time, although the mark's life is counted
        // from the moment of storing: still there after 2900 ms, gone after 3100.
        QCOMPARE(m_events->GetEventInfo(guid, YVO_EVENT_MOTION).time.time, ahead.time);
        // An event that was never stored reads back with time zero.
        QCOMPARE(m_events->GetEventInfo(guid, YVO_EVENT_ALARM).time.time, qint64(0));
        clock.Advance(2900);
        __timeb64 now = Stamp(clock.NowMs());
        QCOMPARE(m_events->GetValidEvent(guid, &now), 2);
        clock.Advance(200);
        now = Stamp(clock.NowMs());
        QCOMPARE(m_events->GetValidEvent(guid, &now), 0);
    }
    // Set in seconds but read in milliseconds, so 5 comes back as 5000.
    m_events->SetEventDwellTime(5);
    QCOMPARE(m_events->GetEventDwellTime(), 5000);
    // Back to the 3 seconds that the mark test checks for, because the manager is shared by all
    // tests.
    m_events->SetEventDwellTime(3);

    TySpDeviceInfo camera = m_rig->engine.AddCamera();
    QSharedPointer<_DEVSTATUS> stored;
    // Adding the camera has already registered a status for it.
    QVERIFY(m_events->GetDeviceStatus(camera->GetGuid(), stored));
    QSharedPointer<_DEVSTATUS> other(new _DEVSTATUS());
    // A status is accepted only for a known device; the lookup after this shows that the refused
    // one was not kept.
    QVERIFY(!m_events->AddDeviceStatus(QStringLiteral("unknown"), other));
    QVERIFY(!m_events->GetDeviceStatus(QStringLiteral("unknown"), stored));
    QVERIFY(m_events->AddDeviceStatus(camera->GetGuid(), other));
    QVERIFY(m_events->GetDeviceStatus(camera->GetGuid(), stored));
    // Compares the pointers, so the registry must hand back the very object it was given.
    QCOMPARE(stored, other);
    // A login leaves the registered statuses in place, while a logout clears them.
    m_events->slotChangeLogginStatus(true);
    QVERIFY(m_events->GetDeviceStatus(camera->GetGuid(), stored));
    m_events->slotChangeLogginStatus(false);
    QVERIFY(!m_events->GetDeviceStatus(camera->GetGuid(), stored));

    // Made-up addresses with no object behind them: they serve to tell two displays apart and must
    // not be dereferenced.
    auto* first = reinterpret_cast<CVistrel*>(0x10);
    auto* second = reinterpret_cast<CVistrel*>(0x20);
    m_events->AddEventDisp(camera->GetGuid(), first);
    m_events->AddEventDisp(camera->GetGuid(), second);
    m_events->RemoveEventDisp(camera->GetGuid(), first);
    // One display is still registered, so the device has to count as displayed until the second is
    // removed too.
    QVERIFY(m_events->HasEventDisp(camera->GetGuid()));
    m_events->RemoveEventDisp(camera->GetGuid(), second);
    QVERIFY(!m_events->HasEventDisp(camera->GetGuid()));
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(tst_DeviceEventManager)
#include "tst_DeviceEventManager.moc"
