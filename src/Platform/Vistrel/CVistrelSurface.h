#pragma once

#include "VistrelExport.h"

#include <QRasterWindow>

class CVistrel;
class QDropEvent;
class QKeyEvent;
class QMouseEvent;

// The window of a display surface: draws the views of its CVistrel and reports
// the operator's input.
class VISTREL_CLASS CVistrelSurface : public QRasterWindow
{
    Q_OBJECT

public:
    explicit CVistrelSurface(CVistrel& owner);

    // The context menu a right click asks for, by what the view under it is doing.
    enum ContextMenu { NormalMenu, CustomLayoutMenu, InstantPlayMenu, PtzMenu, DigitalZoomMenu, RotationMenu };

signals:
    void signalContextMenu(QMouseEvent* event);
    void signalCustomLayoutContextMenu(QMouseEvent* event);
    void signalInstPlayContextMenu(QMouseEvent* event);
    void signalPtzContextMenu(QMouseEvent* event);
    void signalDigitalZoomContextMenu(QMouseEvent* event);
    void signalRotContextMenu(QMouseEvent* event);
    // The event is a copy that the receiver deletes; view -1: dropped outside the views.
    void signalDropEvent(QDropEvent* event, QObject* source, int view);
    // The surface changed its layout or page by itself.
    void signalUpdatePage(int layout, int page, bool updatePage);
    void signalKeyPress(QKeyEvent* event);
    void signalExchangeChannel(int from, int to);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool HandleDrag(QEvent* event);
    void EmitContextMenu(ContextMenu menu, QMouseEvent* event);

    CVistrel& m_owner;
    int m_pressedView = -1;
};
