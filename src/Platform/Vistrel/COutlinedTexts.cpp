/*
 * Draws white text with a black outline and caches the finished pictures, since outlining costs
 * nine text draws. Draw looks the text up by its appearance and size, and calls Render on a miss.
 * Render works in coordinates relative to the rectangle, so a cached picture can be drawn at
 * another position.
 */
#include "COutlinedTexts.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>

namespace Vistrel {

namespace {
// Bytes of pictures kept: the captions and frame times of 64 views many times over.
constexpr int kKeptBytes = 8 << 20;
const QColor kOutline(0, 0, 0);
} // namespace

COutlinedTexts::COutlinedTexts() : m_cache(kKeptBytes) {}

void COutlinedTexts::Draw(QPainter& painter, const QRect& rect, int flags, const QString& text, bool elide)
{
    if (rect.isEmpty() || text.isEmpty())
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The key must hold whatever changes the pixels; the rectangle's position is left out on
    // purpose, so moved text still hits. The text comes last, so a caption containing %1 is not
    // altered by a later arg.
    const QString key = QStringLiteral("%1\x1f%2\x1f%3x%4\x1f%5\x1f%6\x1f%7")
                            .arg(painter.font().key())
                            .arg(ratio)
                            .arg(rect.width())
                            .arg(rect.height())
                            .arg(flags)
                            .arg(elide)
                            .arg(text);
    if (const Picture* kept = m_cache.object(key)) {
        painter.drawImage(rect.topLeft() + kept->offset, kept->image);
        return;
    }
    auto* picture = new Picture(Render(painter.font(), rect, ratio, flags, text, elide));
    // Drawn before insert, because the cache takes ownership and may delete the picture at once.
    painter.drawImage(rect.topLeft() + picture->offset, picture->image);
    // A picture larger than the whole cache is not kept (the cache deletes it).
    m_cache.insert(key, picture, qMax(1, int(picture->image.sizeInBytes())));
}

COutlinedTexts::Picture COutlinedTexts::Render(const QFont& font, const QRect& rect, qreal ratio, int flags,
                                               const QString& text, bool elide)
{
    const QFontMetrics metrics(font);
    const QRect area(QPoint(0, 0), rect.size());
    const QString shown = elide ? metrics.elidedText(text, Qt::ElideRight, rect.width()) : text;
    // The text's bounds with its outline, cut to the rectangle.
    const QRect bounds = metrics.boundingRect(area, flags, shown).adjusted(-1, -1, 1, 1) & area;
    Picture picture;
    // Draw adds this offset to the rectangle's corner, which lets the image cover just the text
    // instead of the whole area.
    picture.offset = bounds.topLeft();
    if (bounds.isEmpty())
        return picture;
    // At ratio 2, bounds of 100 x 20 get 200 x 40 pixels; setting the ratio lets the painter go on
    // in logical units.
    picture.image = QImage(bounds.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.image.setDevicePixelRatio(ratio);
    // A new QImage has undefined pixels, which would show around the letters.
    picture.image.fill(Qt::transparent);
    QPainter painter(&picture.image);
    painter.setFont(font);
    painter.translate(-bounds.topLeft());
    painter.setPen(kOutline);
    // Eight black copies, one unit off in every direction, form the outline; the white text has to
    // follow to lie on top.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx || dy)
                painter.drawText(area.translated(dx, dy), flags, shown);
        }
    }
    painter.setPen(Qt::white);
    painter.drawText(area, flags, shown);
    return picture;
}

} // namespace Vistrel
