/*
 * Fills a fixed 36 by 36 square with one colour and repaints whenever the colour is set.
 */
#include "DeviceBkItem.h"

#include <QPainter>

DeviceBkItem::DeviceBkItem()
{
    m_rect = QRectF(0, 0, 36, 36);
}

void DeviceBkItem::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void DeviceBkItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(m_rect, m_color);
}
