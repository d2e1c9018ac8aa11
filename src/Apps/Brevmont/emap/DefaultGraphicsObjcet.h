#pragma once

#include <QGraphicsObject>

// A Qt object item whose bounding rectangle is set from outside.
class DefaultGraphicsObjcet : public QGraphicsObject
{
    Q_OBJECT

public:
    using QGraphicsObject::QGraphicsObject;

    virtual void updateRect(const QRectF& rect);
    QRectF boundingRect() const override { return m_rect; }

protected:
    QRectF m_rect;
};
