#include "JvCursorPosCalculator.h"

#include <QPoint>
#include <QRect>

int JvCursorPosCalculator::mBorderWidth = 5;

void JvCursorPosCalculator::reset()
{
    *this = JvCursorPosCalculator();
}

void JvCursorPosCalculator::recalculate(const QPoint& point, const QRect& frame)
{
    const int x = point.x();
    const int y = point.y();
    const int bw = mBorderWidth;
    // Each zone is bw + 1 pixels deep; the right and bottom ones end one pixel outside.
    const int right = frame.left() + frame.width() - 1;
    const int bottom = frame.top() + frame.height() - 1;
    mIsOnLeftEdge = x >= frame.left() && x <= frame.left() + bw;
    mIsOnRightEdge = x >= right + 1 - bw && x <= right + 1;
    mIsOnTopEdge = y >= frame.top() && y <= frame.top() + bw;
    mIsOnBottomEdge = y >= bottom + 1 - bw && y <= bottom + 1;
    mIsOnTopLeftEdge = mIsOnTopEdge && mIsOnLeftEdge;
    mIsOnBottomLeftEdge = mIsOnBottomEdge && mIsOnLeftEdge;
    mIsOnTopRightEdge = mIsOnTopEdge && mIsOnRightEdge;
    mIsOnBottomRightEdge = mIsOnBottomEdge && mIsOnRightEdge;
    mIsOnEdges = mIsOnLeftEdge || mIsOnRightEdge || mIsOnTopEdge || mIsOnBottomEdge;
}
