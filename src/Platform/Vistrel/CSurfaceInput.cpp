/*
 * Turns a surface's mouse events into state changes on the owner and signals on the window. Press
 * decides what kind of press begins and keeps it in m_press; Move and Release act by that kind,
 * and Cancel drops it. With no press held, Hover tracks the view and element under the pointer,
 * which drive the tooltip timer and the cursor. InteractionOf hands this state to the owner's
 * layout of the controls, so hit tests depend on the current hover and press. Except for Cancel
 * and a release, mouse input is ignored while the owner is locked.
 */
#include "CSurfaceInput.h"

#include "CPictureGeometry.h"
#include "CTimeBar.h"
#include "CVistrel.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace Vistrel {

namespace {
// Zoom grows by this factor per wheel notch: two notches from 1.0 give 1.5625.
constexpr double kZoomStep = 1.25;
constexpr double kWheelNotch = 120.0;

using HeldSignal = void (CVistrelSurface::*)(int);

// The PTZ buttons that act while held: a signal on press, the release on release.
HeldSignal HeldSignalOf(DisplayButtonType element)
{
    // The two variants of each button share one signal. A null answer means that the element acts
    // on release, as a click.
    switch (element) {
    case DISP_BTN_PTZ_ZOOM_IN: case DISP_BTN_PTZ_PAD_ZOOM_IN: return &CVistrelSurface::signalPtzZoomIn;
    case DISP_BTN_PTZ_ZOOM_OUT: case DISP_BTN_PTZ_PAD_ZOOM_OUT: return &CVistrelSurface::signalPtzZoomOut;
    case DISP_BTN_PTZ_IRIS_CLOSE: case DISP_BTN_PTZ_PAD_IRIS_CLOSE: return &CVistrelSurface::signalPtzIrisClose;
    case DISP_BTN_PTZ_IRIS_OPEN: case DISP_BTN_PTZ_PAD_IRIS_OPEN: return &CVistrelSurface::signalPtzIrisOpen;
    case DISP_BTN_PTZ_FOCUS_NEAR: case DISP_BTN_PTZ_PAD_FOCUS_NEAR: return &CVistrelSurface::signalPtzFocusNear;
    case DISP_BTN_PTZ_FOCUS_FAR: case DISP_BTN_PTZ_PAD_FOCUS_FAR: return &CVistrelSurface::signalPtzFocusFar;
    default: return nullptr;
    }
}

// Snaps to 0, 90, 180, -90 or -180 degrees; near the bottom the side the handle is on decides the sign.
float Snapped(float angle)
{
    // 130 degrees gives 90, 140 gives 180 and -140 gives -180.
    return float(qRound(angle / 90.0f) * 90);
}
} // namespace

CSurfaceInput::CSurfaceInput(CVistrel& owner, CVistrelSurface& window) : m_owner(owner), m_window(window)
{
    m_tooltipTimer.setSingleShot(true);
    m_tooltipTimer.setInterval(kTooltipDelayMs);
    // The window is the connection's context object, so the timer no longer calls in once the
    // window is gone.
    QObject::connect(&m_tooltipTimer, &QTimer::timeout, &window, [this] {
        m_tooltipShown = true;
        m_owner.ScheduleRepaint();
    });
}

CViewControls CSurfaceInput::ControlsOf(int view) const
{
    return m_owner.ControlsOf(view, InteractionOf(view));
}

int CSurfaceInput::ElementAt(int view, const QPoint& at) const
{
    const CViewControls controls = ControlsOf(view);
    const CViewControls::Item* item = controls.ItemAt(at);
    return item ? item->element : 0;
}

