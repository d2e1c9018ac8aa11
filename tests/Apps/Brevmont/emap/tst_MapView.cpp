// The map view and the mini-map over generated pictures, with the real skin under Xvfb:
// fit, zoom steps and cap, the wheel, the mini-map frame in both directions, and pictures
// that cannot be shown.
#include "CConnectionWarningGuard.h"
#include "CFakeMapEditor.h"
#include "CKitTestEnvironment.h"
#include "KeyMapCropItem.h"
#include "KeyMapGraphicsScene.h"
#include "KeyMapGraphicsView.h"
#include "MapCtrlManager.h"
#include "MapGraphicsScene.h"
#include "MapGraphicsView.h"
#include "MapItemDevice.h"
#include "MapItemFigure.h"
#include "QGlobalConfig.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The picture sizes in the tests are chosen against this size: 400 x 300 fits twice (800 / 400 =
// 600 / 300 = 2.0), while 1000 x 700 would need 0.8 to fit (800 / 1000).
const QSize kViewSize(800, 600);
// Show() writes this key into the camera's map record and initTestCase() registers the device
// under it, so the two must stay equal.
const QString kCameraKey = QStringLiteral("gate-key");
const QPointF kCameraAt(700, 520);

// A hub in editing mode over a stand-in editor, a map view of 800 x 600 and a mini-map
// of 200 x 200.
struct ViewRig
{
    // The editor gets the manager's address here, which works because `manager` is declared, and
    // so constructed, before it.
    ViewRig() : editor(&manager)
    {
        view.reset(new MapGraphicsView(&manager, CKitTestEnvironment::Skin(), nullptr));
        view->initialize(0);
        view->setFixedSize(kViewSize);
        view->show();
        miniMap.reset(new KeyMapGraphicsView(&manager, nullptr));
        miniMap->setFixedSize(200, 200);
        miniMap->move(900, 0);
        miniMap->show();
        // A QVERIFY at this point would only leave the constructor, so the outcome is kept in
        // `exposed` and every test checks it before it calls Show(). A view that is not yet laid
        // out would give unusable sizes and scroll positions.
        exposed = QTest::qWaitForWindowExposed(view.get()) && QTest::qWaitForWindowExposed(miniMap.get());
    }

    // Stores a map with the picture file and a rectangle in its figure group, and shows it.
    void Show(const QString& file)
    {
        // The ids are fixed texts, so a rig is meant for one Show(). A path that cannot be read is
        // allowed: the records are stored all the same, which is what the placeholder test relies
        // on.
        TySpMap map(new stMap());
        map->map_guid = QStringLiteral("plan");
        map->file_name = file;
        editor.maps.insert(map->map_guid, map);
        TySpMapDeviceGroup figures(new stMapDeviceGroup());
        figures->group_guid = QStringLiteral("plan1");
        figures->map_guid = map->map_guid;
        figures->group_name = QStringLiteral("figure");
        editor.deviceGroups.insert(figures->group_guid, figures);
        editor.mapToDeviceGroup.insert(map->map_guid, figures->group_guid);
        TySpMapDevice rect(new stMapdevice());
        rect->map_dev_guid = QStringLiteral("rect");
        rect->map_guid = map->map_guid;
        rect->dev_main_type = 6;
        rect->dev_sub_type = stMapdevice::SubTypeRect;
        rect->gm_point_x = 20;
        rect->gm_point_y = 20;
        rect->rect_x = 120;
        rect->rect_y = 80;
        rect->dev_reach = 2;
        rect->dev_outline_op_color = 255;
        editor.devices.insert(rect->map_dev_guid, rect);
        editor.deviceGroupToDevice.insert(figures->group_guid, rect->map_dev_guid);
        // A camera far from the corner, in a device group of its own.
        TySpMapDeviceGroup cameras(new stMapDeviceGroup());
        cameras->group_guid = QStringLiteral("plan-cameras");
        cameras->map_guid = map->map_guid;
        cameras->group_name = QStringLiteral("Cameras");
        editor.deviceGroups.insert(cameras->group_guid, cameras);
        // This is the second group under the same map key. The figure group's entry has to survive
        // it, since the placeholder test expects both the rectangle and the camera.
        editor.mapToDeviceGroup.insert(map->map_guid, cameras->group_guid);
        TySpMapDevice camera(new stMapdevice());
        camera->map_dev_guid = QStringLiteral("gate");
        camera->map_guid = map->map_guid;
        camera->dev_guid = kCameraKey;
        camera->dev_name = QStringLiteral("gate");
        camera->gm_point_x = kCameraAt.x();
        camera->gm_point_y = kCameraAt.y();
        camera->dev_op_color = 255;
        editor.devices.insert(camera->map_dev_guid, camera);
        editor.deviceGroupToDevice.insert(cameras->group_guid, camera->map_dev_guid);
        // Runs after all the inserts, so whatever the manager asks of the editor while it shows
        // the map is already there.
        manager.ShowMapNDevice(map, TySpMapDevice(), 4);
    }

