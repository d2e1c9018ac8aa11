/*
 * Copies a mouse event with only its local position rounded, so (10.4, 7.6) becomes (10, 8).
 */
#include "KitMouse.h"

namespace KitMouse {

QMouseEvent RoundedCopy(const QMouseEvent& event)
{
    const QPointF local(qRound(event.localPos().x()), qRound(event.localPos().y()));
    return QMouseEvent(event.type(), local, event.windowPos(), event.screenPos(), event.button(), event.buttons(),
                       event.modifiers(), event.source());
}

} // namespace KitMouse
