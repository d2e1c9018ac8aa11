#pragma once

#include <QWidget>

#include <functional>

// Drives modal runs from the event loop: an action waits, polled by single-shot timers,
// until a visible modal widget of the wanted class is active, then runs on it. A widget
// that never comes is logged and whatever modal widget is active then is closed, so a
// test cannot hang in exec().
namespace ModalDriver {

void WhenActive(const std::function<bool(QWidget*)>& match, const std::function<void(QWidget*)>& action);

template <class Widget> void WhenModal(const std::function<void(Widget*)>& action)
{
    WhenActive([](QWidget* widget) { return qobject_cast<Widget*>(widget) != nullptr; },
               [action](QWidget* widget) { action(qobject_cast<Widget*>(widget)); });
}

} // namespace ModalDriver
