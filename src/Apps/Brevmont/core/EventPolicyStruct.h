#pragma once

#include "DeviceInfo.h"
#include "EventPolicyScheduleStruct.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

// An event policy: the form of an event-policy row plus the devices the hub resolves.
// The value blobs and device-list texts are caches of the maps and lists beside them:
// clear them when the maps change.
struct tagEventPolicyStruct
{
    QString unique_key;
    QString event_policy_guid;  // run-time key; not stored
    int event_policy_index = 0;
    int eventin_type = -1;
    QByteArray eventin_values;
    QMap<QString, QString> eventin_value_map;
    QString eventin_device_list;
    int eventout_type = -1;
    QByteArray eventout_values;
    QMap<QString, QString> eventout_value_map;
    QString eventout_device_list;
    tagEventPolicyScheduleStruct event_schedule;
    QList<TySpDeviceInfo> eventin_devices;
    QList<TySpDeviceInfo> eventout_devices;
};

typedef QSharedPointer<tagEventPolicyStruct> TySpEventPolicy;

Q_DECLARE_METATYPE(TySpEventPolicy)
