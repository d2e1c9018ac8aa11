// The status manager's thread on a clock twenty times faster than real time: connection
// states, recorder channel names stored in a real SQLite file, the reconnect kick.
#include "Brevmont.h"
#include "CAppRig.h"
#include "CLogCapture.h"
#include "CTestClock.h"
#include "CTestHttpServer.h"
#include "CYVOManage.h"
#include "QDeviceEventManager.h"
#include "QDeviceStatusManager.h"
#include "QReconnectManager.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// A wait of 20000 / kSpeed is 1000 real milliseconds, in which 20 seconds pass on the test clock.
constexpr double kSpeed = 20;
// Names the test's own connection, kept apart from the one the program uses on the same file.
constexpr char kSideConnection[] = "side";

} // namespace

// The status manager, its thread and the fast clock last for the whole run, while the rig with its
// hub, devices and sessions is new for each test.
class tst_DeviceStatusManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void connectionStatesFollowTheSessions();
    void recorderChannelsTakeTheTitlesOnceStored();
    void lostSessionIsRetriedUntilUp();
    void setupMergeAndLogoutHoldTheChecksBack();

private:
    // A recorder of the mock plug-in stored with its channels, its web port the title server's.
    TySpDeviceInfo StoredRecorder(int channels);
    // The stored names of the recorder's channels, in channel order.
    QStringList StoredChannelNames(const TySpDeviceInfo& recorder);

    QTemporaryDir m_home;
    QDeviceStatusManager* m_status = nullptr;
    std::unique_ptr<CTestClock> m_clock;
    std::unique_ptr<CAppRig> m_rig;
    // Answers the requests for channel titles; stored recorders carry its port as their web port.
    CTestHttpServer m_titles;
};

// The data folder is redirected before anything here can look it up, and the fast clock is in
// place before the status manager is first fetched.
void tst_DeviceStatusManager::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
    QVERIFY(m_titles.Start());
    m_clock = std::make_unique<CTestClock>(QDateTime::currentDateTime(), kSpeed);
    m_status = QDeviceStatusManager::GetInstance();
}

void tst_DeviceStatusManager::init()
{
    m_rig = std::make_unique<CAppRig>(true);
    QVERIFY(m_rig->IsReady());
    // Sets the check period to 10 seconds before the manager is told of the login and starts its
    // checks.
    m_rig->hub.m_stPreference.status_check = 10;
    QVERIFY(m_rig->LogIn());
    m_status->slotChangeLogginStatus(true);
    // The reconnect manager is shared by the tests, so devices an earlier one left waiting are
    // dropped.
    QReconnectManager::GetInstance()->ClearDevices();
}

// The checks are paused and the reconnect list emptied first, so that neither is still at work on
// the rig's devices when the rig is destroyed.
void tst_DeviceStatusManager::cleanup()
{
    m_status->slotChangeLogginStatus(false);
    QReconnectManager::GetInstance()->ClearDevices();
    m_rig.reset();
}

// Both threads are told to finish before the clock they have been running under is removed.
void tst_DeviceStatusManager::cleanupTestCase()
{
    m_status->setFinishThread(true);
    QDeviceEventManager::GetInstance()->setFinishThread(true);
    m_clock.reset();
}

// Creates the recorder first, because each channel stores the index of its parent. Returns a null
// pointer as soon as one device cannot be created, which the caller has to check.
TySpDeviceInfo tst_DeviceStatusManager::StoredRecorder(int channels)
{
    TySpDeviceInfo recorder(new DEVICE_INFO);
    recorder->SetDeviceType(JV_DEVICE_TYPE_ARDOVA_NVR);
    recorder->SetDeviceName(QStringLiteral("recorder"));
    recorder->SetYVOModelID(CEngineFixture::kRecorderModel);
    recorder->SetAddress(QStringLiteral("127.0.0.1"));
    recorder->SetWebServerPort(m_titles.serverPort());
    recorder->SetLoginID(QStringLiteral("admin"));
    recorder->SetLoginPassword(QStringLiteral("pw"));
    if (!m_rig->hub.CreateDevice(recorder, true, true))
        return {};
    for (int channel = 0; channel < channels; ++channel) {
        TySpDeviceInfo child(new DEVICE_INFO);
        child->SetDeviceType(JV_DEVICE_TYPE_ARDOVA_NVR_CAM);
        child->SetDeviceName(QStringLiteral("channel %1").arg(channel + 1));
        child->SetDeviceChannel(channel);
        child->SetParentDeviceIndex(recorder->GetDeviceIndex());
        if (!m_rig->hub.CreateDevice(child, true, true))
            return {};
    }
    return recorder;
}