    KeyMapGraphicsScene* MiniScene() const { return miniMap->keyMapScene(); }
    // The part of the map now visible, in scene units: the viewport's corners are mapped back
    // through the scale and scroll position. At scale 2.0 a viewport 800 pixels wide covers 400
    // units.
    QRectF Shown() const { return view->mapToScene(view->viewport()->rect()).boundingRect(); }

    // Members are destroyed in reverse order, so both views go first, then the editor, and the
    // manager they all point to goes last. Keep this order.
    MapCtrlManager manager;
    CFakeMapEditor editor;
    std::unique_ptr<MapGraphicsView> view;
    std::unique_ptr<KeyMapGraphicsView> miniMap;
    bool exposed = false;
};

// Qt reports no causing button for a move, only the held ones, and a release lists the buttons
// still down afterwards; `held` follows that rule. sendEvent() delivers at once, so a test can
// check the result on its next line.
void SendMouse(QWidget* target, QEvent::Type type, const QPoint& at, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A hand drag with the left button, in steps.
void Drag(QWidget* target, const QPoint& from, const QPoint& to)
{
    SendMouse(target, QEvent::MouseButtonPress, from, Qt::LeftButton);
    // The last step lands exactly on `to`, so the release adds no travel. From x = 100 to x = 400
    // the moves are at 175, 250, 325 and 400.
    for (int step = 1; step <= 4; ++step)
        SendMouse(target, QEvent::MouseMove, from + (to - from) * step / 4, Qt::LeftButton);
    SendMouse(target, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// Sends one event at the middle of the target, where zooming about the pointer should leave the
// centre in place. Qt counts 120 for one notch of a common wheel, positive when turned away from
// the user.
void Wheel(QWidget* target, int delta)
{
    const QPoint at(target->width() / 2, target->height() / 2);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

} // namespace

// Each test builds its own ViewRig, so no zoom or scroll position passes from one row to the next.
// What they share is the global configuration filled by initTestCase() and the picture folder.
class MapViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void zoomFollowsFitAndCap_data();
    void zoomFollowsFitAndCap();
    void wheelZoomsByWholeSteps();
    void miniMapFrameFollowsAndMovesTheView();
    void unreadablePictureShowsItemsOverThePlaceholder_data();
    void unreadablePictureShowsItemsOverThePlaceholder();

private:
    QString Picture(const QString& name, const QSize& size);

    QTemporaryDir m_dir;
};

void MapViewTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Has to come before init(): on Linux Qt derives its data locations from this variable, and
    // with it the configuration stays in the temporary folder instead of the user's own.
    qputenv("XDG_DATA_HOME", m_dir.path().toLocal8Bit());
    QGlobalConfig::GetInstance()->init();
    TySpDeviceInfo camera(new DEVICE_INFO());
    camera->SetUniqueKey(kCameraKey);
    camera->SetDeviceType(JV_DEVICE_TYPE_ONVIF_CAMERA);
    QVERIFY(QGlobalConfig::GetInstance()->CreateDevice(camera, false, false));
    QVERIFY(CKitTestEnvironment::Skin());
    CConnectionWarningGuard::Install();
}

// Qt Test calls this after each data row, so the guard is checked row by row and not just once at
// the end.
void MapViewTest::cleanup()
{
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

// Returns a null path when saving fails; the caller then notices through its check of mapSize(),
// because no picture gets loaded.
QString MapViewTest::Picture(const QString& name, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(236, 232, 220));
    const QString path = m_dir.filePath(name);
    return image.save(path) ? path : QString();
}

void MapViewTest::zoomFollowsFitAndCap_data()
{
    // `shown` is the scale on the screen and `factor` the zoom value kept by the view; the two can
    // differ at the limits. Both lists need one entry more than `steps` has letters.
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QList<double>>("shown");
    QTest::addColumn<QList<double>>("factor");
    // The first entry is the map as shown; each step is i (zoom in) or o (zoom out).
    QTest::newRow("small map fitted") << QSize(400, 300) << "oi" << QList<double>{2.0, 2.0, 2.1}
                                      << QList<double>{2.0, 2.0, 2.1};
    // The second step out shows 0.8, the scale at which all of 1000 x 700 fits (800 / 1000), while
    // the factor stays at 0.9. The step in starts from the factor, so both read 1.0 afterwards and
    // not 0.9.
    QTest::newRow("large map not shrunk") << QSize(1000, 700) << "ooi" << QList<double>{1.0, 0.9, 0.8, 1.0}
                                          << QList<double>{1.0, 0.9, 0.9, 1.0};
    // 21 steps of 0.1 lead from 1.0 to 3.1. The two further steps leave the shown scale there,
    // while the factor goes to 3.0 and back to 3.1.
    QTest::newRow("cap at 3.1") << QSize(1000, 700) << QString(21, QLatin1Char('i')) + "ii"
                                << QList<double>{1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0, 2.1,
                                                 2.2, 2.3, 2.4, 2.5, 2.6, 2.7, 2.8, 2.9, 3.0, 3.1, 3.1, 3.1}
                                << QList<double>{1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0, 2.1,
                                                 2.2, 2.3, 2.4, 2.5, 2.6, 2.7, 2.8, 2.9, 3.0, 3.1, 3.0, 3.1};
}

void MapViewTest::zoomFollowsFitAndCap()
{
    QFETCH(QSize, picture);
    QFETCH(QString, steps);
    QFETCH(QList<double>, shown);
    QFETCH(QList<double>, factor);
    ViewRig rig;
    QVERIFY(rig.exposed);
    rig.Show(Picture(QStringLiteral("zoom.png"), picture));
    QCOMPARE(rig.view->mapSize(), picture);
    // Round 0 checks the map as first shown, before any step, hence the `<=`. The comparisons
    // allow 0.001 because repeated steps of 0.1 are not exact in binary.
    for (int i = 0; i <= steps.size(); ++i) {
        if (i > 0)
            steps.at(i - 1) == QLatin1Char('i') ? rig.view->zoomIn() : rig.view->zoomOut();
        QVERIFY2(qAbs(rig.view->shownScale() - shown.at(i)) < 0.001,
                 qPrintable(QStringLiteral("step %1 shows %2").arg(i).arg(rig.view->shownScale())));
        QVERIFY2(qAbs(rig.view->zoom() - factor.at(i)) < 0.001,
                 qPrintable(QStringLiteral("step %1 factor %2").arg(i).arg(rig.view->zoom())));
    }
}

void MapViewTest::wheelZoomsByWholeSteps()
{
    ViewRig rig;
    QVERIFY(rig.exposed);
    rig.Show(Picture(QStringLiteral("wheel.png"), QSize(1000, 700)));
    const QPointF centre = rig.Shown().center();
    // Half a notch must not zoom yet.
    Wheel(rig.view->viewport(), 60);
    QCOMPARE(rig.view->shownScale(), 1.0);
    Wheel(rig.view->viewport(), 120);
    QVERIFY(qAbs(rig.view->shownScale() - 1.1) < 0.001);
    // The wheel turned at the middle, so the centre stays; the allowance covers scroll bars that
    // move in whole pixels.
    QVERIFY((rig.Shown().center() - centre).manhattanLength() < 2.0);
    // One step back to 1.0 is expected although -240 is two notches. Taking this event alone at
    // 120 a step would end at 0.9.
    Wheel(rig.view->viewport(), -240);
    QVERIFY(qAbs(rig.view->shownScale() - 1.0) < 0.001);
}

void MapViewTest::miniMapFrameFollowsAndMovesTheView()
{
    ViewRig rig;
    QVERIFY(rig.exposed);
    rig.Show(Picture(QStringLiteral("wide.png"), QSize(1000, 500)));
    KeyMapCropItem* frame = rig.MiniScene()->cropItem();
    // The picture of 1000 x 500 is drawn at 0.2 in the mini-map of 200 x 200, so it is 200 x 100
    // and sits (200 - 100) / 2 = 50 below the top.
    QCOMPARE(rig.MiniScene()->mapItem()->KeyMapDrawRect(), QRectF(0, 50, 200, 100));

    rig.manager.setCropRect(QPointF(250, 100), QSizeF(500, 250), false, 0);
    // 250 * 0.2 = 50 across and 100 * 0.2 + 50 = 70 down; the size 500 x 250 becomes 100 x 50.
    QCOMPARE(frame->pos(), QPointF(50, 70));
    QCOMPARE(frame->boundingRect().size(), QSizeF(100, 50));
    QVERIFY(frame->isVisible());

    // Dragged far right, the frame stops at the picture's edge and the view follows.
    QWidget* mini = rig.miniMap->viewport();
    // The press hits the middle of the frame (50 to 150 across, 70 to 120 down). The 300 pixels of
    // travel would put its left edge at 350, but it stops at 200 - 100 = 100, which is 100 / 0.2 =
    // 500 on the map.
    Drag(mini, QPoint(100, 95), QPoint(400, 95));
    QCOMPARE(frame->pos().x(), 100.0);
    QCOMPARE(rig.manager.GetCurrentMap()->crop_origin.x(), 500.0);
    QVERIFY2(qAbs(rig.Shown().right() - 1000.0) < 2.0, qPrintable(QString::number(rig.Shown().right())));

    // A hand drag of the zoomed view moves the frame.
    for (int i = 0; i < 5; ++i)
        rig.view->zoomIn();
    const QPointF before = frame->pos();
    // The picture follows the hand to the right, so the visible part, and with it the frame, moves
    // left.
    Drag(rig.view->viewport(), QPoint(400, 300), QPoint(600, 400));
    QVERIFY(frame->pos().x() < before.x());
    const QRectF shown = rig.Shown();
    // No offset is needed across, because the picture fills the mini-map's whole width; downwards
    // the 50 from above would have to be added.
    QVERIFY(qAbs(frame->pos().x() - shown.x() * 0.2) < 1.0);
    CKitTestEnvironment::SaveScreenshot(rig.miniMap->grab().toImage(), QStringLiteral("emap_minimap_frame.png"));
}

void MapViewTest::unreadablePictureShowsItemsOverThePlaceholder_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name");
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    QByteArray bmp("BM");
    QDataStream header(&bmp, QIODevice::Append);
    header.setByteOrder(QDataStream::LittleEndian);
    // A well-formed 24-bit header of 54 bytes followed by just 16 bytes of pixels, though the
    // declared size would need 60000 * 60000 * 3 bytes, over 10 GB. The size must be refused
    // before memory is taken for it. The byte order is set above because QDataStream writes
    // big-endian by default.
    header << quint32(54 + 16) << quint32(0) << quint32(54) << quint32(40) << qint32(60000) << qint32(60000)
           << quint16(1) << quint16(24) << quint32(0) << quint32(0) << qint32(2835) << qint32(2835) << quint32(0)
           << quint32(0) << quint64(0) << quint64(0);
    // Empty content means that the test writes no file at all.
    QTest::newRow("missing file") << QByteArray() << "missing.png";
    QTest::newRow("truncated PNG") << png.left(png.size() / 2) << "truncated.png";
    QTest::newRow("BMP declaring 60000 x 60000") << bmp << "huge.bmp";
    QTest::newRow("text named .png") << QByteArray("not a picture\n") << "text.png";
}

