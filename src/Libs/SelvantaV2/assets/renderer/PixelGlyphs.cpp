/*
 * Draws small glyphs as filled whole-pixel rectangles, without outlines or smoothing. The draw
 * method sets the painter state, picks one helper by name and restores the painter afterwards. The
 * helpers depend on that state, above all on the brush holding the glyph colour and on there being
 * no pen. Each helper does its own fitting in integer arithmetic, so an odd leftover pixel goes to
 * one side of the glyph rather than blurring both edges.
 */
#include "PixelGlyphs.h"

#include <QPainter>
#include <QStringList>

namespace {
// Keep this list in step with the branches in draw: isKnown answers from here alone, while draw
// matches names on its own and paints nothing for a name without a branch.
const QStringList kNames = {
    "close", "close-video", "minimize", "maximize", "restore", "menu",
    "triangle-up", "triangle-down", "triangle-left", "triangle-right",
    "chevron-right", "chevron-down", "caret-up", "caret-down", "minus", "plus", "knob",
    "speed-pointer", "layout-4", "layout-9", "layout-custom", "dots-horizontal", "dots-vertical",
    "sort-down", "sort-up"};

void dot(QPainter& p, int x, int y, int w = 1, int h = 1)
{
    p.drawRect(x, y, w, h);
}
}

bool PixelGlyphs::isKnown(const QString& name)
{
    return kNames.contains(name);
}

void PixelGlyphs::draw(QPainter& painter, const QString& name, const QRect& box, int thickness, const QColor& colour)
{
    // The save and restore pair also undoes the brush change made in knob.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Without a pen, drawRect fills exactly width by height pixels; an outline would make each
    // rectangle larger and spoil the sums in the helpers.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // A thickness of zero or less becomes 1, so strokes cannot vanish.
    const int t = qMax(1, thickness);
    if (name == "close" || name == "close-video")
        cross(painter, box, t);
    else if (name == "minimize")
        painter.drawRect(box.left(), box.center().y() + box.height() / 4, box.width(), t);
    else if (name == "maximize")
        windowBox(painter, box, t);
    else if (name == "restore")
        restore(painter, box, t);
    else if (name == "menu")
        bars(painter, box, t, 3);
    else if (name == "triangle-up" || name == "caret-up")
        triangle(painter, box, Qt::TopEdge);
    else if (name == "triangle-down" || name == "caret-down")
        triangle(painter, box, Qt::BottomEdge);
    else if (name == "triangle-left")
        triangle(painter, box, Qt::LeftEdge);
    else if (name == "triangle-right")
        triangle(painter, box, Qt::RightEdge);
    else if (name == "chevron-right" || name == "chevron-down")
        chevron(painter, box, t, name.endsWith("down"));
    else if (name == "minus" || name == "plus")
        plus(painter, box, t, name == "plus");
    else if (name == "knob")
        knob(painter, box, colour);
    else if (name == "speed-pointer")
        speedPointer(painter, box);
    else if (name == "layout-4" || name == "layout-9")
        grid(painter, box, name == "layout-4" ? 2 : 3);
    else if (name == "layout-custom")
        customGrid(painter, box);
    else if (name.startsWith("dots-"))
        dots(painter, box, name.endsWith("vertical"));
    else if (name.startsWith("sort-"))
        sortArrow(painter, box, name.endsWith("down"));
    painter.restore();
}

void PixelGlyphs::cross(QPainter& p, const QRect& box, int t)
{
    // The cross uses the largest centred square, so its arms stay at 45 degrees in an oblong box.
    const int n = qMin(box.width(), box.height());
    const int x0 = box.left() + (box.width() - n) / 2, y0 = box.top() + (box.height() - n) / 2;
    // Each row holds a run of t pixels for either arm, and the limit keeps both runs inside the
    // square. With n 8 and t 2, i goes from 0 to 6: one run moves from columns 0-1 to 6-7, the
    // other the opposite way.
    for (int i = 0; i + t <= n; ++i) {
        dot(p, x0 + i, y0 + i, t, 1);
        dot(p, x0 + n - t - i, y0 + i, t, 1);
    }
}

void PixelGlyphs::windowBox(QPainter& p, const QRect& box, int t)
{
    // The top edge is one pixel thicker than the other three, like a title bar.
    p.drawRect(box.left(), box.top(), box.width(), t + 1);
    p.drawRect(box.left(), box.top(), t, box.height());
    // QRect::right() is the last column inside the box, hence the + 1. For left 0, width 10 and t
    // 2 it is 9, and the edge covers columns 8 and 9.
    p.drawRect(box.right() - t + 1, box.top(), t, box.height());
    p.drawRect(box.left(), box.bottom() - t + 1, box.width(), t);
}

