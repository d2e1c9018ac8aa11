// The map scene in a view over a generated map, with the real skin, driven by mouse
// events on the viewport: figures, handles, band selection, the camera menu, blinking,
// the view sector and the property view.
#include "CConnectionWarningGuard.h"
#include "CFakeMapEditor.h"
#include "CKitTestEnvironment.h"
#include "DeviceBkItem.h"
#include "DevicePropertyScene.h"
#include "DevicePropertyView.h"
#include "DeviceRangeItem.h"
#include "MapCtrlManager.h"
#include "MapGraphicsScene.h"
#include "MapItemDevice.h"
#include "MapItemFigure.h"
#include "MapMouse.h"
#include "QGlobalConfig.h"
#include "SqlFile.h"

#include <QAction>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using namespace MapMouse;

// The view, the scene rectangle and the background picture share this size. With no frame or
// scroll bars, a viewport point is the same point on the map, so the tests pass map coordinates
// straight to the mouse helpers.
constexpr int kMapWidth = 1000;
constexpr int kMapHeight = 700;
const QColor kMapColour(236, 232, 220);
// Packed as alpha, red, green, blue: opaque 184, 0, 8. The blink and property tests compare
// against these channels.
constexpr quint32 kRed = 0xFFB80008;

// The viewport of a map: Ctrl on the view is the multi-select key, as on the map view.
class TestMapView : public QGraphicsView
{
public:
    // The manager is borrowed and must outlive the view.
    TestMapView(MapGraphicsScene* scene, MapCtrlManager* manager) : QGraphicsView(scene), m_pManager(manager)
    {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Pins scene point (0, 0) to the viewport's corner instead of centring the scene.
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setFixedSize(kMapWidth, kMapHeight);
    }

protected:
    // The base handlers are not called, so key events sent to this view go no further than
    // MultiSelect().
    void keyPressEvent(QKeyEvent* event) override { MultiSelect(event, true); }
    void keyReleaseEvent(QKeyEvent* event) override { MultiSelect(event, false); }

private:
    void MultiSelect(QKeyEvent* event, bool on)
    {
        if (event->key() != Qt::Key_Control)
            return;
        // The scene and the hub each keep their own multi-select state and have to be switched
        // together. The cast relies on the constructor, which accepts no other scene type.
        static_cast<MapGraphicsScene*>(scene())->slotMultiSelect(on);
        m_pManager->slotMultiSelect(on);
    }

    MapCtrlManager* m_pManager;
};

// One map surface: hub (with the stand-in editor in editing mode), scene and view.
struct MapRig
{
    // Builds the surface in dependency order: editor, map, scene, then view. Without the editor
    // the rig is in viewing mode. The guid defaults to the one that Camera() and Figure() write
    // into their records.
    explicit MapRig(bool editing, const QString& mapGuid = QStringLiteral("rig-map"))
    {
        if (editing)
            editor.reset(new CFakeMapEditor(&manager));
        map.reset(new stMap());
        map->map_guid = mapGuid;
        map->reg_name = mapGuid;
        manager.ShowMapNDevice(map, TySpMapDevice(), 4);
        scene = new MapGraphicsScene(&manager, CKitTestEnvironment::Skin(), nullptr);
        scene->setSceneRect(0, 0, kMapWidth, kMapHeight);
        QImage picture(kMapWidth, kMapHeight, QImage::Format_RGB32);
        picture.fill(kMapColour);
        scene->setBackgroundBrush(QPixmap::fromImage(picture));
        // Must equal the guid of the map shown above; the group of drawn figures is named after
        // it, as in rig-map1.
        scene->m_sMapGuid = mapGuid;
        // The hub announces the mode as an int, hence the cast. With the scene as context object
        // the connection ends when the scene is deleted, so the lambda cannot run on a dead scene.
        QObject::connect(&manager, &MapCtrlManager::SignalSetMapMode, scene,
                         [this](int mode) { scene->setMapMode(MapMode(mode)); });
        view.reset(new TestMapView(scene, &manager));
        view->show();
        exposed = QTest::qWaitForWindowExposed(view.get());
    }
    // A QGraphicsView does not own its scene, so the scene is deleted by hand, after the view that
    // shows it and before the hub that it points to. The scene deletes the items it still holds,
    // so tests do not delete what they placed.
    ~MapRig()
    {
        view.reset();
        delete scene;
    }

    // Mouse events belong on the viewport, while key events are sent to the view itself.
    QWidget* Viewport() const { return view->viewport(); }

    // Hands the item to the scene and returns the pointer for inspection only; the caller must not
    // delete it. The tooltip kind is read from the hub at this moment, so a test that wants
    // another one sets it first.
    MapItemDevice* Place(const TySpMapDevice& camera)
    {
        auto* item = new MapItemDevice(&manager, CKitTestEnvironment::Skin(), camera, QSize(kMapWidth, kMapHeight));
        item->SetTooltipType(manager.m_nTooltipType);
        scene->SendDevice(item);
        return item;
    }

