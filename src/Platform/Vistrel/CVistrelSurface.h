#pragma once

#include "VistrelExport.h"

#include <QDateTime>
#include <QRasterWindow>
#include <QRectF>

#include <memory>

class CVistrel;
class QDropEvent;
class QKeyEvent;
class QMouseEvent;

namespace Vistrel {
class CSurfaceInput;
}

// The window of a display surface: draws the views of its CVistrel with their
// buttons and markers, and reports the operator's input. An int is a view.
class VISTREL_CLASS CVistrelSurface : public QRasterWindow
{
    Q_OBJECT

public:
    explicit CVistrelSurface(CVistrel& owner);
    ~CVistrelSurface() override;

    // The context menu a right click asks for, by what the view under it is doing.
    enum ContextMenu { NormalMenu, CustomLayoutMenu, InstantPlayMenu, PtzMenu, DigitalZoomMenu, RotationMenu };

    Vistrel::CSurfaceInput& Input() const { return *m_input; }

signals:
    void signalContextMenu(QMouseEvent* event);
    void signalCustomLayoutContextMenu(QMouseEvent* event);
    void signalInstPlayContextMenu(QMouseEvent* event);
    void signalPtzContextMenu(QMouseEvent* event);
    void signalDigitalZoomContextMenu(QMouseEvent* event);
    void signalRotContextMenu(QMouseEvent* event);
    // The event is a copy that owns a copy of the drag's data; the receiver deletes
    // it. The source is the drag's (the tree it came from); view -1: outside the views.
    void signalDropEvent(QDropEvent* event, QObject* source, int view);
    // The surface changed its layout or page by itself.
    void signalUpdatePage(int layout, int page, bool updatePage);
    void signalKeyPress(QKeyEvent* event);
    void signalExchangeChannel(int from, int to);

    // Buttons of a view. The ones without a view act on the selected view, which
    // the click has selected before.
    void signalDisconnect(int view);
    void signalSnapshot();
    void signalAudio();
    void signalMic();
    void signalEmergencyRecord(int view);
    void signalExitRotation(int view, float angle);

    // PTZ mode. The move carries the view's rectangle and the cursor's offset from
    // the press point (y down) and takes the pan and tilt speeds back: connect it
    // directly, on the GUI thread.
    void signalPtzMouseLButtonDown(int view);
    void signalPtzMouseMove(QRectF rect, QPoint ptDiffCursor, int& nPanSpeed, int& nTiltSpeed);
    void signalPtzMouseLButtonUp();
    void signalPtzIrisClose(int view);
    void signalPtzIrisOpen(int view);
    void signalPtzFocusNear(int view);
    void signalPtzFocusFar(int view);
    void signalPtzZoomOut(int view);
    void signalPtzZoomIn(int view);
    void signalSmartFocus(int view);
    void signalAutoFocus(int view);
    void signalPtzManage();

    // Instant playback.
    void signalInstantPlayback(int view);
    void signalPlayPause(int view, bool click);
    void signalFastBackwardPlay(int view);
    void signalStepBackward(int view);
    void signalStepForward(int view);
    void signalFastForwardPlay(int view);
    void signalExport(int view);
    void signalCloseInstantPlayback(int view);
    // The time under the time bar where the operator let go of it.
    void signalTimeJump(int view, QDateTime time);
    // The move-time button, with the bar's current time.
    void signalTimeJumpWidget(int view, QDateTime time);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool HandleDrag(QEvent* event);

    CVistrel& m_owner;
    std::unique_ptr<Vistrel::CSurfaceInput> m_input;
};
