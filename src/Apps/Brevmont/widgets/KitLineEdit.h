#pragma once

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

// What the kit's line edits share: events handed on to the parent and the keys they
// turn into signals.
namespace KitLineEdit {

// A copy of the event sent to the widget's parent, a mouse position mapped into the
// parent; nothing without a parent.
void SendToParent(QWidget* widget, QMouseEvent* event);
void SendToParent(QWidget* widget, QFocusEvent* event);

enum class Key { Other, Return, ShiftReturn, Escape };

// Return (and keypad Enter when enterToo), with or without Shift, or Escape.
Key Classify(const QKeyEvent* event, bool enterToo);

// Hands those keys to their handlers; false for any other key.
template <typename OnReturn, typename OnShiftReturn, typename OnEscape>
bool HandleKey(const QKeyEvent* event, bool enterToo, OnReturn onReturn, OnShiftReturn onShiftReturn,
               OnEscape onEscape)
{
    switch (Classify(event, enterToo)) {
    case Key::Return:
        onReturn();
        return true;
    case Key::ShiftReturn:
        onShiftReturn();
        return true;
    case Key::Escape:
        onEscape();
        return true;
    default:
        return false;
    }
}

} // namespace KitLineEdit
