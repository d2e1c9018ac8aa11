/*
 * Turns hover, focus and press flags into one of four colour slots for an edit. The event handlers
 * only set flags and request a repaint; PaintBorder reads the slot while painting, whereas
 * background and text change only when ApplyPalette is called.
 */
#include "CColorEditLook.h"

#include "KitPalette.h"

#include <QLineEdit>
#include <QPainter>

void CColorEditLook::Store(Colours& set, const QColor& normal, const QColor& hover, const QColor& focus,
                           const QColor& disabled)
{
    set[Normal] = normal;
    set[Hover] = hover;
    set[Focus] = focus;
    set[Disabled] = disabled;
}

// The order of the tests is the priority: disabled beats focus or press, which beat hover.
CColorEditLook::Slot CColorEditLook::CurrentSlot(const QWidget* widget) const
{
    if (!widget->isEnabled())
        return Disabled;
    if (m_bFocus || m_bPressed)
        return Focus;
    if (m_bHover)
        return Hover;
    return Normal;
}

void CColorEditLook::ApplyPalette(QLineEdit* edit) const
{
    const Slot slot = CurrentSlot(edit);
    const QColor& background = m_backgroundColors[slot];
    KitPalette::SetColour(edit, QPalette::Base, background.isValid() ? background : QColor(Qt::transparent));
    // A slot without a text colour leaves the palette's current one in place.
    if (m_textColors[slot].isValid())
        KitPalette::SetColour(edit, QPalette::Text, m_textColors[slot]);
}

void CColorEditLook::PaintBorder(QWidget* widget) const
{
    const QColor& colour = m_borderColors[CurrentSlot(widget)];
    if (!m_bDrawBorder || !colour.isValid())
        return;
    QPainter painter(widget);
    painter.setPen(QPen(colour, m_nBorderWidth));
    painter.setBrush(Qt::NoBrush);
    // The whole pen width inside the edit on every side.
    const qreal half = m_nBorderWidth / 2.0;
    // The pen is centred on the outline: at width 2 in a 100 by 30 edit, the rectangle (1, 1, 98,
    // 28) paints exactly up to the edges.
    painter.drawRect(QRectF(half, half, widget->width() - m_nBorderWidth, widget->height() - m_nBorderWidth));
}

void CColorEditLook::OnPress(QWidget* widget)
{
    m_bPressed = !m_bPressed;
    widget->update();
}

void CColorEditLook::OnFocusIn(QWidget* widget)
{
    m_bFocus = true;
    widget->update();
}

void CColorEditLook::OnFocusOut(QWidget* widget)
{
    m_bFocus = false;
    // A press left set would keep the Focus slot after the focus has gone.
    m_bPressed = false;
    widget->update();
}

void CColorEditLook::OnEnter(QWidget* widget)
{
    // Hover is not recorded during focus, but one set earlier survives and shows again afterwards.
    if (!m_bFocus)
        m_bHover = true;
    widget->update();
}

void CColorEditLook::OnLeave(QWidget* widget)
{
    m_bHover = false;
    widget->update();
}
