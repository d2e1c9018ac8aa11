// The reconnect queue and the stream registry, driven by hand on a clock that moves only when
// told, against the engine's mock plug-in sessions.
#include "CAppRig.h"
#include "CLogCapture.h"
#include "CTestClock.h"
#include "CYVOLiveStream.h"
#include "CYVOManage.h"
#include "QReconnectManager.h"

#include <QtTest>

#include <memory>

namespace {

// Moves a test clock by hand, calls TryReconnect and counts the plug-in calls that the mock
// recorded, so no test waits for real time. LostCamera brings a session into the queue through the
// engine's own message, after which due times, retries and removals are checked by session id.
// Streams are kept apart from sessions, in one list per session id. The manager is a single object
// shared by all tests, so init and cleanup both empty it.
const QDateTime kStart(QDate(2024, 3, 31), QTime(1, 59, 50));

} // namespace

class tst_ReconnectManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void queueKeepsOneEntryPerSessionWhileEnabled();
    void dueSessionsAreRetriedUntilUp();
    void sessionsThatNeedNoAttemptLeave_data();
    void sessionsThatNeedNoAttemptLeave();
    void streamsReopenAFewAtATime();

private:
    // A camera whose session was asked to connect and reports a lost connection.
    CYVOManage* LostCamera();

    // One object for the whole process and not owned here; what a test leaves in it would reach
    // the next one.
    QReconnectManager* m_reconnect = QReconnectManager::GetInstance();
    std::unique_ptr<CAppRig> m_rig;
    std::unique_ptr<CTestClock> m_clock;
};

void tst_ReconnectManager::init()
{
    m_rig = std::make_unique<CAppRig>();
    QVERIFY(m_rig->IsReady());
    m_clock = std::make_unique<CTestClock>(kStart, 0);
    // Enabled anew for each test, because a test that stops between Enable(false) and Enable(true)
    // would otherwise leave the manager deaf for those after it.
    m_reconnect->Enable(true);
    m_reconnect->ClearAll();
}

void tst_ReconnectManager::cleanup()
{
    // The queue goes first: its entries hold shared pointers to sessions of the rig, which is
    // taken down last.
    m_reconnect->ClearAll();
    m_clock.reset();
    m_rig.reset();
}

// The order matters: the session is asked to connect, the plug-in is then set to answer "not
// connected", and only then is the loss reported, which queues the session. The recorded calls are
// dropped at the end, so a test counts only the attempts that TryReconnect makes.
CYVOManage* tst_ReconnectManager::LostCamera()
{
    const TySpDeviceInfo camera = m_rig->engine.AddCamera();
    CYVOManage* session = m_rig->engine.SessionOf(camera);
    session->Connect("127.0.0.1", 554, 80, "admin", "pw");
    // Set for the plug-in function and not for one camera, so it holds for every session until a
    // test changes it.
    m_rig->engine.mock.SetResult("YVOLIVE_IsConnected", 0);
    m_rig->engine.NotifyMessage(session, YVO_MSG_DISCONNECTED);
    m_rig->engine.mock.TakeCalls();
    return session;
}

void tst_ReconnectManager::queueKeepsOneEntryPerSessionWhileEnabled()
{
    CYVOManage* session = LostCamera();
    const unsigned id = unsigned(session->GetID());
    // The wait is ten seconds from the report: 1:59:50 gives 2:00:00.
    QCOMPARE(m_reconnect->GetDueTime(id), kStart.addSecs(10));
    // A second report keeps the first due time; the entry is found by the session's id.
    const QSharedPointer<CYVOManage> shared = m_rig->engine.registry.GetSharedPtr(session->GetID());
    // Three seconds would be earlier than the time already noted, and even so the first entry
    // stands.
    m_reconnect->AddDevice({shared, kStart.addSecs(3)});
    QCOMPARE(m_reconnect->GetDeviceCount(), 1);
    QCOMPARE(m_reconnect->GetDueTime(id), kStart.addSecs(10));
    // A null session is ignored and leaves the count at 1.
    m_reconnect->AddDevice({QSharedPointer<CYVOManage>(), kStart});
    QCOMPARE(m_reconnect->GetDeviceCount(), 1);

    // Reports while disabled are lost.
    CYVOManage* other = nullptr;
    m_reconnect->Enable(false);
    other = LostCamera();
    QVERIFY(!m_reconnect->FindDevice(unsigned(other->GetID())));
    m_reconnect->Enable(true);
    QCOMPARE(m_reconnect->GetDeviceCount(), 1);

    // Due only once the time has passed.
    m_clock->Advance(10000);
    // Now the clock equals the due time exactly, which is not yet late enough. One millisecond
    // more, below, brings the attempt.
    m_reconnect->TryReconnect(5);
    QVERIFY(m_rig->engine.mock.TakeCallsOf("YVOLIVE_Connect").isEmpty());
    QCOMPARE(m_reconnect->GetDeviceCount(), 1);
    m_clock->Advance(1);
    m_reconnect->TryReconnect(5);
    QCOMPARE(m_rig->engine.mock.TakeCallsOf("YVOLIVE_Connect").size(), 1);
    // The entry is still there to be removed, as an attempt puts the session back in the queue.
    m_reconnect->RemoveDevice(id);
    QCOMPARE(m_reconnect->GetDeviceCount(), 0);
}

