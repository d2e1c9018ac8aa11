#pragma once

#include "FavoriteVideo.h"

#include <QList>

// One tab of a saved main panel.
struct tagFavoriteTab
{
    int id = -1;  // panel kind
    int view_layout = 4;
    int page = 1;
    QList<tagFavoriteVideo> videos;
};
