#include "ArtKit.h"

#include "SkinPalette.h"
#include "SvgGlyph.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

void ArtKit::emblem(QPainter& p, const QRectF& rect, const QString& sourceDir, bool greyed)
{
    const QSize size = rect.size().toSize();
    const QString file = sourceDir + (size.width() < 28 ? "/svg/emblem-small.svg" : "/svg/emblem.svg");
    QImage image = SvgGlyph::renderAsDrawn(file, size);
    if (greyed) {
        for (int y = 0; y < image.height(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int a = qAlpha(row[x]) * 3 / 4;
                const int g = qGray(row[x]) * 3 / 8;
                row[x] = qRgba(g, g + g / 10, qMin(a, g + g / 5), a);
            }
        }
    }
    p.drawImage(rect.topLeft(), image);
}

QFont ArtKit::font(int pixelSize, int weight, double letterSpacing)
{
    QFont f(QStringLiteral("NanumGothic"));
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

double ArtKit::wordmarkWidth(int px)
{
    const QFont f = font(int(px * 1.38), QFont::Black, px * 0.12);
    return QFontMetricsF(f).horizontalAdvance(productName()) - px * 0.12;
}

void ArtKit::wordmark(QPainter& p, const QPointF& baselineLeft, int px, const QColor& colour)
{
    p.save();
    p.setFont(font(int(px * 1.38), QFont::Black, px * 0.12));
    p.setPen(colour);
    p.drawText(baselineLeft, productName());
    p.restore();
}

void ArtKit::sceneTile(QPainter& p, const QRectF& rect, int variant, double opacity)
{
    p.save();
    p.setOpacity(opacity);
    QLinearGradient sky(rect.topLeft(), rect.bottomLeft());
    const QColor tones[] = {QColor(28, 52, 74), QColor(34, 48, 58), QColor(22, 40, 60), QColor(40, 54, 66)};
    sky.setColorAt(0, tones[variant % 4].lighter(125));
    sky.setColorAt(1, tones[(variant + 1) % 4].darker(150));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRect(rect);
    // a ground plane and a few block shapes suggest a watched scene
    const double w = rect.width(), h = rect.height();
    QPainterPath ground;
    ground.moveTo(rect.left(), rect.top() + h * (0.62 + 0.05 * (variant % 3)));
    ground.lineTo(rect.right(), rect.top() + h * (0.55 + 0.07 * ((variant + 1) % 3)));
    ground.lineTo(rect.bottomRight());
    ground.lineTo(rect.bottomLeft());
    ground.closeSubpath();
    p.setBrush(QColor(10, 22, 32, 200));
    p.drawPath(ground);
    p.setBrush(QColor(60, 84, 104, 150));
    for (int i = 0; i < 3; ++i) {
        const double bx = rect.left() + w * (0.1 + 0.3 * i + 0.04 * ((variant + i) % 3));
        const double bh = h * (0.18 + 0.09 * ((variant * 3 + i) % 4));
        p.drawRect(QRectF(bx, rect.top() + h * 0.6 - bh, w * 0.14, bh));
    }
    // the on-screen caption of the view: a camera name bar and, on some views, a record dot
    if (h >= 60) {
        p.setBrush(QColor(0, 0, 0, 120));
        p.drawRect(QRectF(rect.left(), rect.top(), w, 16));
        p.setBrush(QColor(250, 250, 250, 170));
        p.drawRect(QRectF(rect.left() + 6, rect.top() + 6, w * (0.18 + 0.04 * (variant % 3)), 4));
        if (variant % 3 == 1) {
            p.setBrush(QColor(226, 46, 46));
            p.drawEllipse(QPointF(rect.right() - 9, rect.top() + 8), 3.5, 3.5);
        }
    }
    p.restore();
}

void ArtKit::cameraGlyph(QPainter& p, const QRectF& rect, const QString& sourceDir, const QColor& colour,
                         const QString& file)
{
    const int box = int(qMin(rect.width(), rect.height()));
    const SvgGlyph::Tones tones{colour, QColor(226, 46, 46), SkinPalette::light()};
    const QImage glyph = SvgGlyph::render(sourceDir + "/svg/" + file, true, box, qMax(1.5, box / 14.0), tones);
    p.drawImage(QPointF(rect.center().x() - box / 2.0, rect.center().y() - box / 2.0), glyph);
}
