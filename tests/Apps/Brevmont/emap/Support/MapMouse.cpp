/*
 * Builds mouse events and delivers them straight to a viewport, without moving the real pointer.
 * Press, MoveHeld and Release all go through Send, and Drag and Click are made up of these.
 */
#include "MapMouse.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace MapMouse {

void Send(QWidget* viewport, QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held,
          Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(type, at, viewport->mapToGlobal(at), button, held, modifiers);
    // sendEvent is synchronous, so the viewport has handled the event when this returns, and the
    // event can live on the stack.
    QApplication::sendEvent(viewport, &event);
}

void Press(QWidget* viewport, const QPoint& at, Qt::MouseButton button,
           Qt::KeyboardModifiers modifiers)
{
    Send(viewport, QEvent::MouseButtonPress, at, button, button, modifiers);
}

void MoveHeld(QWidget* viewport, const QPoint& at, Qt::KeyboardModifiers modifiers)
{
    Send(viewport, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, modifiers);
}

void Release(QWidget* viewport, const QPoint& at, Qt::MouseButton button)
{
    // The held buttons describe the state after the event, so a release carries none.
    Send(viewport, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

void Drag(QWidget* viewport, const QPoint& from, const QPoint& to)
{
    Press(viewport, from);
    // From 0 to 100 the moves go to 25, 50, 75 and 100; the last one lands exactly on the target
    // before the release.
    for (int step = 1; step <= 4; ++step)
        MoveHeld(viewport, from + (to - from) * step / 4);
    Release(viewport, to);
}

void Click(QWidget* viewport, const QPoint& at, Qt::MouseButton button)
{
    Press(viewport, at, button);
    Release(viewport, at, button);
}

} // namespace MapMouse
