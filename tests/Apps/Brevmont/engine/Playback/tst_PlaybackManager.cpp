/*
 * Checks how CPBManage turns playback commands into session calls, state changes and messages.
 * CFakePlaybackSession records the calls as text and CMessageLog records the messages, and Take
 * empties either record, so each comparison covers what happened since the previous Take. Tests
 * mostly start from Play, which sets a state directly, or from the idle manager that init leaves.
 * Separate tests cover the time filter, the locks during session calls, and the static text
 * tables, which need no session.
 */
#include "CFakePlaybackSession.h"
#include "CPBManage.h"
#include "CTestPlayback.h"

#include <QThread>
#include <QtTest>

#include <memory>

namespace {

const QDateTime kTime(QDate(2024, 3, 31), QTime(1, 30, 0), Qt::UTC);

// The manager's messages as "number/parameter".
class CMessageLog
{
public:
    explicit CMessageLog(CPBManage& manager) : m_manager(manager)
    {
        // The object's address travels as the handler's context and comes back in Heard, so the
        // log must be unregistered before it is destroyed.
        manager.RegisterHandler(&CMessageLog::Heard, reinterpret_cast<quint64>(this));
    }
    ~CMessageLog() { m_manager.UnregisterHandler(&CMessageLog::Heard); }
    QStringList Take()
    {
        QMutexLocker locker(&m_mutex);
        QStringList taken;
        taken.swap(m_heard);
        return taken;
    }

private:
    static void Heard(unsigned message, quint64 parameter, quint64 context)
    {
        auto* log = reinterpret_cast<CMessageLog*>(context);
        // Messages can arrive on another thread, as when a reader in noLockHeldAcrossSessionCalls
        // sets the time, so the list is guarded.
        QMutexLocker locker(&log->m_mutex);
        // A zero parameter is left out: message 1 with 0 is logged as "1", message 8 with
        // 0xFFFFFFFF as "8/4294967295".
        log->m_heard << (parameter ? QString("%1/%2").arg(message).arg(parameter) : QString::number(message));
    }
    CPBManage& m_manager;
    QMutex m_mutex;
    QStringList m_heard;
};

} // namespace

class tst_PlaybackManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void managerWithoutSessionOnlyMovesTheTime();
    void connect_data();
    void connect();
    void timeFilter_data();
    void timeFilter();
    void pauseResumeAndSpeed();
    void stepsPauseThenStep();
    void jumpAndGoTo();
    void disconnectOrder();
    void sessionNotifications();
    void exportFormat_data();
    void exportFormat();
    void noLockHeldAcrossSessionCalls();
    void searchesWithoutSession();
    void frameTypeTexts_data();
    void frameTypeTexts();
    void eventTables();

private:
    void Play(int state);

    std::unique_ptr<CFakePlaybackSession> session;
    std::unique_ptr<CPBManage> manager;
    std::unique_ptr<CTestPlayback> stream;
    std::unique_ptr<CMessageLog> log;
};

void tst_PlaybackManager::init()
{
    session = std::make_unique<CFakePlaybackSession>();
    manager = std::make_unique<CPBManage>();
    stream = std::make_unique<CTestPlayback>(manager.get(), session.get());
    // The fake session hands out this stream when a connection is answered; connect() replaces it
    // with null for the refused cases.
    session->answer = stream.get();
    manager->SetMainSession(session.get());
    manager->SetPlaybackTimeCore(kTime, false);
    // Created last, so the messages of the setup above are not in the log.
    log = std::make_unique<CMessageLog>(*manager);
}

void tst_PlaybackManager::cleanup()
{
    // The log goes first because it unregisters through the manager. The session is detached
    // before anything it refers to is freed, and the stream goes before the manager and session it
    // was built with.
    log.reset();
    manager->SetMainSession(nullptr);
    stream.reset();
    manager.reset();
    session.reset();
}

// Puts the manager in a state without connecting, marks the session as initialised, and drops the
// records this caused so that the test sees only its own.
void tst_PlaybackManager::Play(int state)
{
    manager->SetPBState(state);
    session->initialised = true;
    log->Take();
    session->Take();
}

void tst_PlaybackManager::managerWithoutSessionOnlyMovesTheTime()
{
    manager->SetMainSession(nullptr);
    log->Take();
    manager->Forward(2);
    manager->Pause(true);
    manager->StepForward();
    manager->Speed(1);
    QVERIFY(!manager->Connect(PLAYBACK_FORWARD));
    QCOMPARE(manager->GetPBState(), 0);
    manager->TimeJump(kTime.addSecs(3600));
    QCOMPARE(manager->GetPlayTime(), kTime.addSecs(3600));
    // One message in all: the jump announces the new time, while the commands before it leave no
    // trace.
    QCOMPARE(log->Take(), QStringList{"0"});
    QVERIFY(session->Take().isEmpty());
}

