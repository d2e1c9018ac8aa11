/*
 * Paints the pan controls, the rotation panel and the thumbnail placeholders shown with video.
 * Each picture is built from back to front, so the order of the calls decides what stays visible.
 * Most positions follow from the requested size, while details such as arrow heads and dots have
 * fixed pixel sizes. Both thumbnails start from the same frame.
 */
#include "VideoArt.h"

#include "ArtKit.h"
#include "SkinPalette.h"

#include <QPainter>
#include <QPainterPath>

void VideoArt::ptzPad(QPainter& p, const ArtRequest& r)
{
    const QRectF all(QPointF(0, 0), r.size);
    const QPointF c = all.center();
    // One pixel is kept free so that the rim's pen is not cut off at the picture's edge.
    const double outer = r.size.width() / 2.0 - 1;
    QRadialGradient disc(c, outer);
    disc.setColorAt(0, QColor(8, 23, 35, 170));
    disc.setColorAt(0.8, QColor(8, 23, 35, 200));
    disc.setColorAt(1, QColor(17, 33, 48, 225));
    p.setBrush(disc);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1.0));
    p.drawEllipse(c, outer, outer);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(59, 83, 106, 200), 1.0));
    p.drawEllipse(c, outer * 0.42, outer * 0.42);
    // eight direction arrows, the four main ones larger
    for (int i = 0; i < 8; ++i) {
        const bool main = i % 2 == 0;
        p.save();
        // The origin moves to the centre before turning, so every arrow can be drawn as if it
        // pointed up. The restore at the end of the pass is needed, or the angles would add up.
        p.translate(c);
        p.rotate(i * 45.0);
        QPainterPath arrow;
        // The tip lies 7 pixels inside the rim; y is negative because up is negative in Qt.
        const double tip = -outer + 7, size = main ? 7.0 : 4.5;
        arrow.moveTo(0, tip);
        arrow.lineTo(size, tip + size * 1.1);
        arrow.lineTo(-size, tip + size * 1.1);
        arrow.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(main ? SkinPalette::define(8) : SkinPalette::define(7));
        p.drawPath(arrow);
        p.setPen(QPen(QColor(59, 83, 106, 160), 1.0));
        // A short tick between the inner ring at 0.42 of the radius and the arrow.
        p.drawLine(QPointF(0, -outer * 0.47), QPointF(0, -outer * 0.6));
        p.restore();
    }
}

void VideoArt::ptzCentre(QPainter& p, const ArtRequest& r)
{
    const bool pressed = r.param == "press";
    const QRectF all = QRectF(QPointF(0, 0), r.size).adjusted(1, 1, -1, -1);
    // The gradient's centre is shifted up and to the left, so the button looks lit from there.
    QRadialGradient g(all.center() - QPointF(3, 4), all.width() * 0.7);
    g.setColorAt(0, pressed ? QColor(40, 160, 250) : QColor(60, 86, 108));
    g.setColorAt(1, pressed ? SkinPalette::define(2) : SkinPalette::skin(2));
    p.setBrush(g);
    p.setPen(QPen(pressed ? SkinPalette::define(0).lighter(130) : SkinPalette::define(7), 1.5));
    p.drawEllipse(all);
    p.setPen(Qt::NoPen);
    p.setBrush(pressed ? SkinPalette::light() : SkinPalette::define(8));
    p.drawEllipse(all.center(), 3.5, 3.5);
}

void VideoArt::ptzArrow(QPainter& p, const ArtRequest& r)
{
    const double w = r.size.width(), h = r.size.height();
    QLinearGradient tail(0, 0, w, 0);
    // The same blue as define(0) with zero alpha, so the tail fades without changing hue.
    tail.setColorAt(0, QColor(10, 133, 235, 0));
    tail.setColorAt(1, SkinPalette::define(0));
    p.setPen(Qt::NoPen);
    p.setBrush(tail);
    // The shaft ends at w - 6 but the head begins at w - 9. The overlap avoids a gap, and the head
    // drawn later covers it.
    p.drawRect(QRectF(0, h / 2 - 1.5, w - 6, 3));
    QPainterPath head;
    head.moveTo(w, h / 2);
    head.lineTo(w - 9, 0.5);
    head.lineTo(w - 9, h - 0.5);
    head.closeSubpath();
    p.setBrush(SkinPalette::light());
    p.setPen(QPen(SkinPalette::define(0), 1.0));
    p.drawPath(head);
}

void VideoArt::rotationInfo(QPainter& p, const ArtRequest& r)
{
    const QRectF all = QRectF(QPointF(0, 0), r.size).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(0, 0, 0, r.size.height());
    g.setColorAt(0, QColor(17, 33, 48, 225));
    g.setColorAt(1, QColor(5, 16, 25, 225));
    p.setBrush(g);
    p.setPen(QPen(QColor(59, 83, 106, 230), 1.0));
    p.drawRoundedRect(all, 5, 5);
    p.setPen(QPen(SkinPalette::define(0), 2.0));
    // The accent line stays 6 pixels from each side, clear of the corner radius of 5, and lies
    // over the top border.
    p.drawLine(QPointF(6, 1.5), QPointF(r.size.width() - 6, 1.5));
}

void VideoArt::thumbnailFrame(QPainter& p, const QSize& size)
{
    // Fills the whole picture, so it has to run before anything else is drawn.
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(14, 28, 41));
    g.setColorAt(1, QColor(4, 11, 18));
    p.fillRect(QRect(QPoint(0, 0), size), g);
    p.setPen(QPen(SkinPalette::define(4), 1.0));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset puts the one-pixel border on pixel centres, where it stays sharp.
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
}

void VideoArt::thumbnailConnecting(QPainter& p, const ArtRequest& r)
{
    thumbnailFrame(p, r.size);
    const QSize s = r.size;
    ArtKit::cameraGlyph(p, QRectF(s.width() / 2.0 - 18, 16, 36, 36), r.sourceDir, SkinPalette::define(8));
    for (int i = 0; i < 5; ++i) {
        QColor c = SkinPalette::define(0);
        // The five dots brighten from left to right, with alpha 70, 115, 160, 205 and 250.
        c.setAlpha(70 + i * 45);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(s.width() / 2.0 - 20 + i * 10, 66), 2.4, 2.4);
    }
}

void VideoArt::thumbnailNone(QPainter& p, const ArtRequest& r)
{
    thumbnailFrame(p, r.size);
    const QSize s = r.size;
    p.save();
    // Keeps the hatching inside the one-pixel border.
    p.setClipRect(QRect(1, 1, s.width() - 2, s.height() - 2));
    p.setPen(QPen(QColor(59, 83, 106, 45), 1.0));
    // Each line leans right by the full height, so the first one starts that far left of the
    // picture; otherwise the upper left corner would stay bare.
    for (int x = -s.height(); x < s.width(); x += 8)
        p.drawLine(QPointF(x, s.height()), QPointF(x + s.height(), 0));
    p.restore();
    // Drawn after the restore, so the clip no longer applies. The icon is 34 pixels high and
    // starts 19 above the middle, which puts it 2 pixels higher than centred.
    ArtKit::cameraGlyph(p, QRectF(s.width() / 2.0 - 17, s.height() / 2.0 - 19, 34, 34), r.sourceDir,
                        SkinPalette::define(7), QStringLiteral("camera-off.svg"));
}
