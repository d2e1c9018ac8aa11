#include "COutlinedTexts.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>

namespace Vistrel {

namespace {
// A caption and a frame time for each of 64 views, and as many again while they change.
constexpr int kKept = 256;
const QColor kOutline(0, 0, 0);
} // namespace

COutlinedTexts::COutlinedTexts() : m_cache(kKept) {}

void COutlinedTexts::Draw(QPainter& painter, const QRect& rect, int flags, const QString& text, bool elide)
{
    if (rect.isEmpty() || text.isEmpty())
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QString key = QStringLiteral("%1\x1f%2\x1f%3x%4\x1f%5\x1f%6\x1f%7")
                            .arg(painter.font().key())
                            .arg(ratio)
                            .arg(rect.width())
                            .arg(rect.height())
                            .arg(flags)
                            .arg(elide)
                            .arg(text);
    QImage* picture = m_cache.object(key);
    if (!picture) {
        picture = new QImage(Render(painter.font(), rect.size(), ratio, flags, text, elide));
        m_cache.insert(key, picture);
    }
    painter.drawImage(rect.topLeft(), *picture);
}

QImage COutlinedTexts::Render(const QFont& font, const QSize& size, qreal ratio, int flags, const QString& text,
                              bool elide)
{
    QImage picture(size * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(font);
    const QRect area(QPoint(0, 0), size);
    const QString shown = elide ? QFontMetrics(font).elidedText(text, Qt::ElideRight, size.width()) : text;
    painter.setPen(kOutline);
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
