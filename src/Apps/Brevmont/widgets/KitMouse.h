#pragma once

#include <QMouseEvent>

// Mouse event copies of the kit's pass-through widgets.
namespace KitMouse {

// The event with its local position rounded to whole pixels; type, buttons and
// modifiers kept.
QMouseEvent RoundedCopy(const QMouseEvent& event);

} // namespace KitMouse
