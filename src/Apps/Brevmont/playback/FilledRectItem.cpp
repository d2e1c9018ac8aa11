/*
 * Paints a resizable, single-colour rectangle.
 */
#include "FilledRectItem.h"

#include <QPainter>

FilledRectItem::FilledRectItem(const QRectF& rect, const QColor& colour, QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , m_rect(rect)
    , m_colour(colour)
{
}

void FilledRectItem::setRect(const QRectF& rect)
{
    // Must come before m_rect changes, because the scene still indexes the item by its old bounds.
    prepareGeometryChange();
    m_rect = rect;
    update();
}

void FilledRectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(m_rect, m_colour);
}
