// The side panel of the started program with a real camera: GStreamer's RTSP server and
// the ONVIF test device through libZarrow4. The camera's row follows the connection, and
// a motion event of the device shows on the Event tab.
#include "Brevmont.h"
#include "CBuiltInLogin.h"
#include "CEngineFixture.h"
#include "CKitTestEnvironment.h"
#include "CProgramRig.h"
#include "CameraPeers.h"
#include "EventPanel.h"
#include "JvDeviceTreeView.h"
#include "JvEventListView.h"
#include "JvEventTableItemModel.h"
#include "MainPanel.h"
#include "OnvifTestDevice.h"
#include "QGlobalConfig.h"
#include "QJvSidePanel.h"
#include "RtspTestServer.h"
#include "TabWidget.h"

#include <Basis/Common/CSkinEntry.h>

#include <QLocale>
#include <QtTest>

using namespace OnvifFixture;

namespace {

// The test peers are started with this login and the camera record carries the same one, so the
// two uses have to stay equal.
const char kUser[] = "viewer";
const char kPassword[] = "Side-secret";
constexpr int kGenericCameraModel = 6;
// The limit for one step. Waiting for a lost connection takes twice as long, and for a renewed one
// three times.
constexpr int kTimeoutMs = 30000;

const TestEvent kMotion{QStringLiteral("tns1:RuleEngine/CellMotionDetector/Motion"), QStringLiteral("IsMotion"),
                        QStringLiteral("true")};

} // namespace

// Both tests use the connection that initTestCase sets up. The motion test comes first, because
// the other one silences the device and brings it back.
class tst_SidePanelLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void motionShowsOnTheEventTab();
    void rowFollowsTheCamera();

private:
    UI::JvDeviceTreeView* Devices() const { return m_window->GetMainPanel(0)->getSidePanelWidget()->getDeviceTreePtr(); }
    bool RowEnabled() const;

    CProgramRig m_rig;
    OnvifTestDevice m_device;
    RtspTestServer m_server;
    Brevmont* m_window = nullptr;
    TySpDeviceInfo m_camera;
    UI::JvEventListView* m_pList = nullptr;
};

void tst_SidePanelLive::initTestCase()
{
    QVERIFY(m_rig.IsValid());
    m_rig.ApplyToThisProcess();
    // QSettings and QStandardPaths derive their locations from the organization and application
    // names, so these are set before the program starts.
    QCoreApplication::setOrganizationName(QStringLiteral("ArDOVA SYSTEMS INC"));
    QCoreApplication::setApplicationName(QStringLiteral("DIZu2"));
    // The peers come up before the camera record is made, because their ports go into its
    // addresses.
    QVERIFY(CameraPeers::Start(m_device, m_server, kUser, kPassword));

    m_window = CBuiltInLogin::StartProgram();
    QVERIFY(m_window);
    auto* events = qobject_cast<SELVANTAV2::EventPanel*>(
        m_window->GetMainPanel(0)->GetTabWidget()->addDisplay(PRIMARY_EVENT));
    QVERIFY(events);
    m_pList = events->GetLiveList();

    const QString server = QStringLiteral("rtsp://127.0.0.1:%1").arg(m_server.Port());
    m_camera = CEngineFixture::CameraRecord(kGenericCameraModel, QStringLiteral("side camera"), server + "/stream1",
                                            server + "/stream2");
    // The address includes the device's port; the Event tab's address column is later compared
    // with this whole text.
    m_camera->SetAddress(QStringLiteral("127.0.0.1:%1").arg(m_device.port()));
    m_camera->SetStreamPort(554);
    m_camera->SetLoginID(kUser);
    m_camera->SetLoginPassword(kPassword);
    m_camera->GetOnEventInfo(0)->SetEnable(true);
    QVERIFY(QGlobalConfig::GetInstance()->CreateDevice(m_camera, true, true));
    // The tree lists it from the next load; the login connected the devices before it came.
    Devices()->slotChangeConfig(0);
    // The row must not be enabled before the connection is asked for, so that an enabled row later
    // tells of the connection.
    QVERIFY(!RowEnabled());
    Brevmont::ConnectDeviceAll();
    // An event pushed while nobody has subscribed would reach no one, so the tests begin only
    // after the program's subscription.
    QTRY_VERIFY_WITH_TIMEOUT(m_device.subscriptionCount() >= 1, kTimeoutMs);
}

