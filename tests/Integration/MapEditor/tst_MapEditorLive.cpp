// The map editor in the started program over its SQLite configuration: a new map with a
// camera of GStreamer's RTSP server placed through the setup window's Map page, the Live
// tab playing it, and the map in the Map tab after the setup window closed.
#include "Brevmont.h"
#include "CAppRig.h"
#include "CBuiltInLogin.h"
#include "CEngineFixture.h"
#include "CProgramRig.h"
#include "CameraPeers.h"
#include "MainPanel.h"
#include "MapCtrlManager.h"
#include "MapCtrlWidget.h"
#include "MapEditorSteps.h"
#include "MapGraphicsView.h"
#include "MapPanel.h"
#include "MapWorkingCopy.h"
#include "OnvifTestDevice.h"
#include "QGlobalConfig.h"
#include "QMapQuickViewWidget.h"
#include "QMapSidePanelWidget.h"
#include "QMapWidgetDlg.h"
#include "QTextColorButton.h"
#include "QuickViewDisplyaWidget.h"
#include "RtspTestServer.h"
#include "ScreenProbe.h"
#include "SetupBoxes.h"
#include "SvSetupDlg.h"
#include "TabWidget.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace MapEditorSteps;
using namespace OnvifFixture;
using namespace ScreenProbe;

namespace {

const char kUser[] = "viewer";
const char kPassword[] = "Ma1n-road";
constexpr int kGenericCameraModel = 6;
constexpr int kTimeoutMs = 30000;

QImage GrabOnScreen(QWidget* widget)
{
    return GrabScreen().copy(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}

} // namespace

class tst_MapEditorLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void liveTabPlaysTheSelectedCameraAndCloseMergesTheMap();

private:
    SELVANTAV2::MapPanel* MapTab() const;

    CProgramRig m_rig;
    OnvifTestDevice m_device;
    RtspTestServer m_server;
    QTemporaryDir m_pictures;
    Brevmont* m_window = nullptr;
    TySpDeviceInfo m_camera;
};

void tst_MapEditorLive::initTestCase()
{
    QVERIFY(m_rig.IsValid());
    m_rig.ApplyToThisProcess();
    QVERIFY(CameraPeers::Start(m_device, m_server, kUser, kPassword));
    m_window = CBuiltInLogin::StartProgram();
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_camera = CEngineFixture::OnvifCameraRecord(kGenericCameraModel, QStringLiteral("lobby camera"), m_server.Port(),
                                                 m_device.port(), kUser, kPassword);
    QVERIFY(QGlobalConfig::GetInstance()->CreateDevice(m_camera, true, true));
    Brevmont::ConnectDeviceAll();
    QTRY_VERIFY_WITH_TIMEOUT(CAppRig::IsConnectedEverywhere(m_camera, true), kTimeoutMs);
    WritePicture(m_pictures.path(), QStringLiteral("plant.png"), 1000, 700);
}

void tst_MapEditorLive::cleanupTestCase()
{
    m_window->closeWindowEx();
    Brevmont::DeleteInstance();
}

SELVANTAV2::MapPanel* tst_MapEditorLive::MapTab() const
{
    TabWidget* tabs = m_window->GetMainPanel(0)->GetTabWidget();
    for (int i = 0; i < tabs->count(); ++i)
        if (auto* panel = qobject_cast<SELVANTAV2::MapPanel*>(tabs->Display(i)))
            return panel;
    return nullptr;
}

void tst_MapEditorLive::liveTabPlaysTheSelectedCameraAndCloseMergesTheMap()
{
    SELVANTAV2::MainPanel* main = m_window->GetMainPanel(0);
    main->slotSetupDlg();
    SvSetupDlg* setup = main->GetSetupDlg();
    QVERIFY(setup);
    QVERIFY(QTest::qWaitForWindowExposed(setup));
    QMapWidgetDlg* page = ShowMapTab(setup);
    QVERIFY(page);
    CBoxAnswerer answerer(QStringLiteral("Yes"));

    const TySpMap map = AddMap(page, QStringLiteral("Plant"), m_pictures.filePath("plant.png"));
    QVERIFY(map);
    QCOMPARE(QGlobalConfig::GetInstance()->GetMap(map->map_guid), TySpMap());
    page->manager()->ShowMapNDevice(map, {}, 4);
    TySpDeviceInfo camera;
    for (const TySpDeviceInfo& device : main->GetSetupConfig()->GetAllDevice(true)) {
        if (device->GetDeviceName() == QLatin1String("lobby camera"))
            camera = device;
    }
    QVERIFY(camera);
    PlaceDevices(page, QStringLiteral("Lobby"), {camera});
    const TySpMapDevice placed = NamedPlacement(page->workingCopy(), map, QStringLiteral("lobby camera"));
    QVERIFY(placed);

    SELVANTAV2::QuickViewDisplyaWidget* display = page->sidePanel()->quickView()->display();
    page->manager()->ShowMapNDevice(map, placed, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!display->GetDeviceID(0).isEmpty(), kTimeoutMs);
    const QRect shown(QPoint(0, 0), display->size());
    QTRY_VERIFY_WITH_TIMEOUT(RedPixels(GrabOnScreen(display), shown) > shown.width() * shown.height() / 40,
                             kTimeoutMs);
    const QImage first = GrabOnScreen(display);
    QTest::qWait(1000);
    QVERIFY(MeanDifference(first, GrabOnScreen(display)) > 0);
    QVERIFY(GrabScreen().save(ScreenshotPath("map_editor_live.png")));

    // A figure keeps the picture; a cleared selection stops it.
    TySpMapDevice figure(new stMapdevice);
    figure->dev_main_type = 6;
    figure->dev_sub_type = stMapdevice::SubTypeRect;
    emit page->manager()->ShowDevice(figure, {});
    QTest::qWait(200);
    QVERIFY(!display->GetDeviceID(0).isEmpty());
    emit page->manager()->ShowDevice({}, {});
    QTRY_VERIFY(display->GetDeviceID(0).isEmpty());

    QTest::mouseClick(setup->SaveButton(), Qt::LeftButton);
    QTRY_VERIFY(main->GetSetupConfig() && (main->GetSetupConfig()->m_nChangeConfig & QGlobalConfig::ChangeMaps));
    QTest::mouseClick(setup->CloseButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!main->GetSetupDlg(), kTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(QGlobalConfig::GetInstance()->GetMap(map->map_guid), kTimeoutMs);
    QCOMPARE(QGlobalConfig::GetInstance()->GetMapDevice(placed->map_dev_guid)->dev_name,
             QStringLiteral("lobby camera"));

    main->GetTabWidget()->slotActAddMap();
    QVERIFY(MapTab());
    MapCtrlManager* shownBy = MapTab()->manager();
    shownBy->ShowMapNDevice(QGlobalConfig::GetInstance()->GetMap(map->map_guid), {}, 4);
    QTest::qWait(300);
    QCOMPARE(MapTab()->mapWidget()->mapView()->mapSize(), QSize(1000, 700));
    QVERIFY(GrabScreen().save(ScreenshotPath("map_editor_merged_map_tab.png")));
}

QTEST_MAIN(tst_MapEditorLive)
#include "tst_MapEditorLive.moc"
