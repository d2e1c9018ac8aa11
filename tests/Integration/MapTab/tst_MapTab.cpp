// The Map tab in the started program over its SQLite configuration: a generated map with a
// green "Lobby" group holding a camera of GStreamer's RTSP server (the ONVIF test device as
// its device service), an unplaced second camera and a rectangle, opened from the side
// panel's map tree; the properties and quick-view docks, the camera's motion, the
// multi-view window, the bottom bar and the panel's menu, the refusal behind another tab,
// rights and stale placements, and a tab dragged out into a popup main panel.
#define QTEST_QPA_MOUSE_HANDLING

#include "Brevmont.h"
#include "CAppRig.h"
#include "CBuiltInLogin.h"
#include "CEngineFixture.h"
#include "CProgramRig.h"
#include "CTabDrag.h"
#include "CTreeDrag.h"
#include "CameraPeers.h"
#include "DispPanel.h"
#include "JvMapTreeView.h"
#include "KitRealPointer.h"
#include "MainPanel.h"
#include "MapCtrlManager.h"
#include "MapCtrlWidget.h"
#include "MapDeviceGroupListDlg.h"
#include "MapGraphicsScene.h"
#include "MapGraphicsView.h"
#include "MapItemDevice.h"
#include "MapPanel.h"
#include "MapSidePanel.h"
#include "MiniMapDockWidget.h"
#include "KeyMapCropItem.h"
#include "KeyMapGraphicsScene.h"
#include "KeyMapGraphicsView.h"
#include "OnvifTestDevice.h"
#include "PropertiesDockWidget.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"
#include "QJvLabel.h"
#include "QJvMenu.h"
#include "QJvSidePanel.h"
#include "QJvToolBoxItem.h"
#include "QPirelButton.h"
#include "QPirelCheckBox.h"
#include "QPirelCombobox.h"
#include "QPirelDroplistItemData.h"
#include "QPirelLineEdit.h"
#include "QTextColorButton.h"
#include "QickViewDockWidget.h"
#include "QuickViewDisplyaWidget.h"
#include "RtspTestServer.h"
#include "ScreenProbe.h"
#include "TabBar.h"
#include "TabWidget.h"
#include "TreeRows.h"
#include "UserGroupStruct.h"
#include "UserInfo.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QMimeData>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

using namespace OnvifFixture;
using namespace ScreenProbe;

namespace {

// Both constants go to the test peers and into the camera records, so the program logs in with
// exactly what the peers expect.
const char kUser[] = "viewer";
const char kPassword[] = "Ma1n-road";
constexpr int kGenericCameraModel = 6;
// Upper limit for waits that depend on connecting, streaming or events. QTRY macros return as soon
// as their condition holds, so a large value costs time only when a test fails.
constexpr int kTimeoutMs = 30000;
// qRgb sets alpha to 255, so this is 0xFF08B800. It is the colour of both the "Lobby" group and
// the placements at first; only after the camera is saved blue can the two be told apart.
const QRgb kGreen = qRgb(8, 184, 0);
const QRgb kBlue = qRgb(0, 72, 184);
const TestEvent kMotion{QStringLiteral("tns1:RuleEngine/CellMotionDetector/Motion"), QStringLiteral("IsMotion"),
                        QStringLiteral("true")};

// Reads the text of the next message box and closes it.
QString* WatchMessageBox()
{
    // Call this before the action that opens the box: a modal box keeps its caller waiting, and
    // the 20 ms timer then finds it from inside the box's own event loop. The caller owns the
    // string and must keep it alive until it has been filled.
    auto* text = new QString;
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, text] {
        auto* box = qobject_cast<QColorMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer->stop();
        timer->deleteLater();
        // The texts of all labels are joined in the order they are found, so callers should test
        // with contains() and not compare the whole string. They are read before done(), while the
        // box is certainly open.
        for (QLabel* label : box->findChildren<QLabel*>())
            *text += label->text();
        box->done(0);
    });
    timer->start(20);
    return text;
}

} // namespace

// Qt Test runs the slots in the order declared here, and they share one running program, so each
// builds on what earlier ones left. "Floor" stays open from doubleClickShowsTheMap on, the
// multi-view opened by the band test is still needed by the rights test, and the popup test logs
// in as a user whom the rights test created. Reordering slots, or running one alone, breaks those
// assumptions.
class tst_MapTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void groupListWithoutMapAsksForOne();
    void doubleClickShowsTheMap();
    void groupListShowsTheMapsGroupsChecked();
    void cameraFillsTheDocksAndPlays();
    void saveStoresColourAndDirection();
    void barSetsTooltipKindAndGroupColours();
    void motionMakesTheCameraBlink();
    void bandAndMenuOpenTheMultiView();
    void bottomBarTogglesAndFullScreen();
    void panelMenuClosesFullScreen_data();
    void panelMenuClosesFullScreen();
    void mapOpenedBehindAnotherTabChangesNothing();
    void foreignDropLandsNothing();
    void rightsGateTheTabAndThePictures();
    void tabDraggedIntoAPopupFollowsItsTree();

