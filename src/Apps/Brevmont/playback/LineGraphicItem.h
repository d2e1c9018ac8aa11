#pragma once

#include "FilledRectItem.h"

// A filled rectangle marking the play time.
class LineGraphicItem : public FilledRectItem
{
    Q_OBJECT

public:
    explicit LineGraphicItem(const QRectF& rect, QGraphicsItem* parent = nullptr);
};
