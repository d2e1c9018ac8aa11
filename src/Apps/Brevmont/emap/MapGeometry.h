#pragma once

#include "MapDevice.h"
#include "MapDeviceGroup.h"
#include "MapMode.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <Qt>

// The arithmetic of the e-map items, without items. Angles are degrees counter-clockwise
// from the 3 o'clock direction; positions are map-image pixels.
namespace MapGeometry {

// Half the side of a camera's body square: a camera's centre keeps this far from the edges.
constexpr double kBodyHalf = 18.0;
// The cells where cameras without a position stand: ten to a row, 65 pixels apart from 36.
constexpr int kCellColumns = 10;
constexpr double kCellOrigin = 36.0;
constexpr double kCellPitch = 65.0;

// A stored camera position placed on a map image of the size.
QPointF ClampToMap(const QPointF& point, const QSizeF& mapSize);
// A dragged camera position: one outside the scene is pulled back inside the margins.
QPointF ClampDragged(const QPointF& position, const QRectF& sceneRect);
// A dragged camera's stored coordinate: 18 or less becomes 19.
double DraggedCoordinate(double value);

// The view sector of a camera, in degrees.
struct Sector
{
    int start;
    int span;
};
Sector CameraSector(int direction, int angleView);
// The square of the reach circle about the camera's centre.
QRectF ReachRect(int reach);

// The eight handle positions of a figure's bounding box, in the order top-left, top,
// top-right, left, right, bottom-left, bottom, bottom-right (drag modes 1 to 8).
QList<QPointF> BoxHandles(const QPointF& p0, const QPointF& p1);
constexpr double kBoxHandleSide = 7.0;
// The top-left corner of a line-end handle of the pen width.
QPointF LineHandle(const QPointF& end, int penWidth);
// The mouse position that the handle tests use: truncated and raised to at least 3.
QPoint HitPoint(const QPointF& scenePosition);
// Whether the mouse is on the handle whose top-left corner is there.
bool HandleHit(const QPointF& handle, int penWidth, const QPoint& mouse);

// A box drag: the edges after the move and the drag mode it continues in.
struct BoxDrag
{
    double x0, y0, x1, y1;
    int mode;
};
// Moves the edges that handle mode controls to the item position, flipping an edge that
// passed the opposite handles (scene positions of the last drawing).
BoxDrag DragBox(BoxDrag box, const QPointF& itemPos, const QPointF& scenePos, const QList<QPointF>& handles);

// Radius of the property view's sector in a view of the size.
double SectorRadius(const QSizeF& size);
// The angle of a point seen from the centre; -1 for the centre itself.
double PointAngle(const QPointF& centre, const QPointF& point);
// The preview opening for a handle at the angle about the direction.
double PreAngle(double direction, double angle);

// The pen style of a figure's dev_direction.
Qt::PenStyle FigurePenStyle(int direction);
// The group holding a map's figures.
QString FigureGroupGuid(const QString& mapGuid);
TySpMapDeviceGroup NewFigureGroup(const QString& mapGuid);
// The figure record of a line, ellipse or rectangle drawn from press to release.
TySpMapDevice NewFigure(MapMode mode, const QPointF& press, const QPointF& release, const QString& mapGuid,
                        const QString& guid, int number);
// The figure sub type a drawing mode makes; 0 for the others.
int FigureSubType(MapMode mode);
// The second point of a figure record by its kind; moves it.
QPointF FigurePoint(const stMapdevice& record);
void SetFigurePoint(stMapdevice& record, const QPointF& point);

} // namespace MapGeometry
