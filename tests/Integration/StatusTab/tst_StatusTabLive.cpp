// The Status tab over a camera of GStreamer's RTSP server with the ONVIF test device and a
// camera whose server is down, refreshed by the status manager's thread on a faster clock:
// the live camera's frame rate and resolution, and its icon and the counters once its
// server stops.
#include "CKitTestEnvironment.h"
#include "CLiveCameraRig.h"
#include "CTestClock.h"
#include "DeviceTreeRoles.h"
#include "QActiveLogDatabase.h"
#include "LivePanel.h"
#include "CVistrel.h"
#include "OnvifTestDevice.h"
#include "QDeviceEventManager.h"
#include "QDeviceStatusManager.h"
#include "QDeviceTreeListModel.h"
#include "QDeviceTreeView.h"
#include "RtspTestServer.h"
#include "StatusPanel.h"

#include <QtTest>

#include <memory>

using namespace OnvifFixture;

namespace {

const char kUser[] = "viewer";
const char kPassword[] = "St4tus-secret";
// Speed given to the test clock, so that the status manager's periodic checks come round sooner
// than they would in real time.
constexpr double kSpeed = 10;
// Upper bound of each wait below. The QTRY macros poll and go on as soon as their condition holds,
// so a passing run rarely comes near it.
constexpr int kWaitMs = 60000;

} // namespace

// Both tests share one rig, one clock and one activity log, set up once in initTestCase. Each test
// starts its own servers and devices on the stack and adds its own cameras to the rig.
class tst_StatusTabLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void liveCameraAndOneThatIsDown();
    void failureReasonsAreShownAndLoggedOnce();

private:
    // Holds the log's database file and is removed together with the test object.
    QTemporaryDir m_home;
    Database::QActiveLogDatabase* m_log = nullptr;
    std::unique_ptr<CTestClock> m_clock;
    std::unique_ptr<CLiveCameraRig> m_rig;
    // The configuration instance found at the start. It is put back at the end, so that the global
    // pointer does not go on pointing into the rig.
    QGlobalConfig* m_pPrevious = nullptr;
};

// The order matters: the rig's configuration becomes the global instance first, then a user is
// created and logged in, and only then is the status manager told of the login. A QVERIFY that
// fails here keeps both tests from running.
void tst_StatusTabLive::initTestCase()
{
    // Both tests stream this clip, so a missing one is reported here instead of as a camera that
    // never connects.
    QVERIFY(!RtspTestServer::Clip("h264").isEmpty());
    m_clock = std::make_unique<CTestClock>(QDateTime::currentDateTime(), kSpeed);
    m_rig = std::make_unique<CLiveCameraRig>();
    m_pPrevious = QGlobalConfig::GetInstance();
    QGlobalConfig::SetInstance(m_rig->config.get());
    QVERIFY(CKitTestEnvironment::Skin());
    TySpUserInfo admin(new _JV_USER_INFO());
    admin->id = QStringLiteral("admin");
    admin->password = QStringLiteral("pw");
    admin->full_access = true;
    // The login on the next line uses the same id and password, so the user has to exist first.
    QVERIFY(m_rig->config->CreateUser(admin, false));
    QVERIFY(m_rig->config->Set_LoginUser(QStringLiteral("admin"), QStringLiteral("pw"), false));
    m_rig->config->m_stPreference.status_check = 10;
    QDeviceStatusManager::GetInstance()->slotChangeLogginStatus(true);
    m_log = Database::QActiveLogDatabase::GetInstance();
    // The log is a SQLite file in the temporary directory, so the entries read back later were
    // written by this run.
    QVERIFY(m_log->initLedgrin(m_home.filePath(QStringLiteral("log.db")), QStringLiteral("QSQLITE"), {}, {}, {}, {}));
    m_log->createTable();
    m_log->start();
}

// Tells the status manager of the logout and both managers' threads to finish before taking away
// what they work on. The global instance is switched back before the rig is destroyed, because it
// points to the configuration the rig owns.
void tst_StatusTabLive::cleanupTestCase()
{
    QDeviceStatusManager::GetInstance()->slotChangeLogginStatus(false);
    QDeviceStatusManager::GetInstance()->setFinishThread(true);
    QDeviceEventManager::GetInstance()->setFinishThread(true);
    m_rig->config->Set_LoginUser(QString(), QString(), false);
    QGlobalConfig::SetInstance(m_pPrevious);
    m_rig.reset();
    m_clock.reset();
}

