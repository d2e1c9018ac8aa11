// The arithmetic of the camera and figure items and of the view-sector editor.
#include "MapGeometry.h"

#include <QtTest>

using namespace MapGeometry;

// Checks the MapGeometry functions against worked numbers, with no scene, view or database
// involved. Ten of the twelve tests are table driven: Qt Test runs the slot ending in _data first
// to declare columns and rows, then runs the slot of the same name once per row. QFETCH finds a
// value by column name, so the name and type there must agree with addColumn. The tests share no
// state and can run alone or in any order.
class MapGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void clampToMap_data();
    void clampToMap();
    void clampDragged_data();
    void clampDragged();
    void sectorAndReach_data();
    void sectorAndReach();
    void boxHandlesOfARectangle();
    void handleHitArea_data();
    void handleHitArea();
    void boxDragsFlipAndMirror_data();
    void boxDragsFlipAndMirror();
    void lineEnds();
    void sectorRadius_data();
    void sectorRadius();
    void pointAngle_data();
    void pointAngle();
    void preAngle_data();
    void preAngle();
    void penStyle_data();
    void penStyle();
    void figureRecords_data();
    void figureRecords();
};

void MapGeometryTest::clampToMap_data()
{
    QTest::addColumn<QPointF>("stored");
    QTest::addColumn<QPointF>("placed");
    // A margin of 18 is kept at each edge: 0 becomes 18, and 5000 becomes 1920 - 18 = 1902 across
    // and 1080 - 18 = 1062 down.
    QTest::newRow("origin") << QPointF(0, 0) << QPointF(18, 18);
    QTest::newRow("far out") << QPointF(5000, 5000) << QPointF(1902, 1062);
    QTest::newRow("inside") << QPointF(500, 400) << QPointF(500, 400);
}

void MapGeometryTest::clampToMap()
{
    QFETCH(QPointF, stored);
    QFETCH(QPointF, placed);
    QCOMPARE(ClampToMap(stored, QSizeF(1920, 1080)), placed);
}

void MapGeometryTest::clampDragged_data()
{
    QTest::addColumn<QPointF>("dragged");
    QTest::addColumn<QPointF>("kept");
    QTest::newRow("left of the map") << QPointF(-40, 300) << QPointF(18, 300);
    QTest::newRow("below the map") << QPointF(500, 900) << QPointF(500, 682);
    // A dragged centre is pulled back to the margin when it leaves the map, as 900 goes to 700 -
    // 18 = 682. Between the edge and the margin it stays put, so 5 remains 5 here where ClampToMap
    // would give 18.
    QTest::newRow("inside near the edge") << QPointF(5, 5) << QPointF(5, 5);
}

void MapGeometryTest::clampDragged()
{
    QFETCH(QPointF, dragged);
    QFETCH(QPointF, kept);
    QCOMPARE(ClampDragged(dragged, QRectF(0, 0, 1000, 700)), kept);
    // Exactly 18 is reported as 19 during a drag, while 18.5 passes unchanged.
    QCOMPARE(DraggedCoordinate(18), 19.0);
    QCOMPARE(DraggedCoordinate(18.5), 18.5);
}

void MapGeometryTest::sectorAndReach_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("reach");
    QTest::addColumn<QRectF>("square");
    // The sector starts half the opening before the direction and wraps into 0 to 359: 10 - 30 =
    // -20 becomes 340. A reach of 0 gives a null rectangle.
    QTest::newRow("across 0") << 10 << 60 << 340 << 0 << QRectF();
    // An odd reach keeps its full size, but the corner sits at the whole half: 201 starts at -100
    // and ends at 101.
    QTest::newRow("300") << 300 << 60 << 270 << 201 << QRectF(-100, -100, 201, 201);
    // Half of 45 is not whole; 90 - 22.5 = 67.5 is expected as 68.
    QTest::newRow("odd opening") << 90 << 45 << 68 << 200 << QRectF(-100, -100, 200, 200);
}

void MapGeometryTest::sectorAndReach()
{
    QFETCH(int, direction);
    QFETCH(int, angle);
    QFETCH(int, start);
    QFETCH(int, reach);
    QFETCH(QRectF, square);
    const Sector sector = CameraSector(direction, angle);
    QCOMPARE(sector.start, start);
    QCOMPARE(sector.span, angle);
    QCOMPARE(ReachRect(reach), square);
}

void MapGeometryTest::boxHandlesOfARectangle()
{
    // These are the top-left corners of handles 7 wide that lie inside the box: the right column
    // is at 200 - 7 = 193 and the middle one at (100 + 193) / 2 = 146.5. The order runs row by row
    // from the top left, and a drag mode is the index in this list plus 1.
    const QList<QPointF> expected = {{100, 100}, {146.5, 100}, {193, 100}, {100, 126.5},
                                     {193, 126.5}, {100, 153},  {146.5, 153}, {193, 153}};
    QCOMPARE(BoxHandles({100, 100}, {200, 160}), expected);
}

