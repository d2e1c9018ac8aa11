#pragma once

#include "DeviceInfo.h"
#include "FavoriteStruct.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

struct tagUserGroupStruct;
typedef QSharedPointer<tagUserGroupStruct> TySpUserGroupInfo;

// A user group: the form of a user-group row plus what the configuration hub resolves.
struct tagUserGroupStruct
{
    tagUserGroupStruct() = default;
    // Member-wise: the copy shares the device, favorite and child-group records.
    tagUserGroupStruct(const tagUserGroupStruct& other) = default;
    tagUserGroupStruct& operator=(const tagUserGroupStruct& other) = default;

    QString unique_key;
    QString user_group_guid;         // run-time key; not stored
    QString parent_user_group_guid;  // not stored
    int user_group_index = 0;
    int parent_user_group_index = 0;
    QString user_group_name;
    int permission_level = 0;
    quint64 authority = 0;
    QString allow_device;
    QString allow_favorite;
    QString allow_device_group;
    QList<TySpUserGroupInfo> child_groups;
    QMap<QString, TySpDeviceInfo> allowed_devices;
    QMap<QString, TySpFavoriteInfo> allowed_favorites;
};

typedef tagUserGroupStruct USERGROUP_STRUCT;

Q_DECLARE_METATYPE(TySpUserGroupInfo)
Q_DECLARE_METATYPE(tagUserGroupStruct)
