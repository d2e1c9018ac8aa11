// The map editor in the started program over its SQLite configuration: a new map with a
// camera of GStreamer's RTSP server placed through the setup window's Map page, the Live
// tab playing it, the map in the Map tab after the setup window closed, and the side
// panel's map tree after a map is deleted.
#include "Brevmont.h"
#include "CAppRig.h"
#include "CBuiltInLogin.h"
#include "CEngineFixture.h"
#include "CProgramRig.h"
#include "CTreeDrag.h"
#include "CameraPeers.h"
#include "JvMapTreeView.h"
#include "JvSetupMapTreeView.h"
#include "MainPanel.h"
#include "MapCtrlManager.h"
#include "MapCtrlWidget.h"
#include "MapEditorSteps.h"
#include "MapGraphicsView.h"
#include "MapPanel.h"
#include "MapWorkingCopy.h"
#include "OnvifTestDevice.h"
#include "QGlobalConfig.h"
#include "QJvLabel.h"
#include "QJvSidePanel.h"
#include "QJvToolBoxHeader.h"
#include "QJvToolBoxItem.h"
#include "QMapQuickViewWidget.h"
#include "QMapSidePanelWidget.h"
#include "QMapWidgetDlg.h"
#include "QPirelButton.h"
#include "QTextColorButton.h"
#include "QuickViewDisplyaWidget.h"
#include "RtspTestServer.h"
#include "ScreenProbe.h"
#include "SetupBoxes.h"
#include "SvSetupDlg.h"
#include "TabWidget.h"
#include "TreeRows.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace MapEditorSteps;
using namespace OnvifFixture;
using namespace ScreenProbe;

namespace {

const char kUser[] = "viewer";
const char kPassword[] = "Ma1n-road";
constexpr int kGenericCameraModel = 6;
// Upper bound for the slow waits on camera, stream and configuration. A QTRY macro polls and goes
// on as soon as its condition holds, so a large value costs time on a failing run alone.
constexpr int kTimeoutMs = 30000;
// The largest colour step (sum over red, green, blue) between neighbouring pixels of a
// stretched background.
constexpr int kEvenStep = 6;

// Cuts the widget's rectangle out of a grab of the screen instead of rendering the widget, so the
// result is what the operator would see, including anything lying over it. The widget has to be
// shown and uncovered for the pixels to be its own.
QImage GrabOnScreen(QWidget* widget)
{
    return GrabScreen().copy(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}

// The largest change of colour between two pixels one above the other in column x, the top
// and bottom pixel rows left out: a background stretched over the column changes smoothly.
int LargestStep(const QImage& shot, int x)
{
    // Rows 1 to height - 2 are compared, each with the row above it. Neighbours (200, 200, 200)
    // and (203, 202, 200) give 3 + 2 + 0 = 5, within kEvenStep; the sharp edge of a highlighted
    // row gives far more. An image less than 4 pixels high has no pair to compare and yields 0.
    int largest = 0;
    for (int y = 2; y < shot.height() - 1; ++y) {
        const QColor above = shot.pixelColor(x, y - 1);
        const QColor here = shot.pixelColor(x, y);
        largest = qMax(largest, qAbs(above.red() - here.red()) + qAbs(above.green() - here.green())
                                    + qAbs(above.blue() - here.blue()));
    }
    return largest;
}

} // namespace

// Qt Test runs the slots in the order they are declared, on one object, so both tests share one
// running program, its configuration and the picture folder. Each test closes the setup window
// before it ends, and the next one opens a new one.
class tst_MapEditorLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void liveTabPlaysTheSelectedCameraAndCloseMergesTheMap();
    void sidePanelTreeShowsTheMapsLeftAfterADelete();

private:
    SELVANTAV2::MapPanel* MapTab() const;
    // Opens the setup window on its Map page; null when it did not open.
    QMapWidgetDlg* OpenMapPage();
    // Saves, waits for the change to be noted, then closes. A failed check in here returns from
    // this helper alone: the failure is recorded, but the calling test runs on.
    void SaveAndCloseSetup();

    CProgramRig m_rig;
    OnvifTestDevice m_device;
    RtspTestServer m_server;
    // Holds plant.png for both tests; the folder is removed with the test object.
    QTemporaryDir m_pictures;
    Brevmont* m_window = nullptr;
    TySpDeviceInfo m_camera;
};

