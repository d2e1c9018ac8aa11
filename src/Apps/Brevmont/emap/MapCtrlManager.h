#pragma once

#include "DeviceInfo.h"
#include "JvDeviceEventInfo.h"
#include "Map.h"
#include "MapDevice.h"
#include "MapDeviceGroup.h"
#include "MapGroup.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QSet>
#include <QSizeF>
#include <QString>

class QGlobalConfig;
namespace SELVANTAV2 {
class MapPanel;
}

// The hub of one e-map surface. In viewing mode its data operations go to the
// configuration hub; in editing mode they are emitted as requests that the map editor
// answers over direct connections, writing the answer member before the emission returns.
class MapCtrlManager : public QObject
{
    Q_OBJECT

public:
    MapCtrlManager();
    ~MapCtrlManager() override;

    void initialize();
    void initialize(QString) {}
    void uninitialize() {}

    TySpMapDevice GetMapDevice(const QString& sGuid);
    TySpMapDeviceGroup GetMapDeviceGroup(const QString& sGuid);
    TySpMap GetMap(const QString& sGuid);
    TySpMapGroup GetMapGroup(const QString& sGuid);
    QList<QString> GetMapDeviceGroupToDevice(const QString& sGuid);
    QList<QString> GetMapGroupToMap(const QString& sGuid);
    QList<QString> GetMapToMapDeviceGroup(const QString& sGuid);
    QList<TySpMap> GetAllMap(bool bAll);
    QList<TySpMapGroup> GetAllMapGroup(bool bAll);

    bool CreateMapDevice(const QString& sParentGuid, TySpMapDevice& spMapDeviceInfo, bool bAccessDB);
    bool CreateMapDeviceGroup(const QString& sParentGuid, TySpMapDeviceGroup& spMapDeviceGroupInfo, bool bAccessDB);
    bool CreateMap(const QString& sParentGuid, TySpMap& spMapInfo, bool bAccessDB);
    bool CreateMapGroup(TySpMapGroup& spMapGroupInfo, bool bAccessDB);
    bool UpdateMapDevice(const QString& sParentGuid, const QString& sSetupParentGuid, TySpMapDevice& spMapDeviceInfo,
                         bool bAccessDB);
    bool UpdateMapDeviceGroup(const QString& sParentGuid, TySpMapDeviceGroup& spMapDeviceGroupInfo, bool bAccessDB);
    bool UpdateMap(const QString& sParentGuid, const QString& sSetupParentGuid, TySpMap& spMapInfo, bool bAccessDB);
    bool UpdateMapGroup(TySpMapGroup& spMapGroupInfo, bool bAccessDB);
    bool DeleteMapGroup(TySpMapGroup& spMapGroupInfo, bool bAccessDB);
    bool DeleteMap(const QString& sParentGuid, TySpMap& spMapInfo, bool bAccessDB);
    bool DeleteMapDeviceGroup(TySpMapDeviceGroup& spMapDeviceGroupInfo, bool bAccessDB);
    bool DeleteMapDevice(const QString& sParentGuid, TySpMapDevice& spMapDeviceInfo, bool bAccessDB);
    // Always the configuration hub's own record, in both modes.
    bool UpdateMapDevice(const QString& sGuid);
    bool UpdateMapDeviceGroup(const QString& sGuid);
    bool UpdateMap(const QString& sGuid);
    bool UpdateMapGroup(const QString& sGuid);

    // The configured device with this unique key, from the configuration the devices are
    // looked up in (the live one, or the one the map editor handed over); null when none.
    TySpDeviceInfo GetDeviceByUniqueKey(const QString& sKey) const;
    void SetDeviceConfig(QGlobalConfig* pConfig) { m_pDeviceConfig = pConfig; }
    QGlobalConfig* DeviceConfig() const { return m_pDeviceConfig; }

    // The device group of the placed device's own map that lists it; null when none.
    TySpMapDeviceGroup FindDeviceGroup(const TySpMapDevice& spDevice);

    void SelectItem(TySpMapDevice spDevice);
    void UnSelectItem();
    TySpMap GetCurrentMap() const { return m_spCurrentMap; }
    QList<TySpMapDeviceGroup> GetMapFromDeviceGroupList(const QString& sMapGuid);
    bool AddItem(int nKind);
    bool GetAddItemStatus() const { return m_bAddItem; }
    void setCropRect(QPointF ptOrigin, QSizeF size, bool bToKeymap, int nZoom);
    bool GetMapItemMoved();
    void getSelectedDevices();
    void SetChangeTooltipType(int nType);
    void ShowContextMenu(QPoint pt);
    void SetDeviceGroupColorActive(bool bValue);
    void setPropertyWnd(bool bShow);
    void setLiveWnd(bool bShow);
    void setMinimapWnd(bool bShow);
    void setFullScreen(bool bFull);

