/*
 * Keeps five sets of colours and fonts and picks one at each paint from the label's enabled,
 * pressed, selected and hover state. The setters only store values; paintEvent puts the chosen
 * ones into the palette and font, lets QLabel draw the text from them and adds the borders on top.
 * Mouse handlers change the state flags and ask for a repaint. The style arrays are reached
 * through m_lock, which must not be held while a signal is emitted or other locking methods are
 * called.
 */
#include "QPirelLabel.h"

#include "KitBorder.h"
#include "KitPalette.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>

QPirelLabel::QPirelLabel(QWidget* parent, QFlags<eLabelAttribute> attributes, Qt::WindowFlags flags)
    : QLabel(parent, flags), m_attributes(attributes)
{
    setObjectName(QStringLiteral("QPirelLabel"));
}

QPirelLabel::QPirelLabel(const QString& text, QWidget* parent, QFlags<eLabelAttribute> attributes,
                         Qt::WindowFlags flags)
    : QLabel(text, parent, flags), m_attributes(attributes)
{
    setObjectName(QStringLiteral("QPirelLabel"));
}

// Queued work is tied to the label as its context object, so Qt drops it if the label is destroyed
// before it runs.
void QPirelLabel::OnOwnThread(std::function<void()> work)
{
    if (QThread::currentThread() == thread())
        work();
    else
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

template <typename T>
void QPirelLabel::StoreFive(T (&target)[kStates], const T& normal, const T& over, const T& press, const T& select,
                            const T& disable)
{
    // Names the state for each argument in turn, so the order of the arguments is bound to the
    // enum here and nowhere else.
    static constexpr int kSlots[kStates] = {eLS_Normal, eLS_Over, eLS_Press, eLS_Select, eLS_Disable};
    KitLocked::StoreFive(m_lock, target, kSlots, normal, over, press, select, disable);
    OnOwnThread([this] { update(); });
}

void QPirelLabel::SetTextColor(const QColor& colour)
{
    SetTextColor(colour, colour, colour, colour, colour);
}

void QPirelLabel::SetTextColor(const QColor& normal, const QColor& over, const QColor& press, const QColor& select,
                               const QColor& disable)
{
    StoreFive(m_textColors, normal, over, press, select, disable);
    // The colour is captured by value, since the queued call may run after the caller's reference
    // has gone. The normal colour applies until the next paint picks the one for the current
    // state.
    OnOwnThread([this, normal] { SetPaletteColor(QPalette::WindowText, normal); });
}

void QPirelLabel::SetBackgroundColors(const QColor& normal, const QColor& over, const QColor& press,
                                      const QColor& select, const QColor& disable)
{
    StoreFive(m_backgroundColors, normal, over, press, select, disable);
}

void QPirelLabel::SetBorderColors(const QColor& normal, const QColor& over, const QColor& press,
                                  const QColor& select, const QColor& disable)
{
    StoreFive(m_borderColors, normal, over, press, select, disable);
}

void QPirelLabel::SetFont(QFont* font)
{
    SetFont(font, font, font, font, font);
}

// Only the pointers are kept and they are read again at each paint, so the fonts must outlive
// their use here. A null font leaves the label's present font in place for that state.
void QPirelLabel::SetFont(QFont* normal, QFont* over, QFont* press, QFont* select, QFont* disable)
{
    StoreFive(m_fonts, normal, over, press, select, disable);
}

void QPirelLabel::SetBorderWidth(int width)
{
    QWriteLocker locker(&m_lock);
    m_nBorderWidth = width;
}

void QPirelLabel::SetAttribute(QFlags<eLabelAttribute> attributes)
{
    QWriteLocker locker(&m_lock);
    m_attributes = attributes;
}

QFlags<QPirelLabel::eLabelAttribute> QPirelLabel::GetAttribute() const
{
    return Locked(m_attributes);
}

// Stores the flag without asking for a repaint or emitting a signal, unlike a click.
void QPirelLabel::SetSelect(bool selected)
{
    QWriteLocker locker(&m_lock);
    m_bSelected = selected;
}

void QPirelLabel::DeSelect()
{
    SetSelect(false);
}

bool QPirelLabel::IsSelected() const
{
    return Locked(m_bSelected);
}

void QPirelLabel::SetShowOnlySelectStatusTextColor(bool on)
{
    // The select attribute must be set before this call, otherwise the call is ignored, even one
    // that turns the option off. eLA_NormalSelect counts too, as 3 contains the bit 2.
    if (GetAttribute().testFlag(eLA_Select))
        m_bShowOnlySelectStatusTextColor = on;
}

void QPirelLabel::SetIdentity(const QString& identity)
{
    m_strIdentity = identity;
}

QString QPirelLabel::GetIdentity() const
{
    return m_strIdentity;
}

// The order of the tests is the priority: disabled, pressed, selected, hover, normal. A selected
// label under the pointer therefore shows the select look, not the over look.
QPirelLabel::eLabelState QPirelLabel::GetCurState() const
{
    if (!isEnabled())
        return eLS_Disable;
    if (m_bPressed)
        return eLS_Press;
    if (GetAttribute().testFlag(eLA_Select) && IsSelected())
        return eLS_Select;
    return m_bHover ? eLS_Over : eLS_Normal;
}

QColor QPirelLabel::GetDrawBGColor(eLabelState state) const
{
    return Locked(m_backgroundColors[state]);
}

QColor QPirelLabel::GetDrawTextColor(eLabelState state) const
{
    return Locked(m_textColors[state]);
}

QColor QPirelLabel::GetDrawBorderColor(eLabelState state) const
{
    return Locked(m_borderColors[state]);
}

QFont* QPirelLabel::GetDrawFont(eLabelState state) const
{
    return Locked(m_fonts[state]);
}

void QPirelLabel::SetPaletteColor(QPalette::ColorRole role, const QColor& colour)
{
    if (colour.isValid())
        KitPalette::SetColour(this, role, colour);
}

void QPirelLabel::mousePressEvent(QMouseEvent* event)
{
    m_bPressed = true;
    update();
    QLabel::mousePressEvent(event);
}

void QPirelLabel::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    // The flag is toggled before sigClicked, so a slot reads the new value from IsSelected. The
    // lock ends with this block because a slot may call SetSelect or another setter, which would
    // wait forever on a lock still held here.
    if (GetAttribute().testFlag(eLA_Select)) {
        QWriteLocker locker(&m_lock);
        m_bSelected = !m_bSelected;
    }
    emit sigClicked();
    update();
    QLabel::mouseReleaseEvent(event);
}

