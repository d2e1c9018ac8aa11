#pragma once

class QPoint;
class TabBar;

// Drags a tab out of its bar with the left button: pressed on the tab, moved past the
// drag distance, then to the global point and released there.
class CTabDrag
{
public:
    // False when the bar did not take the moves as a drag.
    static bool Out(TabBar* bar, int tab, const QPoint& globalTarget);
};
