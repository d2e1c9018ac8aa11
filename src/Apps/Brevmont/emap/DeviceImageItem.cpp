/*
 * Draws a pixmap at its own size and rotates the item about the pixmap's centre when a new
 * direction arrives.
 */
#include "DeviceImageItem.h"

#include <QPainter>

DeviceImageItem::DeviceImageItem(QGraphicsItem* parent)
    : DefaultGraphicsObjcet(parent), m_pixmap(QStringLiteral(":/SelvantaV2/images/map_ic_device_nor.png"))
{
}

QRectF DeviceImageItem::boundingRect() const
{
    return QRectF(0, 0, m_pixmap.width(), m_pixmap.height());
}

void DeviceImageItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(0, 0, m_pixmap);
}

void DeviceImageItem::slotDirectionChange(double direction)
{
    m_dDirection = direction;
    Turn();
}

void DeviceImageItem::slotAngleChange(double angle)
{
    m_dAngle = angle;
    Turn();
}

void DeviceImageItem::Turn()
{
    setTransformOriginPoint(boundingRect().center());
    // Qt turns clockwise for positive angles, so 360 minus the direction turns the icon
    // counter-clockwise: direction 90 gives 270, a quarter turn to the left.
    setRotation(360 - m_dDirection);
}
