// Steering a PTZ camera from a live view: drags become moves with pan and tilt speeds,
// the view's buttons zoom, focus and iris, and a release stops what the gesture began.
#include "LivePanel.h"

#include "CPTZToKUVApi.h"
#include "CVistrel.h"
#include "CYVOManage.h"

#include <cstdlib>
#include <string>

namespace SELVANTAV2 {

namespace {

// Turns drags into pan and tilt commands and the view's buttons into zoom, focus and iris
// commands. A press chooses the device and starts a timer, moves work out direction and speeds and
// send changes, and a release sends the fitting stop. All of them go through DoPtzAction, which
// builds the request, gives it to the device's session and notes what was sent. The m_nSent fields
// hold that note, and later calls compare against it to drop repeats.
constexpr int kPtzRepeatMs = 100;
constexpr int kMaxSpeed = 8;
constexpr int kDeadZone = 20;

// The values go into the request builder as they are, so they cannot be renumbered freely. Zoom,
// focus and iris form pairs that start at an even number, which slotPtzMouseLButtonUp depends on.
enum PtzCode {
    Stop = -1,
    Up = 0,
    UpRight = 1,
    Right = 2,
    DownRight = 3,
    Down = 4,
    DownLeft = 5,
    Left = 6,
    UpLeft = 7,
    ZoomOut = 8,
    ZoomIn = 9,
    FocusNear = 10,
    FocusFar = 11,
    IrisClose = 12,
    IrisOpen = 13,
    FocusEnd = 20,
    IrisEnd = 21,
    ZoomEnd = 22,
    SmartFocus = 30,
    AutoFocusOn = 31,
    AutoFocusOff = 32,
};

bool IsStopCode(int action)
{
    return action == Stop || action == FocusEnd || action == IrisEnd || action == ZoomEnd;
}

// The speed of an offset along an axis of half size half.
int SpeedOf(int offset, int half)
{
    const int distance = std::abs(offset);
    if (distance > half)
        return kMaxSpeed;
    // Also guards the division below: a half under 8 makes step 0, but any distance within it has
    // already returned here.
    if (distance < kDeadZone)
        return 0;
    // With half 240 the step is 30: an offset of 25 gives 1, 45 gives 2 and 225 gives 8. At
    // exactly 240 the sum is 9, which the limit brings back to 8.
    const int step = half / kMaxSpeed;
    if (distance < step)
        return 1;
    return std::min(distance / step + 1, kMaxSpeed);
}

// An axis with speed 0 is ignored, so a drag of 100 across and 10 down gives Right, not DownRight.
// Screen y grows downwards, so a negative dy means up.
int DirectionOf(int dx, int dy, int pan, int tilt)
{
    if (pan == 0 && tilt == 0)
        return Stop;
    if (pan == 0)
        return dy < 0 ? Up : Down;
    if (tilt == 0)
        return dx > 0 ? Right : Left;
    if (dx > 0)
        return dy < 0 ? UpRight : DownRight;
    return dy > 0 ? DownLeft : UpLeft;
}

} // namespace

void LivePanel::slotPtzMouseLButtonDown(int view)
{
    TySpDeviceInfo device;
    if (!GetDevice(view, device))
        return;
    m_ptzDevice = device;
    m_bPtzTimerFired = false;
    m_ptzTimer.start(kPtzRepeatMs);
}

void LivePanel::MakePtzAction(QRectF& rect, int dx, int dy, bool send)
{
    m_nPanSpeed = SpeedOf(dx, int(rect.width() * 0.5));
    m_nTiltSpeed = SpeedOf(dy, int(rect.height() * 0.5));
    m_nPtzAction = DirectionOf(dx, dy, m_nPanSpeed, m_nTiltSpeed);
    // The speeds count as well as the direction, so a longer drag the same way is sent again.
    if (m_nPtzAction == m_nSentPtzAction && m_nPanSpeed == m_nSentPanSpeed && m_nTiltSpeed == m_nSentTiltSpeed)
        return;
    m_nSentPanSpeed = m_nPanSpeed;
    m_nSentTiltSpeed = m_nTiltSpeed;
    if (send)
        DoPtzAction(m_ptzDevice, m_nPtzAction, 0);
}

void LivePanel::slotPtzMouseMove(QRectF rect, QPoint ptDiffCursor, int& nPanSpeed, int& nTiltSpeed)
{
    MakePtzAction(rect, ptDiffCursor.x(), ptDiffCursor.y(), true);
    nPanSpeed = m_nPanSpeed;
    nTiltSpeed = m_nTiltSpeed;
}

void LivePanel::slotPtzTimer()
{
    DoPtzAction(m_ptzDevice, m_nPtzAction, 0);
    // The first firing stops the timer, so each press leads to one extra send from here, not a
    // steady repeat.
    if (!m_bPtzTimerFired) {
        m_ptzTimer.stop();
        m_bPtzTimerFired = true;
    }
}

void LivePanel::slotPtzMouseLButtonUp()
{
    m_ptzTimer.stop();
    int code = Stop;
    // Clearing the lowest bit joins each pair: 8 and 9 become ZoomOut, 10 and 11 FocusNear, 12 and
    // 13 IrisClose. Directions and codes already stopped fall to the default and end with Stop.
    switch (m_nSentPtzAction & ~1) {
    case FocusNear:
        code = FocusEnd;
        break;
    case ZoomOut:
        code = ZoomEnd;
        break;
    case IrisClose:
        code = IrisEnd;
        break;
    default:
        break;
    }
    m_nPtzAction = code;
    DoPtzAction(m_ptzDevice, code, 0);
}

void LivePanel::DoPtzAction(TySpDeviceInfo& device, int action, int value)
{
    // Only a repeated stop is dropped; a repeated move passes, which the timer needs.
    if (!device || (IsStopCode(action) && action == m_nSentPtzAction))
        return;
    CYVOManage* session = SessionOf(device);
    if (!session)
        return;
    KUV::CPTZToKUVApi builder;
    std::string request;
    if (!builder.GetPtzActionReq(device->GetGuid(), action, value, request, device->GetOptMPTZ(), m_nPanSpeed,
                                 m_nTiltSpeed, unsigned(device->GetDeviceChannel())))
        return;
    session->DoPTZ(request.c_str());
    // Noted only after the request was built and handed to a session, so an attempt that returned
    // early does not count as sent.
    m_nSentPtzAction = action;
    if (action == Stop) {
        m_nPanSpeed = 0;
        m_nTiltSpeed = 0;
        m_nSentPanSpeed = 0;
        m_nSentTiltSpeed = 0;
    }
}

void LivePanel::PtzButton(int view, int action)
{
    TySpDeviceInfo device;
    if (!GetDevice(view, device))
        return;
    // Kept so that the release, which gets no view, stops the same device.
    m_ptzDevice = device;
    DoPtzAction(m_ptzDevice, action, 0);
}

void LivePanel::slotPtzZoomOut(int view)
{
    PtzButton(view, ZoomOut);
}

void LivePanel::slotPtzZoomIn(int view)
{
    PtzButton(view, ZoomIn);
}

void LivePanel::slotPtzFocusNear(int view)
{
    PtzButton(view, FocusNear);
}

void LivePanel::slotPtzFocusFar(int view)
{
    PtzButton(view, FocusFar);
}

void LivePanel::slotPtzIrisClose(int view)
{
    PtzButton(view, IrisClose);
}

void LivePanel::slotPtzIrisOpen(int view)
{
    PtzButton(view, IrisOpen);
}

void LivePanel::slotSmartFocus(int view)
{
    PtzButton(view, SmartFocus);
}

void LivePanel::slotAutoFocus(int view)
{
    PtzButton(view, GetVistrel() && GetVistrel()->IsEnableAutoFocus(view) ? AutoFocusOn : AutoFocusOff);
}

} // namespace SELVANTAV2
