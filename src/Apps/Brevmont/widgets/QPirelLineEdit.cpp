/*
 * Draws a line edit whose colours, font, background picture and borders depend on one of five
 * states, and passes its mouse and focus events on to its parent widget. Setters store values
 * under m_lock; paintEvent works out the state, puts its values into the palette and font, and has
 * QLineEdit draw the text between the background picture and the borders. A style object of its
 * own sets the width of the text cursor. Setters that touch the palette or ask for a repaint do so
 * directly, so they belong on the GUI thread.
 */
#include "QPirelLineEdit.h"

#include "KitBorder.h"
#include "KitLineEdit.h"
#include "KitPalette.h"
#include "QPirelLineEditStyle.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

QPirelLineEdit::QPirelLineEdit(QWidget* parent, QFlags<eLineEditAttribute> attributes)
    : QLineEdit(parent), m_attributes(attributes)
{
    init();
}

QPirelLineEdit::~QPirelLineEdit()
{
    // The widget lets go of its style before the style goes.
    setStyle(nullptr);
    delete m_pCursorStyle;
}

void QPirelLineEdit::init()
{
    setObjectName(QStringLiteral("QPirelLineEdit"));
    // The style has to exist before SetTextCursorWidth is used, since that method calls it without
    // a check.
    if (!m_pCursorStyle)
        m_pCursorStyle = new QPirelLineEditStyle;
    m_pCursorStyle->SetTextCursorWidth(m_nTextCursorWidth);
    setStyle(m_pCursorStyle);
    // The built-in frame is switched off because paintEvent draws the borders itself.
    setFrame(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setWindowOpacity(m_dOpacity);
    setAlignment(m_textAlign);
}

template <typename T>
void QPirelLineEdit::StoreFive(T (&target)[kStates], const T& normal, const T& over, const T& empty,
                               const T& focus, const T& disable)
{
    // Ties each argument to its state, so callers must keep the order normal, over, empty, focus,
    // disable.
    static constexpr int kSlots[kStates] = {eLES_Normal, eLES_Over, eLES_Empty, eLES_Focus, eLES_Disable};
    KitLocked::StoreFive(m_lock, target, kSlots, normal, over, empty, focus, disable);
    update();
}

void QPirelLineEdit::SetTextColor(const QColor& colour)
{
    SetTextColor(colour, colour, colour, colour, colour);
}

void QPirelLineEdit::SetTextColor(const QColor& normal, const QColor& over, const QColor& empty,
                                  const QColor& focus, const QColor& disable)
{
    StoreFive(m_textColors, normal, over, empty, focus, disable);
    // Puts the normal colour to use at once; the next paint replaces it if another state with a
    // valid colour applies.
    KitPalette::SetColour(this, QPalette::Text, normal);
}

void QPirelLineEdit::SetBackgroundColors(const QColor& normal, const QColor& over, const QColor& empty,
                                         const QColor& focus, const QColor& disable)
{
    StoreFive(m_backgroundColors, normal, over, empty, focus, disable);
    KitPalette::SetColour(this, QPalette::Base, normal);
}

void QPirelLineEdit::SetBorderColors(const QColor& normal, const QColor& over, const QColor& empty,
                                     const QColor& focus, const QColor& disable)
{
    StoreFive(m_borderColors, normal, over, empty, focus, disable);
}

// Keeps the pointers, not the pictures, so these must live as long as they are set here. Null
// means no picture for that state.
void QPirelLineEdit::SetBackgroundImage(QPixmap* normal, QPixmap* over, QPixmap* empty, QPixmap* focus,
                                        QPixmap* disable)
{
    StoreFive(m_backgroundImages, normal, over, empty, focus, disable);
}

void QPirelLineEdit::SetFont(QFont* font)
{
    SetFont(font, font, font, font, font);
}

void QPirelLineEdit::SetFont(QFont* normal, QFont* over, QFont* empty, QFont* focus, QFont* disable)
{
    StoreFive(m_fonts, normal, over, empty, focus, disable);
}

// The value works in two ways: as Qt's window opacity, and in paintEvent as the painter's opacity
// for the picture and the borders. The text is drawn by QLineEdit with a painter of its own, which
// does not use it.
void QPirelLineEdit::SetOpacity(double opacity)
{
    {
        // The lock is released before the Qt calls below, so nothing they set off has to wait for
        // it.
        QWriteLocker locker(&m_lock);
        m_dOpacity = opacity;
    }
    setWindowOpacity(opacity);
    update();
}

void QPirelLineEdit::SetTextAlign(Qt::Alignment alignment)
{
    {
        QWriteLocker locker(&m_lock);
        m_textAlign = alignment;
    }
    // A later alignment applies too, so the factory's left alignment takes effect.
    setAlignment(alignment);
}

void QPirelLineEdit::SetTextCursorWidth(int width)
{
    QWriteLocker locker(&m_lock);
    m_nTextCursorWidth = width;
    // The style keeps the width it draws with, so both values are changed together under the lock.
    m_pCursorStyle->SetTextCursorWidth(width);
}

void QPirelLineEdit::SetBorderWidth(int width)
{
    QWriteLocker locker(&m_lock);
    m_nBorderWidth = width;
}

void QPirelLineEdit::SetAttribute(QFlags<eLineEditAttribute> attributes)
{
    QWriteLocker locker(&m_lock);
    m_attributes = attributes;
}

QFlags<QPirelLineEdit::eLineEditAttribute> QPirelLineEdit::GetAttribute() const
{
    return Locked(m_attributes);
}

void QPirelLineEdit::SetHilightColor(const QColor& colour)
{
    SetPaletteColor(QPalette::Highlight, colour);
}

void QPirelLineEdit::SetHilightTextColor(const QColor& colour)
{
    SetPaletteColor(QPalette::HighlightedText, colour);
}

// Does not test the colour itself; a caller that wants an invalid colour to change nothing, as
// paintEvent does for the text, has to check first.
void QPirelLineEdit::SetPaletteColor(QPalette::ColorRole role, const QColor& colour)
{
    KitPalette::SetColour(this, role, colour);
}

void QPirelLineEdit::SetPaletteBrush(QPalette::ColorRole role, const QBrush& brush)
{
    KitPalette::SetBrush(this, role, brush);
}

// The first match wins: disabled, focus, hover, then normal or empty. With the pointer away and no
// focus, "abc" gives the normal state and an empty text the empty state; with the pointer over it,
// an empty field shows the over state.
QPirelLineEdit::eLineEditState QPirelLineEdit::GetCurState() const
{
    if (!isEnabled())
        return eLES_Disable;
    if (m_bFocus)
        return eLES_Focus;
    if (m_bHover)
        return eLES_Over;
    if (!text().isEmpty() || hasFocus())
        return eLES_Normal;
    return eLES_Empty;
}

QColor QPirelLineEdit::GetDrawBGColor(eLineEditState state) const
{
    return Locked(m_backgroundColors[state]);
}

QColor QPirelLineEdit::GetDrawTextColor(eLineEditState state) const
{
    return Locked(m_textColors[state]);
}

QColor QPirelLineEdit::GetDrawBorderColor(eLineEditState state) const
{
    return Locked(m_borderColors[state]);
}

QPixmap* QPirelLineEdit::GetDrawBGPixmap(eLineEditState state) const
{
    return Locked(m_backgroundImages[state]);
}

QFont* QPirelLineEdit::GetDrawFont(eLineEditState state) const
{
    return Locked(m_fonts[state]);
}

// The helper gets the three signals as callbacks for return, shift with return, and escape. A key
// it reports as handled does not reach QLineEdit, so the base class does not act on it a second
// time.
void QPirelLineEdit::keyPressEvent(QKeyEvent* event)
{
    const bool handled = KitLineEdit::HandleKey(
        event, true, [this] { emit returnPressed(); }, [this] { emit sigShiftReturnPressed(); },
        [this] { emit sigEscPressed(); });
    if (!handled)
        QLineEdit::keyPressEvent(event);
}

void QPirelLineEdit::PassToParent(QMouseEvent* event)
{
    KitLineEdit::SendToParent(this, event);
}

void QPirelLineEdit::PassToParent(QFocusEvent* event)
{
    KitLineEdit::SendToParent(this, event);
}

// QLineEdit goes first, so the cursor and selection are already up to date when the parent gets
// the event. Move and release keep the same order.
void QPirelLineEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    PassToParent(event);
}

