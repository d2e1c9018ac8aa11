/*
 * Builds a scene of three stacked items and keeps them in step. Setters are forwarded to the
 * items, while direction and preview angle changes in the range item go out again as the scene's
 * own signals. A device shown by the manager loads its colour and opening angle, and a new scene
 * rectangle lays the items out again.
 */
#include "DevicePropertyScene.h"

#include "DeviceBkItem.h"
#include "DeviceImageItem.h"
#include "DeviceRangeItem.h"
#include "MapCtrlManager.h"

DevicePropertyScene::DevicePropertyScene(MapCtrlManager* manager, QObject* parent)
    : QGraphicsScene(parent), m_pManager(manager), m_pIcon(new DeviceImageItem), m_pSquare(new DeviceBkItem),
      m_pRange(new DeviceRangeItem)
{
    // Items with equal z-values stack in the order they are added, so the range lies below the
    // square and the icon. The scene also takes ownership here.
    addItem(m_pRange);
    addItem(m_pSquare);
    addItem(m_pIcon);
    connect(this, &QGraphicsScene::sceneRectChanged, this, &DevicePropertyScene::slotSceneRectChanged);
    connect(m_pRange, &DeviceRangeItem::signalDirectionChange, this, &DevicePropertyScene::signalDeviceDirectionChange);
    connect(m_pRange, &DeviceRangeItem::signalPreAngleChange, this, &DevicePropertyScene::signalPreAngleChange);
    if (m_pManager)
        connect(m_pManager, &MapCtrlManager::ShowDevice, this, &DevicePropertyScene::slotDeviceChange);
    connect(m_pRange, &DeviceRangeItem::signalDirectionChange, m_pIcon, &DeviceImageItem::slotDirectionChange);
    // Has to follow the connections: the change from the initial 45 to 0 then reaches the icon
    // through signalDirectionChange.
    m_pRange->setDirection(0);
}

void DevicePropertyScene::slotSceneRectChanged(const QRectF& rect)
{
    m_pRange->updateRect(rect);
    m_pRange->setPos(0, 0);
    const auto centre = [&rect](QGraphicsItem* item) {
        const QRectF bounds = item->boundingRect();
        // In a scene of 200 by 100 the square of 36 lands at (82, 32).
        item->setPos((rect.width() - bounds.width()) / 2, (rect.height() - bounds.height()) / 2);
    };
    centre(m_pSquare);
    centre(m_pIcon);
}

void DevicePropertyScene::setDirection(double d)
{
    // The range item sends no signal for an unchanged direction, so the icon is also set directly.
    m_pIcon->slotDirectionChange(d);
    m_pRange->setDirection(d);
    update();
}

void DevicePropertyScene::setOriginalAngle(double a)
{
    m_pIcon->slotAngleChange(a);
    m_pRange->setOriginalAngle(a);
    update();
}

void DevicePropertyScene::setPreAngle(double a)
{
    m_pRange->setPreAngle(a);
}

double DevicePropertyScene::getPreAngle() const
{
    return m_pRange->getPreAngle();
}

void DevicePropertyScene::setDeviceColor(QColor c)
{
    m_pSquare->setColor(c);
    m_pRange->slotNeedColorChange(c);
    update();
}

void DevicePropertyScene::setEnableMouseHandle(bool on)
{
    m_pRange->showHandleItem(on);
}

void DevicePropertyScene::slotDeviceChange(const TySpMapDevice& spDevice, TySpMapDeviceGroup)
{
    // The manager sends a null device on deselection; the last device then stays on display, as it
    // does for a main type above 5.
    if (!spDevice || spDevice->dev_main_type > 5)
        return;
    const QColor base = QColor::fromRgb(spDevice->dev_color);
    m_pSquare->setColor(QColor(base.red(), base.green(), base.blue(), 255));
    m_pRange->setColor(QColor(base.red(), base.green(), base.blue(), 102),
                       QColor(base.red(), base.green(), base.blue(), 51));
    // Equal angles mean that paint() draws no separate preview sector for a newly shown device.
    m_pRange->setOriginalAngle(spDevice->dev_angle_view);
    m_pRange->setPreAngle(spDevice->dev_angle_view);
}
