/*
 * Gives the base rectangle item its fixed blue fill colour.
 */
#include "LineGraphicItem.h"

LineGraphicItem::LineGraphicItem(const QRectF& rect, QGraphicsItem* parent)
    : FilledRectItem(rect, QColor(59, 135, 192), parent)
{
}
