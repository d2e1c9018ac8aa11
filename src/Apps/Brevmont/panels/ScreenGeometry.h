#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// The available area of the primary screen; a null rectangle without a screen.
QRect PrimaryAvailableGeometry();
// The available area of the screen that holds the widget's window (the primary one
// when it has none yet).
QRect AvailableGeometryOf(const QWidget* widget);
// Top-left corner that centres window on area, both rectangles taken with their inclusive
// right and bottom edges: x = (left + right) / 2 - (window right - window left) / 2.
QPoint CentredOnArea(const QRect& area, const QRect& window);
// Top-left corner that centres a window of that size inside area:
// x = left + ((right - left) - (window right - window left)) / 2.
QPoint CentredInArea(const QRect& area, const QRect& window);
// Gives the window the wanted geometry kept inside area: shrunk to the area's size where it
// is larger, then moved in.
void PlaceInsideArea(QWidget* window, const QRect& area, const QRect& wanted);
