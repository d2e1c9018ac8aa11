/*
 * Joins a line edit to a shared look object that follows press, focus and hover. Each event
 * handler tells m_look first, and painting then turns that state into palette colours and a
 * border. The constructor sets up no appearance: a derived class calls InitLook itself and routes
 * its key presses through HandleKey.
 */
#include "QColorEditBase.h"

#include "KitLineEdit.h"
#include "KitPalette.h"

#include <QKeyEvent>

QColorEditBase::QColorEditBase(QWidget* parent) : QLineEdit(parent)
{
}

void QColorEditBase::InitLook(Qt::Alignment alignment)
{
    m_dOpacity = 1.0;
    setWindowOpacity(m_dOpacity);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setFrame(false);
    setAlignment(alignment);
}

void QColorEditBase::StoreTextColours(const QColor& normal, const QColor& hover, const QColor& focus,
                                      const QColor& disabled)
{
    CColorEditLook::Store(m_look.m_textColors, normal, hover, focus, disabled);
    KitPalette::SetColour(this, QPalette::Text, normal);
    update();
}

void QColorEditBase::StoreBackgroundColours(const QColor& normal, const QColor& hover, const QColor& focus,
                                            const QColor& disabled)
{
    CColorEditLook::Store(m_look.m_backgroundColors, normal, hover, focus, disabled);
    KitPalette::SetColour(this, QPalette::Base, normal);
    update();
}

void QColorEditBase::StoreBorderColours(const QColor& normal, const QColor& hover, const QColor& focus,
                                        const QColor& disabled)
{
    CColorEditLook::Store(m_look.m_borderColors, normal, hover, focus, disabled);
    update();
}

void QColorEditBase::setTextColor(const QColor& colour)
{
    // The same colour in all four slots keeps the text from changing with the state.
    StoreTextColours(colour, colour, colour, colour);
}

void QColorEditBase::setBackGroundColor(const QColor& colour)
{
    StoreBackgroundColours(colour, colour, colour, colour);
}

void QColorEditBase::setHilightColor(const QColor& colour)
{
    // Goes straight into the palette, without passing through m_look.
    KitPalette::SetColour(this, QPalette::Highlight, colour);
}

void QColorEditBase::setHilightTextColor(const QColor& colour)
{
    KitPalette::SetColour(this, QPalette::HighlightedText, colour);
}

void QColorEditBase::setDrawBorder(bool draw, int width)
{
    // Asks for no repaint, unlike the colour stores, so a new border shows with the next paint.
    m_look.m_bDrawBorder = draw;
    m_look.m_nBorderWidth = width;
}

void QColorEditBase::setDrawOpacity(double opacity)
{
    m_dOpacity = opacity;
    setWindowOpacity(opacity);
    update();
}

void QColorEditBase::HandleKey(QKeyEvent* event, bool enterToo)
{
    // OnReturn is virtual, so a derived edit can hold the signal back. A handled key must not go
    // on to QLineEdit, which would emit returnPressed() for Return on its own.
    const bool handled = KitLineEdit::HandleKey(
        event, enterToo, [this] { OnReturn(); }, [this] { emit shiftReturnPressed(); },
        [this] { emit escPressed(); });
    if (!handled)
        QLineEdit::keyPressEvent(event);
}

void QColorEditBase::OnReturn()
{
    emit returnPressed();
}

void QColorEditBase::paintEvent(QPaintEvent* event)
{
    // The palette comes before the base call because QLineEdit paints with it; the border comes
    // after, so that the field's background cannot cover it.
    if (m_bStateLook)
        m_look.ApplyPalette(this);
    QLineEdit::paintEvent(event);
    if (m_bStateLook)
        m_look.PaintBorder(this);
}

void QColorEditBase::mousePressEvent(QMouseEvent* event)
{
    m_look.OnPress(this);
    // The parent gets the press before the edit has moved its cursor or selection.
    KitLineEdit::SendToParent(this, event);
    QLineEdit::mousePressEvent(event);
}

void QColorEditBase::mouseMoveEvent(QMouseEvent* event)
{
    KitLineEdit::SendToParent(this, event);
    QLineEdit::mouseMoveEvent(event);
}

void QColorEditBase::mouseReleaseEvent(QMouseEvent* event)
{
    KitLineEdit::SendToParent(this, event);
    QLineEdit::mouseReleaseEvent(event);
}

void QColorEditBase::focusInEvent(QFocusEvent* event)
{
    m_look.OnFocusIn(this);
    QLineEdit::focusInEvent(event);
    // For focus changes the order is reversed: the parent hears of them once the edit has handled
    // them.
    KitLineEdit::SendToParent(this, event);
}

void QColorEditBase::focusOutEvent(QFocusEvent* event)
{
    m_look.OnFocusOut(this);
    QLineEdit::focusOutEvent(event);
    KitLineEdit::SendToParent(this, event);
}

void QColorEditBase::enterEvent(QEvent* event)
{
    m_look.OnEnter(this);
    QLineEdit::enterEvent(event);
}

void QColorEditBase::leaveEvent(QEvent* event)
{
    m_look.OnLeave(this);
    QLineEdit::leaveEvent(event);
}
