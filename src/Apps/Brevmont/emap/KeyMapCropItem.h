#pragma once

#include "DefaultGraphicsObjcet.h"

// The mini-map's frame over the part of the map the main view shows.
class KeyMapCropItem : public DefaultGraphicsObjcet
{
    Q_OBJECT

public:
    using DefaultGraphicsObjcet::DefaultGraphicsObjcet;

    void updateRect(const QRectF& rect) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

signals:
    void changeRect(QRectF rect, bool bToKeymap, int nZoom);
    void ZoomRect(int nZoom);

protected:
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
};
