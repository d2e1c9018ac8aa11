/*
 * Puts widgets into hover, focus and mouse states by synthetic events, without moving the real
 * pointer or the real focus.
 */
#include "KitTestEvents.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QWidget>
#include <QtTest>

namespace KitTestEvents {

void SendEnter(QWidget* widget)
{
    const QPoint inside(widget->width() / 2, widget->height() / 2);
    // The middle serves as both local and window position; only the global one is mapped.
    QEnterEvent enter(inside, inside, widget->mapToGlobal(inside));
    QApplication::sendEvent(widget, &enter);
}

void SendLeave(QWidget* widget)
{
    QEvent leave(QEvent::Leave);
    // sendEvent delivers before it returns, so the event can live on the stack.
    QApplication::sendEvent(widget, &leave);
}

void SendFocus(QWidget* widget, QEvent::Type type)
{
    QFocusEvent focus(type, Qt::OtherFocusReason);
    QApplication::sendEvent(widget, &focus);
}

void SendLeftPress(QWidget* widget)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void SendLeftClick(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

} // namespace KitTestEvents
