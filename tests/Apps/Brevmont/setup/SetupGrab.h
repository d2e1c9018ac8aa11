#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// Reading the setup tables' pictures: where two grabs differ, where something other than
// the background was drawn.
namespace SetupGrab {

// The bounding rectangle of the pixels of area that differ between the two grabs.
QRect Changed(const QImage& before, const QImage& after, const QRect& area);
// The bounding rectangle of the pixels of area that are not the background colour.
QRect Drawn(const QImage& grab, const QRect& area, const QColor& background);
// Whether the grab shows picture at topLeft, over the background colour.
bool Shows(const QImage& grab, const QPoint& topLeft, const QPixmap& picture, const QColor& background);

} // namespace SetupGrab
