#pragma once

#include <QEvent>
#include <QPoint>

class QWidget;

// Mouse events sent straight to a view's viewport, buttons held between press and release.
namespace MapMouse {

void Send(QWidget* viewport, QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void Press(QWidget* viewport, const QPoint& at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void MoveHeld(QWidget* viewport, const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void Release(QWidget* viewport, const QPoint& at, Qt::MouseButton button = Qt::LeftButton);
// A left drag in a few steps.
void Drag(QWidget* viewport, const QPoint& from, const QPoint& to);
void Click(QWidget* viewport, const QPoint& at, Qt::MouseButton button = Qt::LeftButton);

} // namespace MapMouse