void tst_SidePanelLive::cleanupTestCase()
{
    // Null when initTestCase failed before the program was started; then there is nothing to
    // close.
    if (!m_window)
        return;
    m_window->closeWindowEx();
    Brevmont::DeleteInstance();
}

bool tst_SidePanelLive::RowEnabled() const
{
    // Searches the top level only, since MatchRecursive is not given. A row that is missing counts
    // as disabled.
    const QModelIndexList rows = Devices()->model()->match(Devices()->model()->index(0, 0), Qt::DisplayRole,
                                                           QStringLiteral("side camera"), 1, Qt::MatchExactly);
    return !rows.isEmpty() && (rows.first().flags() & Qt::ItemIsEnabled);
}

void tst_SidePanelLive::motionShowsOnTheEventTab()
{
    const QDateTime pushed = QDateTime::currentDateTime();
    m_device.pushEvent(kMotion);
    UI::JvEventTableItemModel* list = m_pList->GetModel();
    // Looks for the event by its text instead of taking row 0, since a real connection may put
    // other events into the list. Gives -1 while there is none.
    const auto motionRow = [list] {
        for (int row = 0; row < list->rowCount(); ++row) {
            if (list->item(row, UI::JvEventTableItemModel::EVENT)->text() == QLatin1String("Motion"))
                return row;
        }
        return -1;
    };
    QTRY_VERIFY_WITH_TIMEOUT(motionRow() >= 0, kTimeoutMs);
    // The waiting macro keeps no result, so the row is looked up again.
    const int row = motionRow();
    QCOMPARE(list->item(row, UI::JvEventTableItemModel::DEVICE)->text(), QStringLiteral("side camera"));
    QCOMPARE(list->item(row, UI::JvEventTableItemModel::ADDRESS)->text(), m_camera->GetAddress());
    const QIcon icon = list->item(row, UI::JvEventTableItemModel::EVENT)->icon();
    QCOMPARE(icon.cacheKey(), m_window->GetSkinEntry()->get_icon_image(39)->icon->cacheKey());
    QStandardItem* time = list->item(row, UI::JvEventTableItemModel::TIME);
    const QDateTime at = time->data(UI::JvEventTableItemModel::EventTimeRole).toDateTime();
    // The row's time may lie before or after the push, but less than 60 seconds from it.
    QVERIFY2(qAbs(at.secsTo(pushed)) < 60, qPrintable(at.toString(Qt::ISODate)));
    QCOMPARE(time->text(), QLocale().toString(at, m_pList->GetDateTimeFormat()));
    QTest::qWait(100);
    QVERIFY(CKitTestEnvironment::SaveScreenshot(m_window->GetMainPanel(0)->grab().toImage(),
                                                QStringLiteral("side_panel_live_event_tab.png")));
}

void tst_SidePanelLive::rowFollowsTheCamera()
{
    QTRY_VERIFY_WITH_TIMEOUT(RowEnabled(), kTimeoutMs);
    // The camera record holds a fixed address, so the device has to come back on the port it had;
    // Silence returns it for Resume.
    const quint16 port = CameraPeers::Silence(m_device, m_server);
    QTRY_VERIFY_WITH_TIMEOUT(!RowEnabled(), 2 * kTimeoutMs);
    QVERIFY(CameraPeers::Resume(m_device, m_server, port, kUser, kPassword));
    QTRY_VERIFY_WITH_TIMEOUT(RowEnabled(), 3 * kTimeoutMs);
}

QTEST_MAIN(tst_SidePanelLive)
#include "tst_SidePanelLive.moc"
