#pragma once

#include <QPoint>

namespace Vistrel {

// What the mouse is doing with one view, as its controls show it. GUI thread only.
struct CViewInteraction
{
    bool hovered = false;        // the mouse is over the view
    int rowOffset = 0;           // first button shown of a row too long for the view
    int hoverElement = 0;        // element under the mouse, 0 for none
    int pressedElement = 0;      // element held down with the mouse over it
    bool ptzDragging = false;    // a PTZ drag is held
    QPoint ptzOffset;            // cursor minus press point, y down
    int panSpeed = 0;            // the speeds the receiver wrote back
    int tiltSpeed = 0;
    bool rotating = false;       // the rotation handle is held
    float handleAngle = 0.0f;    // where the held handle is, degrees clockwise from up
};

} // namespace Vistrel
