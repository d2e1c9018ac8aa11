#include "CStateLook.h"

#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QWidget>

namespace UI {

void CStateLook::SetPixmaps(QPixmap* normal, QPixmap* pressed, QPixmap* hover, QPixmap* disabled, QPixmap* selected,
                            signed char mode)
{
    m_pixmaps[Normal] = normal;
    m_pixmaps[Pressed] = pressed;
    m_pixmaps[Hover] = hover;
    m_pixmaps[Disabled] = disabled;
    m_pixmaps[Selected] = selected;
    m_nPixmapMode = mode;
}

void CStateLook::SetColors(const QColor& normal, const QColor& pressed, const QColor& hover, const QColor& disabled,
                           const QColor& selected)
{
    m_colors[Normal] = normal;
    m_colors[Pressed] = pressed;
    m_colors[Hover] = hover;
    m_colors[Disabled] = disabled;
    m_colors[Selected] = selected;
}

void CStateLook::SetBorderColors(const QColor& normal, const QColor& pressed, const QColor& hover,
                                 const QColor& disabled, const QColor& selected)
{
    m_borderColors[Normal] = normal;
    m_borderColors[Pressed] = pressed;
    m_borderColors[Hover] = hover;
    m_borderColors[Disabled] = disabled;
    m_borderColors[Selected] = selected;
}

CStateLook::Slot CStateLook::CurrentSlot(const QWidget* widget, bool selected) const
{
    if (!widget->isEnabled())
        return Disabled;
    if (selected)
        return Selected;
    if (m_bPressed)
        return Pressed;
    if (m_bHover)
        return Hover;
    return Normal;
}

void CStateLook::OnEnter(QWidget* widget)
{
    if (!m_bFocus)
        m_bHover = true;
    widget->update();
}

void CStateLook::OnLeave(QWidget* widget)
{
    m_bHover = false;
    widget->update();
}

void CStateLook::OnFocusIn(QWidget* widget)
{
    m_bFocus = true;
    widget->update();
}

void CStateLook::OnFocusOut(QWidget* widget)
{
    m_bFocus = false;
    m_bPressed = false;
    widget->update();
}

QSize CStateLook::SizeOf(const QWidget* widget, Slot slot) const
{
    const QPixmap* pixmap = m_pixmaps[slot];
    if (!pixmap || pixmap->isNull())
        return QSize(0, 0);
    if (m_nPixmapMode == 1)
        return widget->size();
    if (m_nPixmapMode == 0)
        return pixmap->size();
    return QSize(0, 0);
}

void CStateLook::Paint(QWidget* widget, QPainter& painter, const QRect& background, Slot slot) const
{
    PaintBackground(widget, painter, background, slot);
    PaintBorder(widget, painter, slot);
}

void CStateLook::PaintBackground(QWidget* widget, QPainter& painter, const QRect& background, Slot slot) const
{
    const QColor& colour = m_colors[slot];
    painter.fillRect(background, colour.isValid() ? colour : QColor(Qt::transparent));
    const QPixmap* pixmap = m_pixmaps[slot];
    if (!pixmap)
        return;
    if (m_nPixmapMode == 1)
        painter.drawPixmap(background, *pixmap);
    else if (m_nPixmapMode == 0)
        widget->style()->drawItemPixmap(&painter, background, m_nPixmapAlignment, *pixmap);
}

void CStateLook::PaintBorder(QWidget* widget, QPainter& painter, Slot slot) const
{
    const QColor& colour = m_borderColors[slot];
    if (!colour.isValid())
        return;
    painter.save();
    painter.setPen(QPen(colour, m_nBorderWidth));
    painter.drawRect(QRect(0, 0, widget->width() - 1, widget->height() - 1));
    painter.restore();
}

} // namespace UI
