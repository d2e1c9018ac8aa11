#include "LineGraphicItem.h"

#include <QPainter>

LineGraphicItem::LineGraphicItem(const QRectF& rect, QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , m_rect(rect)
{
}

void LineGraphicItem::setRect(const QRectF& rect)
{
    prepareGeometryChange();
    m_rect = rect;
}

void LineGraphicItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(m_rect, QColor(59, 135, 192));
}