private:
    void StoreMap();
    // With mainType 2 the placement becomes a camera item on the map; the recorder is stored with
    // 1 and gets no such item. A null camera is allowed and gives a placement whose device does
    // not exist.
    TySpMapDevice Place(const QString& id, const TySpDeviceInfo& camera, const QPointF& at, int mainType = 2);
    SELVANTAV2::MapPanel* MapTab() const;
    // View() and Side() use the result of MapTab() unchecked, so call them only while a map tab
    // exists.
    MapGraphicsView* View() const { return MapTab()->mapWidget()->mapView(); }
    MapSidePanel* Side() const { return MapTab()->mapWidget()->sidePanel(); }
    UI::JvMapTreeView* Tree(SELVANTAV2::MainPanel* owner = nullptr) const;
    void OpenMap(const QString& name, SELVANTAV2::MainPanel* owner = nullptr);
    QPoint OnView(const QPointF& scenePoint) const;
    QVariant Cell(const QString& column, const QString& placement) const;
    MapItemDevice* CameraItem(const QString& placement) const;
    QImage GrabQuickView() const;

    // Declared first and therefore destroyed last, after the two servers. The map picture is saved
    // under its root directory.
    CProgramRig m_rig;
    OnvifTestDevice m_device;
    RtspTestServer m_server;
    Brevmont* m_window = nullptr;
    QGlobalConfig* m_hub = nullptr;
    // A manager of the test's own, separate from the one in the map tab. The fixture is written
    // through it, and stored placements can be read back without going through the tab. Created in
    // initTestCase, deleted in cleanupTestCase.
    MapCtrlManager* m_pStore = nullptr;
    TySpDeviceInfo m_camera;
    TySpDeviceInfo m_second;
    QString m_mapFile;
};

void tst_MapTab::initTestCase()
{
    QVERIFY(m_rig.IsValid());
    // The rig's settings must be in place before StartProgram, and the peers must be running
    // before their ports are read for the camera records below.
    m_rig.ApplyToThisProcess();
    QVERIFY(CameraPeers::Start(m_device, m_server, kUser, kPassword));
    m_window = CBuiltInLogin::StartProgram();
    QVERIFY(m_window);
    m_hub = QGlobalConfig::GetInstance();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_camera = CEngineFixture::OnvifCameraRecord(kGenericCameraModel, QStringLiteral("lobby camera"), m_server.Port(),
                                                 m_device.port(), kUser, kPassword);
    // Set before CreateDevice so that the stored configuration carries the name;
    // saveStoresColourAndDirection expects it in the dock's model label.
    m_camera->SetModelName(QStringLiteral("Lobby Dome 2"));
    QVERIFY(m_hub->CreateDevice(m_camera, true, true));
    // The second camera uses the same ports and login as the first, so both show the same picture.
    // They differ in name and in their own identifiers.
    m_second = CEngineFixture::OnvifCameraRecord(kGenericCameraModel, QStringLiteral("hall camera"), m_server.Port(),
                                                 m_device.port(), kUser, kPassword);
    QVERIFY(m_hub->CreateDevice(m_second, true, true));
    Brevmont::ConnectDeviceAll();
    // Only the first camera is waited for here, because the docks play that one. The multi-view
    // test waits for the second by itself.
    QTRY_VERIFY_WITH_TIMEOUT(CAppRig::IsConnectedEverywhere(m_camera, true), kTimeoutMs);
    m_pStore = new MapCtrlManager;
    StoreMap();
    // The maps were written through m_pStore and not through the tree, so the tree has to be told
    // to read them.
    Tree()->slotMaptreeUpdate();
    UI::QJvSidePanel* side = m_window->GetMainPanel(0)->getSidePanelWidget();
    side->getMapToolBoxItem()->setContentsVisible(true);
    QTRY_VERIFY(Tree()->isVisible());
    m_window->GetMainPanel(0)->GetTabWidget()->slotActAddMap();
    QVERIFY(MapTab());
}

void tst_MapTab::cleanupTestCase()
{
    delete m_pStore;
    m_window->closeWindowEx();
    Brevmont::DeleteInstance();
}

void tst_MapTab::StoreMap()
{
    // The size returns as mapSize(), and placement coordinates are pixels of this picture. The
    // pale fill is far from the green that greenPixels() counts: its red is 236, where less than
    // 48 is required.
    QImage picture(1920, 1080, QImage::Format_RGB32);
    picture.fill(QColor(236, 232, 220));
    m_mapFile = m_rig.Root() + QStringLiteral("/floor.png");
    QVERIFY(picture.save(m_mapFile));
    TySpMapGroup group(new stMapGroup());
    group->map_group_guid = QStringLiteral("site");
    group->map_group_name = QStringLiteral("Site");
    group->parent_map_group_guid = QStringLiteral("root");
    QVERIFY(m_pStore->CreateMapGroup(group, true));
    // Guid and name are the same text, so a test can open a map by its row in the tree and compare
    // map_guid with that same word. Both maps share one picture; "Yard" gets no placements.
    for (const QString& name : {QStringLiteral("Floor"), QStringLiteral("Yard")}) {
        TySpMap map(new stMap());
        map->map_guid = name;
        map->reg_name = name;
        map->file_name = m_mapFile;
        QVERIFY(m_pStore->CreateMap(QStringLiteral("site"), map, true));
    }
    TySpMapDeviceGroup lobby(new stMapDeviceGroup());
    lobby->group_guid = QStringLiteral("lobby");
    lobby->map_guid = QStringLiteral("Floor");
    lobby->group_name = QStringLiteral("Lobby");
    lobby->group_color = kGreen;
    QVERIFY(m_pStore->CreateMapDeviceGroup(QStringLiteral("Floor"), lobby, true));
    TySpMapDevice camera = Place(QStringLiteral("cam"), m_camera, QPointF(400, 300));
    // Place() returns the record from the store, and these changes reach the database only through
    // UpdateMapDevice. The direction 300 is what the properties dock must show later.
    camera->dev_direction = 300;
    camera->dev_angle_view = 60;
    camera->dev_reach = 200;
    QVERIFY(m_pStore->UpdateMapDevice(QStringLiteral("lobby"), QStringLiteral("lobby"), camera, true));
    // A placement at (0, 0) counts as not yet placed: when the map opens, its item is expected at
    // y = 36 instead.
    Place(QStringLiteral("unplaced"), m_second, QPointF(0, 0));
    // Neither of the next two may appear as a camera item, one because of its main type and the
    // other because its device is unknown. Their rows must survive the opening of the map all the
    // same.
    Place(QStringLiteral("recorder"), m_second, QPointF(900, 500), 1);
    TySpDeviceInfo gone;
    Place(QStringLiteral("gone"), gone, QPointF(700, 200));
    TySpMapDeviceGroup figures(new stMapDeviceGroup());
    // This group also belongs to "Floor", so the group list shows it as "figure" beside "Lobby".
    figures->group_guid = QStringLiteral("Floor1");
    figures->map_guid = QStringLiteral("Floor");
    figures->group_name = QStringLiteral("figure");
    QVERIFY(m_pStore->CreateMapDeviceGroup(QStringLiteral("Floor"), figures, true));
    TySpMapDevice rect(new stMapdevice());
    rect->map_dev_guid = QStringLiteral("rect");
    rect->map_guid = QStringLiteral("Floor");
    // With this type the record ends up in figureItems(), which must hold exactly one entry after
    // opening, and not among the camera items.
    rect->dev_main_type = 6;
    rect->dev_sub_type = stMapdevice::SubTypeRect;
    rect->gm_point_x = 600;
    rect->gm_point_y = 400;
    rect->rect_x = 800;
    rect->rect_y = 520;
    rect->dev_reach = 3;
    rect->dev_outline_color = qRgb(20, 20, 200);
    rect->dev_outline_op_color = 255;
    QVERIFY(m_pStore->CreateMapDevice(QStringLiteral("Floor1"), rect, true));
}