void tst_ReconnectManager::dueSessionsAreRetriedUntilUp()
{
    // The plug-in reports the loss once and refuses the first attempts.
    m_rig->engine.mock.SetResult("YVOLIVE_Connect", 0);
    CLogCapture log;
    const QString reconnecting = QStringLiteral("[QReconnectManager::TryReconnect] INFO - reconnecting session");
    CYVOManage* session = LostCamera();
    const unsigned id = unsigned(session->GetID());
    for (int attempt = 1; attempt <= 3; ++attempt) {
        // 10001 ms is one past the ten-second wait, so each round makes exactly one attempt and
        // sets a new due time counted from that moment.
        m_clock->Advance(10001);
        m_reconnect->TryReconnect(5);
        QCOMPARE(m_rig->engine.mock.TakeCallsOf("YVOLIVE_Connect").size(), 1);
        // Queued again, ten seconds on.
        QCOMPARE(m_reconnect->GetDueTime(id), m_clock->Now().addSecs(10));
    }
    m_rig->engine.mock.SetResult("YVOLIVE_Connect", 1);
    m_clock->Advance(10001);
    // Connect is accepted this time, but IsConnected still answers 0, so the session stays queued
    // until a later pass finds it up.
    m_reconnect->TryReconnect(5);
    QCOMPARE(m_rig->engine.mock.TakeCallsOf("YVOLIVE_Connect").size(), 1);
    // Up now: the next due pass lets it go without an attempt.
    m_rig->engine.mock.SetResult("YVOLIVE_IsConnected", 1);
    m_clock->Advance(10001);
    m_reconnect->TryReconnect(5);
    QVERIFY(m_rig->engine.mock.TakeCallsOf("YVOLIVE_Connect").isEmpty());
    QCOMPARE(m_reconnect->GetDeviceCount(), 0);
    // One line for the four attempts of that loss; the next loss gets its own.
    QCOMPARE(log.Matching(reconnecting).size(), 1);
    // A fresh loss after the session left the queue, which is why a second log line is expected
    // below.
    m_rig->engine.mock.SetResult("YVOLIVE_IsConnected", 0);
    m_rig->engine.NotifyMessage(session, YVO_MSG_DISCONNECTED);
    m_clock->Advance(10001);
    m_reconnect->TryReconnect(5);
    QCOMPARE(m_rig->engine.mock.TakeCallsOf("YVOLIVE_Connect").size(), 1);
    QCOMPARE(log.Matching(reconnecting).size(), 2);
}

void tst_ReconnectManager::sessionsThatNeedNoAttemptLeave_data()
{
    QTest::addColumn<bool>("cameBack");
    QTest::newRow("came back by itself") << true;
    QTest::newRow("disconnected on purpose") << false;
}

void tst_ReconnectManager::sessionsThatNeedNoAttemptLeave()
{
    QFETCH(bool, cameBack);
    CYVOManage* session = LostCamera();
    if (cameBack)
        m_rig->engine.mock.SetResult("YVOLIVE_IsConnected", 1);
    else
        session->Disconnect();
    m_rig->engine.mock.TakeCalls();
    m_clock->Advance(10001);
    m_reconnect->TryReconnect(5);
    QVERIFY(m_rig->engine.mock.TakeCallsOf("YVOLIVE_Connect").isEmpty());
    QCOMPARE(m_reconnect->GetDeviceCount(), 0);
}

void tst_ReconnectManager::streamsReopenAFewAtATime()
{
    const TySpDeviceInfo recorder = m_rig->engine.AddRecorder(7);
    CYVOManage* session = m_rig->engine.SessionOf(recorder);
    const unsigned id = unsigned(session->GetID());
    // Seven channels give seven waiting streams under one session id, and the passes below open 5,
    // 1 and 1 of them.
    for (const TySpDeviceInfo& channel : recorder->GetChildDevices())
        m_reconnect->AddStream(QSharedPointer<CLiveStream>(new CYVOLiveStream(
            session, unsigned(channel->GetDeviceChannel()), channel->GetGuid(), unsigned(session->GetProtocolID()))));
    m_rig->engine.mock.TakeCalls();
    m_reconnect->TryReconnect(5);
    QCOMPARE(m_rig->engine.mock.TakeCallsOf("YVOLIVE_OpenStream").size(), 5);
    QCOMPARE(m_reconnect->GetStreamCount(id), 2);
    // A limit of 0 still opens one stream, so waiting streams make progress: 2 become 1.
    m_reconnect->TryReconnect(0);
    QCOMPARE(m_rig->engine.mock.TakeCallsOf("YVOLIVE_OpenStream").size(), 1);
    m_reconnect->TryReconnect(5);
    QCOMPARE(m_rig->engine.mock.TakeCallsOf("YVOLIVE_OpenStream").size(), 1);
    // An emptied list stays; a removal of its last stream removes it.
    QCOMPARE(m_reconnect->GetStreamCount(id), 0);
    // False because the list is there but holds no such stream; the count stays 0. After the
    // successful removal below the list itself is gone, which GetStreamCount reports as -1.
    QVERIFY(!m_reconnect->RemoveStream(id, recorder->GetChildDevices().front()->GetGuid()));
    m_reconnect->AddStream(QSharedPointer<CLiveStream>(
        new CYVOLiveStream(session, 0, recorder->GetChildDevices().front()->GetGuid(), 0)));
    QVERIFY(m_reconnect->RemoveStream(id, recorder->GetChildDevices().front()->GetGuid()));
    QCOMPARE(m_reconnect->GetStreamCount(id), -1);
}

QTEST_MAIN(tst_ReconnectManager)
#include "tst_ReconnectManager.moc"
