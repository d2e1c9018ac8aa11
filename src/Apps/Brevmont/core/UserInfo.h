#pragma once

#include "DeviceGroupInfo.h"
#include "DeviceInfo.h"
#include "FavoriteStruct.h"

#include <QMap>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

// An operator account: the form of a user row plus what the configuration hub resolves.
struct _JV_USER_INFO
{
    int permission_level = 1;
    quint64 authority = 2047;
    bool full_access = false;  // not stored
    int user_index = 0;
    QString id;
    QString password;           // clear in memory
    QString previous_password;  // not stored
    int user_group_index = 0;
    QString allow_device;        // indexes joined by ","
    QString allow_favorite;      // indexes joined by ","
    QString allow_device_group;  // indexes joined by ","
    bool all_devices = false;
    bool all_favorites = false;
    bool all_device_groups = false;
    QString unique_key;
    QString user_guid;  // run-time key; not stored
    QString user_name;
    QString user_group_guid;  // run-time key of the user's group; not stored
    QMap<QString, TySpDeviceInfo> allowed_devices;
    QMap<QString, TySpDeviceGroupInfo> allowed_device_groups;
    QMap<QString, TySpFavoriteInfo> allowed_favorites;
};

typedef QSharedPointer<_JV_USER_INFO> TySpUserInfo;

Q_DECLARE_METATYPE(TySpUserInfo)
