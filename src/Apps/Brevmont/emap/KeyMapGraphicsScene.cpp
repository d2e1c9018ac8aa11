/*
 * Ties the mini-map picture and its frame to the main view through the manager. The main view's
 * crop arrives in picture pixels as signalCropChange and places the frame. A drag goes the other
 * way: ToImage() turns the wanted place into picture pixels, setCropRect() hands it to the
 * manager, and the signal that comes back moves the frame. A new map replaces the picture, or
 * brings up the placeholder if its file cannot be read.
 */
#include "KeyMapGraphicsScene.h"

#include "MapCtrlManager.h"
#include "MapPicture.h"

#include <QGraphicsSceneMouseEvent>

KeyMapGraphicsScene::KeyMapGraphicsScene(MapCtrlManager* manager, QObject* parent)
    : QGraphicsScene(parent), m_pManager(manager), m_pMapItem(new KeyMapGraphicsItem), m_pCropItem(new KeyMapCropItem)
{
    ShowPlaceholder();
    setBackgroundBrush(QColor(8, 23, 35, 255));
    addItem(m_pMapItem);
    // Set before changeRect is connected, so this starting size is not reported as a crop.
    m_pCropItem->updateRect(QRectF(0, 0, 80, 30));
    addItem(m_pCropItem);
    m_pCropItem->setFlags(QGraphicsItem::ItemIsFocusable);
    m_pCropItem->hide();
    connect(manager, &MapCtrlManager::ShowMap, this, &KeyMapGraphicsScene::slotChangeMap);
    connect(manager, &MapCtrlManager::signalCropChange, this,
            [this](QPointF pt, QSizeF size, bool bToKeymap, int) { slotCropRectChangeFromMainMap(pt, size, bToKeymap); });
    connect(m_pCropItem, &KeyMapCropItem::changeRect, this, &KeyMapGraphicsScene::slotCropRectChangeFromKeyMap);
    connect(m_pCropItem, &KeyMapCropItem::ZoomRect, this, &KeyMapGraphicsScene::slotZoomRect);
    // Refits the picture whenever the view's resize changes the scene rectangle.
    connect(this, &QGraphicsScene::sceneRectChanged, m_pMapItem, &KeyMapGraphicsItem::updateRect);
}

void KeyMapGraphicsScene::ShowPlaceholder()
{
    QPixmap placeholder = QPixmap::fromImage(MapPicture::Placeholder());
    m_pMapItem->setDefaultImage(&placeholder);
    // Needed to work out the draw rectangle, which setDefaultImage() leaves unchanged.
    m_pMapItem->updateRect(sceneRect());
    m_pCropItem->hide();
}

void KeyMapGraphicsScene::slotChangeMap(TySpMap spMap)
{
    if (!spMap)
        return;
    if (!m_pMapItem->changeKeyMap(spMap->file_name))
        ShowPlaceholder();
    update();
}

void KeyMapGraphicsScene::slotCropRectChangeFromMainMap(QPointF pt, QSizeF size, bool)
{
    if (!m_pMapItem->HasMap()) {
        m_pCropItem->hide();
        return;
    }
    const QRectF draw = m_pMapItem->KeyMapDrawRect();
    const double wr = m_pMapItem->KeyMapWidthRate();
    const double hr = m_pMapItem->KeyMapHeightRate();
    // With rate 0.25 and the picture drawn at (50, 0), crop origin (100, 40) lands at (75, 10).
    // The position has to be set before the size, since updateRect() emits changeRect and its
    // handler reads pos().
    m_pCropItem->setPos(draw.x() + wr * pt.x(), draw.y() + hr * pt.y());
    m_pCropItem->updateRect(QRectF(0, 0, wr * size.width(), hr * size.height()));
    update();
}

// Callers check HasMap() first, because the rates are divisors here.
QRectF KeyMapGraphicsScene::ToImage(const QPointF& topLeft, const QSizeF& size) const
{
    const QRectF draw = m_pMapItem->KeyMapDrawRect();
    const double wr = m_pMapItem->KeyMapWidthRate();
    const double hr = m_pMapItem->KeyMapHeightRate();
    const QSizeF image = m_pMapItem->KeyMapRealSize();
    // Capping the size to the picture keeps the upper limits for x and y below from going
    // negative, as qBound() requires.
    const double width = qMin(size.width() / wr, image.width());
    const double height = qMin(size.height() / hr, image.height());
    const double x = qBound(0.0, (topLeft.x() - draw.x()) / wr, image.width() - width);
    const double y = qBound(0.0, (topLeft.y() - draw.y()) / hr, image.height() - height);
    return QRectF(x, y, width, height);
}

void KeyMapGraphicsScene::slotCropRectChangeFromKeyMap(QRectF rect, bool bToKeymap, int nZoom)
{
    if (!m_pMapItem->HasMap())
        return;
    // The frame starts hidden and becomes visible here, on the first size change with a map
    // loaded.
    m_pCropItem->show();
    if (m_pCropItem->pos() == QPointF(0, 0) && m_pMapItem->KeyMapDrawRect().topLeft() == QPointF(0, 0))
        return;
    const QRectF image = ToImage(m_pCropItem->pos(), rect.size());
    m_pManager->setCropRect(image.topLeft(), image.size(), bToKeymap, nZoom);
}

void KeyMapGraphicsScene::slotZoomRect(int nZoom)
{
    m_pManager->ZoomRect(nZoom);
}

void KeyMapGraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_pCropItem->sceneBoundingRect().contains(event->scenePos())) {
        m_bDrag = true;
        // Keeping the grabbed point's distance from the frame's corner stops the frame from
        // jumping to the mouse.
        m_ptOffset = event->scenePos() - m_pCropItem->pos();
    }
}

void KeyMapGraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_bDrag || !m_pMapItem->HasMap())
        return;
    const QRectF draw = m_pMapItem->KeyMapDrawRect();
    const QSizeF crop = m_pCropItem->boundingRect().size();
    const QPointF wanted = event->scenePos() - m_ptOffset;
    // The frame stays inside the picture: drawn at x 50 with width 100, a frame 30 wide can go
    // from 50 to 120. If the frame is larger than the picture, the left or top edge wins.
    const double x = qMax(draw.x(), qMin(wanted.x(), draw.x() + draw.width() - crop.width()));
    const double y = qMax(draw.y(), qMin(wanted.y(), draw.y() + draw.height() - crop.height()));
    const QRectF image = ToImage(QPointF(x, y), crop);
    // The frame itself is not moved here; it follows when signalCropChange comes back, and so
    // stays put if the manager has no current map.
    m_pManager->setCropRect(image.topLeft(), image.size(), true, 0);
}

void KeyMapGraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent*)
{
    m_bDrag = false;
}
