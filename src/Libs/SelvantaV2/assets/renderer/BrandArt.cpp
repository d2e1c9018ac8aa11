#include "BrandArt.h"

#include "ArtKit.h"
#include "SkinPalette.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

void BrandArt::menuLogo(QPainter& p, const ArtRequest& r)
{
    const QSize s = r.size;
    if (r.param == "over" || r.param == "press") {
        p.fillRect(QRect(QPoint(0, 0), s), r.param == "over" ? SkinPalette::define(3) : SkinPalette::define(2));
        if (r.param == "press")
            p.fillRect(QRect(0, s.height() - 2, s.width(), 2), SkinPalette::define(0));
    }
    const int mark = 26;
    ArtKit::emblem(p, QRectF(10, (s.height() - mark) / 2, mark, mark), r.sourceDir, r.param == "dis");
    const QColor text = r.param == "dis" ? SkinPalette::define(4)
                      : r.param == "nor" ? SkinPalette::define(8)
                      : r.param == "press" ? SkinPalette::define(0).lighter(135) : SkinPalette::light();
    ArtKit::wordmark(p, QPointF(43, s.height() / 2 + 5), 9, text);
}

void BrandArt::loginLogo(QPainter& p, const ArtRequest& r)
{
    const QSize s = r.size;
    QRadialGradient glow(QPointF(s.width() / 2.0, 50), 62);
    glow.setColorAt(0, QColor(10, 133, 235, 60));
    glow.setColorAt(1, QColor(10, 133, 235, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(s.width() / 2.0, 50), 62, 62);
    const int mark = 84;
    ArtKit::emblem(p, QRectF((s.width() - mark) / 2, 8, mark, mark), r.sourceDir);
    const int px = 13;
    ArtKit::wordmark(p, QPointF((s.width() - ArtKit::wordmarkWidth(px)) / 2, 115), px, SkinPalette::light());
    p.setFont(ArtKit::font(9, QFont::Normal, 1.6));
    p.setPen(SkinPalette::define(7));
    p.drawText(QRectF(0, 121, s.width(), 14), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("VIDEO SURVEILLANCE"));
}

void BrandArt::videoLogo(QPainter& p, const ArtRequest& r)
{
    const QSize s = r.size;
    const int mark = 92;
    p.setOpacity(0.5);
    ArtKit::emblem(p, QRectF((s.width() - mark) / 2, 26, mark, mark), r.sourceDir);
    p.setOpacity(1.0);
    const int px = 14;
    ArtKit::wordmark(p, QPointF((s.width() - ArtKit::wordmarkWidth(px)) / 2, 150), px, SkinPalette::define(4));
}

void BrandArt::splash(QPainter& p, const ArtRequest& r)
{
    const int frame = (r.frame + 7) % 8;   // frames are numbered from 1
    splashBackground(p, r.size);
    const QPointF centre(150, 190);
    splashOrbit(p, centre, 78, frame);
    const int mark = 116;
    ArtKit::emblem(p, QRectF(centre.x() - mark / 2.0, centre.y() - mark / 2.0, mark, mark), r.sourceDir);
    ArtKit::wordmark(p, QPointF(262, 194), 30, SkinPalette::light());
    p.setFont(ArtKit::font(13, QFont::Bold, 3.2));
    p.setPen(SkinPalette::define(8));
    p.drawText(QPointF(264, 222), QStringLiteral("VIDEO SURVEILLANCE CLIENT"));
    splashViews(p, QPointF(264, 240), frame);
}

void BrandArt::splashBackground(QPainter& p, const QSize& size)
{
    const QRectF all(QPointF(0, 0), size);
    QRadialGradient base(QPointF(size.width() * 0.42, size.height() * 0.46), size.width() * 0.62);
    base.setColorAt(0, QColor(16, 44, 70));
    base.setColorAt(0.55, QColor(9, 27, 42));
    base.setColorAt(1, SkinPalette::skin(1));
    p.fillRect(all, base);
    // a faint perspective floor of the control room
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 120, 170, 22), 1.0));
    const QPointF vanish(size.width() * 0.5, size.height() * 0.30);
    for (int i = -10; i <= 10; ++i)
        p.drawLine(vanish, QPointF(vanish.x() + i * 70, size.height()));
    for (int i = 1; i <= 7; ++i) {
        const double y = vanish.y() + (size.height() - vanish.y()) * (i * i) / 49.0;
        p.drawLine(QPointF(0, y), QPointF(size.width(), y));
    }
    p.restore();
    // darker bands keep the text rows at the top and the bottom readable
    QLinearGradient top(0, 0, 0, 74);
    top.setColorAt(0, QColor(3, 10, 16, 235));
    top.setColorAt(0.8, QColor(3, 10, 16, 170));
    top.setColorAt(1, QColor(3, 10, 16, 0));
    p.fillRect(QRectF(0, 0, size.width(), 74), top);
    QLinearGradient bottom(0, 336, 0, size.height());
    bottom.setColorAt(0, QColor(3, 10, 16, 0));
    bottom.setColorAt(0.3, QColor(3, 10, 16, 200));
    bottom.setColorAt(1, QColor(3, 10, 16, 245));
    p.fillRect(QRectF(0, 336, size.width(), size.height() - 336), bottom);
    QLinearGradient rule(0, 0, size.width(), 0);
    rule.setColorAt(0, QColor(10, 133, 235, 0));
    rule.setColorAt(0.5, QColor(10, 133, 235, 150));
    rule.setColorAt(1, QColor(10, 133, 235, 0));
    p.fillRect(QRectF(0, 354, size.width(), 1), rule);
    p.setPen(QPen(QColor(59, 83, 106), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(all.adjusted(0.5, 0.5, -0.5, -0.5));
}

void BrandArt::splashOrbit(QPainter& p, const QPointF& centre, double radius, int frame)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(19, 57, 90), 1.0));
    p.drawEllipse(centre, radius, radius);
    p.drawEllipse(centre, radius + 9, radius + 9);
    // a sweep that turns one eighth per frame, with a fading tail
    const double head = 90.0 - frame * 45.0;
    for (int i = 0; i < 24; ++i) {
        QColor c = SkinPalette::define(0);
        c.setAlpha(255 - i * 10);
        p.setPen(QPen(c, 3.0, Qt::SolidLine, Qt::FlatCap));
        const QRectF ring(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        p.drawArc(ring, int((head + i * 2.5) * 16), int(2.6 * 16));
    }
    for (int i = 0; i < 8; ++i) {
        const double a = qDegreesToRadians(90.0 - i * 45.0);
        const QPointF at(centre.x() + (radius + 9) * qCos(a), centre.y() - (radius + 9) * qSin(a));
        const bool lit = i == frame;
        p.setPen(Qt::NoPen);
        p.setBrush(lit ? SkinPalette::light() : QColor(59, 83, 106));
        p.drawEllipse(at, lit ? 3.0 : 2.0, lit ? 3.0 : 2.0);
    }
    p.restore();
}

void BrandArt::splashViews(QPainter& p, const QPointF& topLeft, int frame)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < 8; ++i) {
        const QRectF cell(topLeft.x() + i * 20, topLeft.y(), 15, 10);
        const int distance = (frame - i + 8) % 8;
        QColor fill = SkinPalette::define(0);
        fill.setAlpha(distance == 0 ? 255 : distance == 1 ? 130 : distance == 2 ? 60 : 0);
        p.setPen(QPen(distance == 0 ? SkinPalette::define(0).lighter(140) : QColor(59, 83, 106), 1.0));
        p.setBrush(fill);
        p.drawRect(cell);
    }
    p.restore();
}
