/*
 * Forwards mouse and focus events to a widget's parent as fresh copies and sorts key presses into
 * the few kinds the edits react to. The copies live on the stack, which works because sendEvent
 * delivers before it returns.
 */
#include "KitLineEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace KitLineEdit {

void SendToParent(QWidget* widget, QMouseEvent* event)
{
    QWidget* parent = widget->parentWidget();
    if (!parent)
        return;
    // Only the local position depends on the receiver: (3, 4) in a widget at (10, 20) becomes (13,
    // 24).
    QMouseEvent copy(event->type(), event->localPos() + QPointF(widget->pos()), event->windowPos(),
                     event->screenPos(), event->button(), event->buttons(), event->modifiers(), event->source());
    QApplication::sendEvent(parent, &copy);
}

void SendToParent(QWidget* widget, QFocusEvent* event)
{
    QWidget* parent = widget->parentWidget();
    if (!parent)
        return;
    QFocusEvent copy(event->type(), event->reason());
    QApplication::sendEvent(parent, &copy);
}

Key Classify(const QKeyEvent* event, bool enterToo)
{
    // Qt reports the main Return key and the keypad Enter as different keys.
    const bool isReturn = event->key() == Qt::Key_Return || (enterToo && event->key() == Qt::Key_Enter);
    if (isReturn)
        return event->modifiers().testFlag(Qt::ShiftModifier) ? Key::ShiftReturn : Key::Return;
    if (event->key() == Qt::Key_Escape)
        return Key::Escape;
    return Key::Other;
}

} // namespace KitLineEdit
