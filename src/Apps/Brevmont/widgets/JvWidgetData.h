#pragma once

#include "JvCursorPosCalculator.h"

#include <QPoint>
#include <QRect>
#include <Qt>

struct JvFramelessHelperImpl;
class QEvent;
class QHoverEvent;
class QMouseEvent;
class QRubberBand;
class QWidget;

// One widget handled by a frameless helper: takes the widget over on construction
// (frameless, mouse tracking, hover) and gives it back on destruction; resizes it
// from its edges and moves it, directly or through a rubber band.
class JvWidgetData
{
public:
    JvWidgetData(JvFramelessHelperImpl* impl, QWidget* widget);
    ~JvWidgetData();
    JvWidgetData(const JvWidgetData&) = delete;
    JvWidgetData& operator=(const JvWidgetData&) = delete;

    QWidget* widget() const { return m_pWidget; }
    // The widget is being destroyed: it is no longer touched, not even to give it back.
    void forgetWidget() { m_pWidget = nullptr; }
    void handleWidgetEvent(QEvent* event);
    // Makes or drops the rubber band by the helper's switches.
    void updateRubberBandStatus();
    bool getRubberBandStatus() const;

private:
    void handleMousePressEvent(QMouseEvent* event);
    void handleMouseReleaseEvent(QMouseEvent* event);
    void handleMouseMoveEvent(QMouseEvent* event);
    void handleLeaveEvent();
    void handleHoverMoveEvent(QHoverEvent* event);
    void updateCursorShape(const QPoint& point);
    void resizeWidget(const QPoint& point);
    void moveWidget(const QPoint& point);
    bool isMaximisedOrFullScreen() const;

    JvFramelessHelperImpl* m_pImpl;
    QRubberBand* m_pRubberBand = nullptr;
    bool m_bLeftButtonPressed = false;
    QWidget* m_pWidget;
    QPoint m_ptDragPos;
    JvCursorPosCalculator m_pressedMousePos;
    JvCursorPosCalculator m_moveMousePos;
    bool m_bCursorShapeChanged = false;
    Qt::WindowFlags m_windowFlags;
};
