/*
 * A graphics item whose stored rectangle is both its bounds and its painted area.
 */
#pragma once

#include <QColor>
#include <QGraphicsObject>

// A rectangle filled with one colour, without an outline.
class FilledRectItem : public QGraphicsObject
{
    Q_OBJECT

public:
    FilledRectItem(const QRectF& rect, const QColor& colour, QGraphicsItem* parent = nullptr);

    void setRect(const QRectF& rect);
    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    // In item coordinates; change it through setRect so the scene learns of it.
    QRectF m_rect;
    QColor m_colour;
};
