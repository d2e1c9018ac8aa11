#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// Probes of what the screen shows and of the connections a test server holds.
namespace ScreenProbe {

// build/screenshots/<name>, the folder made when missing.
QString ScreenshotPath(const QString& name);
QImage GrabScreen();
// Grabs the screen until the rectangle shows a picture other than the one it shows in
// `before`, for at most limitMs; the last grab, changed or not.
QImage GrabChanged(const QImage& before, const QRect& rect, int limitMs);
// The established TCP connections to the port, counted from the client side.
int ConnectionsTo(quint16 port);
// The pixels of the test pattern's pure red bar in a rectangle of a picture.
int RedPixels(const QImage& image, const QRect& rect);
// The mean absolute difference of the colour channels of two pictures of one size; 255
// for pictures of different sizes.
int MeanDifference(const QImage& a, const QImage& b);

} // namespace ScreenProbe
