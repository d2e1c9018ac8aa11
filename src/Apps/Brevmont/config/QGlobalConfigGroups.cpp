// The device groups of QGlobalConfig.
#include "QGlobalConfig.h"

#include "QConfigDatabase.h"

#include <QDebug>
#include <QReadLocker>
#include <QSet>
#include <QWriteLocker>

#include <algorithm>

namespace {

bool IsGroupBefore(const TySpDeviceGroupInfo& a, const TySpDeviceGroupInfo& b)
{
    const bool bTopA = a->parent_device_group_index == 0;
    const bool bTopB = b->parent_device_group_index == 0;
    if (bTopA != bTopB)
        return bTopA;
    return a->device_group_index < b->device_group_index;
}

} // namespace

void QGlobalConfig::ResolveGroupMembers(const TySpDeviceGroupInfo& spGroup)
{
    if (spGroup->device_list.isEmpty())
        return;
    for (int nIndex : IndexesFromText(spGroup->device_list)) {
        const TySpDeviceInfo spDevice = GetDevice(nIndex);
        if (!spDevice) {
            qDebug() << "device not exist";
            continue;
        }
        spDevice->AddGroup(spGroup);
        if (!IsNVRCamera(spDevice->GetDeviceType()) || !spGroup->devices.contains(spDevice))
            spGroup->devices.append(spDevice);
    }
}

bool QGlobalConfig::LinkToParentGroup(const TySpDeviceGroupInfo& spGroup)
{
    const TySpDeviceGroupInfo spParent = GetDeviceGroup(static_cast<int>(spGroup->parent_device_group_index));
    if (!spParent) {
        qWarning("[QGlobalConfig::LinkToParentGroup] ERROR - group %lld names no parent %lld",
                 static_cast<long long>(spGroup->device_group_index),
                 static_cast<long long>(spGroup->parent_device_group_index));
        return false;
    }
    spGroup->parent_device_group_guid = spParent->device_group_guid;
    if (!spParent->child_groups.contains(spGroup))
        spParent->child_groups.append(spGroup);
    return true;
}

void QGlobalConfig::initLoadDeviceGroups()
{
    QList<TySpDeviceGroupInfo> listGroups;
    Database::QConfigDatabase::GetInstance()->selectTblDeviceGroups(listGroups);
    QList<TySpDeviceGroupInfo> listChildren;
    for (const TySpDeviceGroupInfo& spGroup : qAsConst(listGroups)) {
        if (spGroup->device_group_guid.isEmpty())
            spGroup->device_group_guid = CreateGUID();
        ResolveGroupMembers(spGroup);
        {
            QWriteLocker lock(&m_lckConfig);
            m_mapDeviceGroups.insert(spGroup->device_group_guid, spGroup);
        }
        if (spGroup->parent_device_group_index != 0)
            listChildren.append(spGroup);
    }
    for (const TySpDeviceGroupInfo& spChild : qAsConst(listChildren))
        LinkToParentGroup(spChild);
}

TySpDeviceGroupInfo QGlobalConfig::GetDeviceGroup(const int& nIndex)
{
    return FindFirst(m_mapDeviceGroups,
                     [nIndex](const _DEVICE_GROUP_INFO& group) { return group.device_group_index == nIndex; });
}

TySpDeviceGroupInfo QGlobalConfig::GetDeviceGroup(const QString& strGuid)
{
    QReadLocker lock(&m_lckConfig);
    return m_mapDeviceGroups.value(strGuid);
}

TySpDeviceGroupInfo QGlobalConfig::GetDeviceGroupByUniqueKey(const QString& strKey)
{
    if (strKey.isEmpty())
        return {};
    return FindFirst(m_mapDeviceGroups, [&strKey](const _DEVICE_GROUP_INFO& group) { return group.unique_key == strKey; });
}

bool QGlobalConfig::CreateDeviceGroup(TySpDeviceGroupInfo& spGroup, bool writeDb)
{
    if (!spGroup || (writeDb && !Database::QConfigDatabase::GetInstance()->insertTblDeviceGroups(spGroup)))
        return false;
    AddDeviceGroups({spGroup});
    return true;
}

bool QGlobalConfig::CreateDeviceGroup(QList<TySpDeviceGroupInfo> listGroups, bool writeDb)
{
    if (listGroups.contains(TySpDeviceGroupInfo()))
        return false;
    if (writeDb && !Database::QConfigDatabase::GetInstance()->insertTblDeviceGroups(listGroups))
        return false;
    AddDeviceGroups(listGroups);
    return true;
}

