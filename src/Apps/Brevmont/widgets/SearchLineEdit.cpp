#include "SearchLineEdit.h"

#include "KitPalette.h"

#include <QPainter>

namespace UI {

SearchLineEdit::SearchLineEdit(QWidget* parent) : QColorEditBase(parent)
{
    init();
}

void SearchLineEdit::init()
{
    SetStateLook(false);
    InitLook(alignment());
}

void SearchLineEdit::setTextColor(const QColor& colour)
{
    m_textColor = colour;
    if (!m_hintColor.isValid())
        KitPalette::SetColour(this, QPalette::Text, colour);
}

void SearchLineEdit::setHintTextColor(const QColor& colour)
{
    m_hintColor = colour;
    KitPalette::SetColour(this, QPalette::Text, colour);
}

void SearchLineEdit::setBackImagePixmap(QPixmap* pixmap)
{
    m_pBackImage = pixmap;
    update();
}

void SearchLineEdit::paintEvent(QPaintEvent* event)
{
    if (m_pBackImage) {
        QPainter painter(this);
        painter.setOpacity(DrawOpacity());
        painter.drawPixmap(rect(), *m_pBackImage);
    }
    QColorEditBase::paintEvent(event);
}

void SearchLineEdit::keyPressEvent(QKeyEvent* event)
{
    HandleKey(event, false);
}

void SearchLineEdit::mouseDoubleClickEvent(QMouseEvent*)
{
    emit doubleClicked();
}

void SearchLineEdit::focusInEvent(QFocusEvent* event)
{
    if (m_textColor.isValid())
        KitPalette::SetColour(this, QPalette::Text, m_textColor);
    QColorEditBase::focusInEvent(event);
}

void SearchLineEdit::focusOutEvent(QFocusEvent* event)
{
    if (m_hintColor.isValid() && text().isEmpty())
        KitPalette::SetColour(this, QPalette::Text, m_hintColor);
    QColorEditBase::focusOutEvent(event);
}

} // namespace UI