CViewInteraction CSurfaceInput::InteractionOf(int view) const
{
    CViewInteraction interaction;
    // A view without a row offset entry gets the defaults: not hovered, nothing pressed.
    if (view < 0 || view >= int(m_rowOffsets.size()))
        return interaction;
    interaction.hovered = view == m_hoverView;
    interaction.rowOffset = m_rowOffsets[size_t(view)];
    // No element shows as hovered while a press is held, so a drag across other buttons does not
    // light them up.
    if (interaction.hovered && m_press.kind == None)
        interaction.hoverElement = m_hoverElement;
    if (m_press.view != view)
        return interaction;
    switch (m_press.kind) {
    case ButtonPress:
        // The button looks released while the pointer is off it and pressed again when it comes
        // back; Move keeps inside up to date.
        interaction.pressedElement = m_press.inside ? m_press.element : 0;
        break;
    case PtzDrag:
        interaction.ptzDragging = true;
        interaction.ptzOffset = m_press.last - m_press.at;
        interaction.panSpeed = m_press.panSpeed;
        interaction.tiltSpeed = m_press.tiltSpeed;
        break;
    case RotationHandle:
        interaction.rotating = true;
        interaction.handleAngle = m_press.handleAngle;
        break;
    default:
        break;
    }
    return interaction;
}

bool CSurfaceInput::Tooltip(QPoint& at, QString& text) const
{
    // The text belongs to the hovered element, so a press or a lock hides it even after the delay
    // has run out.
    if (!m_tooltipShown || !m_hoverElement || m_press.kind != None || m_owner.IsLocked())
        return false;
    text = m_owner.m_images.Tooltip(DisplayButtonType(m_hoverElement));
    at = m_hoverAt;
    return !text.isEmpty();
}

// ---------------------------------------------------------------------------
// Mouse

void CSurfaceInput::Press(QMouseEvent* event)
{
    if (m_owner.IsLocked())
        return;
    HideTooltip();
    const QPoint at = event->pos();
    const int view = m_owner.ViewAt(at);
    // A right press inside the views selected for merging keeps them for the menu.
    if (event->button() != Qt::RightButton || !m_owner.IsInEditSelection(view))
        m_owner.ClickView(view, event->modifiers() & Qt::ShiftModifier);
    // A right press opens the menu and starts no press, so a left press is the only kind Move and
    // Release follow.
    if (event->button() == Qt::RightButton) {
        EmitContextMenu(m_owner.ContextMenuOf(view), event);
        return;
    }
    if (event->button() != Qt::LeftButton || view < 0 || m_owner.IsEnableCustomLayout())
        return;
    // Started before the controls are fetched, because their layout takes in the press. It begins
    // as a Background press, and that kind stays if none of the branches below claims it.
    StartPress(view, at);
    const CViewControls controls = ControlsOf(view);
    CViewState state;
    m_owner.ReadState(view, state);
    // The order sets who wins where areas overlap: an element first, then the time bar, then
    // dragging in the view's active mode.
    if (const CViewControls::Item* item = controls.ItemAt(at)) {
        if (item->kind == CViewControls::Handle) {
            m_press.kind = RotationHandle;
            // The handle starts from the picture's present angle, so it does not jump before the
            // first move.
            m_press.handleAngle = state.fRotationAngle;
        } else {
            PressElement(view, *item);
        }
    } else if (controls.TimeBar().contains(at) && state.timeBarStart.isValid()) {
        m_press.kind = TimeBar;
        m_timeBarView = view;
        m_backgroundView = -1;
        // Moved at once, so a plain click on the bar picks a time without a drag.
        MoveTimeBar(view, at);
    } else if (state.ActiveMode() == CViewState::Ptz) {
        m_press.kind = PtzDrag;
        // The matching release signal comes from Release or from Cancel.
        emit m_window.signalPtzMouseLButtonDown(view);
    } else if (state.ActiveMode() == CViewState::DigitalZoom) {
        m_press.kind = Pan;
    }
    UpdateCursor();
    m_owner.ScheduleRepaint();
}

void CSurfaceInput::StartPress(int view, const QPoint& at)
{
    m_press = PressState();
    m_press.kind = Background;
    m_press.view = view;
    // The start point stays fixed for the whole press, while last follows the pointer.
    m_press.at = m_press.last = at;
    m_backgroundView = view;
}

void CSurfaceInput::EndPress()
{
    m_press = PressState();
    m_timeBarView = -1;
    m_backgroundView = -1;
}

