/*
 * Turns the mouse events of one widget into resizing, moving and cursor changes. A left press
 * records which edge was hit and where in the frame the pointer stands; later moves use that
 * record to choose between resizing and moving, and the release ends the drag. Positions are
 * global and are compared with the frame geometry. With a rubber band in use, the moves change
 * only the band, and the widget takes over the band's geometry on release. The switches are read
 * from the shared helper struct at each event, but the band is made or dropped only in
 * updateRubberBandStatus.
 */
#include "JvWidgetData.h"

#include "JvFramelessHelperImpl.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWidget>

namespace {

// Global rather than local, because local coordinates would shift as the widget itself moves
// during the drag.
QPoint GlobalOf(const QMouseEvent* event)
{
    return event->screenPos().toPoint();
}

} // namespace

JvWidgetData::JvWidgetData(JvFramelessHelperImpl* impl, QWidget* widget) : m_pImpl(impl), m_pWidget(widget)
{
    // Kept unchanged for the destructor, so it must be read before the flags are replaced below.
    m_windowFlags = widget->windowFlags();
    // Changing window flags hides a widget in Qt, so the visibility is read first and put back
    // last.
    const bool visible = widget->isVisible();
    widget->setMouseTracking(true);
    // The window type stays, so a dialog with a parent remains a window.
    widget->setWindowFlags((m_windowFlags & Qt::WindowType_Mask) | Qt::FramelessWindowHint
                           | Qt::CustomizeWindowHint);
    widget->setAttribute(Qt::WA_Hover, true);
    updateRubberBandStatus();
    widget->setVisible(visible);
}

JvWidgetData::~JvWidgetData()
{
    // Null after forgetWidget; then only the rubber band is left to clean up.
    if (m_pWidget) {
        const bool visible = m_pWidget->isVisible();
        m_pWidget->setMouseTracking(false);
        m_pWidget->setWindowFlags(m_windowFlags);
        m_pWidget->setAttribute(Qt::WA_Hover, false);
        m_pWidget->setVisible(visible);
    }
    // The band is created without a parent, so no widget deletes it and this record has to.
    delete m_pRubberBand;
}

// One band serves both moving and resizing: it is kept while either switch is on, and an existing
// band is reused. Having no parent, it is a top-level window placed in global coordinates.
void JvWidgetData::updateRubberBandStatus()
{
    if (m_pImpl->m_bRubberBandOnMove || m_pImpl->m_bRubberBandOnResize) {
        if (!m_pRubberBand) {
            m_pRubberBand = new QRubberBand(QRubberBand::Rectangle);
            m_pRubberBand->setWindowOpacity(0.3);
        }
    } else {
        delete m_pRubberBand;
        m_pRubberBand = nullptr;
    }
}

bool JvWidgetData::getRubberBandStatus() const
{
    return m_pRubberBand && m_pRubberBand->isVisible();
}

void JvWidgetData::handleWidgetEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        handleMousePressEvent(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseButtonRelease:
        handleMouseReleaseEvent(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseMove:
        handleMouseMoveEvent(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::Leave:
        handleLeaveEvent();
        break;
    case QEvent::HoverMove:
        handleHoverMoveEvent(static_cast<QHoverEvent*>(event));
        break;
    default:
        break;
    }
}

void JvWidgetData::handleMousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bLeftButtonPressed = true;
    const QRect frame = m_pWidget->frameGeometry();
    const QPoint point = GlobalOf(event);
    // The edge is fixed here for the whole drag; moves don't test it again, so the pointer may
    // leave the border without ending the resize.
    m_pressedMousePos.recalculate(point, frame);
    // The pointer's offset inside the frame: a press at (130, 90) on a frame at (100, 50) gives
    // (30, 40), which moveWidget subtracts again.
    m_ptDragPos = point - frame.topLeft();
    const bool onEdge = m_pressedMousePos.mIsOnEdges;
    if (m_pRubberBand
        && ((onEdge && m_pImpl->m_bRubberBandOnResize) || (!onEdge && m_pImpl->m_bRubberBandOnMove))) {
        // The band starts on the frame, so a click without a drag leaves the widget's geometry as
        // it was on release.
        m_pRubberBand->setGeometry(frame);
        m_pRubberBand->show();
    }
}

void JvWidgetData::handleMouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bLeftButtonPressed = false;
    m_pressedMousePos.reset();
    if (m_pRubberBand && m_pRubberBand->isVisible()) {
        m_pRubberBand->hide();
        // The hidden band still holds its last geometry; this is the point where a banded drag
        // reaches the widget.
        m_pWidget->setGeometry(m_pRubberBand->geometry());
    }
}

void JvWidgetData::handleMouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = GlobalOf(event);
    if (m_bLeftButtonPressed) {
        // With resizing switched off, a press on an edge falls through to moving.
        if (m_pImpl->m_bWidgetResizable && m_pressedMousePos.mIsOnEdges)
            resizeWidget(point);
        else if (m_pImpl->m_bWidgetMovable)
            moveWidget(point);
    } else if (m_pImpl->m_bWidgetResizable) {
        updateCursorShape(point);
    }
}