void tst_PlaybackManager::connect_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("initialised");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("state");
    // States combine a direction with the paused bit 0x10000: 0x10004 is paused forward, 0x10002
    // paused backward. Connecting without a direction ends paused forward.
    QTest::newRow("none") << 0 << true << true << true << 0x10004;
    QTest::newRow("forward") << 1 << true << true << true << 4;
    QTest::newRow("backward") << 2 << true << true << true << 2;
    QTest::newRow("none, null answer") << 0 << false << false << false << 0;
    // With a direction asked for, a failure leaves that direction paused; without one the state
    // stays 0.
    QTest::newRow("forward, null answer") << 1 << false << false << false << 0x10004;
    // The device connection failed inside the session: no "playing" without video.
    QTest::newRow("forward, connection failed") << 1 << true << false << false << 0x10004;
    QTest::newRow("backward, connection failed") << 2 << true << false << false << 0x10002;
}

void tst_PlaybackManager::connect()
{
    QFETCH(int, direction);
    QFETCH(bool, answered);
    QFETCH(bool, initialised);
    QFETCH(bool, result);
    QFETCH(int, state);
    session->answer = answered ? stream.get() : nullptr;
    session->initialiseOnConnect = initialised;
    const QDateTime at = kTime.addSecs(7200);
    QCOMPARE(manager->Connect(at, nullptr, PLAYBACK_DIRECTION(direction)), result);
    QCOMPARE(manager->GetPBState(), state);
    QCOMPARE(session->Take(), QStringList{QString("Connect %1 %2 7 0").arg(at.toString(Qt::ISODate)).arg(direction)});
    // A failed connection must not move the play time, which stays at the value set in init.
    QCOMPARE(manager->GetPlayTime(), result ? at : kTime);
    const QStringList heard = log->Take();
    QCOMPARE(heard.contains("0"), result);
    // Message 1 comes once on success. On failure it comes twice if a direction was asked for, and
    // not at all without one, where the state stays 0.
    QCOMPARE(heard.count("1"), result ? 1 : direction == 0 ? 0 : 2);
}

void tst_PlaybackManager::timeFilter_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<qint64>("offsetMs");
    QTest::addColumn<bool>("announced");
    // While playing, a step against the play direction is absorbed if shorter than 60 s: 59 s back
    // in forward play is silent, 60 s is announced. Steps along the direction are announced, and a
    // paused state filters nothing.
    QTest::newRow("forward, 30 s earlier") << 4 << qint64(-30000) << false;
    QTest::newRow("forward, 59 s earlier") << 8 << qint64(-59000) << false;
    QTest::newRow("forward, 60 s earlier") << 4 << qint64(-60000) << true;
    QTest::newRow("forward, 30 s later") << 4 << qint64(30000) << true;
    QTest::newRow("backward, 59 s later") << 2 << qint64(59000) << false;
    QTest::newRow("backward kind, 30 s later") << 1 << qint64(30000) << false;
    QTest::newRow("backward, 1 s earlier") << 2 << qint64(-1000) << true;
    QTest::newRow("paused forward, 30 s earlier") << 0x10004 << qint64(-30000) << true;
    // 400 ms after kTime is still the second 1:30:00, so nothing is new.
    QTest::newRow("same second") << 4 << qint64(400) << false;
}

void tst_PlaybackManager::timeFilter()
{
    QFETCH(int, state);
    QFETCH(qint64, offsetMs);
    QFETCH(bool, announced);
    Play(state);
    const QDateTime wanted = kTime.addMSecs(offsetMs);
    manager->SetPlaybackTimeCore(wanted, true);
    QCOMPARE(log->Take(), announced ? QStringList{"0"} : QStringList());
    // A time in the same second is not stored; an absorbed one is.
    QCOMPARE(manager->GetPlayTime(), offsetMs == 400 ? kTime : wanted);
    // Without the filter every new second is announced.
    manager->SetPlaybackTimeCore(kTime.addSecs(-10), false);
    // No row leaves the stored time in the second 10 s before kTime, so this step is new in each
    // of them.
    QCOMPARE(log->Take(), QStringList{"0"});
}