void CSurfaceInput::PressElement(int view, const CViewControls::Item& item)
{
    m_press.kind = ButtonPress;
    m_press.element = item.element;
    m_press.inside = true;
    // Held buttons start acting on the press itself; other elements wait for ClickElement on
    // release.
    if (const HeldSignal signal = HeldSignalOf(item.element))
        emit (m_window.*signal)(view);
}

void CSurfaceInput::Move(QMouseEvent* event)
{
    if (m_owner.IsLocked())
        return;
    const QPoint at = event->pos();
    const int view = m_press.view;
    switch (m_press.kind) {
    case None:
        Hover(at);
        break;
    case ButtonPress:
        // Hit-tested again on every move, so sliding off a button and back is followed.
        m_press.inside = ElementAt(view, at) == m_press.element;
        break;
    case TimeBar:
        MoveTimeBar(view, at);
        break;
    case RotationHandle:
        TurnHandle(view, at);
        break;
    case PtzDrag:
        // Set before the signal goes out, so that the interaction already shows the present
        // offset.
        m_press.last = at;
        DragPtz(view, at);
        break;
    case Pan: {
        CViewState state;
        QRect rect;
        if (m_owner.ReadState(view, state) && m_owner.GetRect(view, rect)) {
            // The picture moves by the distance since the last event, not since the press. It
            // relies on last being updated after the switch; otherwise steps would be added twice.
            const QPointF centre = CPictureGeometry::PannedCentre(rect, state.fZoom, state.zoomCentre, at - m_press.last);
            m_owner.UpdateState(view, [&](CViewState& changed) { changed.zoomCentre = centre; });
        }
        break;
    }
    case Background:
        // Small jitters do not count as a drag. Once set, the flag stays, even if the pointer
        // returns to its start.
        if ((at - m_press.at).manhattanLength() >= QGuiApplication::styleHints()->startDragDistance())
            m_press.dragged = true;
        break;
    }
    m_press.last = at;
    UpdateCursor();
    m_owner.ScheduleRepaint();
}

void CSurfaceInput::Release(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_press.kind == None)
        return;
    // A lock that came during the press ends it without a click, but Cancel still sends the PTZ
    // release, so a held movement is not left running.
    if (m_owner.IsLocked()) {
        Cancel();
        return;
    }
    // A copy, since EndPress clears the press while its kind, view and element are still needed
    // below.
    const PressState press = m_press;
    const QPoint at = event->pos();
    if (press.kind == TimeBar)
        MoveTimeBar(press.view, at);
    // Ended before the signals, so that a slot calling back in, and the hit test below, find no
    // press held.
    EndPress();
    switch (press.kind) {
    case ButtonPress:
        // The action ran while the button was down, so the release is sent wherever the pointer is
        // now.
        if (HeldSignalOf(press.element)) {
            emit m_window.signalPtzMouseLButtonUp();
        } else {
            // Releasing elsewhere drops the click, which lets the user back out of it.
            if (ElementAt(press.view, at) == press.element)
                ClickElement(press.view, press.element);
        }
        break;
    case TimeBar:
        emit m_window.signalTimeJump(press.view, m_owner.GetCurTimeBar(press.view));
        break;
    case PtzDrag:
        emit m_window.signalPtzMouseLButtonUp();
        break;
    case Background: {
        const int to = m_owner.ViewAt(at);
        // Two views are exchanged only after a real drag that ends on a different view.
        if (press.dragged && to >= 0 && to != press.view)
            emit m_window.signalExchangeChannel(press.view, to);
        break;
    }
    default:
        break;
    }
    // Hover was not followed during the press, so the pointer's present place is looked up afresh.
    Hover(at);
    m_owner.ScheduleRepaint();
}

