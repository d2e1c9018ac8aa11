#pragma once

#include "Map.h"
#include "MapDevice.h"
#include "MapDeviceGroup.h"
#include "MapGroup.h"

#include <QMap>
#include <QMultiMap>
#include <QObject>
#include <QString>

class MapCtrlManager;
class QGlobalConfig;

// The map editor's copy of every e-map record of the setup configuration. It answers the
// requests of an editing map hub: Get answers go into the hub's answer members, writes
// store deep copies. Deleting only marks a record; Save writes the copy back and counts
// the marked records.
class MapWorkingCopy : public QObject
{
    Q_OBJECT

public:
    MapWorkingCopy(QGlobalConfig* config, QObject* parent);

    // Connects every request of the hub to the slot of the same name.
    void Attach(MapCtrlManager* manager);
    void Load();
    // Writes the copy into the configuration; the number of marked records.
    int WriteBack();
    // Marks deleted every placement whose configured device is gone from the configuration.
    bool MarkPlacementsOfMissingDevices();

    QMultiMap<QString, QString> MapDeviceGroupToDevice;
    QMultiMap<QString, QString> MapGroupToMap;
    QMultiMap<QString, QString> MapGuidToMapDeviceGroup;
    QMap<QString, TySpMapDevice> GuidToMapDevice;
    QMap<QString, TySpMapDeviceGroup> GuidToMapDeviceGroup;
    QMap<QString, TySpMap> GuidToMap;
    QMap<QString, TySpMapGroup> GuidToMapGroup;

public slots:
    void slotGetMapDevice(const QString& id);
    void slotGetMapDeviceGroup(const QString& id);
    void slotGetMap(const QString& id);
    void slotGetMapGroup(const QString& id);
    void slotGetMapDeviceGroupToDevice(const QString& id);
    void slotGetMapGroupToMap(const QString& id);
    void slotGetMapToMapDeviceGroup(const QString& id);
    void slotGetMapToMapFigure(const QString& id);
    void slotGetAllMapGroup();
    void slotGetAllMap();
    bool slotCreateMapDevice(const QString& deviceGroupId, TySpMapDevice& record, bool);
    bool slotCreateMapDeviceGroup(const QString& mapId, TySpMapDeviceGroup& record, bool);
    bool slotCreateMap(const QString& mapGroupId, TySpMap& record, bool);
    bool slotCreateMapGroup(TySpMapGroup& record, bool);
    bool slotUpdateMapDevice(const QString& oldGroupId, const QString& newGroupId, TySpMapDevice& record, bool);
    bool slotUpdateMapDeviceGroup(const QString& mapId, TySpMapDeviceGroup& record, bool);
    bool slotUpdateMap(const QString& oldGroupId, const QString& newGroupId, TySpMap& record, bool);
    bool slotUpdateMapGroup(TySpMapGroup& record, bool);
    bool slotDeleteMapGroup(TySpMapGroup& record, bool);
    bool slotDeleteMap(const QString& mapGroupId, TySpMap& record, bool);
    bool slotDeleteMapDeviceGroup(TySpMapDeviceGroup& record, bool);
    bool slotDeleteMapDevice(const QString& deviceGroupId, TySpMapDevice& record, bool);

private:
    QGlobalConfig* m_pConfig;
    MapCtrlManager* m_pManager = nullptr;
};
