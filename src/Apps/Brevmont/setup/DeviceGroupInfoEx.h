#pragma once

#include <QMetaType>
#include <QString>

// A device group in the value form of the group trees: its id (empty: no group) and name.
struct _DEVICE_GROUP_INFO_EX
{
    QString strGroupId;
    QString strGroupName;
};

Q_DECLARE_METATYPE(_DEVICE_GROUP_INFO_EX)
