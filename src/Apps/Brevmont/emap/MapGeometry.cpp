/*
 * Computes positions, angles and drag results for the map items and fills the records of new
 * figures. The functions keep no state: a caller passes the values in and stores the result. For a
 * box drag, BoxHandles gives the handle corners, HitPoint and HandleHit find the one under the
 * mouse, and DragBox moves the edges and returns the mode to pass in with the next move. A
 * figure's second point lies in fields that depend on its sub type, so it is read and written
 * through FigurePoint and SetFigurePoint.
 */
#include "MapGeometry.h"

#include <QtMath>

#include <cmath>

namespace MapGeometry {

namespace {

// The shared colour list's "Blue" and "Gray" as stored colour values.
constexpr quint32 kBlue = 0xFF0048B8;
constexpr quint32 kGray = 0xFFB8B8B8;

// Box handles by column (0 left, 1 middle, 2 right) and row (0 top, 1 middle, 2 bottom).
constexpr int kModeAt[3][3] = {{1, 4, 6}, {2, 0, 7}, {3, 5, 8}};

// Searches the table backwards: mode 6 gives column 2, row 0. Mode 0 gives the middle cell, and an
// unknown mode runs the loops out, leaving column at 3, which DragBox tests.
void ColumnRowOf(int mode, int& column, int& row)
{
    for (column = 0; column < 3; ++column) {
        for (row = 0; row < 3; ++row) {
            if (kModeAt[column][row] == mode)
                return;
        }
    }
}

// Moves one pair of edges; side 0 is the low edge, 2 the high one. Returns the new side.
int DragEdges(double& low, double& high, int side, double item, double scene, double lowHandle, double highHandle)
{
    // When the low edge passes the high handle, the old high edge becomes the low one. With edges
    // 10 and 50 and the item at 70, the result is 50 and 70, and the drag goes on with side 2.
    if (side == 0) {
        if (scene > highHandle) {
            low = high;
            high = item;
            return 2;
        }
        low = item;
    } else if (side == 2) {
        if (scene < lowHandle) {
            high = low;
            low = item;
            return 0;
        }
        high = item;
    }
    // Side 1 reaches this with both edges untouched, so a middle handle moves the box along one
    // axis only.
    return side;
}

} // namespace

// The upper limit is tested first. On a map 800 wide, 795 becomes 782 and 5 becomes 18.
QPointF ClampToMap(const QPointF& point, const QSizeF& mapSize)
{
    const auto clamp = [](double value, double extent) {
        return value > extent - kBodyHalf ? extent - kBodyHalf : std::max(kBodyHalf, value);
    };
    return {clamp(point.x(), mapSize.width()), clamp(point.y(), mapSize.height())};
}

// A position inside the scene is kept even within the margin, but one outside on either axis has
// both clamped. In an 800 x 600 scene (5, 300) stays, while (5, 900) becomes (18, 582).
QPointF ClampDragged(const QPointF& position, const QRectF& sceneRect)
{
    if (sceneRect.contains(position))
        return position;
    const auto clamp = [](double value, double extent) {
        if (value < kBodyHalf)
            return kBodyHalf;
        return value > extent - kBodyHalf ? extent - kBodyHalf : value;
    };
    return {clamp(position.x(), sceneRect.width()), clamp(position.y(), sceneRect.height())};
}

double DraggedCoordinate(double value)
{
    return value <= kBodyHalf ? kBodyHalf + 1 : value;
}

// Centres the opening on the direction: direction 30 with a view of 90 starts at 30 - 45 = -15,
// wrapped to 345. Integer division drops the half degree of an odd view.
Sector CameraSector(int direction, int angleView)
{
    int start = direction - angleView / 2;
    if (start < 0)
        start += 360;
    return {start, angleView};
}

QRectF ReachRect(int reach)
{
    // Integer half: a reach of 5 gives a square from -2 to 3.
    const int half = reach / 2;
    return QRectF(-half, -half, reach, reach);
}

QList<QPointF> BoxHandles(const QPointF& p0, const QPointF& p1)
{
    const double x0 = p0.x(), y0 = p0.y(), x1 = p1.x(), y1 = p1.y();
    // The corners returned are the handles' top-left ones, hence the handle side is taken off. A
    // box from (0, 0) to (107, 57) has cx 50, cy 25, right 100 and bottom 50, so the handles stay
    // inside it.
    const double cx = x0 + (x1 - x0 - kBoxHandleSide) / 2;
    const double cy = y0 + (y1 - y0 - kBoxHandleSide) / 2;
    const double right = x1 - kBoxHandleSide, bottom = y1 - kBoxHandleSide;
    return {{x0, y0}, {cx, y0}, {right, y0}, {x0, cy}, {right, cy}, {x0, bottom}, {cx, bottom}, {right, bottom}};
}

QPointF LineHandle(const QPointF& end, int penWidth)
{
    const int half = penWidth / 2;
    // A pen of 4 puts the corner 4 pixels above and left of the line's end.
    return end - QPointF(half + 2, half + 2);
}

QPoint HitPoint(const QPointF& scenePosition)
{
    return {std::max(3, int(scenePosition.x())), std::max(3, int(scenePosition.y()))};
}

bool HandleHit(const QPointF& handle, int penWidth, const QPoint& mouse)
{
    // Integer division again: a pen of 4 gives a reach of 6 and a pen of 3 gives 5. Both borders
    // count as hits.
    const double reach = penWidth / 2 + 4;
    return mouse.x() >= handle.x() && mouse.x() <= handle.x() + reach && mouse.y() >= handle.y()
           && mouse.y() <= handle.y() + reach;
}

BoxDrag DragBox(BoxDrag box, const QPointF& itemPos, const QPointF& scenePos, const QList<QPointF>& handles)
{
    int column = 0, row = 0;
    ColumnRowOf(box.mode, column, row);
    // An unknown mode or an incomplete handle list returns the box unchanged.
    if (column == 3 || handles.size() != 8)
        return box;
    // Entries 0, 2 and 5 are the top-left, top-right and bottom-left handles, so together they
    // give all four limits.
    const double leftX = handles[0].x(), rightX = handles[2].x();
    const double topY = handles[0].y(), bottomY = handles[5].y();
    column = DragEdges(box.x0, box.x1, column, itemPos.x(), scenePos.x(), leftX, rightX);
    row = DragEdges(box.y0, box.y1, row, itemPos.y(), scenePos.y(), topY, bottomY);
    // A flip changes the mode: mode 1 dragged past the right handles alone becomes column 2, row
    // 0, which is mode 6.
    box.mode = kModeAt[column][row];
    return box;
}

double SectorRadius(const QSizeF& size)
{
    // A view of 200 x 150 gives 75 - 10 = 65.
    return std::min(size.width(), size.height()) / 2 - 10;
}

// Finds the acute angle first, then places it by quadrant; y grows downwards, so a smaller y is
// above. From (100, 100), the point (110, 90) gives 45, (90, 90) gives 135, (90, 110) gives 225
// and (110, 110) gives 315. Offsets are truncated, so a point less than a pixel away on both axes
// gives -1.
double PointAngle(const QPointF& centre, const QPointF& point)
{
    const int dx = std::abs(int(centre.x() - point.x()));
    const int dy = std::abs(int(centre.y() - point.y()));
    if (dx == 0 && dy == 0)
        return -1;
    const double e = dx == 0 ? 90.0 : qRadiansToDegrees(std::atan(double(dy) / dx));
    const bool right = point.x() >= centre.x(), left = point.x() <= centre.x();
    const bool above = point.y() <= centre.y();
    if (right && above)
        return e;
    if (left && above)
        return 180 - e;
    if (left)
        return 180 + e;
    return 360 - e;
}

// Doubles the shorter way round between the two, since the sector opens evenly to both sides:
// direction 350 and angle 10 differ by 340, thus 20, and give 40. An angle of 0 counts as 1.
double PreAngle(double direction, double angle)
{
    if (angle == 0)
        angle = 1;
    double m = std::fabs(direction - angle);
    if (m > 180)
        m = 360 - m;
    return std::round(2 * m);
}

Qt::PenStyle FigurePenStyle(int direction)
{
    switch (direction) {
    case 2:
        return Qt::DashLine;
    case 3:
        return Qt::DotLine;
    case 4:
        return Qt::DashDotLine;
    case 5:
        return Qt::DashDotDotLine;
    case 6:
        return Qt::CustomDashLine;
    default:
        return Qt::SolidLine;
    }
}

// Derived from the map's guid alone, so a map's figure group can be looked up without storing its
// guid anywhere.
QString FigureGroupGuid(const QString& mapGuid)
{
    return mapGuid + QLatin1Char('1');
}

TySpMapDeviceGroup NewFigureGroup(const QString& mapGuid)
{
    TySpMapDeviceGroup group(new stMapDeviceGroup());
    group->group_guid = FigureGroupGuid(mapGuid);
    group->map_guid = mapGuid;
    group->group_name = QStringLiteral("figure");
    group->is_new = true;
    return group;
}

int FigureSubType(MapMode mode)
{
    switch (mode) {
    case MapModeLine:
        return stMapdevice::SubTypeLine;
    case MapModeEllipse:
        return stMapdevice::SubTypeCircle;
    case MapModeRectangle:
        return stMapdevice::SubTypeRect;
    default:
        return 0;
    }
}

TySpMapDevice NewFigure(MapMode mode, const QPointF& press, const QPointF& release, const QString& mapGuid,
                        const QString& guid, int number)
{
    TySpMapDevice figure(new stMapdevice());
    figure->map_dev_guid = guid;
    figure->map_guid = mapGuid;
    figure->dev_main_type = 6;
    figure->dev_sub_type = FigureSubType(mode);
    const char* name = mode == MapModeLine ? "Line " : mode == MapModeEllipse ? "Circle " : "Rectangle ";
    figure->dev_name = QLatin1String(name) + QString::number(number);
    QPointF first = press, second = release;
    // Boxes are stored as top-left and bottom-right whatever way they were drawn: a press at (50,
    // 80) and release at (20, 100) give (20, 80) and (50, 100). A line keeps its drawn direction.
    if (mode != MapModeLine) {
        first = QPointF(std::min(press.x(), release.x()), std::min(press.y(), release.y()));
        second = QPointF(std::max(press.x(), release.x()), std::max(press.y(), release.y()));
    }
    figure->gm_point_x = first.x();
    figure->gm_point_y = first.y();
    // Needs dev_sub_type set above, as it selects the fields that take the point.
    SetFigurePoint(*figure, second);
    figure->dev_reach = 2;
    figure->dev_direction = 1;
    figure->dev_color = kBlue;
    figure->dev_op_color = mode == MapModeLine ? 255 : 102;
    figure->dev_outline_color = kGray;
    figure->dev_outline_op_color = 255;
    figure->dev_text_color = kGray;
    figure->dev_text_bg_color = kBlue;
    figure->dev_text_op_color = 255;
    figure->is_new = true;
    return figure;
}

QPointF FigurePoint(const stMapdevice& record)
{
    switch (record.dev_sub_type) {
    case stMapdevice::SubTypeLine:
        return {record.line_x, record.line_y};
    case stMapdevice::SubTypeCircle:
        return {record.circle_x, record.circle_y};
    case stMapdevice::SubTypeRect:
        return {record.rect_x, record.rect_y};
    default:
        // A record that is no figure yields (0, 0), and SetFigurePoint leaves such a record
        // unchanged.
        return {};
    }
}

void SetFigurePoint(stMapdevice& record, const QPointF& point)
{
    switch (record.dev_sub_type) {
    case stMapdevice::SubTypeLine:
        record.line_x = point.x();
        record.line_y = point.y();
        break;
    case stMapdevice::SubTypeCircle:
        record.circle_x = point.x();
        record.circle_y = point.y();
        break;
    case stMapdevice::SubTypeRect:
        record.rect_x = point.x();
        record.rect_y = point.y();
        break;
    default:
        break;
    }
}

} // namespace MapGeometry
