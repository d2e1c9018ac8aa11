/*
 * Paints the larger pictures from simple shapes, back to front, so the order of the drawing calls
 * decides what covers what. The two tab pictures stretch their outlines with the requested size
 * but keep their details at fixed offsets. Both backup pictures share one scene and differ only in
 * the arrow's direction. Pen and brush carry over from one call to the next, so each helper sets
 * its own before drawing.
 */
#include "IllustrationArt.h"

#include "ArtKit.h"
#include "SkinPalette.h"

#include <QPainter>
#include <QPainterPath>

void IllustrationArt::tabMove(QPainter& p, const ArtRequest& r)
{
    // a translucent miniature of a main panel: title bar, tab bar and a 3x3 video wall
    const QSizeF s = r.size;
    // The inset of 1 leaves room for the 2-pixel dashed frame drawn at the end.
    const QRectF frame = QRectF(QPointF(0, 0), s).adjusted(1, 1, -1, -1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(5, 16, 25, 200));
    p.drawRect(frame);
    p.setBrush(QColor(17, 33, 48, 230));
    // The bars stack at fixed heights: the title from 1 to 43, the tabs from 43 to 73 and the
    // video wall from 84, whatever the picture size.
    p.drawRect(QRectF(frame.left(), frame.top(), frame.width(), 42));
    ArtKit::emblem(p, QRectF(14, 9, 24, 24), r.sourceDir);
    ArtKit::wordmark(p, QPointF(46, 27), 9, SkinPalette::define(8));
    p.setBrush(QColor(8, 23, 35, 230));
    p.drawRect(QRectF(frame.left(), 43, frame.width(), 30));
    p.setBrush(SkinPalette::define(2));
    p.drawRect(QRectF(10, 47, 150, 26));
    p.setBrush(SkinPalette::define(0));
    p.drawRect(QRectF(10, 71, 150, 2));
    p.setBrush(QColor(59, 83, 106, 140));
    p.drawRect(QRectF(24, 57, 90, 6));
    const QRectF wall(12, 84, s.width() - 24, s.height() - 96);
    // Two gaps are taken off before dividing by three. A picture 332 wide has a wall of 308 and
    // cells of 100, starting at 12, 116 and 220. Cells have a positive size only if the picture is
    // wider than 32 and higher than 104.
    const double gap = 4, cw = (wall.width() - 2 * gap) / 3, ch = (wall.height() - 2 * gap) / 3;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            ArtKit::sceneTile(p, QRectF(wall.left() + col * (cw + gap), wall.top() + row * (ch + gap), cw, ch),
                              row * 3 + col, 0.85);
    // The brush must be cleared, or the frame would be filled and hide the whole miniature.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(SkinPalette::define(0), 2.0, Qt::DashLine));
    p.drawRect(frame);
}

void IllustrationArt::tabIn(QPainter& p, const ArtRequest& r)
{
    const QSizeF s = r.size;
    QPainterPath tab;
    // The outline runs from the bottom left over two rounded shoulders to the bottom right. The
    // right side mirrors the left by measuring from the width, and the half pixels keep the
    // 1-pixel line inside the picture.
    tab.moveTo(0.5, s.height() - 0.5);
    tab.lineTo(6, 6);
    tab.quadTo(7, 2, 11, 2);
    tab.lineTo(s.width() - 11, 2);
    tab.quadTo(s.width() - 7, 2, s.width() - 6, 6);
    tab.lineTo(s.width() - 0.5, s.height() - 0.5);
    tab.closeSubpath();
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, QColor(10, 100, 180, 230));
    g.setColorAt(1, QColor(6, 65, 114, 230));
    p.setBrush(g);
    p.setPen(QPen(SkinPalette::define(0).lighter(130), 1.0));
    p.drawPath(tab);
    ArtKit::emblem(p, QRectF(12, 10, 18, 18), r.sourceDir);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250, 200));
    // Two bars stand in for a caption. They end at x = 78, so a tab has to be wider than that to
    // hold them.
    p.drawRoundedRect(QRectF(36, 14, 42, 4), 2, 2);
    p.setBrush(QColor(250, 250, 250, 110));
    p.drawRoundedRect(QRectF(36, 22, 28, 4), 2, 2);
}

void IllustrationArt::backupExport(QPainter& p, const ArtRequest& r)
{
    backup(p, r, true);
}

void IllustrationArt::backupImport(QPainter& p, const ArtRequest& r)
{
    backup(p, r, false);
}

