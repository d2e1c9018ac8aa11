#pragma once

#include "DeviceInfo.h"

#include <QMap>
#include <QString>

// What the add-group dialog asks its opener for: the top-level devices of a group's list,
// in row order under the keys 0, 1, 2 ...; nothing for an empty key.
class QAddGroupCallback
{
public:
    virtual ~QAddGroupCallback() = default;
    virtual void onBindingItems(QString groupGuid, QMap<int, TySpDeviceInfo>& devices) = 0;
};
