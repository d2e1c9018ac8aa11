#pragma once

#include "stBookMarkItem.h"

// A bookmark as the timeline shows it: runs its menu on a context click.
class BookmarkGraphicsItem : public stBookMarkItem
{
protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
};
