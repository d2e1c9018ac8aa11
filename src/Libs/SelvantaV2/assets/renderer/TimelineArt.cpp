/*
 * Paints the timeline pictures from the size and param of the request. The methods leave their
 * pen, brush and render hints set on the painter, so a caller that goes on drawing with it must
 * set its own. Shapes with slanted edges are drawn first under the caller's smoothing hint, which
 * is then switched off for the pixel details on top.
 */
#include "TimelineArt.h"

#include "SkinPalette.h"

#include <QPainter>
#include <QPainterPath>

void TimelineArt::playHandle(QPainter& p, const ArtRequest& r)
{
    // a downward pointer: white head with a blue rim over the play position
    const double w = r.size.width(), h = r.size.height();
    QPainterPath head;
    head.moveTo(1, 1.5);
    head.lineTo(w - 1, 1.5);
    // The sides run straight down to about half the height and then slope to the point.
    head.lineTo(w - 1, h * 0.52);
    head.lineTo(w / 2.0, h - 0.5);
    head.lineTo(1, h * 0.52);
    head.closeSubpath();
    p.setPen(QPen(SkinPalette::define(0), 1.0));
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, SkinPalette::light());
    g.setColorAt(1, SkinPalette::define(8));
    p.setBrush(g);
    p.drawPath(head);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(int(w / 2), 4, 1, int(h * 0.4)), SkinPalette::define(2));
}

void TimelineArt::bookmarkPin(QPainter& p, const ArtRequest& r)
{
    // The param "over" selects the adding look with a plus sign; any other value gives the plain
    // pin.
    const bool adding = r.param == "over";
    const double w = r.size.width(), h = r.size.height();
    QPainterPath flag;
    flag.moveTo(0.5, 0.5);
    flag.lineTo(w - 0.5, 0.5);
    flag.lineTo(w - 0.5, h - 0.5);
    // The lower edge is notched in the middle, 3.5 pixels above its corners.
    flag.lineTo(w / 2.0, h - 4.0);
    flag.lineTo(0.5, h - 0.5);
    flag.closeSubpath();
    const QColor body = adding ? SkinPalette::ok() : QColor(240, 168, 32);
    p.setPen(QPen(body.darker(160), 1.0));
    p.setBrush(body);
    p.drawPath(flag);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(adding ? SkinPalette::light() : body.lighter(135));
    if (adding) {
        // Both bars of the plus centre on (5, 6). The coordinates are fixed, which puts the sign
        // in the middle of a pin 10 pixels wide; another width needs other numbers.
        p.drawRect(2, 5, 6, 2);
        p.drawRect(4, 3, 2, 6);
    } else {
        p.drawRect(2, 2, 6, 1);
    }
}

void TimelineArt::deviceStrip(QPainter& p, const ArtRequest& r)
{
    // recorded span of one device, or of several devices drawn as stacked bands
    const int h = r.size.height();
    if (r.param == "one") {
        QLinearGradient g(0, 0, 0, h);
        g.setColorAt(0, QColor(56, 160, 246));
        g.setColorAt(1, SkinPalette::define(2));
        p.fillRect(QRect(QPoint(0, 0), r.size), g);
        return;
    }
    for (int y = 0; y < h; ++y) {
        // Bands are three rows deep: rows 0 to 2 are light, 3 to 5 dark, 6 to 8 light again.
        const bool band = (y / 3) % 2 == 0;
        p.fillRect(QRect(0, y, r.size.width(), 1), band ? QColor(26, 178, 120) : QColor(12, 110, 76));
    }
}

void TimelineArt::cropHandle(QPainter& p, const ArtRequest& r)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    const int w = r.size.width(), h = r.size.height();
    const QColor edge(240, 168, 32);
    // The whole area is filled dark first, so the smaller fill that follows leaves a one-pixel
    // border.
    p.fillRect(QRect(0, 0, w, h), edge.darker(170));
    p.fillRect(QRect(1, 1, w - 2, h - 2), edge);
    // Gives three grip lines, at -4, -1 and +2 from the middle; for height 20 these are rows 6, 9
    // and 12.
    for (int y = h / 2 - 4; y <= h / 2 + 4; y += 3)
        p.fillRect(QRect(2, y, w - 4, 1), edge.darker(190));
}

void TimelineArt::eventStripClosed(QPainter& p, const ArtRequest& r)
{
    const QColor c = SkinPalette::eventColour(r.param);
    const int h = r.size.height();
    for (int y = 0; y < h; ++y) {
        // The order of the tests matters: a strip one row high counts as the top row. For height
        // 8, row 0 is brightest, 1 to 3 slightly lighter, 4 to 6 plain and 7 dark.
        const QColor row = y == 0 ? c.lighter(150) : y == h - 1 ? c.darker(170) : y < h / 2 ? c.lighter(115) : c;
        p.fillRect(QRect(0, y, r.size.width(), 1), row);
    }
}

void TimelineArt::eventStripOpen(QPainter& p, const ArtRequest& r)
{
    // an open row shows a thin coloured core between dark rims
    const QColor c = SkinPalette::eventColour(r.param);
    const int h = r.size.height();
    p.fillRect(QRect(QPoint(0, 0), r.size), QColor(c.red() / 4, c.green() / 4, c.blue() / 4));
    // The core is six rows deep, 3 to 8 for height 12, so the strip needs at least six rows to
    // hold it. The highlight goes on its first row and must be painted after it.
    p.fillRect(QRect(0, h / 2 - 3, r.size.width(), 6), c);
    p.fillRect(QRect(0, h / 2 - 3, r.size.width(), 1), c.lighter(150));
    p.fillRect(QRect(0, 0, r.size.width(), 1), c.darker(130));
}

void TimelineArt::eventDot(QPainter& p, const ArtRequest& r)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor c = SkinPalette::eventColour(r.param);
    const int w = r.size.width(), h = r.size.height();
    p.setPen(Qt::NoPen);
    p.setBrush(c.darker(160));
    // Two overlapping rectangles leave the four corner pixels unpainted, which rounds the dot.
    p.drawRect(1, 0, w - 2, h);
    p.drawRect(0, 1, w, h - 2);
    p.setBrush(c);
    p.drawRect(1, 1, w - 2, h - 2);
    p.setBrush(c.lighter(150));
    p.drawRect(1, 1, 2, 2);
}
