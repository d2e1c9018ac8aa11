/*
 * Shows the mini-map scene in a frameless view without scroll bars; a resize sets the scene
 * rectangle to the widget's size, which refits the picture.
 */
#include "KeyMapGraphicsView.h"

#include "KeyMapGraphicsScene.h"

#include <QResizeEvent>

KeyMapGraphicsView::KeyMapGraphicsView(MapCtrlManager* manager, QWidget* parent)
    : QGraphicsView(parent), m_pScene(new KeyMapGraphicsScene(manager, this))
{
    setContentsMargins(0, 0, 0, 0);
    setFrameStyle(0);
    setCacheMode(QGraphicsView::CacheBackground);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScene->setSceneRect(QRectF());
    setScene(m_pScene);
}

void KeyMapGraphicsView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    // Starting at (0, 0) keeps scene units equal to widget pixels.
    m_pScene->setSceneRect(0, 0, event->size().width(), event->size().height());
}
