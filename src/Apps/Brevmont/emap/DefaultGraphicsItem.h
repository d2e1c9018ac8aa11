#pragma once

#include <QGraphicsItem>

// An item whose bounding rectangle is set from outside.
class DefaultGraphicsItem : public QGraphicsItem
{
public:
    using QGraphicsItem::QGraphicsItem;

    virtual void updateRect(const QRectF& rect);
    QRectF boundingRect() const override { return m_rect; }

protected:
    QRectF m_rect;
};