// Shows one camera that streams and one whose ports are closed, waits until the tab tells them
// apart, then stops the live one and waits until the tab shows both as down.
void tst_StatusTabLive::liveCameraAndOneThatIsDown()
{
    // Held by pointer so that it can be destroyed in the middle of the test, when the camera goes
    // away.
    auto device = std::make_unique<OnvifTestDevice>();
    device->setCredentials(kUser, kPassword);
    QVERIFY(device->start());
    RtspTestServer server;
    QVERIFY(server.Start(RtspTestServer::Clip("h264"), RtspTestServer::Digest, kUser, kPassword));
    // The other camera's device and server are down: their ports no longer listen.
    RtspTestServer gone;
    QVERIFY(gone.Start(RtspTestServer::Clip("h264")));
    const quint16 downPort = gone.Port();
    gone.Stop();
    // Set from a device that lives only in the block below. Its destructor runs at the closing
    // brace and just the port number is kept.
    quint16 downDevice = 0;
    {
        OnvifTestDevice stopped;
        QVERIFY(stopped.start());
        downDevice = stopped.port();
    }

    SELVANTAV2::LivePanel views;
    QVERIFY(views.GetVistrel()->Create(4, QRect(0, 0, 640, 480), false, &views));
    views.GetVistrel()->SetViewLayout(2);
    views.show();
    const TySpDeviceInfo live = m_rig->AddCamera(server.Port());
    const TySpDeviceInfo down = m_rig->AddCamera(downPort);
    QVERIFY(m_rig->Show(live, device->port(), server.Port(), kUser, kPassword, &views, 0));
    // The result is not checked, unlike the live camera's, since nothing listens on these two
    // ports.
    m_rig->Show(down, downDevice, downPort, kUser, kPassword, &views, 1);

    SELVANTAV2::StatusPanel panel(m_rig->config.get(), nullptr, CKitTestEnvironment::Container(), nullptr, 0);
    panel.resize(1280, 400);
    panel.show();
    QDeviceTreeListModel* model = panel.StatusTree()->GetSelectModel();
    QCOMPARE(model->rowCount(), 2);
    // Finds the camera's row through its first item and reads another column of that row. A camera
    // without a row gives an empty text.
    const auto text = [model](const TySpDeviceInfo& camera, int column) {
        const QStandardItem* first = model->findItem(camera);
        return first ? model->item(first->row(), column)->text() : QString();
    };
    // The state kept on the row's first item: 1 for a connected camera and 0 for one that is down,
    // as compared below.
    const auto state = [model](const TySpDeviceInfo& camera) {
        return model->findItem(camera)->data(DeviceTreeRoles::StatusState).toInt();
    };
    using P = SELVANTAV2::StatusPanel;
    // The four counters in a fixed order: all, disconnected, connected, recording. One live and
    // one dead camera with no recording read 2, 1, 1, 0.
    const auto counters = [&panel] {
        return QStringList{panel.CounterText(P::AllDevices), panel.CounterText(P::Disconnected),
                           panel.CounterText(P::Connected), panel.CounterText(P::Recording)};
    };

    // The wait keeps the event loop running, which the panel needs to take in what the status
    // manager's thread finds.
    QTRY_COMPARE_WITH_TIMEOUT(counters(), (QStringList{"2", "1", "1", "0"}), kWaitMs);
    // Both columns show "-" while there is no value. They get their own wait because a camera can
    // count as connected before its stream has been measured.
    QTRY_VERIFY_WITH_TIMEOUT(text(live, 5) != QLatin1String("-") && text(live, 6) != QLatin1String("-"), kWaitMs);
    QCOMPARE(state(live), 1);
    QCOMPARE(state(down), 0);
    qInfo() << "live camera row" << text(live, 4) << text(live, 5) << text(live, 6) << text(live, 7);
    QVERIFY(CKitTestEnvironment::SaveScreenshot(panel.grab().toImage(), QStringLiteral("status_panel_live.png")));

    // The camera goes away: its stream server and its device.
    server.Stop();
    // Destroying the device closes its ONVIF port as well, so neither the stream nor the service
    // answers the next check.
    device.reset();
    // The total stays at 2 because the camera's record remains. It only moves from the connected
    // to the disconnected counter.
    QTRY_COMPARE_WITH_TIMEOUT(counters(), (QStringList{"2", "2", "0", "0"}), kWaitMs);
    // The counters read the event manager's status records, the row its device record, which
    // the status manager's next check writes.
    QTRY_COMPARE_WITH_TIMEOUT(state(live), 0, kWaitMs);
}