void PixelGlyphs::restore(QPainter& p, const QRect& box, int t)
{
    // The two windows are offset by a quarter of the width but at least 2 pixels. A box 12 wide
    // gives shift 3 and two windows 9 wide.
    const int shift = qMax(2, box.width() / 4);
    const QRect back(box.left() + shift, box.top(), box.width() - shift, box.height() - shift);
    const QRect front(box.left(), box.top() + shift, box.width() - shift, box.height() - shift);
    // Just the top and right edges of the back window are drawn, because the front window would
    // cover the rest of it.
    p.drawRect(back.left(), back.top(), back.width(), t);
    p.drawRect(back.right() - t + 1, back.top(), t, back.height());
    windowBox(p, front, t);
}

void PixelGlyphs::bars(QPainter& p, const QRect& box, int t, int count)
{
    // The count must be at least 2, since count - 1 is the divisor. For height 12, three bars and
    // t 2 the gap is (12 - 6) / 2 = 3.
    const int gap = (box.height() - count * t) / (count - 1);
    const int top = box.top() + (box.height() - (count * t + (count - 1) * gap)) / 2;
    for (int i = 0; i < count; ++i)
        p.drawRect(box.left(), top + i * (t + gap), box.width(), t);
}

void PixelGlyphs::triangle(QPainter& p, const QRect& box, Qt::Edge pointing)
{
    const bool horizontal = pointing == Qt::LeftEdge || pointing == Qt::RightEdge;
    // The base is the side the triangle stands on, and depth is the distance from there to the
    // tip. Depth is capped by the box, so a shallow box gets a smaller triangle with the same
    // slope.
    const int base = horizontal ? box.height() : box.width();
    const int depth = qMin((base + 1) / 2, horizontal ? box.width() : box.height());
    // The widest span is 2 * depth - 1, always odd, so the tip is a single pixel. Base 9 with
    // enough room gives depth 5 and spans 9, 7, 5, 3, 1; base 8 gives depth 4 and starts with 7.
    const int baseStart = (horizontal ? box.top() : box.left()) + (base - (2 * depth - 1)) / 2;
    const int depthStart = (horizontal ? box.left() + (box.width() - depth) / 2 : box.top() + (box.height() - depth) / 2);
    for (int i = 0; i < depth; ++i) {
        const int span = 2 * (depth - i) - 1;       // i counted from the base
        // For right and bottom the base comes first and the tip has the highest coordinate; for
        // left and top the order is mirrored.
        const int pos = (pointing == Qt::RightEdge || pointing == Qt::BottomEdge) ? depthStart + i
                                                                                 : depthStart + depth - 1 - i;
        if (horizontal)
            dot(p, pos, baseStart + i, 1, span);
        else
            dot(p, baseStart + i, pos, span, 1);
    }
}

void PixelGlyphs::chevron(QPainter& p, const QRect& box, int t, bool down)
{
    const int half = qMin(box.width(), box.height()) / 2;
    const int arm = half;                           // pixels along each arm
    const QPoint c = box.center();
    // The arms start at the outer ends and meet in the middle. In an 8 by 8 box at 0 the centre is
    // 3 and arm is 4, so with t 1 the first row fills columns 0 and 7 and the last one 3 and 4.
    for (int i = 0; i < arm; ++i) {
        if (down) {
            const int y = c.y() - arm / 2 + i;
            // Strokes thicker than one pixel are also two pixels deep, so that neighbouring steps
            // overlap.
            dot(p, c.x() - arm + 1 + i, y, t, 1 + (t > 1));
            dot(p, c.x() + arm - i - t + 1, y, t, 1 + (t > 1));
        } else {
            const int x = c.x() - arm / 2 + i;
            dot(p, x, c.y() - arm + 1 + i, 1 + (t > 1), t);
            dot(p, x, c.y() + arm - i - t + 1, 1 + (t > 1), t);
        }
    }
}

void PixelGlyphs::plus(QPainter& p, const QRect& box, int t, bool vertical)
{
    const int n = qMin(box.width(), box.height());
    const int x0 = box.left() + (box.width() - n) / 2, y0 = box.top() + (box.height() - n) / 2;
    // The bar is exactly central when n and t are both odd or both even; otherwise it sits half a
    // pixel towards the top left, as with n 8 and t 1, where mid is 3.
    const int mid = (n - t) / 2;
    p.drawRect(x0, y0 + mid, n, t);
    if (vertical)
        p.drawRect(x0 + mid, y0, t, n);
}