void tst_MapEditorLive::initTestCase()
{
    QVERIFY(m_rig.IsValid());
    // The rig has to be in force before the program starts below, and the peers have to run before
    // the camera record is built, because the record takes its ports from them.
    m_rig.ApplyToThisProcess();
    QVERIFY(CameraPeers::Start(m_device, m_server, kUser, kPassword));
    m_window = CBuiltInLogin::StartProgram();
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_camera = CEngineFixture::OnvifCameraRecord(kGenericCameraModel, QStringLiteral("lobby camera"), m_server.Port(),
                                                 m_device.port(), kUser, kPassword);
    QVERIFY(QGlobalConfig::GetInstance()->CreateDevice(m_camera, true, true));
    // The program is already started and logged in when the camera is created, so connecting is
    // asked for explicitly and then awaited.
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

QMapWidgetDlg* tst_MapEditorLive::OpenMapPage()
{
    SELVANTAV2::MainPanel* main = m_window->GetMainPanel(0);
    main->slotSetupDlg();
    SvSetupDlg* setup = main->GetSetupDlg();
    // Both steps can fail, a missing window or one that is not exposed in time, and both give
    // null, which the callers check.
    return setup && QTest::qWaitForWindowExposed(setup) ? ShowMapTab(setup) : nullptr;
}

void tst_MapEditorLive::SaveAndCloseSetup()
{
    SELVANTAV2::MainPanel* main = m_window->GetMainPanel(0);
    QTest::mouseClick(main->GetSetupDlg()->SaveButton(), Qt::LeftButton);
    // The ChangeMaps bit in the setup window's own configuration shows that the save took in the
    // map edits. Closing waits for it, since the tests expect the maps in the running program
    // after the close.
    QTRY_VERIFY(main->GetSetupConfig() && (main->GetSetupConfig()->m_nChangeConfig & QGlobalConfig::ChangeMaps));
    QTest::mouseClick(main->GetSetupDlg()->CloseButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!main->GetSetupDlg(), kTimeoutMs);
}

void tst_MapEditorLive::liveTabPlaysTheSelectedCameraAndCloseMergesTheMap()
{
    SELVANTAV2::MainPanel* main = m_window->GetMainPanel(0);
    QMapWidgetDlg* page = OpenMapPage();
    QVERIFY(page);
    CBoxAnswerer answerer(QStringLiteral("Yes"));

    const TySpMap map = AddMap(page, QStringLiteral("Plant"), m_pictures.filePath("plant.png"));
    QVERIFY(map);
    // A null pointer is expected here: the new map lives in the setup window's data and must not
    // reach the running program's configuration yet.
    QCOMPARE(QGlobalConfig::GetInstance()->GetMap(map->map_guid), TySpMap());
    page->manager()->ShowMapNDevice(map, {}, 4);
    TySpDeviceInfo camera;
    // The camera is looked up by name in the setup window's configuration, because the page works
    // on that configuration's records and not on m_camera.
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
    // One pixel in 40 has to be red: a 320 x 240 display needs more than 1920. This shows a
    // decoded picture, where the device ID above shows just the assignment.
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
    // A fixed wait, because nothing is meant to change: a polling check would pass at once, before
    // a wrong stop could show.
    QTest::qWait(200);
    QVERIFY(!display->GetDeviceID(0).isEmpty());
    emit page->manager()->ShowDevice({}, {});
    QTRY_VERIFY(display->GetDeviceID(0).isEmpty());

    SaveAndCloseSetup();
    QTRY_VERIFY_WITH_TIMEOUT(QGlobalConfig::GetInstance()->GetMap(map->map_guid), kTimeoutMs);
    // The placement is found under the same GUID as in the working copy, so the merge has to keep
    // identifiers.
    QCOMPARE(QGlobalConfig::GetInstance()->GetMapDevice(placed->map_dev_guid)->dev_name,
             QStringLiteral("lobby camera"));

    main->GetTabWidget()->slotActAddMap();
    QVERIFY(MapTab());
    MapCtrlManager* shownBy = MapTab()->manager();
    shownBy->ShowMapNDevice(QGlobalConfig::GetInstance()->GetMap(map->map_guid), {}, 4);
    QTest::qWait(300);
    // The size of the picture written in initTestCase, so the tab has loaded the image itself and
    // not just the map's record.
    QCOMPARE(MapTab()->mapWidget()->mapView()->mapSize(), QSize(1000, 700));
    QVERIFY(GrabScreen().save(ScreenshotPath("map_editor_merged_map_tab.png")));
}

void tst_MapEditorLive::sidePanelTreeShowsTheMapsLeftAfterADelete()
{
    UI::QJvSidePanel* side = m_window->GetMainPanel(0)->getSidePanelWidget();
    // The header click toggles the section, so it is sent when the section is closed; otherwise it
    // would hide the tree.
    if (!side->getMapToolBoxItem()->getContentsVisible())
        QTest::mouseClick(side->getMapToolBoxItem()->getHeader(), Qt::LeftButton);
    UI::JvMapTreeView* tree = side->getMapTreePtr();
    QTRY_VERIFY(tree->isVisible() && tree->viewport()->height() > 200);
    CBoxAnswerer answerer(QStringLiteral("Yes"));
    QMapWidgetDlg* page = OpenMapPage();
    QVERIFY(page);
    QVERIFY(AddMap(page, QStringLiteral("Dock"), m_pictures.filePath("plant.png")));
    QVERIFY(AddMap(page, QStringLiteral("Yard"), m_pictures.filePath("plant.png")));
    SaveAndCloseSetup();
    QTRY_VERIFY(TreeRows::RowOf(tree, QStringLiteral("Dock")).isValid());

    // The operator picks the map in the tree, then deletes it in Setup.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      CTreeDrag::Middle(tree, TreeRows::RowOf(tree, QStringLiteral("Dock"))));
    // The selection has to exist before the delete, or the later check that nothing is picked
    // would prove nothing.
    QVERIFY(tree->selectionModel()->hasSelection());
    page = OpenMapPage();
    QVERIFY(page);
    UI::JvSetupMapTreeView* setupTree = page->sidePanel()->mapTree();
    // Rows under a collapsed parent have no rectangle to click, so the tree is expanded before the
    // row's middle is computed.
    setupTree->expandAll();
    const QModelIndex doomed = TreeRows::RowOf(setupTree, QStringLiteral("Dock"));
    QVERIFY(doomed.isValid());
    QTest::mouseClick(setupTree->viewport(), Qt::LeftButton, Qt::NoModifier, CTreeDrag::Middle(setupTree, doomed));
    QTest::mouseClick(page->sidePanel()->headerButton(2), Qt::LeftButton);
    QTRY_VERIFY(!TreeRows::RowOf(setupTree, QStringLiteral("Dock")).isValid());
    SaveAndCloseSetup();

    // The tree lists the maps left and counts them, none of them picked, over an even
    // background: no band that looks like a row.
    QTRY_VERIFY(!TreeRows::RowOf(tree, QStringLiteral("Dock")).isValid());
    QVERIFY(TreeRows::RowOf(tree, QStringLiteral("Yard")).isValid());
    QVERIFY(!tree->selectionModel()->hasSelection());
    QTRY_COMPARE(tree->getToolBoxHeader()->getLabelWidget(QStringLiteral("volumeLabel"))->text(),
                 QString::number(QGlobalConfig::GetInstance()->GetAllMap(false).size()));
    // A column 5 pixels from the right edge, x = 295 in a viewport 300 wide, where short map names
    // leave the background bare.
    const int edge = tree->viewport()->width() - 5;
    // Each call grabs the screen anew, so the polling check below sees repaints as they arrive.
    const auto step = [tree, edge] { return LargestStep(GrabOnScreen(tree->viewport()), edge); };
    QTRY_VERIFY2(step() <= kEvenStep, qPrintable(QStringLiteral("step %1").arg(step())));
    QVERIFY(GrabScreen().save(ScreenshotPath("map_tree_after_delete.png")));

    // A row picked and then dropped by a click below the rows is repainted alone: it is
    // drawn as the rest.
    const QModelIndex yard = TreeRows::RowOf(tree, QStringLiteral("Yard"));
    const QPoint inYard(edge, tree->visualRect(yard).center().y());
    const QColor unpicked = GrabOnScreen(tree->viewport()).pixelColor(inYard);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, CTreeDrag::Middle(tree, yard));
    QVERIFY(tree->selectionModel()->isSelected(yard));
    // Waits until the highlight is really on the screen; without that, the even background after
    // the second click could be one that had never changed.
    QTRY_VERIFY(GrabOnScreen(tree->viewport()).pixelColor(inYard) != unpicked);
    // This click has to land below the last row, which is why the test asked for a viewport more
    // than 200 pixels high.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(edge, tree->viewport()->height() - 20));
    QTRY_VERIFY(!tree->selectionModel()->hasSelection());
    QTRY_VERIFY2(step() <= kEvenStep, qPrintable(QStringLiteral("step %1").arg(step())));
}

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_MapEditorLive)
#include "tst_MapEditorLive.moc"
