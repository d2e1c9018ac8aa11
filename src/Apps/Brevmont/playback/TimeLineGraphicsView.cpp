#include "TimeLineGraphicsView.h"

#include "TimeLineGraphicsScene.h"

#include <QResizeEvent>

TimeLineGraphicsView::TimeLineGraphicsView(JOVPlayBackCtrlManager* manager, GUI_SKIN::CSkinEntry* skin,
                                           QWidget* parent)
    : QGraphicsView(parent)
    , m_pScene(new TimeLineGraphicsScene(manager, skin))
{
    setFixedHeight(83);
    setContentsMargins(0, 0, 0, 0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pScene->setSceneRect(0, 0, 0, 0);
    setScene(m_pScene);
    setFrameStyle(0);
    setCacheMode(QGraphicsView::CacheBackground);
    connect(m_pScene, &QGraphicsScene::sceneRectChanged, m_pScene, &TimeLineGraphicsScene::rectChange);
}

TimeLineGraphicsView::~TimeLineGraphicsView()
{
    delete m_pScene;
}

void TimeLineGraphicsView::resizeEvent(QResizeEvent* event)
{
    m_pScene->setSceneRect(0, 0, event->size().width() - 1, event->size().height());
}
