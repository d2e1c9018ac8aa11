/*
 * Takes over a single control element, the header section, and hands the rest to the proxied
 * style. A header option of another type draws nothing.
 */
#include "QEventScheduleTableStyle.h"

#include <QPainter>
#include <QStyleOptionHeader>
#include <QWidget>

namespace UI {

void QEventScheduleTableStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                           const QWidget* widget) const
{
    if (element != CE_Header) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (!header)
        return;
    // The bottom edge stays: a 40 by 30 section is filled over 38 by 29 pixels.
    const QRect area = header->rect.adjusted(1, 1, -1, 0);
    if (widget)
        painter->setFont(widget->font());
    painter->fillRect(area, header->palette.brush(QPalette::Current, QPalette::Button));
    // No text role is passed, so the text takes the pen the caller has set on the painter.
    drawItemText(painter, area, Qt::AlignCenter, header->palette, true, header->text);
}

} // namespace UI
