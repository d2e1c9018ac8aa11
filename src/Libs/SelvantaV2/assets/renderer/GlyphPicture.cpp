/*
 * Renders one manifest row into a transparent image, in layers from back to front: the family's
 * plate for the state, the hint frame, the glyph and finally the badges. The row's tint steers
 * each layer, while its family fixes the stroke, scale and kind of plate. Row sizes and names are
 * taken as they come, since Manifest checks them beforehand.
 */
#include "GlyphPicture.h"

#include "BadgePainter.h"
#include "PixelGlyphs.h"
#include "SkinPalette.h"
#include "SvgGlyph.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

QImage GlyphPicture::render(const ManifestRow& row, const QString& sourceDir)
{
    const FamilyStyle style = FamilyStyle::of(row.family);
    QImage image(row.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends this painter before the badges are painted, because Qt allows only
        // one active painter on an image.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paintPlate(p, row.size, style, row);
        if (row.tint == "hint")
            paintHint(p, row.size);
        paintGlyph(p, row.size, style, row, sourceDir);
    }
    BadgePainter::paint(image, row.badge, row.tint == "dis");
    return image;
}

QRect GlyphPicture::glyphBox(const QSize& size, const FamilyStyle& style)
{
    const int side = qMin(size.width(), size.height());
    // small pictures give the glyph nearly all their room
    const double scale = side <= 16 ? qMax(style.glyphScale, 0.86) : style.glyphScale;
    // The box is nudged by one pixel until the margin on the shorter side is even, so the glyph
    // sits centred on whole pixels. Side 24 at scale 0.70 gives 17, leaving 7, so the box grows to
    // 18 with margins of 3. Side 16 at 0.75 is raised to 0.86 and gives 14 with margins of 1.
    int box = qMax(1, int(std::lround(side * scale)));
    if ((side - box) % 2)
        box += (box < side) ? 1 : -1;
    return QRect((size.width() - box) / 2, (size.height() - box) / 2, box, box);
}

