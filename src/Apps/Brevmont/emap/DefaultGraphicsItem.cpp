/*
 * Replaces an item's bounds, telling the scene's index before they change.
 */
#include "DefaultGraphicsItem.h"

void DefaultGraphicsItem::updateRect(const QRectF& rect)
{
    prepareGeometryChange();
    m_rect = rect;
    update();
}
