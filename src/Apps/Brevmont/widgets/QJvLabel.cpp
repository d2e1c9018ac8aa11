#include "QJvLabel.h"

#include "KitPalette.h"

#include <QPainter>

namespace UI {

QJvLabel::QJvLabel(QWidget* parent, Qt::WindowFlags flags) : QLabel(parent, flags) {}

QJvLabel::QJvLabel(const QString& text, QWidget* parent, Qt::WindowFlags flags) : QLabel(text, parent, flags) {}

void QJvLabel::setNormalTextColor(const QColor& colour)
{
    m_clrNormalText = colour;
    setPaletteColor(QPalette::WindowText, colour);
}

void QJvLabel::setTextColor(const QColor& colour)
{
    m_clrOverText = colour;
    m_clrSelectedText = colour;
    setNormalTextColor(colour);
}

void QJvLabel::setDrawBorder(bool draw, const QColor& colour)
{
    m_bDrawBorder = draw;
    m_clrBorder = colour;
}

void QJvLabel::setDrawBackGround(bool draw)
{
    m_bDrawBackground = draw;
    setAutoFillBackground(draw);
}

void QJvLabel::setBackGroundColor(const QColor& colour)
{
    setBackGroundColor(colour, colour, colour, colour);
}

void QJvLabel::setBackGroundColor(QColor normal, QColor over, QColor selected, QColor disabled)
{
    m_clrBackNormal = normal;
    m_clrBackOver = over;
    m_clrBackSelected = selected;
    m_clrBackDisabled = disabled;
    update();
}

void QJvLabel::setPaletteColor(QPalette::ColorRole role, const QColor& colour)
{
    if (colour.isValid())
        KitPalette::SetColour(this, role, colour);
}

QColor QJvLabel::GetCurrentBackGroundColor() const
{
    if (!isEnabled())
        return m_clrBackDisabled;
    if (m_bSelected || m_bPressed)
        return m_clrBackSelected;
    return m_bHover ? m_clrBackOver : m_clrBackNormal;
}

void QJvLabel::setSelect(bool select)
{
    m_bSelected = select;
    m_bPressed = select;
    update();
}

void QJvLabel::paintEvent(QPaintEvent* event)
{
    QColor text = m_clrNormalText;
    if (m_bSelected || m_bPressed)
        text = m_clrSelectedText;
    else if (m_bHover)
        text = m_clrOverText;
    setPaletteColor(QPalette::WindowText, text);
    if (m_bDrawBackground)
        setPaletteColor(backgroundRole(), GetCurrentBackGroundColor());
    QLabel::paintEvent(event);
    if (m_bDrawBorder) {
        QPainter painter(this);
        painter.setPen(QPen(m_clrBorder, 1));
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
}

void QJvLabel::enterEvent(QEvent* event)
{
    if (m_bSelected) {
        QLabel::enterEvent(event);
        return;
    }
    m_bHover = true;
    QLabel::enterEvent(event);
    update();
}

void QJvLabel::leaveEvent(QEvent* event)
{
    m_bHover = false;
    QLabel::leaveEvent(event);
    update();
}

void QJvLabel::focusInEvent(QFocusEvent* event)
{
    m_bSelected = true;
    QLabel::focusInEvent(event);
    update();
}

void QJvLabel::focusOutEvent(QFocusEvent* event)
{
    m_bSelected = false;
    m_bPressed = false;
    QLabel::focusOutEvent(event);
    update();
}

void QJvLabel::mousePressEvent(QMouseEvent* event)
{
    m_bPressed = true;
    QLabel::mousePressEvent(event);
    update();
}

void QJvLabel::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    emit clicked();
    QLabel::mouseReleaseEvent(event);
    update();
}

} // namespace UI
