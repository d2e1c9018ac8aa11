#pragma once

#include "DeviceGroupInfo.h"
#include "DeviceInfo.h"

#include <QList>

class QMimeData;
class QObject;
namespace UI {
class QJvSidePanel;
}

// What a drop from a side panel's device or group tree asks a display panel to connect:
// the configuration's own records of the dropped groups and devices, a recorder channel
// left out when its recorder came too, a device left out when one of its groups came too.
namespace TreeDropLists {

struct Lists
{
    QList<TySpDeviceGroupInfo> groups;
    QList<TySpDeviceInfo> devices;
};

// False when the source is not the side panel's device or group tree.
bool Read(const UI::QJvSidePanel* side, const QMimeData* data, const QObject* source, Lists& lists);

} // namespace TreeDropLists
