/*
 * Adds fixed text margins and an optional picture button to the shared colour edit. PlaceButton
 * keeps the button and the right text margin in step, and runs after anything that changes either:
 * setup, new pictures and a resize.
 */
#include "QColorLineEdit.h"

#include "PsButton.h"

namespace {

constexpr int kTextMargin = 10;
// Space right of the edit button, and between the text and the button.
constexpr int kButtonInset = 6;
constexpr int kButtonGap = 4;

} // namespace

QColorLineEdit::QColorLineEdit(QWidget* parent) : QColorEditBase(parent)
{
    init();
}

void QColorLineEdit::init()
{
    InitLook(Qt::AlignLeft | Qt::AlignVCenter);
    // Resets the right margin too, so PlaceButton has to follow to make room for an existing
    // button again.
    setTextMargins(kTextMargin, 0, kTextMargin, 0);
    PlaceButton();
}

void QColorLineEdit::setTextColor(QColor normal, QColor hover, QColor focus, QColor disabled)
{
    StoreTextColours(normal, hover, focus, disabled);
}

void QColorLineEdit::setBackGroundColor(QColor normal, QColor hover, QColor focus, QColor disabled)
{
    StoreBackgroundColours(normal, hover, focus, disabled);
}

void QColorLineEdit::setBorderColors(QColor colour)
{
    StoreBorderColours(colour, colour, colour, colour);
}

void QColorLineEdit::setBorderColors(QColor normal, QColor hover, QColor focus, QColor disabled)
{
    StoreBorderColours(normal, hover, focus, disabled);
}

void QColorLineEdit::setButtonImages(QPixmap* normal, QPixmap* hover, QPixmap* pressed, QPixmap* selected,
                                     QPixmap* disabled)
{
    // The connections are made only with the button; repeating them for new pictures would emit
    // signalSearchStart several times per click.
    if (!m_pEditButton) {
        m_pEditButton = new UI::PsButton(this, 0, QStringLiteral("Edit tool button"));
        connect(m_pEditButton, &UI::PsButton::clicked, this, &QColorLineEdit::signalSearchStart);
        connect(m_pEditButton, &UI::PsButton::signalMouseOver, this, &QColorLineEdit::slotButtonMouseOver);
    }
    m_pEditButton->LoadImageEx(normal, hover, pressed, selected, disabled, 5);
    // Placement reads the button's size, so it comes after the pictures are loaded.
    PlaceButton();
    // A child created after its parent is visible stays hidden until shown.
    m_pEditButton->show();
}

void QColorLineEdit::PlaceButton()
{
    if (!m_pEditButton)
        return;
    const QSize button = m_pEditButton->size();
    // In an edit of 200 by 30, a button of 20 by 16 goes to (174, 7). The right margin becomes 6 +
    // 20 + 4 = 30, so the text ends at 170, 4 pixels before the button.
    m_pEditButton->move(width() - button.width() - kButtonInset, (height() - button.height()) / 2);
    const QMargins margins = textMargins();
    setTextMargins(margins.left(), margins.top(), kButtonInset + button.width() + kButtonGap, margins.bottom());
}

void QColorLineEdit::setBackImagePixmap(QPixmap*)
{
}

void QColorLineEdit::slotButtonMouseOver(bool over)
{
    if (over) {
        // A child without its own cursor shows its parent's, so the arrow is set on the edit
        // itself. Calls must alternate: a second true in a row would save the arrow as the cursor
        // to restore.
        m_savedCursor = cursor();
        setCursor(Qt::ArrowCursor);
    } else {
        setCursor(m_savedCursor);
    }
}

void QColorLineEdit::keyPressEvent(QKeyEvent* event)
{
    HandleKey(event, true);
}

void QColorLineEdit::resizeEvent(QResizeEvent* event)
{
    QColorEditBase::resizeEvent(event);
    PlaceButton();
}
