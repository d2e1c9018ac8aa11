#pragma once

#include <QGraphicsView>

class JOVPlayBackCtrlManager;
class TimeLineGraphicsScene;
namespace GUI_SKIN {
class CSkinEntry;
}

// The playback timeline's view: its scene spans the view's width.
class TimeLineGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    TimeLineGraphicsView(JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin, QWidget* parent);
    ~TimeLineGraphicsView() override;

    TimeLineGraphicsScene* timelineScene() const { return m_pScene; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TimeLineGraphicsScene* m_pScene = nullptr;
};