// Reads the names from the database file and not from the devices in memory, so a test can tell
// the two apart. The side connection must be open; a failed query gives an empty list.
QStringList tst_DeviceStatusManager::StoredChannelNames(const TySpDeviceInfo& recorder)
{
    QSqlDatabase side = QSqlDatabase::database(kSideConnection);
    QSqlQuery query(side);
    query.prepare("SELECT device_name FROM tbl_devices WHERE parent_device_index = ? ORDER BY device_channel");
    query.addBindValue(recorder->GetDeviceIndex());
    QStringList names;
    if (query.exec()) {
        while (query.next())
            names << query.value(0).toString();
    }
    return names;
}

// Switches the mock's connection answer on and off and waits for the recorder, its channels and
// the camera to follow.
void tst_DeviceStatusManager::connectionStatesFollowTheSessions()
{
    const TySpDeviceInfo recorder = m_rig->engine.AddRecorder(2);
    const TySpDeviceInfo camera = m_rig->engine.AddCamera();
    for (const TySpDeviceInfo& device : {recorder, camera})
        m_rig->engine.SessionOf(device)->Connect("127.0.0.1", 554, 80, "admin", "pw");
    // The slots below run directly on whichever thread emits the signal, so the counters are
    // atomic.
    std::atomic<int> updates{0};
    connect(recorder->GetChildDevices().at(1).data(), &DEVICE_INFO::signalUpdate, this, [&updates] { ++updates; },
            Qt::DirectConnection);
    std::atomic<int> broadcasts{0};
    connect(m_status, &QDeviceStatusManager::signalNeedStatusUpdate, this, [&broadcasts] { ++broadcasts; },
            Qt::DirectConnection);
    const QList<TySpDeviceInfo> all{recorder, recorder->GetChildDevices().at(0), recorder->GetChildDevices().at(1), camera};

    m_rig->engine.mock.SetResult("YVOLIVE_IsConnected", 1);
    QTRY_VERIFY(std::all_of(all.begin(), all.end(), [](const TySpDeviceInfo& d) { return CAppRig::IsConnectedEverywhere(d, true); }));
    QTRY_VERIFY(updates > 0);
    // Connected sessions refresh their channels.
    QStringList refreshed;
    // Taking the calls removes them from the mock and the macro evaluates this again and again, so
    // the results are gathered in a list.
    QTRY_VERIFY(!(refreshed += m_rig->engine.mock.TakeCallsOf("YVOLIVE_GetChannelStatus")).isEmpty());

    m_rig->engine.mock.SetResult("YVOLIVE_IsConnected", 0);
    QTRY_VERIFY(std::all_of(all.begin(), all.end(), [](const TySpDeviceInfo& d) { return CAppRig::IsConnectedEverywhere(d, false); }));
    // The status list is asked to refresh at the preference's period: 10 s, half a second here.
    const int seen = broadcasts;
    // 1200 ms are 24 seconds on the fast clock, enough for two periods of 10. One to three
    // refreshes are accepted, since the wait can begin anywhere within a period.
    QTest::qWait(1200);
    QVERIFY2(broadcasts - seen >= 1 && broadcasts - seen <= 3, qPrintable(QString::number(broadcasts - seen)));
    // The connected slots refer to counters local to this test and must be gone before it returns.
    disconnect(recorder->GetChildDevices().at(1).data(), nullptr, this, nullptr);
    disconnect(m_status, nullptr, this, nullptr);
}