void CSurfaceInput::Wheel(QWheelEvent* event)
{
    if (m_owner.IsLocked())
        return;
    const QPointF at = event->position();
    const int view = m_owner.ViewAt(at.toPoint());
    CViewState state;
    QRect rect;
    if (!m_owner.ReadState(view, state) || !m_owner.GetRect(view, rect) || state.ActiveMode() != CViewState::DigitalZoom)
        return;
    // A notch is 120 units. Finer devices send less: 60 gives half a notch, a factor of about
    // 1.12.
    const double notches = event->angleDelta().y() / kWheelNotch;
    const float zoom = float(std::clamp(state.fZoom * std::pow(kZoomStep, notches), double(CPictureGeometry::kMinZoom),
                                        double(CPictureGeometry::kMaxZoom)));
    // The centre is worked out from the old zoom and centre together with the new zoom, so all of
    // them are read before UpdateState changes the view.
    const QPointF centre = CPictureGeometry::ZoomedCentre(rect, state.fZoom, state.zoomCentre, zoom, at);
    m_owner.UpdateState(view, [&](CViewState& changed) {
        changed.fZoom = zoom;
        changed.zoomCentre = centre;
    });
    UpdateCursor();
    event->accept();
}

void CSurfaceInput::Leave()
{
    // A held press goes on outside the window; its release sets the hover again.
    if (m_press.kind == None)
        SetHover(-1, 0);
}

void CSurfaceInput::Cancel()
{
    // Worked out first, because EndPress clears the kind and element it depends on.
    const bool heldPtz = m_press.kind == PtzDrag || (m_press.kind == ButtonPress && HeldSignalOf(m_press.element));
    EndPress();
    SetHover(-1, 0);
    UpdateCursor();
    // Sent last, when press, hover and cursor are already reset.
    if (heldPtz)
        emit m_window.signalPtzMouseLButtonUp();
}

// ---------------------------------------------------------------------------
// What a click does

void CSurfaceInput::ClickElement(int view, DisplayButtonType element)
{
    CVistrelSurface& w = m_window;
    switch (element) {
    case DISP_BTN_EXIT: {
        // The same button closes instant playback in that mode and disconnects the view in any
        // other.
        CViewState state;
        m_owner.ReadState(view, state);
        if (state.ActiveMode() == CViewState::InstantPlay)
            emit w.signalCloseInstantPlayback(view);
        else
            emit w.signalDisconnect(view);
        break;
    }
    case DISP_BTN_ARROW_LEFT: case DISP_BTN_ARROW_RIGHT: {
        int& offset = m_rowOffsets[size_t(view)];
        // The offset stays between 0 and the last row position of the present layout, so an arrow
        // at either end does nothing.
        offset = std::clamp(offset + (element == DISP_BTN_ARROW_LEFT ? -1 : 1), 0, ControlsOf(view).MaxRowOffset());
        break;
    }
    case DISP_BTN_MIC: emit w.signalMic(); break;
    case DISP_BTN_AUDIO: emit w.signalAudio(); break;
    case DISP_BTN_SNAPSHOT: case DISP_BTN_PLAY_SNAPSHOT: emit w.signalSnapshot(); break;
    case DISP_BTN_INSTANT_PLAYBACK: emit w.signalInstantPlayback(view); break;
    case DISP_BTN_ERECORD: emit w.signalEmergencyRecord(view); break;
    case DISP_BTN_PTZ: m_owner.SetEnablePTZ(view, true); break;
    // Entering rotation keeps the view's present angle.
    case DISP_BTN_ROTATION: m_owner.SetEnableRotation(view, true, m_owner.GetRotationAngle(view)); break;
    case DISP_BTN_DIGITAL_ZOOM: m_owner.SetEnableDigitalZoom(view, true); break;
    case DISP_BTN_PTZ_SMART_FOCUS: emit w.signalSmartFocus(view); break;
    case DISP_BTN_PTZ_AUTO_FOCUS:
        emit w.signalAutoFocus(view);
        m_owner.UpdateState(view, [](CViewState& state) { state.bAutoFocus = !state.bAutoFocus; });
        break;
    case DISP_BTN_PTZ_SETTINGS: emit w.signalPtzManage(); break;
    case DISP_BTN_ROTATION_BACK: {
        // Read before the mode is left, so the same angle goes to the state and to the signal.
        const float angle = m_owner.GetRotationAngle(view);
        m_owner.SetEnableRotation(view, false, angle);
        emit w.signalExitRotation(view, angle);
        break;
    }
    case DISP_BTN_PLAY_FAST_BACKWARD: emit w.signalFastBackwardPlay(view); break;
    case DISP_BTN_PLAY_STEP_BACKWARD: case DISP_BTN_PLAY_STEP_FORWARD:
        // Stepping by a frame pauses playback, and the state says so before the step signal goes
        // out.
        m_owner.UpdateState(view, [](CViewState& state) { state.bPlaying = false; });
        if (element == DISP_BTN_PLAY_STEP_BACKWARD)
            emit w.signalStepBackward(view);
        else
            emit w.signalStepForward(view);
        break;
    case DISP_BTN_PLAY:
        // Toggled before the signal, so a slot that reads the state sees the new one.
        m_owner.UpdateState(view, [](CViewState& state) { state.bPlaying = !state.bPlaying; });
        emit w.signalPlayPause(view, true);
        break;
    case DISP_BTN_PLAY_FAST_FORWARD: emit w.signalFastForwardPlay(view); break;
    case DISP_BTN_PLAY_TIME_JUMP: emit w.signalTimeJumpWidget(view, m_owner.GetCurTimeBar(view)); break;
    case DISP_BTN_PLAY_EXPORT: emit w.signalExport(view); break;
    default: break;
    }
}

