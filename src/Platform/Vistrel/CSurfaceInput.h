#pragma once

#include "CViewControls.h"
#include "CViewInteraction.h"
#include "CViewPager.h"
#include "CVistrelSurface.h"

#include <QPoint>
#include <QTimer>

#include <array>
#include <atomic>

class CVistrel;
class QMouseEvent;
class QWheelEvent;

namespace Vistrel {

// The mouse on a surface window: hover, the button and time bar under it, PTZ
// drags, the rotation handle, digital zoom, exchanging views, tooltips and the
// cursor. Answers with the window's signals. GUI thread only.
class CSurfaceInput
{
public:
    static constexpr int kTooltipDelayMs = 700;

    CSurfaceInput(CVistrel& owner, CVistrelSurface& window);

    void Press(QMouseEvent* event);
    void Move(QMouseEvent* event);
    void Release(QMouseEvent* event);
    void Wheel(QWheelEvent* event);
    void Leave();
    // Ends a held gesture without acting on it; a PTZ hold still gets its release,
    // so that a camera never keeps moving.
    void Cancel();

    CViewInteraction InteractionOf(int view) const;
    // Whether a mouse button is held on the view's time bar, or elsewhere on the
    // view; safe from any thread.
    bool IsTimeBarHeld(int view) const { return view >= 0 && m_timeBarView == view; }
    bool IsBackgroundHeld(int view) const { return view >= 0 && m_backgroundView == view; }
    // The tooltip shown at the moment, if any.
    bool Tooltip(QPoint& at, QString& text) const;

private:
    enum PressKind { None, ButtonPress, TimeBar, RotationHandle, PtzDrag, Pan, Background };
    enum CursorKind { Arrow, FingerOver, FingerClick, HandOver, HandClick };

    struct PressState {
        PressKind kind = None;
        int view = -1;
        QPoint at;                      // where the button went down
        QPoint last;                    // where the mouse was last
        DisplayButtonType element = DISP_BTN_EXIT;
        bool inside = false;            // the mouse is over the pressed element
        bool dragged = false;           // moved beyond the drag distance
        float handleAngle = 0.0f;
        int panSpeed = 0;
        int tiltSpeed = 0;
    };

    CViewControls ControlsOf(int view) const;
    // The reacting element under a point of the view, 0 for none.
    int ElementAt(int view, const QPoint& at) const;
    void StartPress(int view, const QPoint& at);
    void EndPress();
    void PressElement(int view, const CViewControls::Item& item);
    void ClickElement(int view, DisplayButtonType element);
    void MoveTimeBar(int view, const QPoint& at);
    void TurnHandle(int view, const QPoint& at);
    void DragPtz(int view, const QPoint& at);
    void Hover(const QPoint& at);
    void SetHover(int view, int element);
    void UpdateCursor();
    CursorKind CursorFor() const;
    void HideTooltip();
    void EmitContextMenu(CVistrelSurface::ContextMenu menu, QMouseEvent* event);

    CVistrel& m_owner;
    CVistrelSurface& m_window;
    PressState m_press;
    int m_hoverView = -1;
    int m_hoverElement = 0;
    QPoint m_hoverAt;
    bool m_tooltipShown = false;
    QTimer m_tooltipTimer;
    CursorKind m_cursor = Arrow;
    std::array<int, CViewPager::kMaxViews> m_rowOffsets{};
    std::atomic<int> m_timeBarView{-1};
    std::atomic<int> m_backgroundView{-1};
};

} // namespace Vistrel
