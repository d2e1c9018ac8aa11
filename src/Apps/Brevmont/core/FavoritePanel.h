/*
 * Holds the window state, side-panel state and tabs of one main panel; a favorite keeps a list of
 * these.
 */
#pragma once

#include "FavoriteTab.h"

#include <QList>
#include <QRect>

// One main panel of a saved session.
struct tagFavoritePanel
{
    qint64 index = 0;
    int selected_tab = -1;
    QRect rect;
    bool full_screen = false;
    bool maximized = false;
    bool minimized = false;
    bool side_panel_shown = true;
    bool devices_open = false;
    bool group_open = false;
    bool favorite_open = false;
    bool event_open = false;
    QList<tagFavoriteTab> tabs;
};
