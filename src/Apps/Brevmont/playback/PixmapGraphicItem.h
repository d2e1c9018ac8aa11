#pragma once

#include <QGraphicsPixmapItem>

// A plain picture on the timeline.
class PixmapGraphicItem : public QGraphicsPixmapItem
{
public:
    using QGraphicsPixmapItem::QGraphicsPixmapItem;
};