TySpMapDevice tst_MapTab::Place(const QString& id, const TySpDeviceInfo& camera, const QPointF& at, int mainType)
{
    TySpMapDevice placed(new stMapdevice());
    placed->map_dev_guid = id;
    placed->map_guid = QStringLiteral("Floor");
    placed->dev_main_type = mainType;
    // A placement refers to its camera by GetUniqueKey(), whereas the live panels report
    // GetGuid(). Don't compare the one with the other.
    placed->dev_guid = camera ? camera->GetUniqueKey() : QStringLiteral("no-such-device");
    placed->dev_name = camera ? camera->GetDeviceName(true) : id;
    placed->gm_point_x = at.x();
    placed->gm_point_y = at.y();
    placed->dev_color = kGreen;
    placed->dev_outline_color = kGreen;
    placed->dev_op_color = 255;
    placed->dev_outline_op_color = 255;
    placed->dev_text_color = 0xFFFFFFFF;
    placed->dev_text_op_color = 255;
    placed->dev_angle_view = 60;
    placed->dev_reach = 120;
    // A warning instead of QVERIFY, because that macro leaves the function with a plain return,
    // which a function with a result cannot have.
    if (!m_pStore->CreateMapDevice(QStringLiteral("lobby"), placed, true))
        qWarning("placement %s not stored", qPrintable(id));
    return m_pStore->GetMapDevice(id);
}

// The map tab of whichever main panel holds it.
SELVANTAV2::MapPanel* tst_MapTab::MapTab() const
{
    // Searched afresh on every call, because the tab moves to another main panel when dragged out
    // and disappears for users without the Map right. The first match wins, and null means no map
    // tab is open.
    for (SELVANTAV2::MainPanel* owner : m_window->GetMainPanel()) {
        TabWidget* tabs = owner->GetTabWidget();
        for (int i = 0; tabs && i < tabs->count(); ++i)
            if (auto* panel = qobject_cast<SELVANTAV2::MapPanel*>(tabs->Display(i)))
                return panel;
    }
    return nullptr;
}

UI::JvMapTreeView* tst_MapTab::Tree(SELVANTAV2::MainPanel* owner) const
{
    // Each main panel has a side panel and map tree of its own; null stands for the first main
    // panel.
    return (owner ? owner : m_window->GetMainPanel(0))->getSidePanelWidget()->getMapTreePtr();
}

void tst_MapTab::OpenMap(const QString& name, SELVANTAV2::MainPanel* owner)
{
    owner = owner ? owner : m_window->GetMainPanel(0);
    UI::JvMapTreeView* tree = Tree(owner);
    owner->getSidePanelWidget()->getMapToolBoxItem()->setContentsVisible(true);
    // The row is clicked by position, so the tree needs real height first. Expanding matters too,
    // since the maps lie below the "Site" group and a row in a collapsed branch has no place on
    // screen.
    QTRY_VERIFY(tree->isVisible() && tree->height() > 40);
    tree->expandAll();
    const QModelIndex row = TreeRows::RowOf(tree, name);
    QVERIFY(row.isValid());
    tree->scrollTo(row);
    // Returns without waiting for the map. Callers that expect it wait themselves, while others
    // check that nothing changed.
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, CTreeDrag::Middle(tree, row));
}

QPoint tst_MapTab::OnView(const QPointF& scenePoint) const
{
    // The result depends on the current scroll position and zoom, so compute it after any
    // centerOn() and don't keep it across one.
    return View()->mapFromScene(scenePoint);
}

QVariant tst_MapTab::Cell(const QString& column, const QString& placement) const
{
    // Reads the database file over a separate connection, so it reports what was really stored and
    // not what the program holds in memory. It stays invalid when the file can't be opened or the
    // row is missing; toInt() then gives 0, which no caller expects.
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maptab-check"));
        db.setDatabaseName(m_hub->GetWorkDir() + QStringLiteral("/configDatabase.db3"));
        if (db.open()) {
            QSqlQuery query(db);
            // A column name can't be bound as a value, so it is put into the text; the placement's
            // id is bound.
            query.prepare(QStringLiteral("SELECT %1 FROM tbl_map_device WHERE map_dev_guid = ?").arg(column));
            query.addBindValue(placement);
            if (query.exec() && query.next())
                value = query.value(0);
        }
    }
    // The connection may be removed only after db and query are gone, hence the inner block around
    // them. Otherwise Qt warns that the connection is still in use.
    QSqlDatabase::removeDatabase(QStringLiteral("maptab-check"));
    return value;
}