void tst_PlaybackManager::pauseResumeAndSpeed()
{
    manager->Pause(true);
    // An idle manager has nothing to pause, and below a second pause of paused play is dropped
    // too.
    QVERIFY(session->Take().isEmpty());
    Play(CPBManage::PB_FORWARD | CPBManage::PB_PAUSED);
    manager->Pause(true);
    QVERIFY(session->Take().isEmpty());
    QVERIFY(log->Take().isEmpty());
    // Paused forward does not count as forward for the speed.
    manager->Speed(3);
    QCOMPARE(session->Take(), QStringList{"Speed 3 0"});
    QCOMPARE(log->Take(), QStringList{"2"});
    manager->Resume();
    QCOMPARE(manager->GetPBState(), 4);
    QCOMPARE(session->Take(), QStringList{"Resume"});
    // Play already runs, so this second Resume sends nothing; the record holds only the pause that
    // follows.
    manager->Resume();
    manager->Pause(false);
    QCOMPARE(session->Take(), QStringList{"Pause 0"});
    QCOMPARE(log->Take(), (QStringList{"1", "1"}));
    manager->Speed(2);
    // Pause(false) still pauses: the session gets "Pause 0", and the speed goes out with 0 as it
    // did for paused forward above. Running forward play sends 1.
    QCOMPARE(session->Take(), QStringList{"Speed 2 0"});
    Play(4);
    manager->Speed(5);
    QCOMPARE(session->Take(), QStringList{"Speed 5 1"});
    manager->Backward(2);
    QCOMPARE(manager->GetPBState(), 2);
    QCOMPARE(session->Take(), QStringList{"Backward 2"});
    // The first "2" belongs to Speed(5), whose message was not taken before; Backward adds "2" and
    // "1".
    QCOMPARE(log->Take(), (QStringList{"2", "2", "1"}));
    manager->Forward(1);
    QCOMPARE(session->Take(), QStringList{"Forward 1"});
    // Turning back from backward to forward also sends message 4, which the turn to backward did
    // not.
    QCOMPARE(log->Take(), (QStringList{"2", "4", "1"}));
}

void tst_PlaybackManager::stepsPauseThenStep()
{
    Play(4);
    manager->StepBackward();
    // A step in running play pauses first, since it has to start from a standing picture; the next
    // step finds the pause in place and sends only itself.
    QCOMPARE(session->Take(), (QStringList{"Pause 1", "StepBackward"}));
    QCOMPARE(log->Take(), (QStringList{"1", "5"}));
    manager->StepForward();
    QCOMPARE(session->Take(), QStringList{"StepForward"});
    QCOMPARE(log->Take(), (QStringList{"4", "5"}));
    // An idle manager connects paused first.
    session->initialised = false;
    manager->SetPBState(0);
    log->Take();
    manager->StepForward();
    // Entry 0 belongs to the connection made on the way, so the step must be entry 1.
    QCOMPARE(session->Take().value(1), QString("StepForward"));
    QCOMPARE(manager->GetPBState(), 0x10004);
}

void tst_PlaybackManager::jumpAndGoTo()
{
    Play(4);
    manager->GoToFirst(QDateTime(QDate(2024, 3, 30), QTime(23, 0, 5), Qt::UTC));
    // Both GoTo calls reach the session as a TimeJump with unpadded date parts: 23:00:05 becomes
    // "23:0:5".
    QCOMPARE(session->Take(), QStringList{"TimeJump 2024-3-30 23:0:5 0"});
    QCOMPARE(log->Take(), (QStringList{"0", "6"}));
    manager->GoToLast(QDateTime(QDate(2024, 3, 31), QTime(5, 0, 0), Qt::UTC));
    QCOMPARE(session->Take(), QStringList{"TimeJump 2024-3-31 5:0:0 0"});
    QCOMPARE(manager->GetPlayTime(), QDateTime(QDate(2024, 3, 31), QTime(5, 0, 0), Qt::UTC));
}

void tst_PlaybackManager::disconnectOrder()
{
    Play(4);
    // Speed 3 and backward play are set up first so that the return to forward and speed 1 at the
    // end can be seen.
    manager->Speed(3);
    manager->DoPlay(false, 3);
    session->Take();
    log->Take();
    manager->Disconnect();
    QCOMPARE(log->Take(), (QStringList{"1", "4", QString("8/%1").arg(0xFFFFFFFFu), "2"}));
    // The session is disconnected before its streams are removed; swapping the two breaks this
    // comparison.
    QCOMPARE(session->Take(), (QStringList{"Disconnect", "RemoveAll"}));
    QCOMPARE(manager->GetPBState(), 0);
    QVERIFY(manager->GetDirection());
    QCOMPARE(manager->GetSpeed(), 1);
}

