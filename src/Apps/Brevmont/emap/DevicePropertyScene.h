/*
 * Declares a scene that puts the three items of a device preview behind one set of setters and
 * signals. Callers set direction, angles and colour here and hear of changes, made by mouse or by
 * setter, through the two signals.
 */
#pragma once

#include "MapDevice.h"
#include "MapDeviceGroup.h"

#include <QGraphicsScene>

class DeviceBkItem;
class DeviceImageItem;
class DeviceRangeItem;
class MapCtrlManager;

// One camera's view sector, square and icon, centred in the scene.
class DevicePropertyScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit DevicePropertyScene(MapCtrlManager* manager, QObject* parent = nullptr);

    void setDirection(double d);
    void setOriginalAngle(double a);
    void setPreAngle(double a);
    double getPreAngle() const;
    void setDeviceColor(QColor c);
    void setEnableMouseHandle(bool on);

    DeviceRangeItem* rangeItem() const { return m_pRange; }
    DeviceBkItem* squareItem() const { return m_pSquare; }

signals:
    void signalDeviceDirectionChange(double degree);
    void signalPreAngleChange(double angle);

public slots:
    void slotdeviceDirectionChange(double) {}
    void slotDeviceChange(const TySpMapDevice& spDevice, TySpMapDeviceGroup DeviceGroup);

private slots:
    void slotSceneRectChanged(const QRectF& rect);

private:
    // May be null; the scene then receives no shown devices.
    MapCtrlManager* m_pManager;
    // The three items belong to the scene once the constructor has added them.
    DeviceImageItem* m_pIcon;
    DeviceBkItem* m_pSquare;
    DeviceRangeItem* m_pRange;
};
