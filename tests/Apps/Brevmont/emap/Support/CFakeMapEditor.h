#pragma once

#include "Map.h"
#include "MapDevice.h"
#include "MapDeviceGroup.h"
#include "MapGroup.h"

#include <QMap>
#include <QMultiMap>
#include <QObject>
#include <QStringList>

class MapCtrlManager;

// Answers the requests of an editing map hub from a working copy of its own over direct
// connections, as the map editor does, and notes every request by its signal's name.
class CFakeMapEditor : public QObject
{
    Q_OBJECT

public:
    // Switches the hub to editing mode and connects all its requests.
    explicit CFakeMapEditor(MapCtrlManager* manager);

    // The result every write answers with.
    bool writeResult = true;
    // When set, requests are noted but not answered.
    bool silent = false;
    QStringList calls;

    QMap<QString, TySpMapGroup> mapGroups;
    QMap<QString, TySpMap> maps;
    QMap<QString, TySpMapDeviceGroup> deviceGroups;
    QMap<QString, TySpMapDevice> devices;
    QMultiMap<QString, QString> groupToMap;
    QMultiMap<QString, QString> mapToDeviceGroup;
    QMultiMap<QString, QString> deviceGroupToDevice;

public slots:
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
    bool signalCreateMapDevice(const QString& sParentGuid, TySpMapDevice& spMapDeviceInfo, bool bAccessDB);
    bool signalCreateMapDeviceGroup(const QString& sParentGuid, TySpMapDeviceGroup& spMapDeviceGroupInfo,
                                    bool bAccessDB);
    bool signalCreateMap(const QString& sParentGuid, TySpMap& spMapInfo, bool bAccessDB);
    bool signalCreateMapGroup(TySpMapGroup& spMapGroupInfo, bool bAccessDB);
    bool signalUpdateMapDevice(const QString& sParentGuid, const QString& sSetupParentGuid,
                               TySpMapDevice& spMapDeviceInfo, bool bAccessDB);
    bool signalUpdateMapDeviceGroup(const QString& sParentGuid, TySpMapDeviceGroup& spMapDeviceGroupInfo,
                                    bool bAccessDB);
    bool signalUpdateMap(const QString& sParentGuid, const QString& sSetupParentGuid, TySpMap& spMapInfo,
                         bool bAccessDB);
    bool signalUpdateMapGroup(TySpMapGroup& spMapGroupInfo, bool bAccessDB);
    bool signalDeleteMapGroup(TySpMapGroup& spMapGroupInfo, bool bAccessDB);
    bool signalDeleteMap(const QString& sParentGuid, TySpMap& spMapInfo, bool bAccessDB);
    bool signalDeleteMapDeviceGroup(TySpMapDeviceGroup& spMapDeviceGroupInfo, bool bAccessDB);
    bool signalDeleteMapDevice(const QString& sParentGuid, TySpMapDevice& spMapDeviceInfo, bool bAccessDB);

private:
    bool Note(const char* name);

    MapCtrlManager* m_pManager;
};
