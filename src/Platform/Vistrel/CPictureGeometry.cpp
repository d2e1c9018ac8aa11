/*
 * Builds the transform from picture pixels to the view and moves the digital zoom's centre. That
 * centre is a fraction of the view, 0.5 being the middle. Transforms apply from left to right, so
 * PictureToView fits the picture about the origin, turns it, moves it to the view's centre and
 * zooms last.
 */
#include "CPictureGeometry.h"

#include <algorithm>
#include <cmath>

namespace Vistrel {

namespace {
bool IsQuarterTurn(float angle)
{
    // 270 and -90 both leave 90, while 180 leaves 0. The comparison is exact, so 90.5 is no
    // quarter turn.
    return std::fmod(std::fabs(angle), 180.0f) == 90.0f;
}
} // namespace

QTransform CPictureGeometry::PictureToView(const QRect& view, const QSize& picture, const CViewState& state)
{
    if (picture.isEmpty() || view.isEmpty())
        return QTransform();
    QSizeF area = view.size();
    // The later turn swaps the sides back, so a 1600 x 900 view is filled as 900 x 1600 here.
    if (IsQuarterTurn(state.fRotationAngle))
        area.transpose();
    const QRectF local(QPointF(-area.width() / 2, -area.height() / 2), area);
    // A picture decoded at the view's size keeps the shape of the frame it came from.
    const QSize shape = state.vaFrameSize.isEmpty() ? picture : state.vaFrameSize;
    const QRectF target = state.bAspectRatio ? Fitted(shape, local) : local;
    const QTransform toTarget = QTransform::fromScale(target.width() / picture.width(), target.height() / picture.height())
        * QTransform::fromTranslate(target.left(), target.top());
    const QPointF centre = QRectF(view).center();
    QTransform turned;
    turned.rotate(state.fRotationAngle);
    return toTarget * turned * QTransform::fromTranslate(centre.x(), centre.y())
        * Zoom(view, state.bDigitalZoom ? state.fZoom : kMinZoom, state.zoomCentre);
}

QTransform CPictureGeometry::Zoom(const QRect& view, float zoom, const QPointF& centre)
{
    if (zoom <= kMinZoom || view.isEmpty())
        return QTransform();
    // At zoom 2 and centre 0.25, a view from 0 to 800 brings x = 200 to 400 and so shows 0 to 400.
    const QPointF shown(view.left() + centre.x() * view.width(), view.top() + centre.y() * view.height());
    const QPointF middle = QRectF(view).center();
    return QTransform::fromTranslate(-shown.x(), -shown.y()) * QTransform::fromScale(zoom, zoom)
        * QTransform::fromTranslate(middle.x(), middle.y());
}

QPointF CPictureGeometry::ZoomedCentre(const QRect& view, float zoom, const QPointF& centre, float newZoom,
                                       const QPointF& cursor)
{
    if (view.isEmpty())
        return centre;
    const QPointF middle = QRectF(view).center();
    const QPointF shown(view.left() + centre.x() * view.width(), view.top() + centre.y() * view.height());
    // In that view, going from zoom 1 to 2 with centre 0.5 and the cursor at 600 gives 600 - 200 /
    // 2 = 500, a centre of 0.625.
    const QPointF underCursor = shown + (cursor - middle) / double(zoom);
    const QPointF newShown = underCursor - (cursor - middle) / double(newZoom);
    return Clamped(newZoom, QPointF((newShown.x() - view.left()) / view.width(), (newShown.y() - view.top()) / view.height()));
}

QPointF CPictureGeometry::PannedCentre(const QRect& view, float zoom, const QPointF& centre, const QPointF& distance)
{
    if (view.isEmpty())
        return centre;
    // The window moves against the drag: 80 pixels at zoom 2 over a width of 800 shift it by 0.05.
    return Clamped(zoom, centre - QPointF(distance.x() / (view.width() * zoom), distance.y() / (view.height() * zoom)));
}

QPointF CPictureGeometry::Clamped(float zoom, const QPointF& centre)
{
    // At zoom 4 the centre stays within 0.125 and 0.875; at zoom 1 or less it is pinned to 0.5.
    const double half = 0.5 / std::max(zoom, kMinZoom);
    return QPointF(std::clamp(centre.x(), half, 1.0 - half), std::clamp(centre.y(), half, 1.0 - half));
}

QRectF CPictureGeometry::Fitted(const QSizeF& picture, const QRectF& area)
{
    if (picture.isEmpty())
        return area;
    const QSizeF size = picture.scaled(area.size(), Qt::KeepAspectRatio);
    return QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

} // namespace Vistrel
