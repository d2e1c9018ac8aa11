#pragma once

#include <QPoint>
#include <Qt>

class QPirelCombobox;
class QWidget;

// The X server's own pointer, driven through the XTest extension: the events reach the
// program as a user's would, through the server's pointer grabs of pop-up windows.
namespace KitRealPointer {

// Whether an X display with the XTest extension is there.
bool Available();
// Shows a top-level window and waits until it is exposed and active, so that no late
// activation closes a pop-up opened over it.
bool ShowActive(QWidget* window);
// Without a window manager the X focus goes nowhere when a pop-up closes, and the
// program gives up being active a moment later, closing every pop-up then open. A test
// that opens another pop-up lets that pass and activates its window again first.
bool ActivateAfterPopup(QWidget* window);
void MoveTo(const QPoint& global);
// Moves to the point, presses and releases; the program handles the events before
// the call returns.
void Click(const QPoint& global, Qt::MouseButton button = Qt::LeftButton);
void DoubleClick(const QPoint& global);
// Presses and releases Escape on the server's keyboard: the key reaches the window that
// has the X focus, or the pop-up that grabbed the keyboard.
void PressEscape();
// The same at a point of a widget.
void Click(const QWidget* widget, const QPoint& local, Qt::MouseButton button = Qt::LeftButton);
void DoubleClick(const QWidget* widget, const QPoint& local);
// Opens the combo's list with a click on its face and clicks the row; false when the list
// did not open or stayed open.
bool ChooseInCombo(QPirelCombobox* combo, int row);

} // namespace KitRealPointer
