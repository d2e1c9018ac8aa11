#pragma once

#include <QMouseEvent>

// Mouse event copies of the kit's pass-through widgets.
namespace KitMouse {

// The event with its local position rounded to whole pixels; type, buttons and
// modifiers kept.
QMouseEvent RoundedCopy(const QMouseEvent& event);

// Hands the event to handler: as it is, or in pass-through mode as a whole-pixel copy
// while the received event is left ignored so that the parent gets it too.
template <typename Handler>
void HandOn(QMouseEvent* event, bool passThrough, Handler handler)
{
    if (!passThrough) {
        handler(event);
        return;
    }
    QMouseEvent copy = RoundedCopy(*event);
    handler(&copy);
    event->ignore();
}

} // namespace KitMouse