void tst_PlaybackManager::sessionNotifications()
{
    CPBManage::OnKuvNotification(0, 0, quintptr(manager.get()));
    // Notification 0 takes an idle manager to paused forward but leaves running play alone.
    // Notification 2 adds the paused bit and keeps the direction, so 2 becomes 0x10002.
    // Notification 1 does not wake an idle manager.
    QCOMPARE(manager->GetPBState(), 0x10004);
    Play(2);
    CPBManage::OnKuvNotification(0, 0, quintptr(manager.get()));
    QCOMPARE(manager->GetPBState(), 2);
    CPBManage::OnKuvNotification(2, 0, quintptr(manager.get()));
    QCOMPARE(manager->GetPBState(), 0x10002);
    QCOMPARE(log->Take(), QStringList{"1"});
    manager->SetPBState(0);
    CPBManage::OnKuvNotification(1, 0, quintptr(manager.get()));
    QCOMPARE(manager->GetPBState(), 0);
}

void tst_PlaybackManager::exportFormat_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("format");
    // Types 1, 4, 6 and 7 give format 5, the other types here give 2, and even the unlisted type 9
    // falls back to 2. Without a session the answer is 0.
    QTest::newRow("cormoran") << 1 << 5;
    QTest::newRow("camera") << 2 << 2;
    QTest::newRow("onvif camera") << 3 << 2;
    QTest::newRow("recorder") << 4 << 5;
    QTest::newRow("recorder camera") << 5 << 2;
    QTest::newRow("nvr") << 6 << 5;
    QTest::newRow("dvr") << 7 << 5;
    QTest::newRow("other") << 9 << 2;
}

void tst_PlaybackManager::exportFormat()
{
    QFETCH(int, type);
    QFETCH(int, format);
    CFakePlaybackSession typed{JV_DEVICE_TYPE(type)};
    manager->SetMainSession(&typed);
    QCOMPARE(int(manager->GetSupportExportFormat()), format);
    // The typed session is a local, so the manager must drop its pointer before the test returns.
    manager->SetMainSession(nullptr);
    QCOMPARE(int(manager->GetSupportExportFormat()), 0);
}

// A plug-in call may wait for work on another thread that reads the manager (its
// message handlers, the decode workers): the manager holds none of its locks meanwhile.
void tst_PlaybackManager::noLockHeldAcrossSessionCalls()
{
    std::atomic<int> blocked{0};
    // A blocked reader is waited for only once the call has returned and released what it held.
    std::vector<std::unique_ptr<QThread>> readers;
    // Runs inside a session call: a new thread reads the state and time and also sets the time. If
    // the manager kept a lock across the call, that thread could not finish within 2 s and blocked
    // would go up.
    session->duringCall = [this, &blocked, &readers] {
        readers.emplace_back(QThread::create([this] {
            manager->GetPBState();
            manager->GetPlayTime();
            manager->SetPlaybackTimeCore(manager->GetPlayTime().addSecs(1), true);
        }));
        readers.back()->start();
        if (!readers.back()->wait(2000))
            ++blocked;
    };
    Play(4);
    manager->Pause(true);
    manager->Resume();
    manager->Speed(2);
    manager->DoPlay(false, 2);
    manager->StepForward();
    manager->TimeJump(kTime.addSecs(100));
    session->initialised = false;
    manager->Connect(PLAYBACK_FORWARD);
    manager->Disconnect();
    // The hook refers to locals of this test, while the session lives on into cleanup, so it is
    // removed first.
    session->duringCall = nullptr;
    // Destroying a QThread that still runs aborts the program, so each reader is joined before the
    // vector goes.
    for (const auto& reader : readers)
        reader->wait();
    QCOMPARE(blocked.load(), 0);
    // A session that was hardly called would leave blocked at 0 as well, so the number of recorded
    // calls is checked too.
    QVERIFY(session->Take().size() >= 9);
}