// A refused login, a camera that is down, a camera without ONVIF whose server sends H.265 and
// one whose server plays: each reason from the plug-in's own messages reaches the Status tab
// in words, and each change of state is one activity-log entry.
void tst_StatusTabLive::failureReasonsAreShownAndLoggedOnce()
{
    OnvifTestDevice device;
    // The device knows the right password; the refused camera logs in to it with "wrong" further
    // down.
    device.setCredentials(kUser, kPassword);
    QVERIFY(device.start());
    RtspTestServer guarded;
    QVERIFY(guarded.Start(RtspTestServer::Clip("h264"), RtspTestServer::Digest, kUser, kPassword));
    RtspTestServer hevc;
    QVERIFY(hevc.Start(RtspTestServer::Clip("h265")));
    RtspTestServer plain;
    QVERIFY(plain.Start(RtspTestServer::Clip("h264")));
    // A port with no ONVIF service behind it. Three of the four cameras use it, so what sets them
    // apart is their RTSP server: stopped, sending H.265 or playing H.264.
    quint16 noService = 0;
    {
        OnvifTestDevice stopped;
        QVERIFY(stopped.start());
        noService = stopped.port();
    }
    RtspTestServer gone;
    QVERIFY(gone.Start(RtspTestServer::Clip("h264")));
    const quint16 downPort = gone.Port();
    gone.Stop();

    // The span starts a second early, and the query ends it a second late, so that entries on its
    // edges are not lost to rounding of their times.
    const QDateTime since = QDateTime::currentDateTime().addSecs(-1);
    const TySpDeviceInfo refused = m_rig->AddCamera(guarded.Port());
    const TySpDeviceInfo down = m_rig->AddCamera(downPort);
    const TySpDeviceInfo h265 = m_rig->AddCamera(hevc.Port());
    const TySpDeviceInfo rtspOnly = m_rig->AddCamera(plain.Port());
    const auto connect = [this](const TySpDeviceInfo& camera, quint16 onvifPort, const QString& password) {
        return m_rig->SessionOf(camera)->Connect(QStringLiteral("127.0.0.1:%1").arg(onvifPort), 554, 80,
                                                  QString::fromLatin1(kUser), password);
    };
    // Sessions only, no stream: the state comes from the checks.
    QVERIFY(connect(refused, device.port(), QStringLiteral("wrong")));
    // Connect is expected to return true even for a camera that is down. The outcome shows only
    // later, through the checks.
    QVERIFY(connect(down, noService, QString::fromLatin1(kPassword)));
    QVERIFY(connect(h265, noService, QString::fromLatin1(kPassword)));
    QVERIFY(connect(rtspOnly, noService, QString::fromLatin1(kPassword)));

    SELVANTAV2::StatusPanel panel(m_rig->config.get(), nullptr, CKitTestEnvironment::Container(), nullptr, 0);
    panel.resize(1280, 400);
    panel.show();
    QDeviceTreeListModel* model = panel.StatusTree()->GetSelectModel();
    // A missing row gives "no row" and not an empty text, because an empty reason is the expected
    // result for the camera that plays.
    const auto reason = [model](const TySpDeviceInfo& camera) {
        const QStandardItem* first = model->findItem(camera);
        return first ? first->data(DeviceTreeRoles::Reason).toString() : QStringLiteral("no row");
    };
    // A missing row gives -1, which cannot be taken for down (0) or connected (1).
    const auto state = [model](const TySpDeviceInfo& camera) {
        const QStandardItem* first = model->findItem(camera);
        return first ? first->data(DeviceTreeRoles::StatusState).toInt() : -1;
    };
    QTRY_COMPARE_WITH_TIMEOUT(reason(refused), QStringLiteral("Login refused"), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(reason(down), QStringLiteral("Unreachable"), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(reason(h265), QStringLiteral("Codec not supported"), kWaitMs);
    // The state is waited for before the reason is compared, since the reason could also be empty
    // just because no check has run yet.
    QTRY_COMPARE_WITH_TIMEOUT(state(rtspOnly), 1, kWaitMs);
    QCOMPARE(reason(rtspOnly), QString());
    QCOMPARE(model->findItem(refused)->toolTip(), QStringLiteral("Login refused"));
    QVERIFY(CKitTestEnvironment::SaveScreenshot(panel.grab().toImage(), QStringLiteral("status_panel_reasons.png")));

    // Further checks repeat the states: no further entries.
    QTest::qWait(3000);
    // Entries still queued have to reach the database before the query, or a repeated one could go
    // unnoticed.
    m_log->waitForAllLogWrite(-1);
    std::list<tagActiveLogStruct> entries;
    QVERIFY(m_log->selectLog(since, QDateTime::currentDateTime().addSecs(1), Database::QActiveLogDatabase::Device,
                             1000, entries));
    // Collects the log codes per camera name in a list, not a set, so that a repeated entry stays
    // visible: two equal codes give a list of two and fail the comparison with a list of one.
    QMap<QString, QList<int>> kinds;
    for (const tagActiveLogStruct& entry : entries)
        kinds[entry.device_name].append(entry.log);
    // A camera without any entry gives an empty list here, which fails the comparison too.
    QCOMPARE(kinds.value(refused->GetDeviceName(true)), QList<int>{DEVLOG_DEVICE_LOGIN_FAILED});
    QCOMPARE(kinds.value(down->GetDeviceName(true)), QList<int>{DEVLOG_DEVICE_CONNECT_FAILED});
    // The log uses the same code for an unsupported codec as for an unreachable camera; only the
    // reason on the Status tab tells the two apart.
    QCOMPARE(kinds.value(h265->GetDeviceName(true)), QList<int>{DEVLOG_DEVICE_CONNECT_FAILED});
    QCOMPARE(kinds.value(rtspOnly->GetDeviceName(true)), QList<int>{DEVLOG_DEVICE_CONNECT});
    // The sessions belong to the rig, which outlives this test, so they are disconnected while the
    // local servers still exist.
    for (const TySpDeviceInfo& camera : {refused, down, h265, rtspOnly})
        m_rig->SessionOf(camera)->Disconnect();
}

// The Q_OBJECT class stands in a source file, so its generated moc code is included below.
QTEST_MAIN(tst_StatusTabLive)
#include "tst_StatusTabLive.moc"
