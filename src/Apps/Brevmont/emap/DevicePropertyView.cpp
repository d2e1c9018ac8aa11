/*
 * Shows a DevicePropertyScene in a frameless view without scroll bars, passing setters down and
 * the scene's two change signals up. A resize gives the scene a rectangle of the widget's size,
 * and the scene then centres its items in it.
 */
#include "DevicePropertyView.h"

#include "DevicePropertyScene.h"
#include "QGlobalConfig.h"

#include <Basis/Common/CSkinEntry.h>

#include <QResizeEvent>

DevicePropertyView::DevicePropertyView(MapCtrlManager* manager, QWidget* parent)
    : QGraphicsView(parent), m_pScene(new DevicePropertyScene(manager, this))
{
    setContentsMargins(0, 0, 0, 0);
    setFrameShape(QFrame::NoFrame);
    setScene(m_pScene);
    // A null rectangle leaves the scene without a fixed one until the first resize sets it.
    m_pScene->setSceneRect(QRectF());
    if (GUI_SKIN::CSkinEntry* skin = QGlobalConfig::GetInstance()->GetSkinLibrary()) {
        // Without a skin library or a colour 9 the view keeps its default background.
        if (const QColor* background = skin->get_define_color(9))
            setBackgroundBrush(*background);
    }
    setCacheMode(QGraphicsView::CacheBackground);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_pScene, &DevicePropertyScene::signalDeviceDirectionChange, this,
            &DevicePropertyView::deviceDirectionChange);
    connect(m_pScene, &DevicePropertyScene::signalPreAngleChange, this, &DevicePropertyView::signalPreAngleChange);
}

void DevicePropertyView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    // The rectangle starts at (0, 0), so one scene unit matches one widget pixel and mouse points
    // need no scaling.
    m_pScene->setSceneRect(0, 0, event->size().width(), event->size().height());
}

void DevicePropertyView::setDirection(double d)
{
    m_pScene->setDirection(d);
}

void DevicePropertyView::setPreAngle(double a)
{
    m_pScene->setPreAngle(a);
}

double DevicePropertyView::getPreAngle() const
{
    return m_pScene->getPreAngle();
}

void DevicePropertyView::setOriginalAngle(double a)
{
    m_pScene->setOriginalAngle(a);
}

void DevicePropertyView::setDeviceColor(QColor c)
{
    m_pScene->setDeviceColor(c);
}

void DevicePropertyView::setEnableMouseHandle(bool on)
{
    m_pScene->setEnableMouseHandle(on);
}
