/*
 * Draws the frame rectangle and reports its size changes and wheel turns as signals.
 */
#include "KeyMapCropItem.h"

#include <QGraphicsSceneWheelEvent>
#include <QPainter>

void KeyMapCropItem::updateRect(const QRectF& rect)
{
    // An equal rectangle stops here, which ends the round trip when the manager sends the same
    // crop back.
    if (rect == m_rect)
        return;
    DefaultGraphicsObjcet::updateRect(rect);
    emit changeRect(rect, false, 0);
}

void KeyMapCropItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(QColor(10, 133, 235, 255), 2));
    painter->setBrush(QColor(10, 133, 235, 180));
    painter->drawRect(m_rect);
}

void KeyMapCropItem::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    // Only the sign counts: a delta of 120 or 240 gives one step.
    emit ZoomRect(event->delta() > 0 ? 1 : -1);
    event->accept();
}