    // Pixels can be looked up by map coordinate as long as the screen has a device pixel ratio of
    // 1.
    QImage Grab() const { return view->grab().toImage(); }

    // Declared first so that it is destroyed last: the editor, the scene and the view hold
    // pointers to it.
    MapCtrlManager manager;
    std::unique_ptr<CFakeMapEditor> editor;
    TySpMap map;
    MapGraphicsScene* scene = nullptr;
    std::unique_ptr<TestMapView> view;
    bool exposed = false;
};

// The name repeats the guid, so lists made by Names() identify the records. Cameras made without a
// device argument share one device key and would react to the same event.
TySpMapDevice Camera(const QString& guid, const QPointF& at, const QString& device = QStringLiteral("cam-key"))
{
    TySpMapDevice camera(new stMapdevice());
    camera->map_dev_guid = guid;
    camera->map_guid = QStringLiteral("rig-map");
    camera->dev_guid = device;
    camera->dev_name = guid;
    camera->gm_point_x = at.x();
    camera->gm_point_y = at.y();
    // Colour and opacity are separate fields; 255 is opaque.
    camera->dev_color = kRed;
    camera->dev_op_color = 255;
    camera->dev_text_color = 0xFFFFFFFF;
    camera->dev_text_op_color = 255;
    return camera;
}

// The guid contains the sub type, so one rig can hold one figure of each kind without a clash.
TySpMapDevice Figure(int subType, const QPointF& p0, const QPointF& p1)
{
    TySpMapDevice figure(new stMapdevice());
    figure->map_dev_guid = QStringLiteral("figure-%1").arg(subType);
    figure->map_guid = QStringLiteral("rig-map");
    figure->dev_main_type = 6;
    figure->dev_sub_type = subType;
    figure->gm_point_x = p0.x();
    figure->gm_point_y = p0.y();
    figure->dev_reach = 2;
    figure->dev_outline_color = 0xFF000000;
    figure->dev_outline_op_color = 255;
    // The second point lives in a different pair of fields for each kind. The pairs that do not
    // apply keep their defaults, and a sub type other than line or circle is stored as a
    // rectangle.
    if (subType == stMapdevice::SubTypeLine) {
        figure->line_x = p1.x();
        figure->line_y = p1.y();
    } else if (subType == stMapdevice::SubTypeCircle) {
        figure->circle_x = p1.x();
        figure->circle_y = p1.y();
    } else {
        figure->rect_x = p1.x();
        figure->rect_y = p1.y();
    }
    return figure;
}

QStringList Names(const QList<TySpMapDevice>& records)
{
    QStringList names;
    for (const TySpMapDevice& record : records)
        names << record->dev_name;
    return names;
}

QStringList ActionTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

// Compares channel by channel and ignores alpha, which leaves room for rounding when colours are
// blended. With the default tolerance 184 matches 187 but not 188.
bool Near(QRgb a, QRgb b, int tolerance = 3)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

// Drives the scene as a user would and then reads the result from the records, the items, the
// pixels or the database. Most tests build a fresh MapRig, but the configuration hub is one
// instance shared by the whole run, with its database in a temporary directory. So initTestCase()
// prepares the hub once, init() restores login and lock before each test, and cleanup() fails a
// test that left connection warnings behind.
class MapSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void drawnFiguresAreStoredOnce();
    void handlesResizeAndFlip();
    void ellipseFrameShowsOnlyWhileSelected();
    void lineEndAndWholeMoveReachTheRecord();
    void bandAddsAndDropsOnlyItsOwn();
    void contextMenuOffersByTheSelection();
    void viewingDragStoresTheClampedCentre();
    void cameraPlacedTwiceBlinksUntilClicked();
    void viewSectorDrawnCounterClockwise();
    void badInputChangesNothing();
    void propertyViewSetsDirectionAndOpening();
    void propertySceneFollowsTheShownCamera();

private:
    // Usable once initTestCase() has set the hub.
    QString DatabasePath() const { return m_hub->GetWorkDir() + QStringLiteral("/configDatabase.db3"); }
    // A map with one device group in the configuration, shown on the rig.
    TySpMapDeviceGroup StoreMap(MapRig& rig);

    // Removed with its contents when the test object is destroyed.
    QTemporaryDir m_home;
    // The singleton instance, not owned here.
    QGlobalConfig* m_hub = nullptr;
};

void MapSceneTest::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Has to be set before the hub is first fetched, so that a data path resolved from it falls in
    // the temporary directory and not in the user's own data.
    qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
    m_hub = QGlobalConfig::GetInstance();
    m_hub->init();
    QVERIFY(CKitTestEnvironment::Skin());
    CConnectionWarningGuard::Install();
}