void QPirelLineEdit::mouseMoveEvent(QMouseEvent* event)
{
    QLineEdit::mouseMoveEvent(event);
    PassToParent(event);
}

void QPirelLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    PassToParent(event);
}

void QPirelLineEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Here the signal and the parent come before QLineEdit, so a directly connected slot still
    // sees the selection from before the double click selects a word.
    emit sigDoubleClicked();
    PassToParent(event);
    QLineEdit::mouseDoubleClickEvent(event);
}

void QPirelLineEdit::focusInEvent(QFocusEvent* event)
{
    // Set before the base class runs, so that a repaint it causes already finds the focus state;
    // focusOutEvent clears the flag first for the same reason.
    m_bFocus = true;
    QLineEdit::focusInEvent(event);
    PassToParent(event);
}

void QPirelLineEdit::focusOutEvent(QFocusEvent* event)
{
    m_bFocus = false;
    QLineEdit::focusOutEvent(event);
    PassToParent(event);
}

void QPirelLineEdit::enterEvent(QEvent* event)
{
    // Focus outranks hover in GetCurState, so entering a focused field changes nothing visible and
    // needs no repaint.
    if (!m_bFocus) {
        m_bHover = true;
        update();
    }
    QLineEdit::enterEvent(event);
}

void QPirelLineEdit::leaveEvent(QEvent* event)
{
    m_bHover = false;
    update();
    QLineEdit::leaveEvent(event);
}

