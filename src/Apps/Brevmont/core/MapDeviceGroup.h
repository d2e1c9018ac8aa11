#pragma once

#include "MapEditFlags.h"
#include "MapSpareTexts.h"

#include <QMetaType>
#include <QSharedPointer>
#include <QString>

// A group of items on one e-map: the form of a map-device-group row.
struct stMapDeviceGroup : stMapSpareTexts, stMapEditFlags
{
    int sequence = 0;
    QString group_guid;
    QString map_guid;
    QString group_name;
    quint32 group_color = 0;
};

typedef QSharedPointer<stMapDeviceGroup> TySpMapDeviceGroup;
typedef stMapDeviceGroup* PST_MAP_DEVICE_GROUP;

Q_DECLARE_METATYPE(TySpMapDeviceGroup)
Q_DECLARE_METATYPE(PST_MAP_DEVICE_GROUP)
