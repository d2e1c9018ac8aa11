/*
 * Declares an icon item whose bounds come from its pixmap and whose rotation follows a direction
 * in degrees.
 */
#pragma once

#include "DefaultGraphicsObjcet.h"

#include <QPixmap>

// The device icon, turned counter-clockwise by the camera direction.
class DeviceImageItem : public DefaultGraphicsObjcet
{
    Q_OBJECT

public:
    explicit DeviceImageItem(QGraphicsItem* parent = nullptr);

    // Does nothing on purpose: boundingRect() is taken from the pixmap, so a rectangle from
    // outside has no effect.
    void updateRect(const QRectF&) override {}
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

public slots:
    void slotDirectionChange(double direction);
    void slotAngleChange(double angle);

private:
    void Turn();

    QPixmap m_pixmap;
    double m_dDirection = 0;
    double m_dAngle = 0;
};
