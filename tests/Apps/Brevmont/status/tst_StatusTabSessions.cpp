// The Status tab refreshed by the status manager's own thread, on a clock twenty times
// faster, over sessions of the engine's test plug-in: a recorder with four channels and two
// cameras connect, then all drop; counters and icons follow at the manager's next emission.
#include "CAppRig.h"
#include "CConnectionWarningGuard.h"
#include "CKitTestEnvironment.h"
#include "CTestClock.h"
#include "CYVOManage.h"
#include "DeviceTreeRoles.h"
#include "QDeviceEventManager.h"
#include "QDeviceStatusManager.h"
#include "QDeviceTreeListModel.h"
#include "QDeviceTreeView.h"
#include "StatusPanel.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr double kSpeed = 20;
// Upper limit in milliseconds for one retried comparison; a passing run goes on as soon as the
// counters match.
constexpr int kWaitMs = 20000;

} // namespace

class tst_StatusTabSessions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void countersFollowTheSessions();

private:
    // The rig is declared last, so it is destroyed first, before the clock and the folder, even
    // when cleanupTestCase has not reset it.
    QTemporaryDir m_home;
    std::unique_ptr<CTestClock> m_clock;
    std::unique_ptr<CAppRig> m_rig;
};

void tst_StatusTabSessions::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Set before the rig is built, so that data paths Qt derives from this variable already lie in
    // the temporary folder.
    qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
    CConnectionWarningGuard::Install();
    m_clock = std::make_unique<CTestClock>(QDateTime::currentDateTime(), kSpeed);
    m_rig = std::make_unique<CAppRig>(true);
    QVERIFY(m_rig->IsReady());
    QVERIFY(CKitTestEnvironment::Skin());
    m_rig->hub.m_stPreference.status_check = 10;
    QVERIFY(m_rig->LogIn());
    QDeviceStatusManager::GetInstance()->slotChangeLogginStatus(true);
}

void tst_StatusTabSessions::cleanupTestCase()
{
    // The login status goes off and both threads are told to finish while the rig still exists;
    // only then are the rig and the clock dropped.
    QDeviceStatusManager::GetInstance()->slotChangeLogginStatus(false);
    QDeviceStatusManager::GetInstance()->setFinishThread(true);
    QDeviceEventManager::GetInstance()->setFinishThread(true);
    m_rig.reset();
    m_clock.reset();
}

void tst_StatusTabSessions::countersFollowTheSessions()
{
    const TySpDeviceInfo recorder = m_rig->engine.AddRecorder(4);
    const TySpDeviceInfo camera = m_rig->engine.AddCamera();
    const TySpDeviceInfo second = m_rig->engine.AddCamera();
    for (const TySpDeviceInfo& device : {recorder, camera, second})
        m_rig->engine.SessionOf(device)->Connect("127.0.0.1", 554, 80, "admin", "pw");

    SELVANTAV2::StatusPanel panel(&m_rig->hub, nullptr, CKitTestEnvironment::Container(), nullptr, 0);
    using P = SELVANTAV2::StatusPanel;
    const auto counters = [&panel] {
        return QStringList{panel.CounterText(P::AllDevices), panel.CounterText(P::Disconnected),
                           panel.CounterText(P::Connected), panel.CounterText(P::Recording)};
    };
    QDeviceTreeListModel* model = panel.StatusTree()->GetSelectModel();
    // The four channels are children of the recorder's row, so the top level holds three rows, not
    // seven.
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->findItem(recorder)->rowCount(), 4);
    const auto stateOf = [model](const TySpDeviceInfo& device) {
        return model->findItem(device)->data(DeviceTreeRoles::StatusState).toInt();
    };

    m_rig->engine.mock.SetResult("YVOLIVE_IsConnected", 1);
    // The retry runs the event loop between attempts, which gives updates queued from another
    // thread the chance to reach the panel.
    QTRY_COMPARE_WITH_TIMEOUT(counters(), (QStringList{"3", "0", "3", "0"}), kWaitMs);
    // There is no retry here: the tree states must be up to date by the time the counters are.
    QCOMPARE(stateOf(camera), 1);
    QCOMPARE(stateOf(recorder), 1);

    // One mocked result stands for all three sessions, so they move together: connected falls from
    // 3 to 0 and disconnected rises from 0 to 3.
    m_rig->engine.mock.SetResult("YVOLIVE_IsConnected", 0);
    QTRY_COMPARE_WITH_TIMEOUT(counters(), (QStringList{"3", "3", "0", "0"}), kWaitMs);
    QCOMPARE(stateOf(camera), 0);
    QCOMPARE(stateOf(second), 0);
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

QTEST_MAIN(tst_StatusTabSessions)
#include "tst_StatusTabSessions.moc"
