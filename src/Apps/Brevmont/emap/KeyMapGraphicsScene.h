#pragma once

#include "KeyMapCropItem.h"
#include "KeyMapGraphicsItem.h"
#include "Map.h"

#include <QGraphicsScene>
#include <QPointF>
#include <QSizeF>

class MapCtrlManager;

// The mini-map's scene: the whole map picture and the frame of the main view's shown part,
// kept in step with the main view through the map's hub in both directions.
class KeyMapGraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    KeyMapGraphicsScene(MapCtrlManager* manager, QObject* parent = nullptr);

    KeyMapGraphicsItem* mapItem() { return m_pMapItem; }
    KeyMapCropItem* cropItem() const { return m_pCropItem; }
    // The placeholder in place of the map picture, the frame hidden.
    void ShowPlaceholder();

public slots:
    void slotChangeMap(TySpMap spMap);
    void slotCropRectChangeFromMainMap(QPointF pt, QSizeF size, bool bToKeymap);
    void slotCropRectChangeFromKeyMap(QRectF rect, bool bToKeymap, int nZoom);
    void slotZoomRect(int nZoom);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // A mini-map rectangle in map pixels, kept inside the picture.
    QRectF ToImage(const QPointF& topLeft, const QSizeF& size) const;

    MapCtrlManager* m_pManager;
    KeyMapGraphicsItem* m_pMapItem;
    KeyMapCropItem* m_pCropItem;
    bool m_bDrag = false;
    QPointF m_ptOffset;
};
