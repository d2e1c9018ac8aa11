#include "QSkinDialog.h"

#include <QPainter>

namespace UI {

QSkinDialog::QSkinDialog(QWidget* parent, const QString& name, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_strName(name)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void QSkinDialog::setPixmap(QPixmap* pixmap, signed char mode)
{
    m_look.SetPixmaps(pixmap, pixmap, pixmap, pixmap, pixmap, mode);
    update();
}

void QSkinDialog::setColors(QColor colour)
{
    m_look.SetColors(colour, colour, colour, colour, colour);
}

void QSkinDialog::setPixmap(QPixmap* normal, QPixmap* pressed, QPixmap* hover, QPixmap* disabled, QPixmap* selected,
                            signed char mode)
{
    m_look.SetPixmaps(normal, pressed, hover, disabled, selected, mode);
    update();
}

void QSkinDialog::setColors(QColor normal, QColor pressed, QColor hover, QColor disabled, QColor selected)
{
    m_look.SetColors(normal, pressed, hover, disabled, selected);
}

void QSkinDialog::setBorderColor(QColor colour)
{
    m_look.SetBorderColors(colour, colour, colour, colour, colour);
}

void QSkinDialog::setBorderColor(QColor normal, QColor pressed, QColor hover, QColor disabled, QColor selected)
{
    m_look.SetBorderColors(normal, pressed, hover, disabled, selected);
}

void QSkinDialog::setBorderWidth(int width)
{
    m_look.m_nBorderWidth = width;
}

void QSkinDialog::setPixmapAlignment(int alignment)
{
    m_look.m_nPixmapAlignment = alignment;
    update();
}

void QSkinDialog::SetOpacity(double opacity)
{
    m_look.m_dOpacity = opacity;
    update();
}

double QSkinDialog::GetOpacity() const
{
    return m_look.m_dOpacity;
}

CStateLook::Slot QSkinDialog::CurrentSlot() const
{
    return m_look.CurrentSlot(this, m_look.m_bFocus);
}

QPixmap* QSkinDialog::getCurrentPixmap() const
{
    return m_look.m_pixmaps[CurrentSlot()];
}

QColor QSkinDialog::getCurrentColor() const
{
    return m_look.m_colors[CurrentSlot()];
}

QColor QSkinDialog::getCurrentBorderColor() const
{
    return m_look.m_borderColors[CurrentSlot()];
}

QSize QSkinDialog::GetSize() const
{
    return m_look.SizeOf(this, CurrentSlot());
}

void QSkinDialog::mousePressEvent(QMouseEvent* event)
{
    emit clicked();
    m_look.m_bPressed = true;
    QDialog::mousePressEvent(event);
}

void QSkinDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_look.m_bPressed = false;
    QDialog::mouseReleaseEvent(event);
}

void QSkinDialog::focusInEvent(QFocusEvent* event)
{
    m_look.OnFocusIn(this);
    QDialog::focusInEvent(event);
}

void QSkinDialog::focusOutEvent(QFocusEvent* event)
{
    m_look.OnFocusOut(this);
    QDialog::focusOutEvent(event);
}

void QSkinDialog::enterEvent(QEvent* event)
{
    m_look.OnEnter(this);
    QDialog::enterEvent(event);
}

void QSkinDialog::leaveEvent(QEvent* event)
{
    m_look.OnLeave(this);
    QDialog::leaveEvent(event);
}

void QSkinDialog::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setOpacity(m_look.m_dOpacity);
    m_look.Paint(this, painter, rect(), CurrentSlot());
    QDialog::paintEvent(event);
}

} // namespace UI
