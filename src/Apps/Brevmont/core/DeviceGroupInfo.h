#pragma once

#include "DeviceInfo.h"

#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

// A device group: the form of a device-group row plus what the configuration hub resolves.
struct _DEVICE_GROUP_INFO
{
    QString unique_key;
    QString device_group_guid;         // run-time key; not stored
    QString parent_device_group_guid;  // run-time key of the parent; not stored
    qint64 device_group_index = 0;
    qint64 parent_device_group_index = 0;  // 0 for a top-level group
    QString device_group_name;
    QString device_list;  // member device indexes joined by ","
    bool flag = false;
    int sequence = 0;
    QList<TySpDeviceInfo> devices;
    QList<TySpDeviceGroupInfo> child_groups;
};

typedef _DEVICE_GROUP_INFO* LPDEVICE_GROUP_INFO;

Q_DECLARE_METATYPE(TySpDeviceGroupInfo)
Q_DECLARE_METATYPE(LPDEVICE_GROUP_INFO)