void MapSceneTest::init()
{
    // contextMenuOffersByTheSelection() logs out and locks the program; without this reset the
    // tests after it would start in that state.
    QVERIFY(m_hub->Set_LoginUser(QStringLiteral("qorvy"), QStringLiteral("qorvy"), false));
    m_hub->SetProgramLock(false);
}

void MapSceneTest::cleanup()
{
    // A failed connect by signal name only prints a warning in Qt and the program runs on, so it
    // is turned into a test failure here.
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

// Creates the map and the group only if the hub does not know them yet, because the hub outlives
// the rigs. The returned group is a new record in either case; its guid, the map's guid plus a
// suffix, is what links it to the stored one.
TySpMapDeviceGroup MapSceneTest::StoreMap(MapRig& rig)
{
    TySpMap map = rig.map;
    if (!m_hub->GetMap(map->map_guid))
        rig.manager.CreateMap(QStringLiteral("root"), map, true);
    TySpMapDeviceGroup group(new stMapDeviceGroup());
    group->group_guid = map->map_guid + QStringLiteral("-cameras");
    group->map_guid = map->map_guid;
    group->group_name = QStringLiteral("Cameras");
    if (!m_hub->GetMapDeviceGroup(group->group_guid))
        rig.manager.CreateMapDeviceGroup(map->map_guid, group, true);
    return group;
}

void MapSceneTest::drawnFiguresAreStoredOnce()
{
    MapRig rig(true);
    QSignalSpy unselected(&rig.manager, &MapCtrlManager::SignalSetAddActUnselected);
    // One stroke for each mode from 1 to 3: line, ellipse, rectangle. The line runs to the left on
    // purpose, to show that its ends are not sorted.
    const QList<QPair<QPoint, QPoint>> strokes = {{{100, 100}, {40, 300}}, {{300, 100}, {500, 200}},
                                                  {{600, 400}, {700, 600}}};
    for (int kind = 1; kind <= 3; ++kind) {
        rig.manager.AddItem(kind);
        QCOMPARE(int(rig.scene->mapMode()), kind);
        Drag(rig.Viewport(), strokes[kind - 1].first, strokes[kind - 1].second);
        // A finished stroke drops back to select mode, so AddItem() is needed before each figure.
        QCOMPARE(int(rig.scene->mapMode()), int(MapModeSelect));
    }
    QCOMPARE(unselected.size(), 3);
    // Three figures but one group: the first stroke creates it and the next two reuse it.
    QCOMPARE(rig.editor->calls.count(QStringLiteral("signalCreateMapDeviceGroup")), 1);
    const QString group = QStringLiteral("rig-map1");
    QCOMPARE(rig.editor->deviceGroups.value(group)->group_name, QStringLiteral("figure"));
    QList<TySpMapDevice> stored;
    for (const QString& id : rig.editor->deviceGroupToDevice.values(group))
        stored << rig.editor->devices.value(id);
    QStringList names = Names(stored);
    // The order in which the map returns its values is not the drawing order, so the names are
    // sorted before the comparison.
    names.sort();
    QCOMPARE(names, (QStringList{"Circle 0", "Line 0", "Rectangle 0"}));
    const TySpMapDevice line = rig.scene->figureItems().first()->record();
    QCOMPARE(QPointF(line->gm_point_x, line->gm_point_y), QPointF(100, 100));
    QCOMPARE(QPointF(line->line_x, line->line_y), QPointF(40, 300));
    QCOMPARE(rig.scene->figureItems().size(), 3);

    // A click without a drag makes no figure: neither the editor's create calls nor the scene's
    // figures go beyond 3.
    rig.manager.AddItem(1);
    Click(rig.Viewport(), {800, 600});
    QCOMPARE(rig.editor->calls.count(QStringLiteral("signalCreateMapDevice")), 3);
    QCOMPARE(rig.scene->figureItems().size(), 3);
    // Handles are children of their figure, so counting items without a parent counts figures,
    // plus any temporary shape that was left behind.
    int topLevel = 0;
    for (const QGraphicsItem* item : rig.scene->items())
        topLevel += item->parentItem() ? 0 : 1;
    QCOMPARE(topLevel, 3);  // no temporary item is left

    rig.manager.AddItem(1);
    Drag(rig.Viewport(), {50, 50}, {90, 60});
    QCOMPARE(rig.scene->figureItems().last()->record()->dev_name, QStringLiteral("Line 1"));
}

void MapSceneTest::handlesResizeAndFlip()
{
    MapRig rig(true);
    // The record is a shared pointer, so the test sees the item's edits in rect directly.
    const TySpMapDevice rect = Figure(stMapdevice::SubTypeRect, {100, 100}, {200, 160});
    auto* item = new MapItemFigure(&rig.manager, CKitTestEnvironment::Skin(), rect, QSize(kMapWidth, kMapHeight));
    rig.scene->SendFigure(item);
    Click(rig.Viewport(), {150, 130});
    QVERIFY(item->isItemSelected());
    // Index 4 is the right handle, the one that drags in mode 5. Its corner is at (193, 126.5), so
    // the press at (195, 128) lands on it.
    QVERIFY(item->handles().at(4)->isVisible());

    // The right handle dragged past the left one continues as the left handle.
    Press(rig.Viewport(), {195, 128});
    // A one-pixel move starts the drag, which lets the mode be checked before the box changes
    // noticeably.
    MoveHeld(rig.Viewport(), {196, 128});
    QCOMPARE(item->dragMode(), 5);
    MoveHeld(rig.Viewport(), {180, 128});
    QCOMPARE(rect->rect_x, 180.0);
    MoveHeld(rig.Viewport(), {80, 128});
    // The mouse at 80 has passed the left edge at 100, so the old left edge is now the right one
    // and the box spans 80 to 100.
    QCOMPARE(QRectF(QPointF(rect->gm_point_x, rect->gm_point_y), QPointF(rect->rect_x, rect->rect_y)),
             QRectF(QPointF(80, 100), QPointF(100, 160)));
    QCOMPARE(item->dragMode(), 4);
    MoveHeld(rig.Viewport(), {60, 128});
    // Still the same press, but as mode 4 the movement now changes the left edge.
    QCOMPARE(rect->gm_point_x, 60.0);
    Release(rig.Viewport(), {60, 128});
    QCOMPARE(item->dragMode(), 0);
    // Resizing changes the coordinates in the record; the item itself stays at the origin.
    QCOMPARE(item->pos(), QPointF());

    // The top-left corner past the bottom-right one mirrors both ways.
    Press(rig.Viewport(), {61, 101});
    // The box is now (60, 100) to (100, 160), so the press at (61, 101) is on its top-left handle.
    MoveHeld(rig.Viewport(), {62, 102});
    QCOMPARE(item->dragMode(), 1);
    MoveHeld(rig.Viewport(), {140, 220});
    // The opposite corner (100, 160) stays put and becomes the top-left one, while the mouse at
    // (140, 220) becomes the bottom-right.
    QCOMPARE(QRectF(QPointF(rect->gm_point_x, rect->gm_point_y), QPointF(rect->rect_x, rect->rect_y)),
             QRectF(QPointF(100, 160), QPointF(140, 220)));
    QCOMPARE(item->dragMode(), 8);
    Release(rig.Viewport(), {140, 220});
    QVERIFY(rect->is_changed);
    QVERIFY(item->isChanged());

    // Clears the log so that the next comparison sees just the calls made by GetMapItemMoved().
    rig.editor->calls.clear();
    // The pending change goes to the editor as a single update, and the call then answers false.
    QVERIFY(!rig.manager.GetMapItemMoved());
    QCOMPARE(rig.editor->calls, QStringList{"signalUpdateMapDevice"});
    QCOMPARE(rig.editor->devices.value(rect->map_dev_guid)->rect_x, 140.0);
}

// The bounding frame of an ellipse: dotted white while selected, no line otherwise.
void MapSceneTest::ellipseFrameShowsOnlyWhileSelected()
{
    MapRig rig(true);
    const TySpMapDevice oval = Figure(stMapdevice::SubTypeCircle, {100, 100}, {200, 160});
    MapItemFigure item(&rig.manager, CKitTestEnvironment::Skin(), oval, QSize(kMapWidth, kMapHeight));
    QGraphicsScene scene;
    scene.addItem(&item);
    // Renders at one pixel per scene unit on a fresh grey image, so image coordinates equal scene
    // coordinates and nothing remains from an earlier call.
    const auto corner = [&scene] {
        QImage image(300, 200, QImage::Format_ARGB32);
        image.fill(Qt::gray);
        QPainter painter(&image);
        scene.render(&painter, QRectF(image.rect()), QRectF(image.rect()));
        painter.end();
        // The brightest pixel of the box's top edge between two handles.
        int brightest = 0;
        // The top-left handle ends at 107 and the middle one starts at 146.5, so x from 110 to 129
        // meets the frame alone. The line is dotted, so the maximum is taken rather than one pixel
        // that might fall in a gap.
        for (int x = 110; x < 130; ++x)
            brightest = qMax(brightest, qGray(image.pixel(x, 100)));
        return brightest;
    };
    // The frame's own fill is nearly clear.
    const int background = qGray(QColor(Qt::gray).rgb());
    QVERIFY(qAbs(corner() - background) <= 2);
    item.selectedItem(true, false);
    QCOMPARE(corner(), 255);
    item.selectedItem(false, false);
    QVERIFY(qAbs(corner() - background) <= 2);
    // The item is on the stack, and a scene deletes the items it still holds, so it has to be
    // taken out first.
    scene.removeItem(&item);
}

void MapSceneTest::lineEndAndWholeMoveReachTheRecord()
{
    MapRig rig(true);
    const TySpMapDevice line = Figure(stMapdevice::SubTypeLine, {100, 400}, {300, 400});
    auto* lineItem = new MapItemFigure(&rig.manager, CKitTestEnvironment::Skin(), line, QSize(kMapWidth, kMapHeight));
    rig.scene->SendFigure(lineItem);
    // Clicking the middle of the line selects it without touching either end.
    Click(rig.Viewport(), {200, 400});
    QVERIFY(lineItem->isItemSelected());
    Press(rig.Viewport(), {300, 400});
    MoveHeld(rig.Viewport(), {301, 400});
    MoveHeld(rig.Viewport(), {350, 450});
    Release(rig.Viewport(), {350, 450});
    // Just the dragged end moves; the start point keeps its place.
    QCOMPARE(QPointF(line->line_x, line->line_y), QPointF(350, 450));
    QCOMPARE(QPointF(line->gm_point_x, line->gm_point_y), QPointF(100, 400));
    QVERIFY(lineItem->isChanged());

    const TySpMapDevice rect = Figure(stMapdevice::SubTypeRect, {500, 100}, {600, 160});
    auto* rectItem = new MapItemFigure(&rig.manager, CKitTestEnvironment::Skin(), rect, QSize(kMapWidth, kMapHeight));
    rig.scene->SendFigure(rectItem);
    // The centre of the box is clear of the handles, so this drag moves the whole figure by (20,
    // 20) without a click to select it first.
    Press(rig.Viewport(), {550, 130});
    MoveHeld(rig.Viewport(), {570, 150});
    Release(rig.Viewport(), {570, 150});
    QCOMPARE(QRectF(QPointF(rect->gm_point_x, rect->gm_point_y), QPointF(rect->rect_x, rect->rect_y)),
             QRectF(QPointF(520, 120), QPointF(620, 180)));
    QVERIFY(rect->is_changed);
    // The shift has been written into the record and the item's own offset is back at zero. With
    // both in effect the figure would be displaced twice.
    QCOMPARE(rectItem->pos(), QPointF());
}

void MapSceneTest::bandAddsAndDropsOnlyItsOwn()
{
    MapRig rig(true);
    MapItemDevice* a = rig.Place(Camera(QStringLiteral("a"), {200, 200}));
    MapItemDevice* b = rig.Place(Camera(QStringLiteral("b"), {300, 200}));
    MapItemDevice* c = rig.Place(Camera(QStringLiteral("c"), {600, 500}));
    // Selected before the band starts and far outside it, so c shows whether the band leaves
    // earlier selections alone.
    Click(rig.Viewport(), {600, 500});
    QVERIFY(c->isItemSelected());

    // Ctrl has to be given twice: as a key to the view, which sets the multi-select state, and as
    // a modifier on the mouse events.
    QTest::keyPress(rig.view.get(), Qt::Key_Control);
    Press(rig.Viewport(), {150, 150}, Qt::LeftButton, Qt::ControlModifier);
    // The band up to x 250 encloses a at 200 but not b at 300; stretched to 350 it takes b as
    // well.
    MoveHeld(rig.Viewport(), {250, 250}, Qt::ControlModifier);
    QVERIFY(a->isItemSelected() && !b->isItemSelected() && c->isItemSelected());
    MoveHeld(rig.Viewport(), {350, 250}, Qt::ControlModifier);
    QVERIFY(a->isItemSelected() && b->isItemSelected() && c->isItemSelected());
    // Shrinking the band drops b, which the band itself had added, while c stays selected.
    MoveHeld(rig.Viewport(), {250, 250}, Qt::ControlModifier);
    QVERIFY(a->isItemSelected() && !b->isItemSelected() && c->isItemSelected());
    Release(rig.Viewport(), {250, 250});
    QTest::keyRelease(rig.view.get(), Qt::Key_Control);

    // Fills m_lstSelectedDevices, which is read on the next line.
    rig.manager.getSelectedDevices();
    QCOMPARE(Names(rig.manager.m_lstSelectedDevices), (QStringList{"a", "c"}));

    QSignalSpy shown(&rig.manager, &MapCtrlManager::ShowDevice);
    Click(rig.Viewport(), {800, 100});
    QVERIFY(!a->isItemSelected() && !b->isItemSelected() && !c->isItemSelected());
    QCOMPARE(shown.size(), 2);
    // Clicking the empty map ends with a null record, which tells listeners that no device is
    // shown.
    QVERIFY(!shown.last().first().value<TySpMapDevice>());
}

void MapSceneTest::contextMenuOffersByTheSelection()
{
    MapRig rig(false);
    MapItemDevice* a = rig.Place(Camera(QStringLiteral("menu-a"), {200, 200}));
    rig.Place(Camera(QStringLiteral("menu-b"), {400, 200}));
    // The same menu object is refilled on each right click, so this pointer can be kept for the
    // whole test.
    QMenu* menu = rig.scene->contextMenu();

    Click(rig.Viewport(), {200, 200}, Qt::RightButton);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(ActionTexts(menu), QStringList{"Move Active"});
    // The action is triggered directly, and the popup is hidden so that it does not take the next
    // mouse events.
    menu->actions().first()->trigger();
    menu->hide();
    QVERIFY(a->isMoveActive());
    Click(rig.Viewport(), {200, 200}, Qt::RightButton);
    QCOMPARE(ActionTexts(menu), QStringList{"Move Deactive"});
    menu->hide();

    // With Ctrl held the second camera joins the first, and for two selected cameras the menu
    // offers MultiView instead of the move entry.
    QTest::keyPress(rig.view.get(), Qt::Key_Control);
    Click(rig.Viewport(), {400, 200});
    Click(rig.Viewport(), {400, 200}, Qt::RightButton);
    QTest::keyRelease(rig.view.get(), Qt::Key_Control);
    QCOMPARE(ActionTexts(menu), QStringList{"MultiView"});
    QSignalSpy multiView(&rig.manager, &MapCtrlManager::SignalMultiView);
    menu->actions().first()->trigger();
    menu->hide();
    QCOMPARE(Names(multiView.first().first().value<QList<TySpMapDevice>>()), (QStringList{"menu-a", "menu-b"}));

    m_hub->SetProgramLock(true);
    Click(rig.Viewport(), {200, 200}, Qt::RightButton);
    // While the program is locked a right click empties the menu and does not open it.
    QVERIFY(menu->actions().isEmpty());
    QVERIFY(!menu->isVisible());
    m_hub->SetProgramLock(false);

    // Fills the menu again after the locked click had emptied it, so that the last comparison has
    // something to find.
    Click(rig.Viewport(), {200, 200}, Qt::RightButton);
    menu->hide();
    QVERIFY(m_hub->Set_LoginUser(QString(), QString(), false));
    Click(rig.Viewport(), {200, 200}, Qt::RightButton);
    QVERIFY(!menu->isVisible());
    // Logged out, the click is ignored before the menu is rebuilt, so the old entry is still
    // there. The lock behaves differently and clears it.
    QCOMPARE(ActionTexts(menu), QStringList{"Move Deactive"});
}

void MapSceneTest::viewingDragStoresTheClampedCentre()
{
    MapRig rig(false, QStringLiteral("drag-map"));
    const TySpMapDeviceGroup group = StoreMap(rig);
    TySpMapDevice camera = Camera(QStringLiteral("drag-cam"), {500, 350});
    // Camera() writes the default rig's guid, and this rig shows a map of its own.
    camera->map_guid = rig.map->map_guid;
    QVERIFY(rig.manager.CreateMapDevice(group->group_guid, camera, true));
    MapItemDevice* item = rig.Place(camera);
    // Opens the hub's database file separately, so the checks below read what was stored and not
    // what the item remembers.
    SqlFile file(DatabasePath());
    const QString column = QStringLiteral("SELECT %1 FROM tbl_map_device WHERE map_dev_guid='drag-cam'");

    // Without Move Active a drag leaves the camera where it is.
    Drag(rig.Viewport(), {500, 350}, {600, 350});
    QCOMPARE(item->pos(), QPointF(500, 350));

    Click(rig.Viewport(), {500, 350}, Qt::RightButton);
    rig.scene->contextMenu()->actions().first()->trigger();
    rig.scene->contextMenu()->hide();
    QVERIFY(item->isMoveActive());
    Press(rig.Viewport(), {500, 350});
    MoveHeld(rig.Viewport(), {300, 340});
    MoveHeld(rig.Viewport(), {-60, 340});
    MoveHeld(rig.Viewport(), {-70, 340});
    // While the button is held the item is stopped at 18, and the record shows 19 because
    // DraggedCoordinate() turns exactly 18 into 19. The release then stores the real centre, 18.
    // The y value 340 is in range and passes through.
    QCOMPARE(item->record()->gm_point_x, 19.0);
    Release(rig.Viewport(), {-70, 340});
    QCOMPARE(item->pos(), QPointF(18, 340));
    QCOMPARE(file.Scalar(column.arg(QStringLiteral("gm_point_x"))).toDouble(), 18.0);
    QCOMPARE(file.Scalar(column.arg(QStringLiteral("gm_point_y"))).toDouble(), 340.0);
}

void MapSceneTest::cameraPlacedTwiceBlinksUntilClicked()
{
    MapRig rig(false);
    MapItemDevice* first = rig.Place(Camera(QStringLiteral("twice-1"), {300, 300}, QStringLiteral("twice")));
    MapItemDevice* second = rig.Place(Camera(QStringLiteral("twice-2"), {600, 300}, QStringLiteral("twice")));
    // Points near the icon's corner, 16 from its centre and thus inside the margin of 18, where
    // the plain device colour shows.
    const QPoint corners[2] = {{300 - 16, 300 - 16}, {600 - 16, 300 - 16}};
    // Reads both pixels from one grab, so the two cameras are compared at the same moment.
    const auto colours = [&] {
        const QImage grab = rig.Grab();
        return QPair<QRgb, QRgb>(grab.pixel(corners[0]), grab.pixel(corners[1]));
    };
    const QRgb red = QColor::fromRgb(kRed).rgb();
    QVERIFY(Near(colours().first, red));

    _JVDEVICE_EVENT_INFO_T event;
    // One event reaches both cameras because the alarm goes by device key, not by the record's
    // guid.
    event.device_unique_key = QStringLiteral("twice");
    rig.manager.SlotDeviceEvent(event);
    QVERIFY(first->isAlarmed() && second->isAlarmed());
    // In the off phase the icon vanishes and the map shows through. The second camera is checked
    // without waiting again, so the two must blink in step.
    QTRY_VERIFY_WITH_TIMEOUT(Near(colours().first, kMapColour.rgb()), 1600);
    QVERIFY(Near(colours().second, kMapColour.rgb()));
    CKitTestEnvironment::SaveScreenshot(rig.Grab(), QStringLiteral("emap_blink_off.png"));
    QTRY_VERIFY_WITH_TIMEOUT(Near(colours().first, red), 1600);
    QVERIFY(Near(colours().second, red));
    CKitTestEnvironment::SaveScreenshot(rig.Grab(), QStringLiteral("emap_blink_on.png"));

    Click(rig.Viewport(), {300, 300});
    // Clicking one camera ends its own alarm; the other placement of the same device goes on
    // blinking.
    QVERIFY(!first->isAlarmed() && second->isAlarmed());
    bool secondBlinked = false;
    // Six samples over 1.5 seconds: the first camera must be red in each, while the second has to
    // be caught in its off phase at least once.
    for (int tick = 0; tick < 6; ++tick) {
        QTest::qWait(250);
        QVERIFY(Near(colours().first, red));
        secondBlinked = secondBlinked || Near(colours().second, kMapColour.rgb());
    }
    QVERIFY(secondBlinked);
}

void MapSceneTest::viewSectorDrawnCounterClockwise()
{
    MapRig rig(false);
    TySpMapDevice camera = Camera(QStringLiteral("sector"), {500, 350});
    camera->dev_direction = 300;
    camera->dev_angle_view = 60;
    camera->dev_reach = 200;
    camera->dev_outline_color = 0xFF00A040;
    MapItemDevice* item = rig.Place(camera);
    // Qt counts arc angles in sixteenths of a degree. The start is 300 - 60 / 2 = 270, and the
    // sector runs counter-clockwise to 330.
    QCOMPARE(item->sectorItem()->startAngle(), 270 * 16);
    QVERIFY(!item->reachItem()->isVisible());
    const QImage grab = rig.Grab();
    QVERIFY(CKitTestEnvironment::SaveScreenshot(grab, QStringLiteral("emap_camera_sector.png")));
    // Converts a counter-clockwise angle to a pixel; the sine is subtracted because y grows
    // downwards.
    const auto at = [](double degrees, double radius) {
        const double radians = qDegreesToRadians(degrees);
        return QPointF(500 + radius * std::cos(radians), 350 - radius * std::sin(radians)).toPoint();
    };
    // Alpha 153 is 60 percent, so over the map colour this gives about 94, 189, 126.
    const QRgb sector = CKitTestEnvironment::Over(QColor(0, 160, 64, 153), kMapColour);
    QVERIFY(Near(grab.pixel(at(300, 70)), sector));
    // Inside the sector near its starting side and its rim. The pixel at radius 110 below is map
    // again, so the rim lies between 95 and 110.
    QVERIFY(Near(grab.pixel(at(280, 95)), sector));
    // Directly opposite the viewing direction, where nothing may be drawn.
    QVERIFY(Near(grab.pixel(at(120, 70)), kMapColour.rgb()));
    QVERIFY(Near(grab.pixel(at(300, 110)), kMapColour.rgb()));
}

void MapSceneTest::badInputChangesNothing()
{
    MapRig rig(false);
    rig.manager.SetChangeTooltipType(3);
    TySpMapDevice named = Camera(QStringLiteral("<b>x</b>"), {200, 200}, QStringLiteral("removed-device"));
    MapItemDevice* item = rig.Place(named);
    // The label shows the name as plain text, but a tooltip is rich text, so there the angle
    // brackets must be escaped or the name would be read as markup.
    QCOMPARE(item->labelItem()->toPlainText(), QStringLiteral("<b>x</b>"));
    QCOMPARE(item->toolTip(), QStringLiteral("<font color=#aabece>&lt;b&gt;x&lt;/b&gt;<br><br></font>"));

    _JVDEVICE_EVENT_INFO_T event;
    event.device_unique_key = QStringLiteral("not-placed");
    rig.manager.SlotDeviceEvent(event);
    QVERIFY(!item->isAlarmed());

    // A copy, because named is shared with the item and renaming it in place would change the
    // item's own record.
    TySpMapDevice renamed(new stMapdevice(*named));
    renamed->dev_name = QStringLiteral("Gate");
    // In this rig the hub's slot alone does not change the label; the scene's slot is what applies
    // the new name.
    rig.manager.slotChangeMapDeviceInfo(renamed);
    QCOMPARE(item->labelItem()->toPlainText(), QStringLiteral("<b>x</b>"));
    rig.scene->slotDeviceChanged(renamed);
    QCOMPARE(item->labelItem()->toPlainText(), QStringLiteral("Gate"));
}

void MapSceneTest::propertyViewSetsDirectionAndOpening()
{
    DevicePropertyView view(nullptr);
    // The centre is at (90, 90) and the radius is 180 / 2 - 10 = 80; the handle positions below
    // depend on both.
    view.setFixedSize(180, 180);
    view.setEnableMouseHandle(true);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // repaint() paints at once where update() would only queue it, so the press comes after a
    // finished paint.
    view.viewport()->repaint();
    QSignalSpy direction(&view, &DevicePropertyView::deviceDirectionChange);
    QSignalSpy opening(&view, &DevicePropertyView::signalPreAngleChange);
    const QPoint centre(90, 90);

    Press(view.viewport(), centre);
    Release(view.viewport(), centre);
    // The centre has no angle, so a press there reports no direction.
    QCOMPARE(direction.size(), 0);
    Press(view.viewport(), centre + QPoint(0, -50));
    Release(view.viewport(), centre + QPoint(0, -50));
    QCOMPARE(direction.last().first().toDouble(), 90.0);
    view.setDirection(0);
    view.viewport()->repaint();

    // The end handle sits at 22.5 degrees on the radius 80.
    const double end = qDegreesToRadians(22.5);
    // The starting opening is 45, half to each side of direction 0, which puts the handle at about
    // (164, 59).
    const QPoint handle = (QPointF(centre) + QPointF(80 * std::cos(end), -80 * std::sin(end))).toPoint();
    Press(view.viewport(), handle);
    const double target = qDegreesToRadians(30.0);
    MoveHeld(view.viewport(), (QPointF(centre) + QPointF(80 * std::cos(target), -80 * std::sin(target))).toPoint());
    Release(view.viewport(), handle);
    // The target rounds to pixel (159, 50), which lies at about 30.1 degrees; the expected 60
    // shows that the angle is brought to whole degrees. The release at the old handle position
    // does not undo the move.
    QCOMPARE(view.getPreAngle(), 60.0);
    QCOMPARE(opening.last().first().toDouble(), 60.0);
    const int turns = direction.size();
    view.setDirection(0);
    // Setting the direction from code emits nothing, so a setter fed by the signal does not set
    // off another round.
    QCOMPARE(direction.size(), turns);
}

void MapSceneTest::propertySceneFollowsTheShownCamera()
{
    MapCtrlManager manager;
    DevicePropertyView view(&manager);
    view.setFixedSize(238, 212);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.viewport()->repaint();
    DevicePropertyScene* scene = view.propertyScene();
    QCOMPARE(scene->rangeItem()->radius(), 96.0);

    TySpMapDevice camera = Camera(QStringLiteral("shown"), {0, 0});
    camera->dev_angle_view = 70;
    // Signals are public member functions, so the test can emit the hub's signal itself and needs
    // no map or scene.
    emit manager.ShowDevice(camera, TySpMapDeviceGroup());
    QCOMPARE(scene->squareItem()->color(), QColor(184, 0, 8, 255));
    // The camera's own colour at alpha 102, which is 40 percent of 255.
    QCOMPARE(scene->rangeItem()->sectorColor(), QColor(184, 0, 8, 102));
    QCOMPARE(scene->rangeItem()->getPreAngle(), 70.0);
    // Not the inverse of the shown red, which would be 71, 255, 247: showing a camera does not
    // derive the line colour from it. setDeviceColor() below does.
    QCOMPARE(scene->rangeItem()->lineColor(), QColor(255, 183, 71, 255));
    TySpMapDevice figure(new stMapdevice(*camera));
    figure->dev_main_type = 6;
    figure->dev_angle_view = 10;
    emit manager.ShowDevice(figure, TySpMapDeviceGroup());
    // Figures have no view sector, so showing one keeps the camera's 70 and ignores the 10 in the
    // record.
    QCOMPARE(scene->rangeItem()->getPreAngle(), 70.0);

    view.setDeviceColor(QColor(0, 100, 200));
    // Each channel is inverted: 255 - 0, 255 - 100 and 255 - 200. The fill keeps the given colour
    // at alpha 51, a fifth of opaque.
    QCOMPARE(scene->rangeItem()->lineColor(), QColor(255, 155, 55, 255));
    QCOMPARE(scene->rangeItem()->fillColor(), QColor(0, 100, 200, 51));
}

QTEST_MAIN(MapSceneTest)
#include "tst_MapScene.moc"
