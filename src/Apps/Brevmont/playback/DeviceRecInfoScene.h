#pragma once

#include "DeviceInfo.h"

#include <QGraphicsScene>
#include <QList>

class CamRecInfoGraphicsItem;
class ChannelNameRectItem;
class JOVPlayBackCtrlManager;
class LineGraphicItem;

// The scene of the recording rows: a name cell per channel, the bars of all channels
// and the play line; a press, drag or release in it sets the play time.
class DeviceRecInfoScene : public QGraphicsScene
{
    Q_OBJECT

public:
    DeviceRecInfoScene(JOVPlayBackCtrlManager* manager, QPixmap* pixmap, unsigned int rows);

    void setDeviceInfo(QSharedPointer<DEVICE_INFO> device);
    QSharedPointer<DEVICE_INFO> deviceInfo() const { return m_spDevice; }
    double timeToPos(const quint64& t) const;
    quint64 posToTime(const double& x) const;
    const QList<ChannelNameRectItem*>& nameCells() const { return m_listNameCells; }
    LineGraphicItem* playLine() const { return m_pPlayLine; }
    QRectF barRect() const { return m_barRect; }

public slots:
    void recinfoRectUpdate(QRectF rect);

protected:
    void wheelEvent(QGraphicsSceneWheelEvent*) override {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void rectChange(QRectF rect);
    void playHandleFlagMove(quint64 time);
    void moveTimeRange(quint64 start, quint64 end);
    void recinfoUpdate(quint64 start, quint64 end);

private:
    void AddNameCells(int rows);
    void PlaceNameCells();
    void SetPlayTimeAt(double x);

    LineGraphicItem* m_pPlayLine = nullptr;
    CamRecInfoGraphicsItem* m_pBars = nullptr;
    QRectF m_barRect;
    JOVPlayBackCtrlManager* m_pManager = nullptr;
    QList<ChannelNameRectItem*> m_listNameCells;
    QSharedPointer<DEVICE_INFO> m_spDevice;
};