void tst_PlaybackManager::searchesWithoutSession()
{
    manager->SetMainSession(nullptr);
    std::vector<int> types{1};
    QCOMPARE(manager->GetReqTextInCnt(kTime, kTime, nullptr, 0), -1);
    QVERIFY(!manager->GetReqEventCnt(kTime, kTime, types, 0));
    // The start values, -5 here and 0 for result, differ from the expected 0 and -1, so an output
    // left untouched fails.
    int count = -5;
    manager->GetResEventCnt(count);
    QCOMPARE(count, 0);
    QVERIFY(!manager->GetOverlapIDs(kTime, nullptr));
    QCOMPARE(manager->GetFrameID("a", "b"), -1);
    QCOMPARE(manager->GetFrameQueueSize(), 0);
    int result = 0;
    manager->GetResDbInsertRet(result);
    QCOMPARE(result, -1);
}

void tst_PlaybackManager::frameTypeTexts_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<int>("subType");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("unknown") << 0u << 0 << "" << "Unknown";
    QTest::newRow("motion") << 256u << 0 << "" << "Motion";
    QTest::newRow("on boot") << 32u << 0 << "" << "On Boot";
    // Codes are matched whole, not bit by bit: 3 is no entry of its own and gives the fallback,
    // which differs from the text for 0.
    QTest::newRow("two bits") << 3u << 0 << "" << "Unknown Event";
    QTest::newRow("va zone twice") << 0x800000u << 0 << "" << "VA Zone";
    QTest::newRow("va color") << 0x40000000u << 0 << "" << "VA Color";
    // The sub-type picks the prefix and the size picks the unit: 250 keeps "u", 2500 is divided by
    // 1,000 and gets "m", 2500000 is divided by 1,000,000 and gets "-".
    QTest::newRow("milli") << 0x80000000u << 3 << "2500" << "Warning: 2.5m";
    QTest::newRow("mega") << 0x80000000u << 3 << "2500000" << "Warning: 2.5-";
    QTest::newRow("units") << 0x80000000u << 3 << "250" << "Warning: 250u";
    QTest::newRow("caution") << 0x80000000u << 2 << "1001" << "Caustion: 1.001m";
    QTest::newRow("normal, empty") << 0x80000000u << 4 << "" << "Normal: ";
    // Log text passes through unscaled, and a "%1" inside it must survive as plain text.
    QTest::newRow("log") << 0x80000000u << 6 << "door 7 %1" << "Log: door 7 %1";
    QTest::newRow("other sub-type") << 0x80000000u << 5 << "12" << "";
}

void tst_PlaybackManager::frameTypeTexts()
{
    QFETCH(quint32, code);
    QFETCH(int, subType);
    QFETCH(QString, value);
    QFETCH(QString, text);
    QCOMPARE(CPBManage::MatchingFrameType(COMMONDEFINE::_FRAME_TYPE(code), subType, value), text);
}

void tst_PlaybackManager::eventTables()
{
    // The position in the list is the event type, 0 to 29; types 1 and 6 share "Motion". Values on
    // either side of the range, -1 and 30, read "Unknown".
    const QStringList names{"Alarm", "Motion", "Video Loss", "Pin-Interest", "Panic", "Unknown", "Motion",
                            "Tracking", "Line Detect", "Field Detect", "Absent", "Removal", "Loitering",
                            "Scene Change", "Unfocus", "Windy", "Line Count", "Presense", "Exit", "Appear",
                            "Disappear", "Stopped", "Dwell", "Tamper", "Dir.Filter", "Speed Filter", "Tailgating",
                            "Voice Recognition", "Human Detect", "Intrusion"};
    for (int type = 0; type < names.size(); ++type)
        QCOMPARE(CPBManage::MatchingFrameTypeToString(type, 0, QString()), names.at(type));
    QCOMPARE(CPBManage::MatchingFrameTypeToString(30, 0, QString()), QString("Unknown"));
    QCOMPARE(CPBManage::MatchingFrameTypeToString(-1, 0, QString()), QString("Unknown"));
    // Each event type maps to one single-bit code of the event-list texts.
    QCOMPARE(CPBManage::MatchingEventType(EVENTTYPE(0)), 0x40);
    // Goes from type to code to text. Type 2 is "Video Loss" in the list above but "On Boot" here,
    // so the two tables cannot stand in for each other.
    QCOMPARE(CPBManage::MatchingFrameType(COMMONDEFINE::_FRAME_TYPE(CPBManage::MatchingEventType(EVENTTYPE(2))), 0, ""),
             QString("On Boot"));
    QCOMPARE(CPBManage::MatchingEventType(EVENTTYPE(29)), 0x4);
    QCOMPARE(CPBManage::MatchingEventType(EVENTTYPE(30)), 0);
}

QTEST_MAIN(tst_PlaybackManager)
#include "tst_PlaybackManager.moc"
