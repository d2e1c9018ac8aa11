/*
 * Replaces the bounds the same way for items with signals and slots.
 */
#include "DefaultGraphicsObjcet.h"

void DefaultGraphicsObjcet::updateRect(const QRectF& rect)
{
    prepareGeometryChange();
    m_rect = rect;
    update();
}
