#pragma once

#include <QGraphicsObject>

// A filled rectangle marking the play time.
class LineGraphicItem : public QGraphicsObject
{
    Q_OBJECT

public:
    explicit LineGraphicItem(const QRectF& rect, QGraphicsItem* parent = nullptr);

    void setRect(const QRectF& rect);
    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRectF m_rect;
};