void CSurfaceInput::EmitContextMenu(CVistrelSurface::ContextMenu menu, QMouseEvent* event)
{
    CVistrelSurface& w = m_window;
    // The event is passed on by pointer and does not outlive its handler, so slots must use it
    // during the signal.
    switch (menu) {
    case CVistrelSurface::CustomLayoutMenu: emit w.signalCustomLayoutContextMenu(event); break;
    case CVistrelSurface::InstantPlayMenu: emit w.signalInstPlayContextMenu(event); break;
    case CVistrelSurface::PtzMenu: emit w.signalPtzContextMenu(event); break;
    case CVistrelSurface::DigitalZoomMenu: emit w.signalDigitalZoomContextMenu(event); break;
    case CVistrelSurface::RotationMenu: emit w.signalRotContextMenu(event); break;
    case CVistrelSurface::NormalMenu: emit w.signalContextMenu(event); break;
    }
}

// ---------------------------------------------------------------------------
// Drags

void CSurfaceInput::MoveTimeBar(int view, const QPoint& at)
{
    CViewState state;
    if (!m_owner.ReadState(view, state))
        return;
    // The bar's rectangle and start time together map a pixel to a time; if they make no valid
    // bar, the current time stays as it is.
    const CTimeBar bar(ControlsOf(view).TimeBar(), state.timeBarStart);
    if (bar.IsValid())
        m_owner.SetCurTimeBar(view, bar.TimeAt(at.x()));
}

void CSurfaceInput::TurnHandle(int view, const QPoint& at)
{
    QRect rect;
    if (!m_owner.GetRect(view, rect))
        return;
    const QPointF from = QPointF(at) - QRectF(rect).center();
    // At the exact centre there is no direction to take an angle from.
    if (from.isNull())
        return;
    // Measured clockwise from straight up, with y growing downwards: right of the centre is 90,
    // left is -90, and 50 right and 50 up is 45.
    m_press.handleAngle = float(qRadiansToDegrees(qAtan2(from.x(), -from.y())));
    const float angle = Snapped(m_press.handleAngle);
    // The handle follows the pointer freely while the picture turns in quarter steps, so the owner
    // is told only when the snapped angle changes.
    if (angle != m_owner.GetRotationAngle(view))
        m_owner.SetEnableRotation(view, true, angle);
}

void CSurfaceInput::DragPtz(int view, const QPoint& at)
{
    QRect rect;
    if (!m_owner.GetRect(view, rect))
        return;
    int pan = 0, tilt = 0;
    // The offset runs from the press point, as with a joystick. The slot's speeds are read right
    // after the emit, so it must be connected directly; with no slot both stay 0.
    emit m_window.signalPtzMouseMove(QRectF(rect), at - m_press.at, pan, tilt);
    m_press.panSpeed = pan;
    m_press.tiltSpeed = tilt;
}

