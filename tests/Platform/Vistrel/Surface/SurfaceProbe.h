#pragma once

#include "CTestPicture.h"

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

class CVistrel;
class QWindow;

// Reading what a surface window shows, and mouse events sent straight to it.
namespace SurfaceProbe {

// A solid picture of about that colour for a view of that size, as a decoder gives it.
std::unique_ptr<CTestPicture> Picture(const QSize& view, const QColor& colour);
// Every element and state of the surface as a solid 24x24 square of its own colour,
// except the disabled pictures, which are left empty; the pad, box and bar
// pictures at the skin's sizes.
void GiveSolidSkin(CVistrel& display);
// The colour of an element's square in a state.
QColor SolidColour(int element, int state);
// The window as it shows now, and once it has stopped changing.
QImage Grab(QWindow* window);
QImage SettledGrab(QWindow* window);
// Whether two colours lie within a tolerance on each channel.
bool Near(QRgb a, QRgb b, int tolerance);
// Empty when the picture is drawn unscaled and centred in the rectangle of the
// grab: every fully opaque pixel of it shows exactly. Otherwise what differs.
QString DrawnAt(const QImage& grab, const QRect& rect, const QImage& picture);
// A mouse event delivered to the window alone, without the moves Qt would add.
void SendMouse(QWindow* window, QEvent::Type type, const QPoint& at, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace SurfaceProbe