void QPirelLineEdit::paintEvent(QPaintEvent* event)
{
    const eLineEditState state = GetCurState();
    const QFlags<eLineEditAttribute> attributes = GetAttribute();
    const double opacity = Locked(m_dOpacity);

    const QColor stateBackground = GetDrawBGColor(state);
    // Without the attribute or a valid colour the background becomes transparent, which also
    // removes the colour left by the previous state.
    const QColor background = attributes.testFlag(eLEA_DrawBGColor) && stateBackground.isValid()
        ? stateBackground
        : QColor(Qt::transparent);
    SetPaletteColor(QPalette::Base, background);
    // Base is not always the role the widget fills its background with, so the role in use gets
    // the same colour.
    SetPaletteColor(backgroundRole(), background);
    if (attributes.testFlag(eLEA_DrawBGImage)) {
        const QPixmap* picture = GetDrawBGPixmap(state);
        if (picture && !picture->isNull()) {
            // This painter must end with its block, because QLineEdit opens its own on the same
            // widget below and Qt allows one at a time. The picture is stretched to the whole
            // widget, whatever its proportions.
            QPainter painter(this);
            painter.setOpacity(opacity);
            painter.drawPixmap(QRect(0, 0, width(), height()), *picture);
        }
    }
    if (const QFont* font = GetDrawFont(state))
        setFont(*font);
    const QColor textColour = GetDrawTextColor(state);
    if (textColour.isValid())
        SetPaletteColor(QPalette::Text, textColour);

    QLineEdit::paintEvent(event);

    // A second painter, opened after the text is drawn, puts the borders on top. For a field of
    // 120 by 30 with a border of 1, the far edges passed on are 118 and 28.
    QPainter painter(this);
    painter.setOpacity(opacity);
    const int borderWidth = Locked(m_nBorderWidth);
    KitBorder::DrawSides(painter, KitBorder::SidesFrom(int(attributes), eLEA_DrawBorder_Left),
                         GetDrawBorderColor(state), borderWidth, width() - 1 - borderWidth,
                         height() - 1 - borderWidth);
}
