#pragma once

#include "CViewState.h"

#include <QPointF>
#include <QRect>
#include <QSize>
#include <QTransform>

namespace Vistrel {

// Where a view's picture lands: stretched or fitted into the view, turned about
// its centre and, under digital zoom, magnified about a point of the view.
class CPictureGeometry
{
public:
    static constexpr float kMinZoom = 1.0f;
    static constexpr float kMaxZoom = 8.0f;

    // Maps picture pixels to surface coordinates; with the aspect ratio kept, the frame's own
    // shape (the state's frame size) is kept when known.
    static QTransform PictureToView(const QRect& view, const QSize& picture, const CViewState& state);
    // The digital zoom alone: unzoomed view coordinates to surface coordinates.
    static QTransform Zoom(const QRect& view, float zoom, const QPointF& centre);

    // The zoom centre after zooming to a new factor with the point under the
    // cursor kept in place, and after dragging by a distance.
    static QPointF ZoomedCentre(const QRect& view, float zoom, const QPointF& centre, float newZoom,
                                const QPointF& cursor);
    static QPointF PannedCentre(const QRect& view, float zoom, const QPointF& centre, const QPointF& distance);
    // Keeps the zoomed window inside the view.
    static QPointF Clamped(float zoom, const QPointF& centre);
    // The largest rectangle of the picture's proportions centred in the area; the
    // area itself for an empty picture.
    static QRectF Fitted(const QSizeF& picture, const QRectF& area);
};

} // namespace Vistrel