    bool m_bEditMode = false;
    TySpMapDevice m_spMapDevice;
    TySpMapDeviceGroup m_spMapDeviceGroup;
    TySpMap m_spMap;
    TySpMapGroup m_spMapGroup;
    QList<QString> m_lstMapDeviceGroupToDevice;
    QList<QString> m_lstMapGroupToMap;
    QList<QString> m_lstMapToMapDeviceGroup;
    QList<QString> m_lstMapToMapFigure;
    QList<TySpMapGroup> m_lstAllMapGroup;
    QList<TySpMap> m_lstAllMap;
    int m_nTooltipType = 0;
    bool m_bMultiSelect = false;
    QList<TySpMapDevice> m_lstSelectedDevices;
    TySpMap m_spCurrentMap;
    SELVANTAV2::MapPanel* m_pMapPanel = nullptr;
    QGlobalConfig* m_pGlobalConfig;
    bool m_bAddItem = false;

signals:
    void signalCropChange(QPointF ptOrigin, QSizeF size, bool bToKeymap = false, int nZoom = 0);
    void mouseMapDragDrop(int x, int y);
    bool ShowMap(const TySpMap& spMap);
    bool ShowDevice(const TySpMapDevice& spDevice, TySpMapDeviceGroup lstDeviceGroup);
    bool ViewPortMoveToDevice(const TySpMapDevice& spDevice);
    void signalChangeMapConfig(bool bLogin);
    void signalGetMapDevice(const QString& sGuid);
    void signalGetMapDeviceGroup(const QString& sGuid);
    void signalGetMap(const QString& sGuid);
    void signalGetMapGroup(const QString& sGuid);
    void signalGetMapDeviceGroupToDevice(const QString& sGuid);
    void signalGetMapGroupToMap(const QString& sGuid);
    void signalGetMapToMapDeviceGroup(const QString& sGuid);
    void signalGetMapToMapFigure(const QString& sGuid);
    void signalGetAllMapGroup();
    void signalGetAllMap();
    bool signalCreateMapDevice(const QString& sParentGuid, TySpMapDevice& spMapDeviceInfo, bool bAccessDB = true);
    bool signalCreateMapDeviceGroup(const QString& sParentGuid, TySpMapDeviceGroup& spMapDeviceGroupInfo,
                                    bool bAccessDB = true);
    bool signalCreateMap(const QString& sParentGuid, TySpMap& spMapInfo, bool bAccessDB = true);
    bool signalCreateMapGroup(TySpMapGroup& spMapGroupInfo, bool bAccessDB = true);
    bool signalUpdateMapDevice(const QString& sParentGuid, const QString& sSetupParentGuid,
                               TySpMapDevice& spMapDeviceInfo, bool bAccessDB = true);
    bool signalUpdateMapDeviceGroup(const QString& sParentGuid, TySpMapDeviceGroup& spMapDeviceGroupInfo,
                                    bool bAccessDB = true);
    bool signalUpdateMap(const QString& sParentGuid, const QString& sSetupParentGuid, TySpMap& spMapInfo,
                         bool bAccessDB = true);
    bool signalUpdateMapGroup(TySpMapGroup& spMapGroupInfo, bool bAccessDB = true);
    bool signalDeleteMapGroup(TySpMapGroup& spMapGroupInfo, bool bAccessDB = true);
    bool signalDeleteMap(const QString& sParentGuid, TySpMap& spMapInfo, bool bAccessDB = true);
    bool signalDeleteMapDeviceGroup(TySpMapDeviceGroup& spMapDeviceGroupInfo, bool bAccessDB = true);
    bool signalDeleteMapDevice(const QString& sParentGuid, TySpMapDevice& spMapDeviceInfo, bool bAccessDB = true);
    void SignalMapItemCheck();
    void SignalChangeDeviceInfo(const TySpMapDevice& Device);
    void SignalTooltipTypeChange(int Type);
    void SignalShowPopupMenu(QPoint pt);
    void SignalDeviceGroupColorActive(bool bValue);
    void SignalMultiView(const QList<TySpMapDevice>& lstMapDevice);
    void SignalMapDeviceEvent(_JVDEVICE_EVENT_INFO_T event);
    void SignalCheckDevicePosition(const TySpMapDevice& Device);
    void SignalZoomRect(int nZoom = 0);
    void SignalGetSelectedDevices();
    void SignalSetPropertyWnd(bool bShow);
    void SignalSetLiveWndWnd(bool bShow);
    void SignalSetMinimapWnd(bool bShow);
    void SignalsetFullScreen(bool bFull);
    void SignalSetMapMode(int nMode);
    void SignalSetAddActUnselected();

public slots:
    void sceneMouseMapDragDrop(int x, int y);
    bool ShowMapNDevice(const TySpMap& spMap, const TySpMapDevice& spDevice, int nType);
    void slotChangeMapDeviceInfo(const TySpMapDevice& Device);
    void slotSetCropRect(QPointF ptOrigin, QSizeF size, bool bToKeymap = false, int nZoom = 0);
    void SlotDeviceEvent(_JVDEVICE_EVENT_INFO_T event);
    void ZoomRect(int nZoom = 0);
    void slotMultiSelect(bool bPress);

private:
    // Emits a request after emptying its answer member, and returns the answer.
    template <class Answer, class Emit> Answer Request(Answer& answer, Emit emitRequest);
    // Logs a placement without a device group once per placement.
    void NoteUngrouped(const TySpMapDevice& spDevice);

    QGlobalConfig* m_pDeviceConfig;
    QMetaObject::Connection m_eventConnection;
    QSet<QString> m_setUngroupedNoted;
};