void PixelGlyphs::knob(QPainter& p, const QRect& box, const QColor& colour)
{
    const int n = qMin(box.width(), box.height());
    const QRect r(box.left() + (box.width() - n) / 2, box.top() + (box.height() - n) / 2, n, n);
    // Three overlapping rectangles make a disc with stepped corners: one leaves out two columns at
    // each side, one two rows at top and bottom, and one a single pixel all round.
    p.drawRect(r.adjusted(2, 0, -2, 0));
    p.drawRect(r.adjusted(0, 2, 0, -2));
    p.drawRect(r.adjusted(1, 1, -1, -1));
    p.setBrush(colour.darker(260));
    // The dark centre is 2 pixels wide for an even n and 3 for an odd one: n 10 insets by 4 on
    // each side, n 9 by 3.
    p.drawRect(r.adjusted(n / 2 - 1, n / 2 - 1, -(n / 2 - 1), -(n / 2 - 1)));
}

void PixelGlyphs::speedPointer(QPainter& p, const QRect& box)
{
    const int w = box.width();
    // The point loses two pixels per row and so needs (w + 1) / 2 rows; the body gets the
    // remaining height. Width 7 and height 10 give a body of 6 rows and a point of 7, 5, 3, 1.
    const int body = box.height() - (w + 1) / 2;
    p.drawRect(box.left(), box.top(), w, body);
    for (int i = 0; i < (w + 1) / 2; ++i)
        dot(p, box.left() + i, box.top() + body + i, w - 2 * i, 1);
}

void PixelGlyphs::grid(QPainter& p, const QRect& box, int cells)
{
    const int gap = 1;
    // Cells are equal whole pixels, and what the division leaves over becomes margin. Three cells
    // in a side of 10 are 2 pixels each with a span of 8, so the grid starts 1 pixel in.
    const int cell = (qMin(box.width(), box.height()) - (cells - 1) * gap) / cells;
    const int span = cells * cell + (cells - 1) * gap;
    const int x0 = box.left() + (box.width() - span) / 2, y0 = box.top() + (box.height() - span) / 2;
    for (int r = 0; r < cells; ++r)
        for (int c = 0; c < cells; ++c)
            p.drawRect(x0 + c * (cell + gap), y0 + r * (cell + gap), cell, cell);
}

void PixelGlyphs::customGrid(QPainter& p, const QRect& box)
{
    const int gap = 1;
    const int cell = (qMin(box.width(), box.height()) - 2 * gap) / 3;
    const int span = 3 * cell + 2 * gap;
    const int x0 = box.left() + (box.width() - span) / 2, y0 = box.top() + (box.height() - span) / 2;
    // The large cell takes the place of two by two small ones, including the gap between them.
    p.drawRect(x0, y0, 2 * cell + gap, 2 * cell + gap);
    // The corner cell stays empty: the layout buttons print their view count there.
    for (int i = 0; i < 2; ++i) {
        p.drawRect(x0 + 2 * (cell + gap), y0 + i * (cell + gap), cell, cell);
        p.drawRect(x0 + i * (cell + gap), y0 + 2 * (cell + gap), cell, cell);
    }
}

void PixelGlyphs::dots(QPainter& p, const QRect& box, bool vertical)
{
    const int n = qMax(1, qMin(box.width(), box.height()) / 5);
    // Here gap is the step from one dot to the next, not the space between them. A side of 16
    // gives n 3, gap 4 and span 11.
    const int gap = n + qMax(1, n / 2);
    const int span = 3 * n + 2 * (gap - n);
    for (int i = 0; i < 3; ++i) {
        const int along = (vertical ? box.top() + (box.height() - span) / 2 : box.left() + (box.width() - span) / 2) + i * gap;
        const int across = vertical ? box.left() + (box.width() - n) / 2 : box.top() + (box.height() - n) / 2;
        if (vertical)
            dot(p, across, along, n, n);
        else
            dot(p, along, across, n, n);
    }
}

void PixelGlyphs::sortArrow(QPainter& p, const QRect& box, bool down)
{
    // Setting the lowest bit makes the width odd, so the head has a one-pixel tip in line with the
    // stem; width 8 becomes 9.
    const int w = box.width() | 1;
    const int head = (w + 1) / 2;
    const int x0 = box.left() + (box.width() - w) / 2;
    const int stemX = x0 + w / 2;
    for (int i = 0; i < head; ++i) {
        // The head grows from its tip at the box edge towards the stem, with rows 1, 3, 5 and so
        // on wide.
        const int y = down ? box.bottom() - i : box.top() + i;
        dot(p, stemX - i, y, 2 * i + 1, 1);
    }
    const int stemTop = down ? box.top() : box.top() + head;
    // The stem is 3 pixels wide, centred on stemX, or 2 pixels starting at stemX when w is below
    // 9.
    p.drawRect(stemX - 1 + (w < 9), stemTop, 3 - (w < 9), box.height() - head);
}
