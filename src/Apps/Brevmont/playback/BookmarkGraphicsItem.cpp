#include "BookmarkGraphicsItem.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>

void BookmarkGraphicsItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    m_bMenuOpen = true;
    if (m_pMenu)
        m_pMenu->exec(event->screenPos());
    m_bMenuOpen = false;
}