void IllustrationArt::backup(QPainter& p, const ArtRequest& r, bool exporting)
{
    const QSizeF s = r.size;
    // The glow fades to full transparency exactly at the radius of half the width and follows the
    // picture size.
    QRadialGradient glow(QPointF(s.width() / 2, s.height() / 2), s.width() / 2);
    glow.setColorAt(0, QColor(10, 133, 235, 38));
    glow.setColorAt(1, QColor(10, 133, 235, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(s.width() / 2, s.height() / 2), s.width() / 2, s.height() / 2);
    // Store, disk and arrow have fixed places that reach to x = 210 and y = 146; a smaller picture
    // would cut them off.
    const QRectF store(22, 50, 72, 96);
    const QRectF disk(140, 70, 70, 58);
    database(p, store);
    drive(p, disk);
    if (exporting)
        arrow(p, QPointF(100, 98), QPointF(134, 98));
    else
        arrow(p, QPointF(134, 98), QPointF(100, 98));
}

void IllustrationArt::database(QPainter& p, const QRectF& rect)
{
    const double cap = rect.width() * 0.28;
    // Layers are drawn from the bottom up, so each upper one covers the lid of the one below. They
    // overlap by one cap height: for a 72 x 96 store the cap is 20.16 and the layers start 25.28
    // apart, the last ending exactly at the bottom edge.
    for (int i = 2; i >= 0; --i) {
        const QRectF layer(rect.left(), rect.top() + i * (rect.height() - cap) / 3, rect.width(),
                           (rect.height() - cap) / 3 + cap);
        QPainterPath body;
        body.moveTo(layer.left(), layer.top() + cap / 2);
        body.lineTo(layer.left(), layer.bottom() - cap / 2);
        // Starting at 180 degrees and sweeping 180 follows the lower half of the ellipse from left
        // to right, which joins the two sides with a rounded base.
        body.arcTo(QRectF(layer.left(), layer.bottom() - cap, layer.width(), cap), 180, 180);
        body.lineTo(layer.right(), layer.top() + cap / 2);
        body.closeSubpath();
        QLinearGradient g(layer.left(), 0, layer.right(), 0);
        g.setColorAt(0, QColor(14, 96, 166));
        g.setColorAt(0.5, QColor(30, 140, 226));
        g.setColorAt(1, QColor(8, 70, 124));
        p.setBrush(g);
        p.setPen(QPen(QColor(5, 16, 25), 1.5));
        p.drawPath(body);
        p.setBrush(QColor(70, 170, 245));
        p.drawEllipse(QRectF(layer.left(), layer.top(), layer.width(), cap));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(SkinPalette::light());
    p.drawEllipse(QPointF(rect.right() - 12, rect.bottom() - cap - 6), 2.5, 2.5);
}

void IllustrationArt::drive(QPainter& p, const QRectF& rect)
{
    QLinearGradient g(0, rect.top(), 0, rect.bottom());
    g.setColorAt(0, QColor(70, 96, 120));
    g.setColorAt(1, QColor(34, 52, 70));
    p.setBrush(g);
    p.setPen(QPen(QColor(5, 16, 25), 1.5));
    p.drawRoundedRect(rect, 6, 6);
    p.setBrush(QColor(17, 33, 48));
    p.setPen(Qt::NoPen);
    // The panel scales with the drive's height, but the lamp and slots keep fixed distances from
    // the bottom edge. At height 58 the panel ends at about 34 and the slots begin at 43; a much
    // lower drive would make them overlap.
    p.drawRoundedRect(QRectF(rect.left() + 8, rect.top() + 8, rect.width() - 16, rect.height() * 0.45), 3, 3);
    p.setBrush(SkinPalette::ok());
    p.drawEllipse(QPointF(rect.right() - 12, rect.bottom() - 12), 3, 3);
    p.setBrush(QColor(118, 134, 147));
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(rect.left() + 10 + i * 6, rect.bottom() - 15, 3, 7));
}

void IllustrationArt::arrow(QPainter& p, const QPointF& from, const QPointF& to)
{
    // The direction only mirrors x, so the shape suits horizontal arrows. From 100 to 134 the head
    // starts at 122; the other way it starts at 112. The ends must lie more than 12 apart to leave
    // any shaft.
    const double dir = to.x() > from.x() ? 1 : -1;
    QPainterPath shaft;
    shaft.moveTo(from.x(), from.y() - 5);
    shaft.lineTo(to.x() - dir * 12, to.y() - 5);
    shaft.lineTo(to.x() - dir * 12, to.y() - 12);
    shaft.lineTo(to.x(), to.y());
    shaft.lineTo(to.x() - dir * 12, to.y() + 12);
    shaft.lineTo(to.x() - dir * 12, to.y() + 5);
    shaft.lineTo(from.x(), from.y() + 5);
    shaft.closeSubpath();
    p.setBrush(SkinPalette::light());
    p.setPen(QPen(SkinPalette::define(0), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(shaft);
}