void MapGeometryTest::handleHitArea_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("mouse");
    QTest::addColumn<bool>("hit");
    QTest::newRow("width 2, corner") << 2 << QPoint(100, 100) << true;
    // A thin outline still gets a usable hit area: with width 2 the offsets 0 to 5 hit and 6
    // misses. With width 10 they run from 0 to 9.
    QTest::newRow("width 2, 5 right") << 2 << QPoint(105, 105) << true;
    QTest::newRow("width 2, 6 right") << 2 << QPoint(106, 100) << false;
    QTest::newRow("width 10, 9 right") << 10 << QPoint(109, 109) << true;
    QTest::newRow("width 10, 10 right") << 10 << QPoint(100, 110) << false;
    QTest::newRow("left of it") << 10 << QPoint(99, 100) << false;
}

void MapGeometryTest::handleHitArea()
{
    QFETCH(int, width);
    QFETCH(QPoint, mouse);
    QFETCH(bool, hit);
    QCOMPARE(HandleHit({100, 100}, width, mouse), hit);
}

void MapGeometryTest::boxDragsFlipAndMirror_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPointF>("mouse");
    QTest::addColumn<QRectF>("edges");  // x0, y0 as the corner, x1, y1 as width and height fields
    QTest::addColumn<int>("continued");
    const auto edges = [](double x0, double y0, double x1, double y1) { return QRectF(x0, y0, x1, y1); };
    QTest::newRow("right edge inside") << 5 << QPointF(180, 130) << edges(100, 100, 180, 160) << 5;
    // Once the mouse crosses the opposite edge the corners are swapped to stay ordered, and the
    // drag goes on as the mirrored handle. Here x 80 passes the left edge at 100, so the box spans
    // 80 to 100 and mode 5 turns into 4.
    QTest::newRow("right edge past the left") << 5 << QPointF(80, 130) << edges(80, 100, 100, 160) << 4;
    QTest::newRow("top-left past bottom-right") << 1 << QPointF(250, 220) << edges(200, 160, 250, 220) << 8;
    QTest::newRow("top-right past bottom-left") << 3 << QPointF(50, 200) << edges(50, 160, 100, 200) << 6;
    QTest::newRow("top past bottom") << 2 << QPointF(150, 170) << edges(100, 160, 200, 170) << 7;
    // Each axis flips on its own. The mouse passes the right edge at 200 but stays below the top
    // at 100, so bottom-left becomes bottom-right, not top-right.
    QTest::newRow("bottom-left, only x flips") << 6 << QPointF(240, 150) << edges(200, 100, 240, 150) << 8;
}

void MapGeometryTest::boxDragsFlipAndMirror()
{
    QFETCH(int, mode);
    QFETCH(QPointF, mouse);
    QFETCH(QRectF, edges);
    QFETCH(int, continued);
    // The box is rebuilt for each row, so a flip in one row cannot carry over to the next.
    const BoxDrag moved = DragBox({100, 100, 200, 160, mode}, mouse, mouse, BoxHandles({100, 100}, {200, 160}));
    QCOMPARE(QRectF(moved.x0, moved.y0, moved.x1, moved.y1), edges);
    QCOMPARE(moved.mode, continued);
}

void MapGeometryTest::lineEnds()
{
    // Fractions are cut off and a coordinate is at least 3, so 250.9 gives 250 while 1.7 and 2.9
    // give 3.
    QCOMPARE(HitPoint({1.7, 250.9}), QPoint(3, 250));
    QCOMPARE(HitPoint({40.2, 2.9}), QPoint(40, 3));
    // The handle's corner is set back from the line end by 3 at width 2 and by 7 at width 10,
    // which keeps the end inside the handle.
    QCOMPARE(LineHandle({100, 100}, 2), QPointF(97, 97));
    QCOMPARE(LineHandle({100, 100}, 10), QPointF(93, 93));
}

void MapGeometryTest::sectorRadius_data()
{
    QTest::addColumn<QSizeF>("view");
    QTest::addColumn<double>("radius");
    // Half the shorter side less 10: 212 / 2 - 10 = 96, and 180 / 2 - 10 = 80.
    QTest::newRow("properties dock") << QSizeF(238, 212) << 96.0;
    QTest::newRow("editor page") << QSizeF(180, 180) << 80.0;
}

void MapGeometryTest::sectorRadius()
{
    QFETCH(QSizeF, view);
    QFETCH(double, radius);
    QCOMPARE(SectorRadius(view), radius);
}