void QPirelLabel::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
}

void QPirelLabel::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
}

void QPirelLabel::enterEvent(QEvent* event)
{
    m_bHover = true;
    update();
    QLabel::enterEvent(event);
}

void QPirelLabel::leaveEvent(QEvent* event)
{
    m_bHover = false;
    update();
    QLabel::leaveEvent(event);
}

void QPirelLabel::paintEvent(QPaintEvent* event)
{
    const eLabelState state = GetCurState();
    if (GetAttribute().testFlag(eLA_DrawBGColor)) {
        const QColor background = GetDrawBGColor(state);
        // An invalid colour is replaced by transparent, because SetPaletteColor ignores invalid
        // ones and the previous state's background would stay.
        SetPaletteColor(QPalette::Window, background.isValid() ? background : QColor(Qt::transparent));
    }
    if (const QFont* font = GetDrawFont(state))
        setFont(*font);
    // With the option on, hover, press and disable no longer affect the text colour; background,
    // font and borders still follow the full state.
    const eLabelState textState = m_bShowOnlySelectStatusTextColor ? (IsSelected() ? eLS_Select : eLS_Normal) : state;
    SetPaletteColor(QPalette::WindowText, GetDrawTextColor(textState));

    // Palette and font must be set by now, as QLabel draws the text with them.
    QLabel::paintEvent(event);

    QPainter painter(this);
    painter.setBackgroundMode(Qt::TransparentMode);
    const int borderWidth = Locked(m_nBorderWidth);
    const QFlags<eLabelAttribute> attributes = GetAttribute();
    // The four side bits follow one another from 8 to 64, so the left bit is enough to find them
    // all.
    const int sides = KitBorder::SidesFrom(int(attributes), eLA_DrawBorder_Left);
    // The far edges leave room for the line: a label 100 wide with a border of 2 passes 100 - 1 -
    // 2 = 97.
    KitBorder::DrawSides(painter, sides, GetDrawBorderColor(state), borderWidth, width() - 1 - borderWidth,
                         height() - 1 - borderWidth);
}
