#pragma once

#include "ScrollGraphicsScene.h"

#include <QGraphicsView>

// The overview strip's view: its scene spans the view, and mouse events reach the scene
// as whole-pixel copies while the parent widget gets them as well.
class ScrollGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    ScrollGraphicsView(JOVPlayBackCtrlManager* manager, QWidget* parent);

    ScrollGraphicsScene* scrollScene() { return &m_scene; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ScrollGraphicsScene m_scene;
};
