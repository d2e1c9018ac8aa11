#include "ColorWidget.h"

#include <QPalette>

ColorWidget::ColorWidget(QWidget* parent, QColor colour) : QWidget(parent)
{
    QPalette palette;
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(colour));
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(QColor(170, 190, 206, 255)));
    setPalette(palette);
    setAutoFillBackground(true);
}