void GlyphPicture::paintPlate(QPainter& p, const QSize& size, const FamilyStyle& style, const ManifestRow& row)
{
    const QRectF all(QPointF(0, 0), size);
    const QString& tint = row.tint;
    const bool tiny = qMax(size.width(), size.height()) <= 12;
    // Pictures of at most 12 pixels never count as active, so Plate and Pad draw nothing for them
    // and Tool keeps its faint frame even when hovered. Title, Video and None test the tint
    // directly and ignore this limit.
    const bool active = (tint == "over" || tint == "press" || tint == "sel") && !tiny;
    p.save();
    p.setPen(Qt::NoPen);
    switch (style.backing) {
    case FamilyStyle::Backing::None:
        if (tint == "sel") {
            p.setBrush(SkinPalette::define(2));
            p.drawRoundedRect(all, 2, 2);
        }
        break;
    case FamilyStyle::Backing::Plate:
    case FamilyStyle::Backing::Tool:
        if (style.backing == FamilyStyle::Backing::Tool && !active) {
            p.setPen(QPen(SkinPalette::define(6), 1.0));
            p.setBrush(QColor(5, 16, 25, 90));
            p.drawRoundedRect(all.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        }
        if (active) {
            // The half-pixel inset centres the 1-pixel pen on pixel centres, so the border is
            // crisp and is not cut off at the image edge.
            const QRectF plate = all.adjusted(0.5, 0.5, -0.5, -0.5);
            p.setBrush(tint == "over" ? SkinPalette::define(3) : SkinPalette::define(2));
            p.setPen(QPen(tint == "over" ? SkinPalette::define(4) : SkinPalette::define(0), 1.0));
            const double radius = qMin(size.width(), size.height()) >= 20 ? 3.0 : 2.0;
            p.drawRoundedRect(plate, radius, radius);
            // A dark line just inside the top border makes the pressed plate look sunken.
            if (tint == "press") {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0, 0, 0, 70));
                p.drawRect(QRectF(1, 1, size.width() - 2, 1));
            }
        }
        break;
    case FamilyStyle::Backing::Title: {
        // The file name, not the family, decides that a hovered button gets the alarm colour, so
        // renaming such a row changes its look.
        const bool exit = row.name.startsWith("btn_top_exit");
        if (tint == "over")
            p.setBrush(exit ? SkinPalette::alarm() : SkinPalette::define(3));
        else if (tint == "press")
            p.setBrush(SkinPalette::define(2));
        else
            break;
        p.drawRect(all);
        if (tint == "press") {
            p.setBrush(SkinPalette::define(0));
            p.drawRect(QRectF(0, size.height() - 2, size.width(), 2));
        }
        break;
    }
    case FamilyStyle::Backing::Video: {
        // The backing grows more opaque from disabled (90) through normal (150) and hover (215) to
        // pressed (235), so the state can be read over moving video.
        const QColor fill = tint == "over" ? QColor(6, 65, 114, 215)
                          : tint == "press" ? QColor(4, 40, 72, 235)
                          : tint == "dis" ? QColor(0, 0, 0, 90) : QColor(0, 0, 0, 150);
        p.setBrush(fill);
        p.setPen(QPen(tint == "press" ? SkinPalette::define(0) : QColor(255, 255, 255, tint == "over" ? 90 : 40), 1.0));
        p.drawRoundedRect(all.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        break;
    }
    case FamilyStyle::Backing::Pad:
        if (active) {
            p.setBrush(tint == "over" ? QColor(19, 57, 90, 230) : SkinPalette::define(2));
            p.setPen(QPen(tint == "over" ? SkinPalette::define(4) : SkinPalette::define(0), 1.0));
            p.drawEllipse(all.adjusted(0.5, 0.5, -0.5, -0.5));
        }
        break;
    case FamilyStyle::Backing::Field: {
        QLinearGradient body(0, 0, 0, size.height());
        // A selected field keeps the normal body colour and differs only in its frame, which
        // follows the active flag below.
        const QColor top = tint == "press" ? SkinPalette::define(2) : tint == "over" ? SkinPalette::define(3)
                                                                                    : SkinPalette::skin(17);
        body.setColorAt(0, top.lighter(112));
        body.setColorAt(1, top);
        p.setBrush(body);
        p.setPen(QPen(active ? SkinPalette::define(0) : SkinPalette::define(4), 1.0));
        p.drawRoundedRect(all.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        break;
    }
    case FamilyStyle::Backing::Marker:
        // The disc is the same for every tint; only the glyph on it shows the state.
        p.setBrush(QColor(0, 0, 0, 160));
        p.setPen(QPen(QColor(255, 255, 255, 50), 1.0));
        p.drawEllipse(all.adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    }
    p.restore();
}

void GlyphPicture::paintGlyph(QPainter& p, const QSize& size, const FamilyStyle& style, const ManifestRow& row,
                              const QString& sourceDir)
{
    const QRect box = glyphBox(size, style);
    const QColor colour = SkinPalette::glyph(row.tint);
    if (row.sourceKind == "pixel") {
        // Pixel glyphs have whole-pixel strokes, so the family's stroke weight is not used here:
        // boxes from 14 pixels up get 2, smaller ones 1.
        const int thickness = box.width() >= 14 ? 2 : 1;
        PixelGlyphs::draw(p, row.sourceArg, box, thickness, colour);
        return;
    }
    const bool lightGlyph = row.tint == "over" || row.tint == "hint";
    // The third tone turns to skin(1) for disabled, hover and hint glyphs and is the light colour
    // otherwise.
    const SvgGlyph::Tones tones{colour, SkinPalette::accent(row.tint),
                                (row.tint == "dis" || lightGlyph) ? SkinPalette::skin(1) : SkinPalette::light()};
    // The source kind is also the folder name, and Manifest::checkRow builds the same path to test
    // that the file exists. The box is square, so its width alone gives the glyph size.
    const QImage glyph = SvgGlyph::render(sourceDir + '/' + row.sourceKind + '/' + row.sourceArg,
                                          row.sourceKind == "svg", box.width(), style.strokePx, tones);
    p.drawImage(box.topLeft(), glyph);
}

void GlyphPicture::paintHint(QPainter& p, const QSize& size)
{
    p.save();
    const QColor line = SkinPalette::line(4);
    p.setPen(QPen(line, 2.0));
    p.setBrush(QColor(line.red(), line.green(), line.blue(), 40));
    // Insetting by 1 keeps the whole 2-pixel line inside the picture.
    p.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 3, 3);
    p.restore();
}
