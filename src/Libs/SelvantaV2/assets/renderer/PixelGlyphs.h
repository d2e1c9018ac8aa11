#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

// Small glyphs drawn on whole pixels, for pictures too small for smooth drawing.
class PixelGlyphs
{
public:
    static bool isKnown(const QString& name);
    // Draws the glyph centred in box; thickness is the stroke in whole pixels.
    static void draw(QPainter& painter, const QString& name, const QRect& box, int thickness, const QColor& colour);

private:
    static void cross(QPainter& p, const QRect& box, int t);
    static void windowBox(QPainter& p, const QRect& box, int t);
    static void restore(QPainter& p, const QRect& box, int t);
    static void bars(QPainter& p, const QRect& box, int t, int count);
    static void triangle(QPainter& p, const QRect& box, Qt::Edge pointing);
    static void chevron(QPainter& p, const QRect& box, int t, bool down);
    static void plus(QPainter& p, const QRect& box, int t, bool vertical);
    static void knob(QPainter& p, const QRect& box, const QColor& colour);
    static void speedPointer(QPainter& p, const QRect& box);
    static void grid(QPainter& p, const QRect& box, int cells);
    static void customGrid(QPainter& p, const QRect& box);
    static void dots(QPainter& p, const QRect& box, bool vertical);
    static void sortArrow(QPainter& p, const QRect& box, bool down);
};
