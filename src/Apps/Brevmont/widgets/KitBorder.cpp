/*
 * Draws the chosen sides of a rectangle as separate lines by walking a fixed table that pairs each
 * side's bit with its line.
 */
#include "KitBorder.h"

#include <QColor>
#include <QLine>
#include <QPainter>

namespace KitBorder {

void DrawSides(QPainter& painter, int sides, const QColor& colour, int penWidth, int right, int bottom)
{
    if (!colour.isValid())
        return;
    const struct
    {
        Side side;
        QLine line;
    } lines[] = {
        {Left, QLine(0, 0, 0, bottom)},
        {Top, QLine(0, 0, right, 0)},
        {Right, QLine(right, 0, right, bottom)},
        {Bottom, QLine(0, bottom, right, bottom)},
    };
    for (const auto& line : lines) {
        // Sides is a bit mask: 5 is Left (1) plus Right (4), so top and bottom are skipped.
        if (!(sides & line.side))
            continue;
        painter.save();
        painter.setPen(QPen(colour, penWidth));
        painter.drawLine(line.line);
        painter.restore();
    }
}

} // namespace KitBorder
