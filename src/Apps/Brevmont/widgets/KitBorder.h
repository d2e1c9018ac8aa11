#pragma once

class QColor;
class QPainter;

// The single-side border lines of the kit's skinned widgets.
namespace KitBorder {

enum Side { Left = 1, Top = 2, Right = 4, Bottom = 8 };

// The sides chosen by attribute bits laid out left, top, right, bottom upward from leftBit.
inline int SidesFrom(int attributes, int leftBit)
{
    return (attributes / leftBit) & (Left | Top | Right | Bottom);
}

// Draws the chosen sides, in the order left, top, right, bottom, with a pen of the
// colour and width: left (0, 0)-(0, bottom), top (0, 0)-(right, 0), right
// (right, 0)-(right, bottom), bottom (0, bottom)-(right, bottom). An invalid colour
// draws nothing.
void DrawSides(QPainter& painter, int sides, const QColor& colour, int penWidth, int right, int bottom);

} // namespace KitBorder