MapItemDevice* tst_MapTab::CameraItem(const QString& placement) const
{
    // QGraphicsItem is not a QObject, so qobject_cast can't be used here. Only items of the map
    // now shown are found; null means the placement has none.
    for (QGraphicsItem* item : View()->mapScene()->items())
        if (auto* camera = dynamic_cast<MapItemDevice*>(item))
            if (camera->record()->map_dev_guid == placement)
                return camera;
    return nullptr;
}

QImage tst_MapTab::GrabQuickView() const
{
    QWidget* display = Side()->quickViewDock()->display();
    // Cut from a capture of the whole screen, so the display must be visible and uncovered: a
    // window in front of it would end up in the picture.
    return GrabScreen().copy(QRect(display->mapToGlobal(QPoint(0, 0)), display->size()));
}

void tst_MapTab::groupListWithoutMapAsksForOne()
{
    // Works only while no map has been opened yet, so this test has to stay ahead of
    // doubleClickShowsTheMap.
    QString* text = WatchMessageBox();
    MapTab()->slotShowDeviceGroupDlg();
    QTRY_VERIFY(!text->isEmpty());
    QVERIFY2(text->contains(QStringLiteral("Please select map first.")), qPrintable(*text));
    delete text;
}

void tst_MapTab::doubleClickShowsTheMap()
{
    OpenMap(QStringLiteral("Floor"));
    QTRY_VERIFY(MapTab()->manager()->GetCurrentMap());
    QCOMPARE(MapTab()->manager()->GetCurrentMap()->map_guid, QStringLiteral("Floor"));
    QCOMPARE(View()->mapSize(), QSize(1920, 1080));
    MapItemDevice* camera = CameraItem(QStringLiteral("cam"));
    QVERIFY(camera);
    QCOMPARE(camera->record()->gm_point_y, 300.0);
    MapItemDevice* unplaced = CameraItem(QStringLiteral("unplaced"));
    QVERIFY(unplaced);
    QCOMPARE(unplaced->record()->gm_point_y, 36.0);
    QVERIFY(!CameraItem(QStringLiteral("gone")));
    QVERIFY(!CameraItem(QStringLiteral("recorder")));
    // Leaving a placement off the map must not touch its row: the recorder keeps its type and the
    // unknown device its key.
    QCOMPARE(Cell(QStringLiteral("dev_main_type"), QStringLiteral("recorder")).toInt(), 1);
    QCOMPARE(Cell(QStringLiteral("dev_guid"), QStringLiteral("gone")).toString(), QStringLiteral("no-such-device"));
    QCOMPARE(View()->mapScene()->figureItems().size(), 1);
    // The buttons are stacked with one free pixel between them: the upper one covers y 48 to 70
    // and the lower one starts at 72.
    QCOMPARE(View()->zoomInButton()->geometry(), QRect(12, 48, 24, 23));
    QCOMPARE(View()->zoomOutButton()->geometry(), QRect(12, 72, 24, 23));
    QVERIFY(View()->zoomInButton()->isVisible());
    QTRY_VERIFY(Side()->miniMapDock()->keyMapView()->keyMapScene()->cropItem()->isVisible());
    QTest::qWait(300);
    QVERIFY(GrabScreen().save(ScreenshotPath("emap_map_tab.png")));
}

void tst_MapTab::groupListShowsTheMapsGroupsChecked()
{
    QStringList names;
    bool accepted = false;
    // slotShowDeviceGroupDlg() returns only once the dialog is closed, so the dialog is examined
    // from a timer that fires while it is open. If none is found, the list stays empty and the
    // comparison below fails.
    QTimer::singleShot(200, this, [&] {
        auto* dialog = qobject_cast<MapDeviceGroupListDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        for (const TySpDeviceInfo& row : dialog->groupRows())
            names << QStringLiteral("%1:%2").arg(row->GetDeviceName(false)).arg(row->GetRecordStatus());
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        // Read here, while the dialog still exists, and not after the slot has returned.
        accepted = dialog->accepted();
    });
    MapTab()->slotShowDeviceGroupDlg();
    names.sort();
    // The number after the colon is the record status, 1 for a checked row. Sorting is
    // case-sensitive, so "Lobby" comes before "figure".
    QCOMPARE(names, (QStringList{QStringLiteral("Lobby:1"), QStringLiteral("figure:1")}));
    QVERIFY(accepted);
    QCOMPARE(MapTab()->manager()->GetCurrentMap()->map_guid, QStringLiteral("Floor"));
}

void tst_MapTab::cameraFillsTheDocksAndPlays()
{
    PropertiesDockWidget* dock = Side()->propertiesDock();
    View()->centerOn(400, 300);
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, Qt::NoModifier, OnView(QPointF(400, 300)));
    QTRY_COMPARE(dock->groupLabel()->text(), QStringLiteral("Device Group : Lobby"));
    QCOMPARE(dock->colorSelector()->currentData()->text, QStringLiteral("Green"));
    QCOMPARE(dock->directionField()->text(), QStringLiteral("300"));
    SELVANTAV2::QuickViewDisplyaWidget* quick = Side()->quickViewDock()->display();
    QTRY_COMPARE_WITH_TIMEOUT(quick->GetDeviceID(0), m_camera->GetGuid(), kTimeoutMs);
    QRect shown(QPoint(0, 0), quick->size());
    // At least one pixel in 40 has to be red, which the stream's test pattern provides. For a
    // display of 320 by 240 that means more than 1920 of 76800 pixels.
    QTRY_VERIFY_WITH_TIMEOUT(RedPixels(GrabQuickView(), shown) > shown.width() * shown.height() / 40, kTimeoutMs);
    const QImage first = GrabQuickView();
    QTest::qWait(1000);
    // Two captures a second apart must differ, which tells running video from a single frozen
    // frame.
    QVERIFY(MeanDifference(first, GrabQuickView()) > 0);
    QVERIFY(GrabScreen().save(ScreenshotPath("emap_quick_view.png")));
    // No item lies at (200, 600), so this click clears the selection; the quick view must stop and
    // the group name must go. Other tests use the same point for the same purpose.
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, Qt::NoModifier, OnView(QPointF(200, 600)));
    QTRY_COMPARE(quick->GetDeviceID(0), QString());
    QCOMPARE(dock->groupLabel()->text(), QStringLiteral("Device Group : "));
}

