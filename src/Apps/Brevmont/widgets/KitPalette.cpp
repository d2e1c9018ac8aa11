/*
 * Changes one palette role through a copy of the widget's palette, so the other roles keep their
 * brushes; colours go through SetBrush.
 */
#include "KitPalette.h"

#include <QWidget>

namespace KitPalette {

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    SetBrush(widget, role, QBrush(colour, Qt::SolidPattern));
}

void SetBrush(QWidget* widget, QPalette::ColorRole role, const QBrush& brush)
{
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::All, role, brush);
    widget->setPalette(palette);
}

} // namespace KitPalette
