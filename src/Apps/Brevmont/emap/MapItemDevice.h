#pragma once

#include "MapDevice.h"

#include <QColor>
#include <QGraphicsRectItem>
#include <QSize>

class DeviceImageItem;
class MapCtrlManager;
class QGraphicsEllipseItem;
class QGraphicsLineItem;
class QGraphicsTextItem;
namespace GUI_SKIN {
class CSkinEntry;
}

// A camera placed on an e-map: its body square, reach circle, view sector, turned icon,
// name plate and selection frame. It keeps its own copy of the record and stores a dragged
// position through the map's hub.
class MapItemDevice : public QGraphicsRectItem
{
public:
    MapItemDevice(MapCtrlManager* manager, GUI_SKIN::CSkinEntry* skin, TySpMapDevice record, QSize mapSize);

    void DrawDevice();
    QColor GetColor(uint rgb, uint alpha) const;
    void SetTooltipType(int type);
    void SetGroupColor(bool on);
    void SetMovaActive(bool on);
    void selectedItem(bool selected, bool band);
    bool GetSelected(QRectF rect) const;
    void ChangeDeviceInfo(const TySpMapDevice& record);
    void setAlarm();
    bool CheckPosition();

    const TySpMapDevice& record() const { return m_spRecord; }
    bool isItemSelected() const { return m_bSelected; }
    bool isBandSelected() const { return m_bBand; }
    bool isMoveActive() const { return m_bMoveActive; }
    bool isAlarmed() const { return m_bAlarm; }
    void SetAlarmFlag(bool on) { m_bAlarm = on; }
    QGraphicsEllipseItem* sectorItem() const { return m_pSector; }
    QGraphicsEllipseItem* reachItem() const { return m_pReach; }
    QGraphicsTextItem* labelItem() const { return m_pLabel; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void FindGroup();
    void ShowShapes();
    QString TooltipText() const;
    // Stores the record under its group; a placement without a group is never stored.
    bool Store();
    bool MayMove() const;

    MapCtrlManager* m_pManager;
    GUI_SKIN::CSkinEntry* m_pSkin;
    TySpMapDevice m_spRecord;
    QString m_sGroupGuid;
    quint32 m_nGroupColor = 0;
    bool m_bGroupColor = false;
    int m_nTooltipType = 0;
    bool m_bMoveActive = false;
    bool m_bAlarm = false;
    bool m_bSelected = false;
    bool m_bBand = false;
    bool m_bStorePending = false;
    bool m_bBlinkOn = false;
    bool m_bUngroupedNoted = false;
    QGraphicsEllipseItem* m_pReach;
    QGraphicsEllipseItem* m_pSector;
    QGraphicsRectItem* m_pPlate;
    QGraphicsTextItem* m_pLabel;
    DeviceImageItem* m_pIcon;
    QGraphicsLineItem* m_frame[4];
};
