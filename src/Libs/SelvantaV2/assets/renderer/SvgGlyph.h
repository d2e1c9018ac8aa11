#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// Renders a glyph SVG straight at its target size and colours it.
// The project's glyphs are drawn on a 24-unit grid; every stroke of width 2 takes the
// family's stroke weight. Their black parts take the tint, pure red parts the accent and
// white parts the light colour. Adwaita glyphs are one-colour masks.
class SvgGlyph
{
public:
    struct Tones {
        QColor tint;
        QColor accent;
        QColor light;
    };

    static QImage render(const QString& file, bool projectGlyph, int box, double strokePx, const Tones& tones);
    static QImage renderAsDrawn(const QString& file, const QSize& size);

private:
    static QByteArray withStroke(const QByteArray& svg, double strokeUnits);
    static QImage rasterise(const QByteArray& svg, const QSize& size);
    static void colour(QImage& image, bool threeTones, const Tones& tones);
};
