/*
 * Declares a rectangle item whose label is a public field: the scene writes the name directly and
 * then calls update, since nothing here repaints on a change.
 */
#pragma once

#include <QFont>
#include <QGraphicsRectItem>
#include <QPen>

// The name cell of one channel row.
class ChannelNameRectItem : public QGraphicsRectItem
{
public:
    explicit ChannelNameRectItem(QRectF rect);

    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QRectF m_rect;
    QString m_strName;
    QPen m_borderPen;
    QPen m_textPen;
    QFont m_font;
};