void tst_MapTab::saveStoresColourAndDirection()
{
    PropertiesDockWidget* dock = Side()->propertiesDock();
    // The test before this one ended with nothing selected, so the camera has to be selected again
    // before its fields can be edited.
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, Qt::NoModifier, OnView(QPointF(400, 300)));
    QTRY_COMPARE(dock->directionField()->text(), QStringLiteral("300"));
    QCOMPARE(dock->modelLabel()->text(), QStringLiteral("Model : ") + m_camera->GetModelName());
    // An unsaved edit is undone by Reset.
    dock->directionField()->selectAll();
    // The typed text replaces the "300" only because the field's content was selected first;
    // otherwise the digits would be added to it.
    QTest::keyClicks(dock->directionField(), QStringLiteral("10"));
    QCOMPARE(dock->directionField()->text(), QStringLiteral("10"));
    QTest::mouseClick(dock->resetButton(), Qt::LeftButton);
    QCOMPARE(dock->directionField()->text(), QStringLiteral("300"));

    dock->colorSelector()->selectIndex(2);
    QCOMPARE(dock->colorSelector()->currentData()->text, QStringLiteral("Blue"));
    dock->directionField()->selectAll();
    QTest::keyClicks(dock->directionField(), QStringLiteral("45"));
    // Taken after the edits but before Save, so the difference checked below comes from saving and
    // not from typing.
    const QImage before = View()->grab().toImage();
    QTest::mouseClick(dock->saveButton(), Qt::LeftButton);
    // Read as 64 bits and cut to 32, so it doesn't matter whether the colour was stored signed or
    // unsigned. Blue is 0xFF0048B8, which is 4278208696 or -16758600, and both give the same
    // quint32.
    QCOMPARE(quint32(Cell(QStringLiteral("dev_color"), QStringLiteral("cam")).toLongLong()), quint32(kBlue) | 0xFF000000u);
    QCOMPARE(quint32(Cell(QStringLiteral("dev_outline_color"), QStringLiteral("cam")).toLongLong()),
             quint32(kBlue) | 0xFF000000u);
    QCOMPARE(Cell(QStringLiteral("dev_direction"), QStringLiteral("cam")).toInt(), 45);
    QTRY_VERIFY(MeanDifference(before, View()->grab().toImage()) > 0);
    // The item on the open map must carry the new direction as well, without the map being opened
    // again.
    QCOMPARE(CameraItem(QStringLiteral("cam"))->record()->dev_direction, 45);
    // The camera's model from the configuration, also for a placement read back from the
    // database and after the store.
    QCOMPARE(dock->modelLabel()->text(), QStringLiteral("Model : ") + m_camera->GetModelName());
}

void tst_MapTab::barSetsTooltipKindAndGroupColours()
{
    QSignalSpy kinds(MapTab()->manager(), &MapCtrlManager::SignalTooltipTypeChange);
    QVERIFY(KitRealPointer::ChooseInCombo(MapTab()->tooltipCombo(), 2));
    QVERIFY(KitRealPointer::ActivateAfterPopup(m_window));
    // Choosing one entry must send the signal exactly once, with the entry's index.
    QCOMPARE(kinds.count(), 1);
    QCOMPARE(kinds.first().first().toInt(), 2);
    // Goes back to the first entry so that later tests start from the usual tooltip kind.
    QVERIFY(KitRealPointer::ChooseInCombo(MapTab()->tooltipCombo(), 0));
    QVERIFY(KitRealPointer::ActivateAfterPopup(m_window));
    QCOMPARE(kinds.last().first().toInt(), 0);

    // The camera saved blue is drawn in its group's green while the box is checked.
    const QRect body(OnView(QPointF(384, 284)), OnView(QPointF(416, 316)));
    const auto greenPixels = [&] {
        const QImage shot = View()->viewport()->grab().toImage();
        int count = 0;
        for (int y = body.top(); y <= body.bottom(); ++y)
            for (int x = body.left(); x <= body.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // Counts pixels close to the group's green (8, 184, 0). The saved blue (0, 72,
                // 184) fails twice: its green is 112 away where less than 40 is allowed, and its
                // blue is not below 60.
                count += qAbs(c.red() - 8) < 40 && qAbs(c.green() - 184) < 40 && c.blue() < 60;
            }
        return count;
    };
    const int blue = greenPixels();
    const int area = body.width() * body.height();
    QPirelButton* box = MapTab()->groupColorCheck()->GetButton();
    QTest::mouseClick(box, Qt::LeftButton);
    // The count must grow by over a quarter of the area compared with the blue state. At a scale
    // of 1:1 the rectangle is 33 by 33 pixels, as QRect includes both corners, so over 272 more
    // are needed.
    QTRY_VERIFY2(greenPixels() > blue + area / 4, qPrintable(QString::number(greenPixels())));
    QTest::mouseClick(box, Qt::LeftButton);
    // Unchecking must bring back the exact earlier count, and it also leaves the box as later
    // tests expect it.
    QTRY_COMPARE(greenPixels(), blue);
}

