/*
 * Draws hand cursors as vector shapes. A builder assembles fingers, palm and thumb from
 * overlapping rounded rectangles and merges them into one outline, which drawHand paints twice,
 * first as a shadow and then as the shaded hand. The request parameter "press" selects the pressed
 * pose. Coordinates are fixed and do not follow the size in the request.
 */
#include "CursorArt.h"

#include "SkinPalette.h"

#include <QPainter>
#include <QtMath>

namespace {
void addFinger(QPainterPath& path, double x, double top, double bottom, double width)
{
    path.addRoundedRect(QRectF(x, top, width, bottom - top), width / 2, width / 2);
}

// A thumb of the given length hinged at (x, y), turned by angle degrees.
void addThumb(QPainterPath& path, double x, double y, double angle, double length)
{
    QPainterPath thumb;
    // The hinge is the local origin, 4 units above the lower end, so that end stays buried in the
    // palm as the thumb turns.
    thumb.addRoundedRect(QRectF(-2.1, -length + 4, 4.2, length), 2.1, 2.1);
    QTransform t;
    // Qt applies the later call to the points first: the thumb turns about its hinge and is then
    // moved to (x, y). Negative angles lean it to the left.
    t.translate(x, y);
    t.rotate(angle);
    path.addPath(t.map(thumb));
}
}

void CursorArt::hand(QPainter& p, const ArtRequest& r)
{
    drawHand(p, r.param == "press" ? grabbingHand() : openHand());
}

void CursorArt::finger(QPainter& p, const ArtRequest& r)
{
    const bool pressed = r.param == "press";
    drawHand(p, pointingHand(pressed));
    if (pressed) {
        // a click burst round the finger tip
        const QPointF tip(14.2, 6.5);
        p.setPen(QPen(SkinPalette::define(0).lighter(125), 1.6, Qt::SolidLine, Qt::RoundCap));
        // Angles run anticlockwise from the right, hence the negated sine with y growing
        // downwards. The tip matches the pressed finger: 12 + 4.4 / 2 = 14.2 across, top at 6.5.
        for (const double angle : {150.0, 115.0, 65.0, 30.0}) {
            const QPointF dir(qCos(qDegreesToRadians(angle)), -qSin(qDegreesToRadians(angle)));
            p.drawLine(tip + dir * 3.5, tip + dir * 6.5);
        }
    }
}

QPainterPath CursorArt::openHand()
{
    QPainterPath path;
    // With the default odd-even rule the overlaps of fingers and palm would become holes.
    // simplified() then drops the inner edges, so the rim is stroked only round the whole hand.
    path.setFillRule(Qt::WindingFill);
    addFinger(path, 9.5, 6, 20, 4.2);
    addFinger(path, 13.8, 3.5, 19, 4.2);
    addFinger(path, 18.1, 4.5, 19, 4.2);
    addFinger(path, 22.4, 7.5, 20, 4.0);
    path.addRoundedRect(QRectF(9.5, 15, 17, 15.5), 6, 6);
    addThumb(path, 9.2, 21, -42, 12.5);
    return path.simplified();
}

QPainterPath CursorArt::grabbingHand()
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 4; ++i)
        addFinger(path, 10 + i * 4.2, 10.5 + (i == 0 || i == 3 ? 1 : 0), 19, 4.2);
    path.addRoundedRect(QRectF(9, 14, 18, 16), 6.5, 6.5);
    addThumb(path, 10, 20, -70, 9.5);
    return path.simplified();
}

QPainterPath CursorArt::pointingHand(bool pressed)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // Pressing lowers the tip from 2 to 6.5 while the base stays at 20, so the finger looks
    // shortened.
    addFinger(path, 12, pressed ? 6.5 : 2, 20, 4.4);
    addFinger(path, 16.2, 12, 20, 4.2);
    addFinger(path, 20.3, 13, 21, 4.2);
    addFinger(path, 24.3, 14.5, 22, 3.9);
    path.addRoundedRect(QRectF(10.5, 16.5, 17.7, 15), 6, 6);
    addThumb(path, 10.5, 22, -48, 10);
    return path.simplified();
}

void CursorArt::drawHand(QPainter& p, const QPainterPath& shape)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The shadow goes first, and save/restore keeps its offset from shifting the hand itself.
    p.save();
    p.translate(1.2, 1.4);
    p.setPen(QPen(QColor(0, 0, 0, 60), 2.5));
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(shape);
    p.restore();
    p.setPen(QPen(SkinPalette::skin(1), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(214, 226, 236));
    p.setBrush(g);
    p.drawPath(shape);
}