void QGlobalConfig::AddDeviceGroups(const QList<TySpDeviceGroupInfo>& listGroups)
{
    for (const TySpDeviceGroupInfo& spGroup : listGroups) {
        if (spGroup->device_group_guid.isEmpty())
            spGroup->device_group_guid = CreateGUID();
        ResolveGroupMembers(spGroup);
        if (spGroup->parent_device_group_index != 0)
            LinkToParentGroup(spGroup);
        QWriteLocker lock(&m_lckConfig);
        m_mapDeviceGroups.insert(spGroup->device_group_guid, spGroup);
    }
}

bool QGlobalConfig::UpdateDeviceGroup(const QString& strGuid)
{
    const TySpDeviceGroupInfo spGroup = GetDeviceGroup(strGuid);
    return spGroup && Database::QConfigDatabase::GetInstance()->updateTblDeviceGroups(spGroup);
}

bool QGlobalConfig::UpdateDeviceGroup(TySpDeviceGroupInfo& spGroup, bool writeDb)
{
    return spGroup
        && ReplaceStored(m_mapDeviceGroups, spGroup->device_group_guid, spGroup, writeDb,
                         [](const TySpDeviceGroupInfo& spRecord) { return Database::QConfigDatabase::GetInstance()->updateTblDeviceGroups(spRecord); });
}

bool QGlobalConfig::DeleteDeviceGroup(TySpDeviceGroupInfo& spGroup, bool writeDb)
{
    if (!spGroup || spGroup->device_group_guid.isEmpty() || !GetDeviceGroup(spGroup->device_group_guid))
        return false;
    if (writeDb
        && !Database::QConfigDatabase::GetInstance()->deleteTblDeviceGroups(static_cast<int>(spGroup->device_group_index)))
        return false;
    // A recorder's channels carry the links of their recorder's groups too.
    for (const TySpDeviceInfo& spDevice : qAsConst(spGroup->devices)) {
        spDevice->RemoveGroup(spGroup->device_group_guid);
        for (const TySpDeviceInfo& spChannel : spDevice->GetChildDevices())
            spChannel->RemoveGroup(spGroup->device_group_guid);
    }
    QWriteLocker lock(&m_lckConfig);
    return m_mapDeviceGroups.remove(spGroup->device_group_guid) > 0;
}

QList<TySpDeviceGroupInfo> QGlobalConfig::GetAllDeviceGroup(bool allGroups)
{
    return ListForLoginUser(
        m_mapDeviceGroups, allGroups,
        [this](const QString& strLogin, const _DEVICE_GROUP_INFO& group) {
            return IsUserDeviceGroup(strLogin, group.device_group_guid);
        },
        IsGroupBefore);
}

QList<int> QGlobalConfig::GetAllParentIndex(int nIndex)
{
    QList<int> listParents;
    TySpDeviceGroupInfo spGroup = GetDeviceGroup(nIndex);
    QSet<int> setSeen{nIndex};
    while (spGroup) {
        const int nParent = static_cast<int>(spGroup->parent_device_group_index);
        if (setSeen.contains(nParent)) {
            qWarning("[QGlobalConfig::GetAllParentIndex] ERROR - the parents of group %d form a cycle", nIndex);
            break;
        }
        spGroup = GetDeviceGroup(nParent);
        if (spGroup) {
            listParents.append(nParent);
            setSeen.insert(nParent);
        }
    }
    return listParents;
}

void QGlobalConfig::MappingChildDeviceGroupData()
{
    for (const TySpDeviceGroupInfo& spGroup : GetAllDeviceGroup(true)) {
        if (spGroup->parent_device_group_index != 0)
            LinkToParentGroup(spGroup);
    }
}

QList<TySpDeviceGroupInfo> QGlobalConfig::DeviceGroupListFromString(QString strIndexes)
{
    return RecordsFromText(strIndexes, [this](int nIndex) { return GetDeviceGroup(nIndex); });
}

QString QGlobalConfig::DeviceGroupListToString(QList<TySpDeviceGroupInfo> listGroups)
{
    QList<qint64> listIndexes;
    for (const TySpDeviceGroupInfo& spGroup : qAsConst(listGroups)) {
        if (spGroup)
            listIndexes.append(spGroup->device_group_index);
    }
    return IndexesToText(listIndexes);
}

bool QGlobalConfig::IsEqualDeviceGroupInfo(TySpDeviceGroupInfo a, TySpDeviceGroupInfo b)
{
    return a && b && a->device_group_guid == b->device_group_guid
        && a->parent_device_group_guid == b->parent_device_group_guid && a->device_group_name == b->device_group_name
        && a->device_list == b->device_list && a->devices.size() == b->devices.size();
}
