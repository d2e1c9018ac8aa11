/*
 * Paints a camera's view sector and lets the mouse edit it. Angles are in degrees,
 * counter-clockwise from the positive x axis. paint() also works out the radius and the handle
 * rectangles that the press handler tests, so hits depend on the last paint. A press picks a
 * handle or the direction, moves then change the preview angle or the direction, and
 * setDirection() and setPreAngle() signal new values.
 */
#include "DeviceRangeItem.h"

#include "MapGeometry.h"

#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QtMath>

#include <cmath>

DeviceRangeItem::DeviceRangeItem(QGraphicsItem* parent) : DefaultGraphicsObjcet(parent) {}

QPointF DeviceRangeItem::OnCircle(double angle) const
{
    const double radians = qDegreesToRadians(angle);
    // The y axis points down, so the sine is negated: with centre (100, 100) and radius 50, 90
    // degrees gives (100, 50).
    return m_rect.center() + QPointF(m_dRadius * std::cos(radians), -m_dRadius * std::sin(radians));
}

void DeviceRangeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const double w = m_rect.width(), h = m_rect.height();
    // Zero means the radius has not been worked out yet; OnCircle() needs it further down.
    if (m_dRadius == 0)
        m_dRadius = MapGeometry::SectorRadius(m_rect.size());
    const int d = int(2 * m_dRadius);
    const QRect circle(int(w / 2 - m_dRadius), int(h / 2 - m_dRadius), d, d);
    painter->setBrush(m_fillColor);
    painter->drawEllipse(circle);
    painter->setBrush(m_sectorColor);
    // drawPie() counts in sixteenths of a degree: direction 90 and angle 45 start at 1080 and span
    // 720.
    painter->drawPie(circle, int((m_dDirection - m_dAngle / 2) * 16), int(m_dAngle * 16));
    // The translucent white preview appears only while the edited opening differs from the
    // original one.
    if (m_dPreAngle != m_dAngle) {
        painter->setBrush(QColor(255, 255, 255, 102));
        painter->drawPie(circle, int((m_dDirection - m_dPreAngle / 2) * 16), int(m_dPreAngle * 16));
    }
    const QPointF centre = m_rect.center();
    QPainterPath line(centre);
    line.lineTo(OnCircle(m_dDirection));
    QPainterPathStroker stroker;
    stroker.setWidth(1);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setDashPattern({4, 2});
    // The dashed line is turned into an outline and filled, because the painter has no pen at this
    // point.
    painter->fillPath(stroker.createStroke(line), m_lineColor);

    const QPointF end = OnCircle(m_dDirection + m_dPreAngle / 2);
    const QPointF start = OnCircle(m_dDirection - m_dPreAngle / 2);
    // Refreshed even while the handles are hidden, so the mouse tests have current rectangles once
    // they are switched on.
    m_endHandle = QRectF(int(end.x() - 1.5), int(end.y() - 1.5), 5, 5);
    m_startHandle = QRectF(int(start.x() - 1.5), int(start.y() - 1.5), 5, 5);
    if (!m_bShowHandles)
        return;
    const QColor white(250, 250, 250, 255);
    painter->setPen(QPen(white, 1, Qt::DotLine));
    painter->drawLine(centre, end);
    painter->drawLine(centre, start);
    painter->fillRect(m_endHandle, white);
    painter->fillRect(m_startHandle, white);
}

void DeviceRangeItem::setDirection(double direction)
{
    // Stopping on an equal value ends the loop that would arise when a listener sets the direction
    // back.
    if (direction == m_dDirection)
        return;
    m_dDirection = direction;
    update();
    emit signalDirectionChange(m_dDirection);
}

void DeviceRangeItem::slotDirectionChange(double degrees)
{
    setDirection(degrees);
}

void DeviceRangeItem::setOriginalAngle(double angle)
{
    if (angle == m_dAngle)
        return;
    m_dAngle = angle;
    update();
}

void DeviceRangeItem::setPreAngle(double angle)
{
    if (angle == m_dPreAngle)
        return;
    m_dPreAngle = angle;
    emit signalPreAngleChange(angle);
    update();
}

void DeviceRangeItem::setColor(const QColor& sectorColor, const QColor& fillColor)
{
    m_sectorColor = sectorColor;
    m_fillColor = fillColor;
    update();
}

void DeviceRangeItem::slotNeedColorChange(QColor clr)
{
    m_fillColor = QColor(clr.red(), clr.green(), clr.blue(), 51);
    m_sectorColor = QColor(clr.red(), clr.green(), clr.blue(), 102);
    // The line takes the inverse colour to stand out from the sector: (0, 72, 184) gives (255,
    // 183, 71).
    m_lineColor = QColor(255 - clr.red(), 255 - clr.green(), 255 - clr.blue(), 255);
    update();
}

void DeviceRangeItem::DirectionFrom(const QPointF& point)
{
    const double angle = MapGeometry::PointAngle(m_rect.center(), point);
    // A negative angle from PointAngle() is not used, and the direction stays as it was.
    if (angle >= 0)
        setDirection(angle);
}

void DeviceRangeItem::PreAngleFrom(const QPointF& point)
{
    const double angle = MapGeometry::PointAngle(m_rect.center(), point);
    if (angle >= 0)
        setPreAngle(MapGeometry::PreAngle(m_dDirection, angle));
}

// The base handler is not called: it would ignore the press for an item that is neither movable
// nor selectable, and the moves would not arrive.
void DeviceRangeItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    qDebug() << "DeviceRangeItem press" << event->pos();
    const QPointF point = event->pos();
    // The grab area reaches 10 units beyond the handle: at (100, 100) with size 5 it covers x from
    // 90 to 115. Where both areas overlap, the end handle wins.
    m_bDragEnd = m_bShowHandles && m_endHandle.adjusted(-10, -10, 10, 10).contains(point);
    m_bDragStart = !m_bDragEnd && m_bShowHandles && m_startHandle.adjusted(-5, -5, 10, 10).contains(point);
    if (!m_bDragEnd && !m_bDragStart)
        DirectionFrom(point);
}

void DeviceRangeItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    qDebug() << "DeviceRangeItem move" << event->pos();
    // The choice made at the press holds for the whole drag, even when the mouse leaves the
    // handle.
    if (m_bShowHandles && (m_bDragEnd || m_bDragStart))
        PreAngleFrom(event->pos());
    else
        DirectionFrom(event->pos());
}

void DeviceRangeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // The drag flags are left alone, since the next press sets both anew.
    qDebug() << "DeviceRangeItem release" << event->pos();
}
