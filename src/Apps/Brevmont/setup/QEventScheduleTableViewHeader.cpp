/*
 * The base class paints first so that the three lines lie on top of its sections.
 */
#include "QEventScheduleTableViewHeader.h"

#include "EventScheduleLook.h"

#include <QPainter>

namespace UI {

void QEventScheduleTableViewHeader::paintEvent(QPaintEvent* event)
{
    QJvTableViewHeader::paintEvent(event);
    // A header view is a scroll area, so painting has to go to its viewport.
    QPainter painter(viewport());
    painter.setPen(QPen(EventScheduleLook::kLine, 1));
    const QRect area = viewport()->rect();
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.drawLine(area.topRight(), area.bottomRight());
}

} // namespace UI
