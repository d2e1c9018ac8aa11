#pragma once

class QPoint;
class QRect;

// One hit test of a point against the grab zones along a window's frame.
class JvCursorPosCalculator
{
public:
    // Width of the grab zones in pixels, shared by every window.
    static int mBorderWidth;

    void reset();
    // Tests a global point against a frame rectangle in global coordinates.
    void recalculate(const QPoint& point, const QRect& frame);

    bool mIsOnEdges = false;
    bool mIsOnLeftEdge = false;
    bool mIsOnRightEdge = false;
    bool mIsOnTopEdge = false;
    bool mIsOnBottomEdge = false;
    bool mIsOnTopLeftEdge = false;
    bool mIsOnBottomLeftEdge = false;
    bool mIsOnTopRightEdge = false;
    bool mIsOnBottomRightEdge = false;
};
