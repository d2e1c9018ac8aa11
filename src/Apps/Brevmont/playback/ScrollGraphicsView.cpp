/*
 * Shows the strip's scene and gives it its size. A resize sets the scene rectangle, whose change
 * signal reaches rectChange, and that places thumb and marker again. Mouse events go through
 * KitMouse::HandOn, and the copies it supplies go to the base class handlers.
 */
#include "ScrollGraphicsView.h"

#include "KitMouse.h"

#include <QResizeEvent>

ScrollGraphicsView::ScrollGraphicsView(JOVPlayBackCtrlManager* manager, QWidget* parent)
    : QGraphicsView(parent)
    , m_scene(manager)
{
    // The scene is a member and setScene takes no ownership, so nothing deletes it twice.
    setScene(&m_scene);
    setFrameStyle(0);
    setContentsMargins(0, 0, 0, 0);
    setBackgroundBrush(QBrush(ScrollGraphicsScene::bgColor, Qt::SolidPattern));
    setCacheMode(QGraphicsView::CacheBackground);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Must be connected before the first resize, or the scene would miss its width.
    connect(&m_scene, &QGraphicsScene::sceneRectChanged, &m_scene, &ScrollGraphicsScene::rectChange);
}

void ScrollGraphicsView::resizeEvent(QResizeEvent* event)
{
    m_scene.setSceneRect(0, 0, event->size().width() - 1, event->size().height());
    QGraphicsView::resizeEvent(event);
}

void ScrollGraphicsView::mousePressEvent(QMouseEvent* event)
{
    KitMouse::HandOn(event, true, [this](QMouseEvent* copy) { QGraphicsView::mousePressEvent(copy); });
}

void ScrollGraphicsView::mouseReleaseEvent(QMouseEvent* event)
{
    KitMouse::HandOn(event, true, [this](QMouseEvent* copy) { QGraphicsView::mouseReleaseEvent(copy); });
}

void ScrollGraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    KitMouse::HandOn(event, true, [this](QMouseEvent* copy) { QGraphicsView::mouseMoveEvent(copy); });
}