void tst_MapTab::motionMakesTheCameraBlink()
{
    // The device can deliver an event only to a subscriber, so the push has to wait until the
    // program has subscribed.
    QTRY_VERIFY_WITH_TIMEOUT(m_device.subscriptionCount() >= 1, kTimeoutMs);
    // Deselects the camera, so that the selection's look doesn't mix with the blinking in the
    // compared pictures.
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, Qt::NoModifier, OnView(QPointF(200, 600)));
    MapItemDevice* camera = CameraItem(QStringLiteral("cam"));
    QVERIFY(!camera->isItemSelected());
    const QRect body(OnView(QPointF(382, 282)), OnView(QPointF(418, 318)));
    const QImage still = View()->grab().toImage().copy(body);
    m_device.pushEvent(kMotion);
    QTRY_VERIFY_WITH_TIMEOUT(camera->isAlarmed(), kTimeoutMs);
    QElapsedTimer clock;
    clock.start();
    bool changed = false;
    // Blinking alternates with the normal look, so a single picture could hit the unchanged phase.
    // Several are taken, 50 ms apart, for up to a second, until one differs.
    while (!changed && clock.elapsed() < 1000) {
        QTest::qWait(50);
        changed = MeanDifference(still, View()->grab().toImage().copy(body)) > 0;
    }
    QVERIFY(changed);
    View()->grab().save(ScreenshotPath("emap_blinking.png"));
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, Qt::NoModifier, OnView(QPointF(400, 300)));
}

void tst_MapTab::bandAndMenuOpenTheMultiView()
{
    // Brings both ends of the band, (10, 10) and (450, 350), into view before they are turned into
    // viewport positions.
    View()->centerOn(250, 200);
    View()->setFocus();
    // Control is sent as a key to the view and also set on each mouse event. It stays down through
    // the right click, so that both cameras remain selected for the menu.
    QTest::keyPress(View(), Qt::Key_Control);
    const QPoint from = OnView(QPointF(10, 10));
    const QPoint to = OnView(QPointF(450, 350));
    QTest::mousePress(View()->viewport(), Qt::LeftButton, Qt::ControlModifier, from);
    // Five moves in equal parts, the last ending exactly at the target, so the view sees a drag.
    // At a scale of 1:1 each covers 88 by 68 pixels.
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(View()->viewport(), from + (to - from) * step / 5);
    QTest::mouseRelease(View()->viewport(), Qt::LeftButton, Qt::ControlModifier, to);
    QTRY_VERIFY(CameraItem(QStringLiteral("cam"))->isItemSelected());
    QVERIFY(CameraItem(QStringLiteral("unplaced"))->isItemSelected());
    QTest::mouseClick(View()->viewport(), Qt::RightButton, Qt::ControlModifier, OnView(QPointF(400, 300)));
    QTest::keyRelease(View(), Qt::Key_Control);
    QJvMenu* menu = View()->mapScene()->contextMenu();
    QTRY_VERIFY(menu && menu->isVisible());
    QAction* multi = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("MultiView"))
            multi = action;
    QVERIFY(multi);
    // The menu is closed first and the action then triggered directly, so no popup is open when
    // the new window appears.
    menu->hide();
    multi->trigger();
    SELVANTAV2::MainPanel* window = MapTab()->mapWidget()->multiViewPanel();
    QVERIFY(window);
    QTRY_VERIFY(window->isVisible());
    SELVANTAV2::LivePanel* live = MapTab()->mapWidget()->multiViewLive();
    QTRY_VERIFY_WITH_TIMEOUT(!live->GetDeviceID(0).isEmpty() && !live->GetDeviceID(1).isEmpty(), kTimeoutMs);
    QStringList playing{live->GetDeviceID(0), live->GetDeviceID(1)};
    // Which camera gets which tile is not fixed here, so both lists are sorted before they are
    // compared.
    playing.sort();
    QStringList expected{m_camera->GetGuid(), m_second->GetGuid()};
    expected.sort();
    QCOMPARE(playing, expected);
    window->raise();
    window->activateWindow();
    // Both tiles show the test pattern's red bar.
    const QRect area = QRect(window->mapToGlobal(QPoint(0, 0)), window->size()) & QRect(QPoint(0, 0), GrabScreen().size());
    // The area is clipped to the screen, as a part of the window beyond its edge can't be
    // captured. One red pixel in 400 is enough: more than 1200 for a window of 800 by 600. The
    // window stays open, because the rights test needs it.
    QTRY_VERIFY_WITH_TIMEOUT(RedPixels(GrabScreen(), area) > area.width() * area.height() / 400, kTimeoutMs);
    QVERIFY(GrabScreen().save(ScreenshotPath("emap_multiview.png")));
}

void tst_MapTab::bottomBarTogglesAndFullScreen()
{
    // Each click hides one dock. The side panel must still be there before every click and
    // disappear only with the last dock.
    for (auto id : {SELVANTAV2::MapPanel::Property, SELVANTAV2::MapPanel::Live, SELVANTAV2::MapPanel::Minimap}) {
        QVERIFY(Side()->isVisible());
        QTest::mouseClick(MapTab()->menuButton(id), Qt::LeftButton);
    }
    QVERIFY(!Side()->isVisible());
    // One click brings the panel back with just this dock in it. The other two are switched on
    // again below, since later tests read them.
    QTest::mouseClick(MapTab()->menuButton(SELVANTAV2::MapPanel::Live), Qt::LeftButton);
    QVERIFY(Side()->isVisible());
    QVERIFY(Side()->quickViewDock()->isVisible());
    QVERIFY(!Side()->miniMapDock()->isVisible());
    QTest::mouseClick(MapTab()->menuButton(SELVANTAV2::MapPanel::Property), Qt::LeftButton);
    QTest::mouseClick(MapTab()->menuButton(SELVANTAV2::MapPanel::Minimap), Qt::LeftButton);

    QTest::mouseClick(MapTab()->menuButton(SELVANTAV2::MapPanel::Fullscreen), Qt::LeftButton);
    // The hidden bottom bar serves as the sign of full screen, here and in the menu tests.
    QTRY_VERIFY(!MapTab()->bottomBar()->isVisible());
    View()->setFocus();
    QTest::keyClick(View(), Qt::Key_Escape);
    QTRY_VERIFY(MapTab()->bottomBar()->isVisible());
}

