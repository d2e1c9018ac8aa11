#pragma once

#include <QColor>
#include <QGraphicsView>

class DevicePropertyScene;
class MapCtrlManager;

// A small view of one camera's view sector; reports the direction and opening set with
// the mouse.
class DevicePropertyView : public QGraphicsView
{
    Q_OBJECT

public:
    DevicePropertyView(MapCtrlManager* manager, QWidget* parent = nullptr);

    void setDirection(double d);
    void setPreAngle(double a);
    double getPreAngle() const;
    void setOriginalAngle(double a);
    void setDeviceColor(QColor c);
    void setEnableMouseHandle(bool on);
    DevicePropertyScene* propertyScene() const { return m_pScene; }

signals:
    void deviceDirectionChange(double degree);
    void signalPreAngleChange(double angle);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    DevicePropertyScene* m_pScene;
};
