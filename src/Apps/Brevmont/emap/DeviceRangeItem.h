/*
 * Declares the item that draws and edits a view sector. The original angle is the opening in force
 * and the preview angle the one being edited; both share one direction and one circle. A changed
 * direction or preview angle is signalled, while a changed original angle only repaints.
 */
#pragma once

#include "DefaultGraphicsObjcet.h"

#include <QColor>

// The view-sector editor: the reach circle, the view sector, the preview sector of the
// opening being edited, the dashed direction line and the two edge handles.
class DeviceRangeItem : public DefaultGraphicsObjcet
{
    Q_OBJECT

public:
    explicit DeviceRangeItem(QGraphicsItem* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setDirection(double direction);
    void setOriginalAngle(double angle);
    void setPreAngle(double angle);
    double getPreAngle() const { return m_dPreAngle; }
    void setColor(const QColor& sectorColor, const QColor& fillColor);
    // The handles can be dragged only while this is on; otherwise a press sets the direction.
    void showHandleItem(bool on) { m_bShowHandles = on; }
    double radius() const { return m_dRadius; }
    QColor fillColor() const { return m_fillColor; }
    QColor sectorColor() const { return m_sectorColor; }
    QColor lineColor() const { return m_lineColor; }

signals:
    void signalDirectionChange(double degrees);
    void signalPreAngleChange(double angle);

public slots:
    void slotDirectionChange(double degrees);
    void slotNeedColorChange(QColor clr);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // The point on the circle at the angle.
    QPointF OnCircle(double angle) const;
    void DirectionFrom(const QPointF& point);
    void PreAngleFrom(const QPointF& point);

    // Stays zero until the first paint() works it out from the item's size.
    double m_dRadius = 0;
    // This and the next two are in degrees; equal angles mean there is no preview to draw.
    double m_dAngle = 45;
    double m_dPreAngle = 45;
    double m_dDirection = 45;
    QColor m_fillColor{0, 72, 184, 51};
    QColor m_sectorColor{0, 72, 184, 102};
    QColor m_lineColor{255, 183, 71, 255};
    bool m_bShowHandles = false;
    // Written by paint() and read by mousePressEvent(), in item coordinates.
    QRectF m_endHandle;
    QRectF m_startHandle;
    // At most one of the two flags is true; both false means that the direction is dragged.
    bool m_bDragEnd = false;
    bool m_bDragStart = false;
};
