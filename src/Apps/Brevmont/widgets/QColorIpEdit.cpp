/*
 * Restricts a line edit to a dotted address by an input mask for the shape and a validator for the
 * number ranges. Return goes through the base class to OnReturn, which checks the whole field
 * before it reports anything.
 */
#include "QColorIpEdit.h"

#include <QKeyEvent>
#include <QRegExp>
#include <QRegExpValidator>

namespace {

QRegExp AddressPattern()
{
    // The three alternatives cover 0 to 199 with optional leading zeros, 200 to 249, and 250 to
    // 255; 256 matches none.
    const QString octet = QStringLiteral("(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])");
    const QString dot = QStringLiteral("\\.");
    return QRegExp(QStringLiteral("^") + octet + dot + octet + dot + octet + dot + octet + QStringLiteral("$"),
                   Qt::CaseSensitive, QRegExp::RegExp);
}

} // namespace

QColorIpEdit::QColorIpEdit(QWidget* parent) : QColorEditBase(parent)
{
    init();
    setValidator(new QRegExpValidator(AddressPattern(), this));
    // A 0 in the mask allows a digit without requiring one, so short groups such as 10 fit; the
    // space after the semicolon is the blank character.
    setInputMask(QStringLiteral(" 000 . 000 . 000 . 000; "));
}

void QColorIpEdit::init()
{
    InitLook(Qt::AlignHCenter | Qt::AlignVCenter);
}

void QColorIpEdit::setTextColor(QColor normal, QColor hover, QColor focus, QColor disabled)
{
    StoreTextColours(normal, hover, focus, disabled);
}

void QColorIpEdit::setBackGroundColor(QColor normal, QColor hover, QColor focus, QColor disabled)
{
    StoreBackgroundColours(normal, hover, focus, disabled);
}

void QColorIpEdit::setBorderColors(QColor normal, QColor hover, QColor focus, QColor disabled)
{
    StoreBorderColours(normal, hover, focus, disabled);
}

bool QColorIpEdit::IsCompleteAddress() const
{
    const QValidator* check = validator();
    if (!check)
        return false;
    // The mask's blanks and spacing are not part of the address.
    QString address = text();
    address.remove(QLatin1Char(' '));
    int position = 0;
    return check->validate(address, position) == QValidator::Acceptable;
}

void QColorIpEdit::OnReturn()
{
    if (IsCompleteAddress())
        emit returnPressed();
}

void QColorIpEdit::keyPressEvent(QKeyEvent* event)
{
    // A full group has moved on by itself: the dot typed after it must not skip the next.
    const bool afterSeparator = displayText().left(cursorPosition()).trimmed().endsWith(QLatin1Char('.'));
    if (event->text() == QLatin1String(".") && afterSeparator) {
        event->accept();
        return;
    }
    HandleKey(event, false);
}

void QColorIpEdit::mouseDoubleClickEvent(QMouseEvent*)
{
    emit doubleClicked();
}
