#include "TreeDropLists.h"

#include "QGlobalConfig.h"
#include "QJvTreeDragReader.h"
#include "SidePanelTrees.h"

#include <QAbstractItemView>

#include <algorithm>

namespace TreeDropLists {

namespace {

QList<TySpDeviceInfo> Configured(const QList<LPDEVICE_INFO>& records)
{
    QGlobalConfig* config = QGlobalConfig::GetInstance();
    QList<TySpDeviceInfo> found;
    for (const LPDEVICE_INFO record : records) {
        if (const TySpDeviceInfo device = config->GetDevice(record->GetGuid()))
            found << device;
    }
    return found;
}

bool HasRecorderAmong(const TySpDeviceInfo& channel, const QList<TySpDeviceInfo>& devices)
{
    if (channel->GetParentDeviceIndex() == 0)
        return false;
    const TySpDeviceInfo parent = QGlobalConfig::GetInstance()->GetDevice(channel->GetParentGuid());
    return parent && std::any_of(devices.begin(), devices.end(), [&](const TySpDeviceInfo& device) {
               return device->GetGuid() == parent->GetGuid();
           });
}

bool HasGroupAmong(const TySpDeviceInfo& device, const QList<TySpDeviceGroupInfo>& groups)
{
    const QList<TySpDeviceGroupInfo> own = device->GetAllGroup();
    return std::any_of(own.begin(), own.end(), [&](const TySpDeviceGroupInfo& group) { return groups.contains(group); });
}

} // namespace

bool Read(const UI::QJvSidePanel* side, const QMimeData* data, const QObject* source, Lists& lists)
{
    const QList<const QAbstractItemView*> trees = SidePanelTrees::DeviceAndGroupTrees(side);
    if (trees.isEmpty() || !trees.contains(qobject_cast<const QAbstractItemView*>(source)))
        return false;
    const UI::QJvTreeDragReader::DeviceLists dropped =
        UI::QJvTreeDragReader::Devices(UI::QJvTreeDragReader::DropItems(data, source, trees));
    QGlobalConfig* config = QGlobalConfig::GetInstance();
    lists = Lists();
    for (const LPDEVICE_GROUP_INFO group : dropped.groups) {
        if (const TySpDeviceGroupInfo found = config->GetDeviceGroup(group->device_group_guid))
            lists.groups << found;
    }
    lists.devices = Configured(dropped.devices);
    QList<TySpDeviceInfo> channels = Configured(dropped.channels);
    channels.erase(std::remove_if(channels.begin(), channels.end(),
                                  [&](const TySpDeviceInfo& channel) { return HasRecorderAmong(channel, lists.devices); }),
                   channels.end());
    lists.devices << channels;
    lists.devices.erase(std::remove_if(lists.devices.begin(), lists.devices.end(),
                                       [&](const TySpDeviceInfo& device) { return HasGroupAmong(device, lists.groups); }),
                        lists.devices.end());
    return true;
}

} // namespace TreeDropLists
