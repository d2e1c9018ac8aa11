#pragma once

#include "JvDeviceEventInfo.h"
#include "MapDevice.h"
#include "MapDeviceGroup.h"
#include "MapMode.h"
#include "QJvMenu.h"

#include <QGraphicsScene>
#include <QList>
#include <QPointF>
#include <QPointer>

class MapCtrlManager;
class MapItemDevice;
class MapItemFigure;
class QAction;
class QGraphicsEllipseItem;
class QGraphicsLineItem;
class QGraphicsRectItem;
namespace GUI_SKIN {
class CSkinEntry;
}

// The scene of one shown e-map: selection by click and band, the drawing of new figures,
// blinking cameras on device events and the camera context menu.
class MapGraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    MapGraphicsScene(MapCtrlManager* pManager, GUI_SKIN::CSkinEntry* pSkin, QWidget* pParent);
    ~MapGraphicsScene() override;

    void InitContextMenu();
    void setMapMode(MapMode mode);
    MapMode mapMode() const { return m_eMapMode; }
    void SendDevice(MapItemDevice* item);
    void SendFigure(MapItemFigure* item);
    const QList<MapItemFigure*>& figureItems() const { return m_lstMapItemFigure; }
    const QList<MapItemDevice*>& deviceItems() const { return m_lstMapItemDevice; }
    QJvMenu* contextMenu() const { return m_pContextMenu; }

    QString m_sMapGuid;

signals:
    void SignalGetViewPort();

public slots:
    void slotMultiSelect(bool bPress);
    void slotCheckMapItem();
    void slotDeviceChanged(const TySpMapDevice& spDevice);
    void SlotTooltipTypeChange(int Type);
    void ShowContextMenu(QPoint pt);
    void slotActMoveActive();
    void slotActMoveDeactive();
    void slotActMultiView();
    void slotDeviceGroupColorActive(bool bValue);
    void SlotMapDeviceEvent(_JVDEVICE_EVENT_INFO_T event);
    void slotCheckDevicePosition(const TySpMapDevice& Device);
    void slotSelectDeviceChanged(const TySpMapDevice& spDevice, TySpMapDeviceGroup DeviceGroup);
    void SlotGetSelectedDevices();

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    bool HasCurrentMap() const;
    void ClearSelection();
    void StartFigure(const QPointF& point);
    void DropTemporaryItem();
    void BandSelect(const QPointF& point);
    void FollowFigure(const QPointF& point);
    void FinishFigure(const QPointF& point);
    // The number of figures of the kind already in the map's figure group.
    int CountFigures(const QString& groupGuid, int subType);
    QSize MapSize() const;

    QList<MapItemDevice*> m_lstMapItemDevice;
    QList<MapItemFigure*> m_lstMapItemFigure;
    MapCtrlManager* m_pMapCtrlManager;
    bool m_bMultiSelect = false;
    QPointF m_ptBandStart;
    bool m_bLeftPress = false;
    GUI_SKIN::CSkinEntry* m_pSkin;
    QAction* m_pActMoveActive = nullptr;
    QAction* m_pActMoveDeactive = nullptr;
    QAction* m_pActMultiView = nullptr;
    QPointer<QJvMenu> m_pContextMenu;
    QList<TySpMapDevice> m_lstMenuDevice;
    int m_nBlinkTimer;
    MapMode m_eMapMode = MapModeSelect;
    QList<QPointF> m_lstPoint;
    QGraphicsLineItem* m_pLineItem = nullptr;
    QGraphicsRectItem* m_pRectItem = nullptr;
    QGraphicsEllipseItem* m_pEllipseItem = nullptr;
};
