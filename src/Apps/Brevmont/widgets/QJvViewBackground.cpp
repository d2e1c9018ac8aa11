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
    if (const QPixmap* image = CurrentImage()) {
        const QMargins m = CurrentMargins();
        const QRect target(rect.left() + m.left(), rect.top() + m.top(), rect.width() - m.left() - m.right(),
                           rect.height() - m.top() - m.bottom());
        painter->drawPixmap(target, *image);
    }
}

} // namespace UI