void MapGeometryTest::pointAngle_data()
{
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<double>("angle");
    QTest::newRow("3 o'clock") << QPointF(50, 0) << 0.0;
    // Angles grow counter-clockwise from 3 o'clock although y grows downwards, so a point above
    // the centre has a negative y offset and gives 90.
    QTest::newRow("12 o'clock") << QPointF(0, -50) << 90.0;
    QTest::newRow("9 o'clock") << QPointF(-50, 0) << 180.0;
    QTest::newRow("lower left") << QPointF(-50, 50) << 225.0;
    QTest::newRow("lower right") << QPointF(50, 50) << 315.0;
    QTest::newRow("upper left") << QPointF(-50, -50) << 135.0;
    // Less than a pixel from the centre there is no usable direction, and -1 says so; callers must
    // test for it before using the angle.
    QTest::newRow("centre") << QPointF(0.4, -0.6) << -1.0;
}

void MapGeometryTest::pointAngle()
{
    QFETCH(QPointF, offset);
    QFETCH(double, angle);
    const QPointF centre(119, 106);
    QCOMPARE(PointAngle(centre, centre + offset), angle);
}

void MapGeometryTest::preAngle_data()
{
    QTest::addColumn<double>("direction");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("opening");
    QTest::newRow("30 about 0") << 0.0 << 30.0 << 60.0;
    // The opening is twice the shorter way round from the direction: 350 is 10 away from 0, which
    // gives 20, not 700.
    QTest::newRow("350 about 0") << 0.0 << 350.0 << 20.0;
    // An edge dragged onto the direction itself leaves an opening of 2, so the sector never closes
    // completely.
    QTest::newRow("0 about 0") << 0.0 << 0.0 << 2.0;
    QTest::newRow("45 about 90") << 90.0 << 45.0 << 90.0;
}

void MapGeometryTest::preAngle()
{
    QFETCH(double, direction);
    QFETCH(double, angle);
    QFETCH(double, opening);
    QCOMPARE(PreAngle(direction, angle), opening);
}

void MapGeometryTest::penStyle_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("style");
    // Values 2 and 6 are Qt::PenStyle numbers. 0 would be Qt::NoPen and 7 lies past the last
    // style, so both fall back to a solid line.
    QTest::newRow("0") << 0 << int(Qt::SolidLine);
    QTest::newRow("2") << 2 << int(Qt::DashLine);
    QTest::newRow("6") << 6 << int(Qt::CustomDashLine);
    QTest::newRow("7") << 7 << int(Qt::SolidLine);
}

void MapGeometryTest::penStyle()
{
    QFETCH(int, direction);
    QFETCH(int, style);
    QCOMPARE(int(FigurePenStyle(direction)), style);
}

void MapGeometryTest::figureRecords_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("subType");
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("second");
    QTest::addColumn<quint32>("opacity");
    // The stroke runs from (100, 100) to (40, 300). A line keeps its two ends as drawn, while the
    // ellipse and rectangle below are sorted into top-left (40, 100) and bottom-right (100, 300).
    // The u suffix matters: the column is quint32, and Qt Test rejects a streamed value of another
    // type.
    QTest::newRow("line") << int(MapModeLine) << "Line 0" << 14 << QPointF(100, 100) << QPointF(40, 300) << 255u;
    QTest::newRow("ellipse") << int(MapModeEllipse) << "Circle 0" << 15 << QPointF(40, 100) << QPointF(100, 300)
                             << 102u;
    QTest::newRow("rectangle") << int(MapModeRectangle) << "Rectangle 0" << 16 << QPointF(40, 100)
                               << QPointF(100, 300) << 102u;
}

void MapGeometryTest::figureRecords()
{
    QFETCH(int, mode);
    QFETCH(QString, name);
    QFETCH(int, subType);
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);
    QFETCH(quint32, opacity);
    const TySpMapDevice figure =
        NewFigure(MapMode(mode), {100, 100}, {40, 300}, QStringLiteral("map"), QStringLiteral("{id}"), 0);
    QCOMPARE(figure->dev_name, name);
    QCOMPARE(figure->dev_main_type, 6);
    QCOMPARE(figure->dev_sub_type, subType);
    QCOMPARE(QPointF(figure->gm_point_x, figure->gm_point_y), first);
    // FigurePoint reads the second point whatever the kind, so one check serves the three rows.
    QCOMPARE(FigurePoint(*figure), second);
    QCOMPARE(figure->dev_op_color, opacity);
    QCOMPARE(figure->dev_color, 0xFF0048B8u);
    QCOMPARE(figure->dev_outline_color, 0xFFB8B8B8u);
    QCOMPARE(figure->dev_reach, 2);
    QCOMPARE(figure->dev_direction, 1);
    // A new figure is flagged as new alone; a changed or deleted flag here would send it down a
    // different saving path.
    QVERIFY(figure->is_new && !figure->is_changed && !figure->is_deleted);
    const TySpMapDeviceGroup group = NewFigureGroup(QStringLiteral("map"));
    // The group's guid is derived from the map's by appending 1, so the same map leads to the same
    // figure group again.
    QCOMPARE(group->group_guid, QStringLiteral("map1"));
    QCOMPARE(group->group_name, QStringLiteral("figure"));
}

QTEST_MAIN(MapGeometryTest)
#include "tst_MapGeometry.moc"
