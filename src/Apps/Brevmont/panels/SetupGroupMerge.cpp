#include "SetupGroupMerge.h"

#include "DeviceType.h"
#include "QGlobalConfig.h"

#include <QDebug>

namespace SELVANTAV2 {

SetupGroupMerge::SetupGroupMerge(QGlobalConfig* setup, QGlobalConfig* running)
    : m_pSetup(setup)
    , m_pRunning(running)
{
}

void SetupGroupMerge::Run()
{
    QList<TySpDeviceGroupInfo> added;
    for (const TySpDeviceGroupInfo& group : m_pSetup->GetAllDeviceGroup(true)) {
        if (group->unique_key.isEmpty())
            added << group;
    }
    QList<QPair<TySpDeviceGroupInfo, TySpDeviceGroupInfo>> kept;
    QList<TySpDeviceGroupInfo> removed;
    for (const TySpDeviceGroupInfo& group : m_pRunning->GetAllDeviceGroup(true)) {
        if (const TySpDeviceGroupInfo edited = m_pSetup->GetDeviceGroupByUniqueKey(group->unique_key))
            kept << qMakePair(group, edited);
        else
            removed << group;
    }
    // A parent made in setup is stored before its sub-groups: it comes first in the list.
    for (TySpDeviceGroupInfo group : qAsConst(added)) {
        Prepare(group);
        group->devices.clear();
        group->child_groups.clear();
        if (!m_pRunning->CreateDeviceGroup(group, true))
            Refused("create", group);
    }
    for (const auto& pair : qAsConst(kept)) {
        const TySpDeviceGroupInfo& running = pair.first;
        const TySpDeviceGroupInfo& edited = pair.second;
        Prepare(edited);
        running->device_group_name = edited->device_group_name;
        running->device_list = edited->device_list;
        running->devices = edited->devices;
        running->parent_device_group_index = edited->parent_device_group_index;
        running->parent_device_group_guid = edited->parent_device_group_guid;
        if (!m_pRunning->UpdateDeviceGroup(running->device_group_guid))
            Refused("update", running);
    }
    for (TySpDeviceGroupInfo group : qAsConst(removed)) {
        if (!m_pRunning->DeleteDeviceGroup(group, true))
            Refused("delete", group);
    }
    Relink();
}

void SetupGroupMerge::Prepare(const TySpDeviceGroupInfo& group)
{
    QList<TySpDeviceInfo> members;
    for (const TySpDeviceInfo& device : qAsConst(group->devices)) {
        if (const TySpDeviceInfo running = m_pRunning->GetDeviceByUniqueKey(device->GetUniqueKey()))
            members << running;
    }
    // A channel travels with its recorder when the recorder is a member.
    QList<TySpDeviceInfo> kept;
    for (const TySpDeviceInfo& device : qAsConst(members)) {
        const TySpDeviceInfo recorder =
            IsNVRCamera(device->GetDeviceType()) ? m_pRunning->GetDevice(device->GetParentGuid()) : TySpDeviceInfo();
        if (!recorder || !members.contains(recorder))
            kept << device;
    }
    group->devices = kept;
    // A channel without its recorder is stored itself.
    group->device_list = QGlobalConfig::DeviceListToString(kept, true);

    const TySpDeviceGroupInfo setupParent = m_pSetup->GetDeviceGroup(group->parent_device_group_guid);
    const TySpDeviceGroupInfo parent =
        setupParent ? m_pRunning->GetDeviceGroupByUniqueKey(setupParent->unique_key) : TySpDeviceGroupInfo();
    if (parent) {
        group->parent_device_group_index = parent->device_group_index;
        group->parent_device_group_guid = parent->device_group_guid;
    }
}

void SetupGroupMerge::Relink()
{
    const QList<TySpDeviceGroupInfo> groups = m_pRunning->GetAllDeviceGroup(true);
    for (const TySpDeviceGroupInfo& group : groups)
        group->child_groups.clear();
    for (const TySpDeviceGroupInfo& group : groups) {
        if (group->parent_device_group_index != 0) {
            if (const TySpDeviceGroupInfo parent = m_pRunning->GetDeviceGroup(int(group->parent_device_group_index))) {
                group->parent_device_group_guid = parent->device_group_guid;
                parent->child_groups << group;
            }
        }
        if (group->device_list.isEmpty())
            continue;
        for (int index : QGlobalConfig::IndexesFromText(group->device_list)) {
            if (const TySpDeviceInfo device = m_pRunning->GetDevice(index))
                device->AddGroup(group);
            else
                qDebug() << "device not exist";
        }
    }
}

void SetupGroupMerge::Refused(const char* operation, const TySpDeviceGroupInfo& group)
{
    qWarning().noquote() << QStringLiteral("[SetupGroupMerge::Run] ERROR - the running configuration refused to %1 "
                                           "the group %2")
                                .arg(QLatin1String(operation), group->device_group_name);
}

} // namespace SELVANTAV2
