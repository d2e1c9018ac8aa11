// The Status tab over a camera of GStreamer's RTSP server with the ONVIF test device and a
// camera whose server is down, refreshed by the status manager's thread on a faster clock:
// the live camera's frame rate and resolution, and its icon and the counters once its
// server stops.
#include "CKitTestEnvironment.h"
#include "CLiveCameraRig.h"
#include "CTestClock.h"
#include "DeviceTreeRoles.h"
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
constexpr double kSpeed = 10;
constexpr int kWaitMs = 60000;

} // namespace

class tst_StatusTabLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void liveCameraAndOneThatIsDown();

private:
    QTemporaryDir m_home;
    std::unique_ptr<CTestClock> m_clock;
    std::unique_ptr<CLiveCameraRig> m_rig;
    QGlobalConfig* m_pPrevious = nullptr;
};

void tst_StatusTabLive::initTestCase()
{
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
    QVERIFY(m_rig->config->CreateUser(admin, false));
    QVERIFY(m_rig->config->Set_LoginUser(QStringLiteral("admin"), QStringLiteral("pw"), false));
    m_rig->config->m_stPreference.status_check = 10;
    QDeviceStatusManager::GetInstance()->slotChangeLogginStatus(true);
}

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

void tst_StatusTabLive::liveCameraAndOneThatIsDown()
{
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
    m_rig->Show(down, downDevice, downPort, kUser, kPassword, &views, 1);

    SELVANTAV2::StatusPanel panel(m_rig->config.get(), nullptr, CKitTestEnvironment::Container(), nullptr, 0);
    panel.resize(1280, 400);
    panel.show();
    QDeviceTreeListModel* model = panel.StatusTree()->GetSelectModel();
    QCOMPARE(model->rowCount(), 2);
    const auto text = [model](const TySpDeviceInfo& camera, int column) {
        const QStandardItem* first = model->findItem(camera);
        return first ? model->item(first->row(), column)->text() : QString();
    };
    const auto state = [model](const TySpDeviceInfo& camera) {
        return model->findItem(camera)->data(DeviceTreeRoles::StatusState).toInt();
    };
    using P = SELVANTAV2::StatusPanel;
    const auto counters = [&panel] {
        return QStringList{panel.CounterText(P::AllDevices), panel.CounterText(P::Disconnected),
                           panel.CounterText(P::Connected), panel.CounterText(P::Recording)};
    };

    QTRY_COMPARE_WITH_TIMEOUT(counters(), (QStringList{"2", "1", "1", "0"}), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(text(live, 5) != QLatin1String("-") && text(live, 6) != QLatin1String("-"), kWaitMs);
    QCOMPARE(state(live), 1);
    QCOMPARE(state(down), 0);
    qInfo() << "live camera row" << text(live, 4) << text(live, 5) << text(live, 6) << text(live, 7);
    QVERIFY(CKitTestEnvironment::SaveScreenshot(panel.grab().toImage(), QStringLiteral("status_panel_live.png")));

    // The camera goes away: its stream server and its device.
    server.Stop();
    device.reset();
    QTRY_COMPARE_WITH_TIMEOUT(counters(), (QStringList{"2", "2", "0", "0"}), kWaitMs);
    QCOMPARE(state(live), 0);
}

QTEST_MAIN(tst_StatusTabLive)
#include "tst_StatusTabLive.moc"
