/*
 * Lets a pixmap be dragged sideways within its parent and reports each new x.
 */
#include "ExportHandle.h"

ExportHandle::ExportHandle(const QPixmap& pixmap, QGraphicsItem* parent)
    : QGraphicsPixmapItem(pixmap, parent)
{
    setFlag(QGraphicsItem::ItemIsMovable);
}

void ExportHandle::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // The base class follows the pointer freely; the clamp below then corrects that position.
    QGraphicsPixmapItem::mouseMoveEvent(event);
    const qreal parentWidth = parentItem() ? parentItem()->boundingRect().width() : 0;
    const qreal x = std::max(0.0, std::min(parentWidth - boundingRect().width(), pos().x()));
    setPos(x, 0);
    emit xChanged(x);
}
