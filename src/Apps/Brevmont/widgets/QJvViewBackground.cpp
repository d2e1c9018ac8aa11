#include "QJvViewBackground.h"

#include <QPainter>
#include <QPixmap>

namespace UI {

QJvViewBackground::State QJvViewBackground::CurrentState() const
{
    if (focus || pressed)
        return Active;
    return hover ? Hover : Normal;
}

void QJvViewBackground::SetImages(QPixmap* normal, QPixmap* hover, QPixmap* active)
{
    m_images[Normal] = normal;
    m_images[Hover] = hover;
    m_images[Active] = active;
}

void QJvViewBackground::SetMargins(const QMargins& normal, const QMargins& hover, const QMargins& active)
{
    m_margins[Normal] = normal;
    m_margins[Hover] = hover;
    m_margins[Active] = active;
}

void QJvViewBackground::SetColors(const QColor& normal, const QColor& hover, const QColor& active)
{
    m_colors[Normal] = normal;
    m_colors[Hover] = hover;
    m_colors[Active] = active;
}

void QJvViewBackground::Paint(QPainter* painter, const QRect& rect, double opacity) const
{
    painter->setBackgroundMode(Qt::TransparentMode);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setOpacity(opacity);
    const QColor colour = CurrentColor();
    if (colour.isValid())
        painter->fillRect(rect, colour);
    if (const QPixmap* image = CurrentImage())
        DrawStretched(painter, rect.marginsRemoved(CurrentMargins()), *image);
}

void QJvViewBackground::DrawStretched(QPainter* painter, const QRect& target, const QPixmap& image)
{
    const int edge = image.height() >= 3 && target.height() >= 3 ? 1 : 0;
    const int width = image.width();
    const int middle = image.height() - 2 * edge;
    painter->drawPixmap(QRect(target.left(), target.top() + edge, target.width(), target.height() - 2 * edge), image,
                        QRect(0, edge, width, middle));
    if (edge == 0)
        return;
    painter->drawPixmap(QRect(target.left(), target.top(), target.width(), edge), image, QRect(0, 0, width, edge));
    painter->drawPixmap(QRect(target.left(), target.bottom(), target.width(), edge), image,
                        QRect(0, image.height() - edge, width, edge));
}

} // namespace UI