void MapViewTest::unreadablePictureShowsItemsOverThePlaceholder()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    const QString path = m_dir.filePath(name);
    if (!content.isEmpty()) {
        // The file is closed at the end of this block, so its bytes are on disk before the map is
        // shown.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    ViewRig rig;
    QVERIFY(rig.exposed);
    rig.Show(path);
    // Without a picture the map has no size and the scale is a plain 1.0, so the items keep their
    // stored coordinates.
    QCOMPARE(rig.view->mapSize(), QSize(0, 0));
    QCOMPARE(rig.view->shownScale(), 1.0);
    QCOMPARE(rig.view->mapScene()->figureItems().size(), 1);
    QVERIFY(rig.view->mapScene()->figureItems().first()->isVisible());
    // Every item at its stored place, over a placeholder as large as they need.
    QCOMPARE(rig.view->mapScene()->deviceItems().size(), 1);
    const MapItemDevice* camera = rig.view->mapScene()->deviceItems().first();
    QCOMPARE(camera->scenePos(), kCameraAt);
    // Both the scene and the placeholder must reach past the camera at (700, 520); an item outside
    // the scene rectangle could not be scrolled to.
    QVERIFY(rig.view->mapScene()->sceneRect().contains(camera->sceneBoundingRect()));
    QVERIFY(rig.view->mapItem()->sceneBoundingRect().contains(camera->sceneBoundingRect()));
    if (name == QLatin1String("missing.png"))
        CKitTestEnvironment::SaveScreenshot(rig.view->grab().toImage(), QStringLiteral("emap_missing_picture.png"));
    // Neither the zoom call nor the wheel may change the scale while there is no picture.
    rig.view->zoomOut();
    Wheel(rig.view->viewport(), -120);
    QCOMPARE(rig.view->shownScale(), 1.0);
    QVERIFY(!rig.MiniScene()->cropItem()->isVisible());
    // A drag in the mini-map must not bring up a frame, as there is no picture for it to mark.
    Drag(rig.miniMap->viewport(), QPoint(40, 15), QPoint(150, 150));
    QVERIFY(!rig.MiniScene()->cropItem()->isVisible());
}

QTEST_MAIN(MapViewTest)
#include "tst_MapView.moc"