void tst_MapTab::panelMenuClosesFullScreen_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("onEmptyMap");
    // The texts expected in the menu, without separators. An empty list means that no menu may
    // open at all.
    QTest::addColumn<QStringList>("entries");
    const QStringList close{QStringLiteral("Close Fullscreen")};
    QTest::newRow("windowed") << false << false << false << QStringList();
    QTest::newRow("full screen") << true << false << false << close;
    QTest::newRow("full screen, on empty map") << true << false << true << close;
    // The program lock outranks full screen: the same press that opens the menu in the rows above
    // must open nothing here.
    QTest::newRow("full screen, locked") << true << true << false << QStringList();
}

void tst_MapTab::panelMenuClosesFullScreen()
{
    QFETCH(bool, fullScreen);
    QFETCH(bool, locked);
    QFETCH(bool, onEmptyMap);
    QFETCH(QStringList, entries);
    if (fullScreen) {
        QTest::mouseClick(MapTab()->menuButton(SELVANTAV2::MapPanel::Fullscreen), Qt::LeftButton);
        QTRY_VERIFY(!MapTab()->bottomBar()->isVisible());
    }
    m_hub->SetProgramLock(locked);
    // The map area's top margin, where no child takes the press, or map without items.
    MapCtrlWidget* area = MapTab()->mapWidget();
    QWidget* target = onEmptyMap ? View()->viewport() : static_cast<QWidget*>(area);
    // The middle of the widget's topmost pixel row. The check that follows makes sure no child
    // lies there, as a child would receive the press instead.
    const QPoint at = onEmptyMap ? OnView(QPointF(200, 600)) : QPoint(area->width() / 2, 0);
    if (!onEmptyMap)
        QCOMPARE(area->childAt(at), static_cast<QWidget*>(nullptr));
    QTest::mousePress(target, Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseRelease(target, Qt::RightButton, Qt::NoModifier, at);
    // Released as soon as the press is done, so that a check failing further down can't leave the
    // program locked for later tests.
    m_hub->SetProgramLock(false);
    QJvMenu* menu = MapTab()->contextMenu();
    QVERIFY(menu);
    if (entries.isEmpty()) {
        // That something doesn't appear can't be waited for, so the menu gets 200 ms in which it
        // could have opened.
        QTest::qWait(200);
        QVERIFY(!menu->isVisible());
    } else {
        QTRY_VERIFY(menu->isVisible());
        QStringList shown;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                shown << action->text();
        QCOMPARE(shown, entries);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(menu->actions().last()).center());
        QTRY_VERIFY(MapTab()->bottomBar()->isVisible());
    }
    // The locked row ends still in full screen. It is left through the slot, so every row and the
    // following test begin with a normal window.
    if (!MapTab()->bottomBar()->isVisible()) {
        MapTab()->slotActCloseFullscreen();
        QTRY_VERIFY(MapTab()->bottomBar()->isVisible());
    }
}

void tst_MapTab::mapOpenedBehindAnotherTabChangesNothing()
{
    TabWidget* tabs = m_window->GetMainPanel(0)->GetTabWidget();
    // The new tab comes to the front, so the map tab is still open but no longer the current one.
    tabs->slotActAddStatus();
    QVERIFY(tabs->currentDisplay() != MapTab());
    // Must be set before the double click. Qt Test fails the test if the message never comes, so
    // this line also proves that the request arrived and was refused.
    QTest::ignoreMessage(QtDebugMsg, "slotNeedConnectMapNDevices refuse!!");
    OpenMap(QStringLiteral("Yard"));
    QCOMPARE(MapTab()->manager()->GetCurrentMap()->map_guid, QStringLiteral("Floor"));
    // Removing the extra tab makes the map tab current again, which later clicks on the map depend
    // on.
    tabs->removeCurrentDisplay();
    QCOMPARE(tabs->currentDisplay(), static_cast<SELVANTAV2::DispPanel*>(MapTab()));
}

