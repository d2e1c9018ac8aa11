#pragma once

#include <QBrush>
#include <QColor>
#include <QPalette>

class QWidget;

// Palette changes of the kit's widgets: one role in every colour group.
namespace KitPalette {

// Copies the widget's palette, gives role a solid brush of colour and sets it back.
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
// The same with a brush.
void SetBrush(QWidget* widget, QPalette::ColorRole role, const QBrush& brush);

} // namespace KitPalette