// Channel names in memory may change only together with the stored ones. The test follows a short
// title list, a write that the database refuses and the recovery after it.
void tst_DeviceStatusManager::recorderChannelsTakeTheTitlesOnceStored()
{
    QSqlDatabase side = QSqlDatabase::addDatabase("QSQLITE", kSideConnection);
    side.setDatabaseName(QDir(m_rig->hub.GetWorkDir()).filePath("configDatabase.db3"));
    QVERIFY(side.open());
    const TySpDeviceInfo recorder = StoredRecorder(3);
    QVERIFY(recorder);
    QCOMPARE(StoredChannelNames(recorder), (QStringList{"channel 1", "channel 2", "channel 3"}));
    CYVOManage* session = m_rig->engine.SessionOf(recorder);
    QVERIFY(session);
    session->Connect("127.0.0.1", 554, m_titles.serverPort(), "admin", "pw");
    const QList<TySpDeviceInfo> channels = recorder->GetChildDevices();
    // Reads the names afresh at each call, as the retrying comparisons need.
    auto names = [&channels] {
        QStringList list;
        for (const TySpDeviceInfo& channel : channels)
            list << channel->GetDeviceName();
        return list;
    };

    // Fewer titles than channels: the first channels are renamed, in memory and in the file.
    m_titles.SetReply(200, "Front\nBack\n");
    QTRY_COMPARE(names(), (QStringList{"Front", "Back", "channel 3"}));
    QTRY_COMPARE(StoredChannelNames(recorder), (QStringList{"Front", "Back", "channel 3"}));
    QVERIFY(m_titles.paths.contains("/cgi-bin/av_camera_name.cgi"));

    // The file refuses the write: nothing changes, and the next pass tries again.
    QSqlQuery refuse(side);
    // Makes SQLite abort each update of a device row, so storing fails while reading still works.
    QVERIFY(refuse.exec("CREATE TRIGGER refuse BEFORE UPDATE ON tbl_devices BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    CLogCapture log;
    // Three channels take the first three lines: the empty one gives the third channel an empty
    // name and "Extra" has no channel to go to.
    m_titles.SetReply(200, "North\nSouth\n\nExtra\n");
    // Two or more messages show that a later pass tried again, not just that the first one failed.
    QTRY_VERIFY(log.Matching("[QDeviceStatusManager::CheckStatusDevice] ERROR - the channel names of recorder could not be stored").size() >= 2);
    QCOMPARE(names(), (QStringList{"Front", "Back", "channel 3"}));
    QCOMPARE(StoredChannelNames(recorder), (QStringList{"Front", "Back", "channel 3"}));
    QVERIFY(refuse.exec("DROP TRIGGER refuse;"));
    QTRY_COMPARE(names(), (QStringList{"North", "South", ""}));
    // The file holds the display name of a channel without a name.
    QTRY_COMPARE(StoredChannelNames(recorder).mid(0, 2), (QStringList{"North", "South"}));
    side.close();
}

// A device reported as disconnected has to be tried again until it is up, and then leave the
// reconnect list.
void tst_DeviceStatusManager::lostSessionIsRetriedUntilUp()
{
    const TySpDeviceInfo camera = m_rig->engine.AddCamera();
    CYVOManage* session = m_rig->engine.SessionOf(camera);
    // The plug-in reports the loss once and refuses the first attempts.
    m_rig->engine.mock.SetResult("YVOLIVE_Connect", 0);
    m_rig->engine.mock.SetResult("YVOLIVE_IsConnected", 0);
    session->Connect("127.0.0.1", 554, 80, "admin", "pw");
    m_rig->engine.NotifyMessage(session, YVO_MSG_DISCONNECTED);
    // Drops the calls recorded so far, among them the test's own connect, so that only the retries
    // are counted.
    m_rig->engine.mock.TakeCalls();
    QStringList attempts;
    // Three attempts prove that a refused one does not end the retrying. The limit of 10000 is in
    // real time.
    QTRY_VERIFY_WITH_TIMEOUT((attempts += m_rig->engine.mock.TakeCallsOf("YVOLIVE_Connect")).size() >= 3, 10000);
    m_rig->engine.mock.SetResult("YVOLIVE_Connect", 1);
    m_rig->engine.mock.SetResult("YVOLIVE_IsConnected", 1);
    QTRY_COMPARE_WITH_TIMEOUT(QReconnectManager::GetInstance()->GetDeviceCount(), 0, 10000);
    QTRY_VERIFY(CAppRig::IsConnectedEverywhere(camera, true));
}

// Two things have to stop the status thread from touching the sessions, a setup being applied and
// a logout. After each the test also checks that the work starts again.
void tst_DeviceStatusManager::setupMergeAndLogoutHoldTheChecksBack()
{
    Brevmont window;
    const TySpDeviceInfo camera = m_rig->engine.AddCamera();
    CYVOManage* session = m_rig->engine.SessionOf(camera);
    m_rig->engine.mock.SetResult("YVOLIVE_IsConnected", 0);
    session->Connect("127.0.0.1", 554, 80, "admin", "pw");
    // Set before the loss is reported, so that no attempt can slip in between.
    window.SetDoingSetupApply(true);
    m_rig->engine.NotifyMessage(session, YVO_MSG_DISCONNECTED);
    // A pass that began before the merge ends first.
    QTest::qWait(200);
    m_rig->engine.mock.TakeCalls();
    // Twice the due time, and neither an attempt nor a check.
    QTest::qWait(int(20000 / kSpeed));
    // Compared with an empty list and not just tested for emptiness, so a failure shows a
    // difference between the lists.
    QCOMPARE(m_rig->engine.mock.TakeCalls(), QStringList());
    window.SetDoingSetupApply(false);
    QStringList attempts;
    QTRY_VERIFY(!(attempts += m_rig->engine.mock.TakeCallsOf("YVOLIVE_Connect")).isEmpty());

    // Paused at logout: the sessions are left alone.
    m_status->slotChangeLogginStatus(false);
    QVERIFY(m_status->IsPause());
    // Lets a pass that was under way at the logout finish; its calls are then thrown away before
    // the quiet second begins.
    QTest::qWait(100);
    m_rig->engine.mock.TakeCalls();
    QTest::qWait(int(20000 / kSpeed));
    QVERIFY(m_rig->engine.mock.TakeCalls().isEmpty());
    m_status->slotChangeLogginStatus(true);
    QStringList checks;
    QTRY_VERIFY(!(checks += m_rig->engine.mock.TakeCallsOf("YVOLIVE_IsConnected")).isEmpty());
}

// Supplies main() with an application object, which the window created in the last test needs.
QTEST_MAIN(tst_DeviceStatusManager)
#include "tst_DeviceStatusManager.moc"