void tst_MapTab::foreignDropLandsNothing()
{
    // Another process's tree drag: a count and an address that means nothing here.
    QMimeData data;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Twelve bytes: a count of 1 in four, then the address in eight. The view must refuse this
    // data without following the address, since nothing in this process lives at 0x1234.
    stream << qint32(1) << quint64(0x1234);
    data.setData(QStringLiteral("QJvTreeItemModel/data"), bytes);
    const QPoint at(200, 200);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Enter comes before drop, as in a real drag, and both go straight to the viewport.
    QApplication::sendEvent(View()->viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(View()->viewport(), &drop);
    QCOMPARE(MapTab()->manager()->GetCurrentMap()->map_guid, QStringLiteral("Floor"));
}

void tst_MapTab::rightsGateTheTabAndThePictures()
{
    TySpUserGroupInfo group;
    for (const TySpUserGroupInfo& one : m_hub->GetAllUserGroup(true))
        if (one && !group)
            group = one;
    // A new user needs the index of an existing group, so the first group that isn't null is
    // taken.
    QVERIFY(group);
    // Without a device list the user may use every device.
    auto addUser = [&](const QString& id, quint64 authority, const TySpDeviceInfo& only = {}) {
        TySpUserInfo user(new _JV_USER_INFO);
        user->id = id;
        user->user_name = id;
        user->password = QStringLiteral("Pa55-word");
        user->authority = authority;
        // Either every device or exactly the one passed in; the list is filled only in the second
        // case.
        user->all_devices = !only;
        if (only)
            user->allowed_devices.insert(only->GetGuid(), only);
        user->user_group_index = group->user_group_index;
        QVERIFY(m_hub->CreateUser(user, false));
    };
    // As the checks below show, bit 0x400 grants Map and bit 0x1 grants Live. "nocamera" has both,
    // 0x401, but may use only the second camera, so the first is denied to it by its device list.
    addUser(QStringLiteral("nolive"), 0x400);
    addUser(QStringLiteral("nocamera"), 0x401, m_second);
    addUser(QStringLiteral("nomap"), 0x1);

    // Logout clears the map: no camera played, the multi-view closed.
    QVERIFY(MapTab()->mapWidget()->multiViewPanel());
    // An empty name and password log the user out. This is also done between the logins below.
    m_hub->Set_LoginUser(QString(), QString(), true);
    QTRY_VERIFY(!MapTab()->mapWidget()->multiViewPanel());
    QVERIFY(!MapTab()->manager()->GetCurrentMap());
    QCOMPARE(View()->mapSize(), QSize(0, 0));

    // No Live: the camera shows in the dock but plays nowhere.
    QVERIFY(m_hub->Set_LoginUser(QStringLiteral("nolive"), QStringLiteral("Pa55-word"), true));
    QTRY_VERIFY(MapTab());
    OpenMap(QStringLiteral("Floor"));
    QTRY_VERIFY(MapTab()->manager()->GetCurrentMap());
    QTRY_VERIFY(CameraItem(QStringLiteral("cam")));
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, Qt::NoModifier, OnView(QPointF(400, 300)));
    QTRY_COMPARE(Side()->propertiesDock()->groupLabel()->text(), QStringLiteral("Device Group : Lobby"));
    // Gives a picture that should not play the time to start, so that the check doesn't pass
    // merely by being early.
    QTest::qWait(500);
    // The live panel of the quick view left with the live right; nothing plays.
    SELVANTAV2::QuickViewDisplyaWidget* quick = Side()->quickViewDock()->display();
    QVERIFY(!quick || quick->GetDeviceID(0).isEmpty());
    // The signal is sent directly, past the context menu, so it shows that the request itself is
    // refused and not only the menu entry.
    MapTab()->manager()->SignalMultiView({CameraItem(QStringLiteral("cam"))->record()});
    QVERIFY(!MapTab()->mapWidget()->multiViewPanel());

    // Live, but not this camera: nothing plays either.
    m_hub->Set_LoginUser(QString(), QString(), true);
    QVERIFY(m_hub->Set_LoginUser(QStringLiteral("nocamera"), QStringLiteral("Pa55-word"), true));
    QTRY_VERIFY(MapTab());
    OpenMap(QStringLiteral("Floor"));
    QTRY_VERIFY(MapTab()->manager()->GetCurrentMap());
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, Qt::NoModifier, OnView(QPointF(400, 300)));
    QTest::qWait(500);
    quick = Side()->quickViewDock()->display();
    QVERIFY(!quick || quick->GetDeviceID(0).isEmpty());
    // The record comes from the store here, so this check doesn't depend on the map holding an
    // item for the denied camera.
    MapTab()->manager()->SignalMultiView({m_pStore->GetMapDevice(QStringLiteral("cam"))});
    QVERIFY(!MapTab()->mapWidget()->multiViewPanel());

    // No Map: the tab goes at login.
    m_hub->Set_LoginUser(QString(), QString(), true);
    QVERIFY(m_hub->Set_LoginUser(QStringLiteral("nomap"), QStringLiteral("Pa55-word"), true));
    // The test ends without any map tab, which is why the next one adds its own.
    QTRY_VERIFY(!MapTab());
}

void tst_MapTab::tabDraggedIntoAPopupFollowsItsTree()
{
    // "nolive" has the Map right.
    m_hub->Set_LoginUser(QString(), QString(), true);
    QVERIFY(m_hub->Set_LoginUser(QStringLiteral("nolive"), QStringLiteral("Pa55-word"), true));
    SELVANTAV2::MainPanel* first = m_window->GetMainPanel(0);
    TabWidget* tabs = first->GetTabWidget();
    tabs->slotActAddMap();
    // The pointer is kept across the drag, because the very same panel object has to arrive in the
    // popup; its main panel is compared below.
    auto* moved = qobject_cast<SELVANTAV2::MapPanel*>(tabs->currentDisplay());
    QVERIFY(moved);
    TabBar* bar = tabs->GetTabBar();
    // A second tab must be there, so that the first main panel keeps one after the drag.
    QTRY_VERIFY(bar->isVisible() && bar->count() > 1);

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // A point 60 pixels in from the bottom right corner. For an available area of 1920 by 1080 at
    // the origin it is (1859, 1019), as bottomRight() is (1919, 1079).
    const QPoint away = area.bottomRight() - QPoint(60, 60);
    QCursor::setPos(away);
    QTRY_COMPARE(QCursor::pos(), away);
    QVERIFY(CTabDrag::Out(bar, tabs->indexOf(moved), away));
    QTRY_COMPARE(m_window->GetMainPanel().size(), 2);
    SELVANTAV2::MainPanel* popup = m_window->GetMainPanel(1);
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QCOMPARE(moved->GetMainPanel(), popup);

    // The popup's own tree shows a map in the tab it holds.
    OpenMap(QStringLiteral("Yard"), popup);
    QTRY_VERIFY(moved->manager()->GetCurrentMap());
    QCOMPARE(moved->manager()->GetCurrentMap()->map_guid, QStringLiteral("Yard"));
    // The first main panel's tree reaches it no more.
    OpenMap(QStringLiteral("Floor"), first);
    // Time for a wrongly routed request to arrive before the popup's map is checked to be
    // unchanged.
    QTest::qWait(300);
    QCOMPARE(moved->manager()->GetCurrentMap()->map_guid, QStringLiteral("Yard"));
    // The same map from the popup's own tree does open, so the refusal above was due to the tree
    // used and not to the map.
    OpenMap(QStringLiteral("Floor"), popup);
    QTRY_COMPARE(moved->manager()->GetCurrentMap()->map_guid, QStringLiteral("Floor"));
    QVERIFY(GrabScreen().save(ScreenshotPath("emap_map_tab_popup.png")));
    // Closed and waited for, so that cleanupTestCase finds only the first main panel.
    popup->closeWindow();
    QTRY_COMPARE(m_window->GetMainPanel().size(), 1);
}

QTEST_MAIN(tst_MapTab)
#include "tst_MapTab.moc"