void JvWidgetData::handleLeaveEvent()
{
    if (!m_bLeftButtonPressed)
        m_pWidget->unsetCursor();
}

void JvWidgetData::handleHoverMoveEvent(QHoverEvent* event)
{
    if (m_pImpl->m_bWidgetResizable)
        updateCursorShape(m_pWidget->mapToGlobal(event->pos()));
}

bool JvWidgetData::isMaximisedOrFullScreen() const
{
    return m_pWidget->isFullScreen() || m_pWidget->isMaximized();
}

void JvWidgetData::updateCursorShape(const QPoint& point)
{
    // A maximised or full-screen widget can't be resized here, so it shows no resize cursor.
    if (isMaximisedOrFullScreen()) {
        if (m_bCursorShapeChanged)
            m_pWidget->unsetCursor();
        return;
    }
    m_moveMousePos.recalculate(point, m_pWidget->frameGeometry());
    const JvCursorPosCalculator& at = m_moveMousePos;
    // Corners are tested before sides, so a corner wins whichever side flags are set along with
    // it.
    if (at.mIsOnTopLeftEdge || at.mIsOnBottomRightEdge) {
        m_pWidget->setCursor(Qt::SizeFDiagCursor);
    } else if (at.mIsOnTopRightEdge || at.mIsOnBottomLeftEdge) {
        m_pWidget->setCursor(Qt::SizeBDiagCursor);
    } else if (at.mIsOnLeftEdge || at.mIsOnRightEdge) {
        m_pWidget->setCursor(Qt::SizeHorCursor);
    } else if (at.mIsOnTopEdge || at.mIsOnBottomEdge) {
        m_pWidget->setCursor(Qt::SizeVerCursor);
    } else {
        // The cursor is unset only if this method had set one, so moving over the interior doesn't
        // keep dropping a cursor set elsewhere.
        if (m_bCursorShapeChanged)
            m_pWidget->unsetCursor();
        m_bCursorShapeChanged = false;
        return;
    }
    m_bCursorShapeChanged = true;
}

void JvWidgetData::resizeWidget(const QPoint& point)
{
    if (isMaximisedOrFullScreen())
        return;
    const bool onBand = m_pImpl->m_bRubberBandOnResize && m_pRubberBand;
    // Each move starts from the current geometry, not from the one at the press; sides that aren't
    // dragged keep their present values.
    const QRect start = onBand ? m_pRubberBand->frameGeometry() : m_pWidget->frameGeometry();
    const QSize minimum = m_pWidget->minimumSize();
    int left = start.left();
    int top = start.top();
    int right = start.right();
    int bottom = start.bottom();
    const JvCursorPosCalculator& pressed = m_pressedMousePos;
    if (pressed.mIsOnTopLeftEdge) {
        left = point.x();
        top = point.y();
    } else if (pressed.mIsOnBottomLeftEdge) {
        left = point.x();
        bottom = point.y();
    } else if (pressed.mIsOnTopRightEdge) {
        right = point.x();
        top = point.y();
    } else if (pressed.mIsOnBottomRightEdge) {
        right = point.x();
        bottom = point.y();
    } else if (pressed.mIsOnLeftEdge) {
        left = point.x();
    } else if (pressed.mIsOnRightEdge) {
        right = point.x();
    } else if (pressed.mIsOnTopEdge) {
        top = point.y();
    } else if (pressed.mIsOnBottomEdge) {
        bottom = point.y();
    }
    // The pointer has crossed the opposite side; the move is ignored rather than turning the
    // rectangle inside out.
    if (left > right || top > bottom)
        return;
    // QRect's right and bottom are inclusive, hence the + 1. A dragged side that would go below
    // the minimum returns to where it was instead of stopping at the limit. With a minimum of 200,
    // left 100 and right 399, dragging left to 250 leaves 150, so left goes back to 100.
    if (right - left + 1 < minimum.width()) {
        if (left == start.left())
            right = start.right();
        else
            left = start.left();
    }
    if (bottom - top + 1 < minimum.height()) {
        if (top == start.top())
            bottom = start.bottom();
        else
            top = start.top();
    }
    const QRect result(QPoint(left, top), QPoint(right, bottom));
    if (onBand)
        m_pRubberBand->setGeometry(result);
    else
        m_pWidget->setGeometry(result);
}

void JvWidgetData::moveWidget(const QPoint& point)
{
    // Keeps the grabbed spot under the pointer: with offset (30, 40), a pointer at (200, 100) puts
    // the corner at (170, 60).
    const QPoint topLeft = point - m_ptDragPos;
    if (m_pImpl->m_bRubberBandOnMove && m_pRubberBand)
        m_pRubberBand->setGeometry(QRect(topLeft, m_pRubberBand->size()));
    else
        m_pWidget->move(topLeft);
}