// ---------------------------------------------------------------------------
// Hover, tooltip and cursor

void CSurfaceInput::Hover(const QPoint& at)
{
    m_hoverAt = at;
    const int view = m_owner.ViewAt(at);
    // The new view becomes the hovered one before its controls are fetched, because their layout
    // depends on being hovered; the element is filled in by the second call.
    if (view != m_hoverView)
        SetHover(view, 0);
    int element = 0;
    if (view >= 0) {
        const CViewControls controls = ControlsOf(view);
        if (const CViewControls::Item* item = controls.ItemAt(at))
            element = item->element;
        else if (controls.RectOf(DISP_BTN_PTZ_PAD_CENTER).contains(at))
            element = DISP_BTN_PTZ_PAD_CENTER;
    }
    SetHover(view, element);
    UpdateCursor();
}

void CSurfaceInput::SetHover(int view, int element)
{
    // Moving within one element returns here, so the tooltip's delay keeps running instead of
    // starting over.
    if (view == m_hoverView && element == m_hoverElement)
        return;
    m_hoverView = view;
    m_hoverElement = element;
    // Another element starts with no tooltip and a full delay, and the timer runs only if there is
    // a text to show.
    HideTooltip();
    if (element && !m_owner.m_images.Tooltip(DisplayButtonType(element)).isEmpty())
        m_tooltipTimer.start();
    m_owner.ScheduleRepaint();
}

void CSurfaceInput::HideTooltip()
{
    m_tooltipTimer.stop();
    if (m_tooltipShown) {
        m_tooltipShown = false;
        m_owner.ScheduleRepaint();
    }
}

CSurfaceInput::CursorKind CSurfaceInput::CursorFor() const
{
    // The lock comes first, then a held press, and the hover decides only when neither applies.
    if (m_owner.IsLocked())
        return Arrow;
    switch (m_press.kind) {
    case ButtonPress: case TimeBar: return FingerClick;
    case RotationHandle: case PtzDrag: case Pan: return HandClick;
    case Background: return Arrow;
    case None: break;
    }
    CViewState state;
    if (!m_owner.ReadState(m_hoverView, state))
        return Arrow;
    if (m_hoverElement == DISP_BTN_ROTATION_HANDLE)
        return HandOver;
    // The pad's centre is not something to click, so there the view's mode decides the cursor.
    if (m_hoverElement && m_hoverElement != DISP_BTN_PTZ_PAD_CENTER)
        return FingerOver;
    // The open hand tells that a drag would do something: always in PTZ mode, but in digital zoom
    // only when zoomed in, as at the smallest zoom there is nothing to pan.
    const CViewState::Mode mode = state.ActiveMode();
    return mode == CViewState::Ptz || (mode == CViewState::DigitalZoom && state.fZoom > CPictureGeometry::kMinZoom)
        ? HandOver
        : Arrow;
}

void CSurfaceInput::UpdateCursor()
{
    const CursorKind kind = CursorFor();
    // Called on each mouse move, so an unchanged kind stops here and no cursor is built again from
    // its picture.
    if (kind == m_cursor)
        return;
    m_cursor = kind;
    const CSkinImages& images = m_owner.m_images;
    switch (kind) {
    case Arrow: m_window.unsetCursor(); break;
    case FingerOver: m_window.setCursor(images.Cursor(CSkinImages::FingerOver, Qt::PointingHandCursor)); break;
    case FingerClick: m_window.setCursor(images.Cursor(CSkinImages::FingerClick, Qt::PointingHandCursor)); break;
    case HandOver: m_window.setCursor(images.Cursor(CSkinImages::HandleOver, Qt::OpenHandCursor)); break;
    case HandClick: m_window.setCursor(images.Cursor(CSkinImages::HandleClick, Qt::ClosedHandCursor)); break;
    }
}

} // namespace Vistrel
