/*
 * Strokes the outlines of a view's analytics metadata over its picture. Paint sets clip and
 * transform once on the borrowed painter, so PaintOutline can pass points in analytics-frame
 * pixels as they come.
 */
#include "COverlayPainter.h"

#include "CPictureGeometry.h"

#include <QPainter>
#include <QPolygonF>

namespace Vistrel {

namespace {
constexpr int kLineWidth = 2;
const QColor kRuleColour(255, 220, 0);
const QColor kObjectColour(0, 230, 120);
} // namespace

void COverlayPainter::Paint(const QRect& view, const QSize& picture, const CViewState& state)
{
    const stVA_EVENT_META* meta = state.vaMeta.get();
    if (!meta || picture.isEmpty() || state.vaFrameSize.isEmpty() || !(state.bVARuleOverlay || state.bVAObjectOverlay))
        return;
    m_painter.save();
    // The clip comes before the transform, so the view rectangle is still taken in the painter's
    // own coordinates.
    m_painter.setClipRect(view);
    m_painter.setRenderHint(QPainter::Antialiasing);
    // The left factor applies first: with a 1920 wide analytics frame and a 960 wide picture, x =
    // 400 becomes 200 before PictureToView places it.
    m_painter.setTransform(QTransform::fromScale(double(picture.width()) / state.vaFrameSize.width(),
                                                 double(picture.height()) / state.vaFrameSize.height())
                               * CPictureGeometry::PictureToView(view, picture, state),
                           true);
    if (state.bVARuleOverlay) {
        for (const stVA_RULE& rule : meta->listRules)
            PaintOutline(rule.points, kRuleColour);
    }
    if (state.bVAObjectOverlay) {
        for (const stVA_OBJECT_SHAPE& shape : meta->listShapes)
            PaintOutline(shape.points, kObjectColour);
    }
    m_painter.restore();
}

void COverlayPainter::PaintOutline(const std::vector<QPoint>& points, const QColor& colour)
{
    if (points.size() < 2)
        return;
    QPolygonF outline;
    for (const QPoint& point : points)
        outline.append(point);
    QPen pen(colour, kLineWidth);
    // A cosmetic pen keeps its width whatever the zoom.
    pen.setCosmetic(true);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    // Two points stay an open line; more are closed into a shape.
    if (points.size() == 2)
        m_painter.drawPolyline(outline);
    else
        m_painter.drawPolygon(outline);
}

} // namespace Vistrel
