#pragma once

#include "CViewState.h"

#include <QRect>
#include <QSize>

class QPainter;

namespace Vistrel {

// Draws a view's analytics over its picture: the rules and the object shapes of
// the last frame as outlines, turned and zoomed with the picture.
class COverlayPainter
{
public:
    explicit COverlayPainter(QPainter& painter) : m_painter(painter) {}

    void Paint(const QRect& view, const QSize& picture, const CViewState& state);

private:
    void PaintOutline(const std::vector<QPoint>& points, const QColor& colour);

    QPainter& m_painter;
};

} // namespace Vistrel
