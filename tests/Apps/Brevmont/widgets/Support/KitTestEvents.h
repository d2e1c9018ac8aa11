#pragma once

#include <QEvent>

class QWidget;

// States through the widgets' own event paths, sent straight to the widget.
namespace KitTestEvents {

// The mouse enters the widget at its middle.
void SendEnter(QWidget* widget);
void SendLeave(QWidget* widget);
// FocusIn or FocusOut.
void SendFocus(QWidget* widget, QEvent::Type type);
// A left button goes down in the middle and stays down.
void SendLeftPress(QWidget* widget);
void SendLeftClick(QWidget* widget);

} // namespace KitTestEvents
