/*
 * Loads an SVG file, draws it into a transparent image and, for glyphs, replaces the drawn colours
 * with the given tones. The stroke weight is changed in the SVG text before drawing, the colours
 * in the pixels afterwards. A file that cannot be opened or parsed yields a null image.
 */
#include "SvgGlyph.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

QImage SvgGlyph::render(const QString& file, bool projectGlyph, int box, double strokePx, const Tones& tones)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return QImage();
    QByteArray svg = in.readAll();
    // Converts pixels to grid units, so scaling to the box brings back the wanted width: 1.5
    // pixels in a box of 16 become 2.25 units.
    if (projectGlyph)
        svg = withStroke(svg, strokePx * 24.0 / box);
    QImage image = rasterise(svg, QSize(box, box));
    colour(image, projectGlyph, tones);
    return image;
}

QImage SvgGlyph::renderAsDrawn(const QString& file, const QSize& size)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return QImage();
    return rasterise(in.readAll(), size);
}

QByteArray SvgGlyph::withStroke(const QByteArray& svg, double strokeUnits)
{
    QByteArray copy = svg;
    // A plain text match: a width written in any other way keeps its value.
    return copy.replace("stroke-width=\"2\"", "stroke-width=\"" + QByteArray::number(strokeUnits, 'f', 3) + '"');
}

QImage SvgGlyph::rasterise(const QByteArray& svg, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return QImage();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

void SvgGlyph::colour(QImage& image, bool threeTones, const Tones& tones)
{
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(row[x]);
            // Also protects the divisions by a below.
            if (a == 0)
                continue;
            double k = 1.0, r = 0.0, w = 0.0;
            if (threeTones) {
                // Premultiplied channels divided by alpha give the plain colour. White yields w 1,
                // red r 1 and black k 1; smoothed edges between them become a mix.
                const double red = qRed(row[x]) / double(a);
                const double green = qGreen(row[x]) / double(a);
                w = qBound(0.0, green, 1.0);
                r = qBound(0.0, red - green, 1.0);
                k = qMax(0.0, 1.0 - r - w);
            }
            const double alphaScale = k * tones.tint.alphaF() + r * tones.accent.alphaF() + w * tones.light.alphaF();
            const int outA = qBound(0, int(a * alphaScale + 0.5), 255);
            auto mix = [&](int (*channel)(QRgb)) {
                const double value = k * channel(tones.tint.rgba()) + r * channel(tones.accent.rgba())
                                   + w * channel(tones.light.rgba());
                return qBound(0, int(value * outA / 255.0 + 0.5), 255);
            };
            // In a premultiplied image no channel may exceed alpha, and rounding could otherwise
            // break that.
            row[x] = qRgba(qMin(mix(qRed), outA), qMin(mix(qGreen), outA), qMin(mix(qBlue), outA), outA);
        }
    }
}
