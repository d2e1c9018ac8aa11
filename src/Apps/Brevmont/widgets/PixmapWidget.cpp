/*
 * Forwards a widget's pixmaps, colours, border, opacity and its press, focus and hover events to
 * one look object, which picks the state slot and paints it. Each paint asks for the slot afresh,
 * so a changed flag shows as soon as the widget is next drawn. The pixmap, alignment and opacity
 * setters schedule that repaint themselves; the colour, border, force-select and rectangle setters
 * only store their values.
 */
#include "PixmapWidget.h"

#include <QPainter>

namespace UI {

PixmapWidget::PixmapWidget(QWidget* parent, const QString& name) : QWidget(parent), m_strName(name)
{
}

void PixmapWidget::setPixmap(QPixmap* pixmap, signed char mode)
{
    m_look.SetPixmaps(pixmap, pixmap, pixmap, pixmap, pixmap, mode);
    update();
}

void PixmapWidget::setColors(QColor colour)
{
    m_look.SetColors(colour, colour, colour, colour, colour);
}

void PixmapWidget::setPixmap(QPixmap* normal, QPixmap* pressed, QPixmap* hover, QPixmap* disabled,
                             QPixmap* selected, signed char mode)
{
    m_look.SetPixmaps(normal, pressed, hover, disabled, selected, mode);
    update();
}

void PixmapWidget::setColors(QColor normal, QColor pressed, QColor hover, QColor disabled, QColor selected)
{
    m_look.SetColors(normal, pressed, hover, disabled, selected);
}

void PixmapWidget::setBorderColor(QColor colour)
{
    m_look.SetBorderColors(colour, colour, colour, colour, colour);
}

void PixmapWidget::setBorderColor(QColor normal, QColor pressed, QColor hover, QColor disabled, QColor selected)
{
    m_look.SetBorderColors(normal, pressed, hover, disabled, selected);
}

void PixmapWidget::setBorderWidth(int width)
{
    m_look.m_nBorderWidth = width;
}

void PixmapWidget::setForceSelect(bool force)
{
    m_bForceSelect = force;
}

void PixmapWidget::setBGRectAdjusted(int dx1, int dy1, int dx2, int dy2)
{
    m_nDx1 = dx1;
    m_nDy1 = dy1;
    m_nDx2 = dx2;
    m_nDy2 = dy2;
}

void PixmapWidget::setPixmapAlignment(int alignment)
{
    m_look.m_nPixmapAlignment = alignment;
    update();
}

void PixmapWidget::SetOpacity(double opacity)
{
    m_look.m_dOpacity = opacity;
    update();
}

CStateLook::Slot PixmapWidget::CurrentSlot() const
{
    // Forced selection is merged with the focus flag only for this call, so it picks the slot a
    // focused widget would get and leaves the look's own flag unchanged.
    return m_look.CurrentSlot(this, m_look.m_bFocus || m_bForceSelect);
}

QPixmap* PixmapWidget::getCurrentPixmap() const
{
    return m_look.m_pixmaps[CurrentSlot()];
}

QColor PixmapWidget::getCurrentColor() const
{
    return m_look.m_colors[CurrentSlot()];
}

QColor PixmapWidget::getCurrentBorderColor() const
{
    return m_look.m_borderColors[CurrentSlot()];
}

QSize PixmapWidget::GetSize() const
{
    return m_look.SizeOf(this, CurrentSlot());
}

void PixmapWidget::mousePressEvent(QMouseEvent* event)
{
    // Goes out on the press, for any mouse button and before the flag is set, so a directly
    // connected slot still reads the earlier pressedFlag().
    emit clicked();
    m_look.m_bPressed = true;
    QWidget::mousePressEvent(event);
}

void PixmapWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_look.m_bPressed = false;
    QWidget::mouseReleaseEvent(event);
}

void PixmapWidget::focusInEvent(QFocusEvent* event)
{
    m_look.OnFocusIn(this);
    QWidget::focusInEvent(event);
}

void PixmapWidget::focusOutEvent(QFocusEvent* event)
{
    m_look.OnFocusOut(this);
    QWidget::focusOutEvent(event);
}

void PixmapWidget::enterEvent(QEvent* event)
{
    m_look.OnEnter(this);
    QWidget::enterEvent(event);
}

void PixmapWidget::leaveEvent(QEvent* event)
{
    m_look.OnLeave(this);
    QWidget::leaveEvent(event);
}

void PixmapWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setOpacity(m_look.m_dOpacity);
    // The offsets are added to the edges: 2, 2, -2, -2 on a 100 x 40 widget gives a 96 x 36
    // background inset by 2 on each side.
    m_bgRect = rect().adjusted(m_nDx1, m_nDy1, m_nDx2, m_nDy2);
    m_look.Paint(this, painter, m_bgRect, CurrentSlot());
    QWidget::paintEvent(event);
}

void PixmapWidget::resizeEvent(QResizeEvent* event)
{
    // The event lives only while Qt delivers it, so receivers need a direct connection and must
    // not keep the pointer.
    emit signalResizeEvent(event);
    QWidget::resizeEvent(event);
}

} // namespace UI
