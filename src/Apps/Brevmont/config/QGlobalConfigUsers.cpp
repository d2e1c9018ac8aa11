// The users, user groups and login state of QGlobalConfig.
#include "QGlobalConfig.h"

#include "CBuiltInAccount.h"
#include "CExportExecuter.h"
#include "MapInOrder.h"
#include "QConfigDatabase.h"
#include "QDeviceEventManager.h"
#include "QDeviceStatusManager.h"
#include "singleton.h"

#include <QDebug>
#include <QHash>
#include <QMutexLocker>
#include <QReadLocker>
#include <QWriteLocker>

#include <algorithm>

namespace {

// The records of an index text by their GUID; each number that names no record is logged.
template <class Lookup, class GuidOf>
auto AllowedRecords(const QString& strIndexes, Lookup lookup, GuidOf guidOf, const char* szMissing)
{
    QMap<QString, decltype(lookup(0))> mapFound;
    if (strIndexes.isEmpty())
        return mapFound;
    for (int nIndex : QGlobalConfig::IndexesFromText(strIndexes)) {
        if (const auto spRecord = lookup(nIndex))
            InsertInOrder(mapFound, guidOf(*spRecord), spRecord);
        else
            qDebug() << szMissing;
    }
    return mapFound;
}

// Users and groups often share an allow list: within one load each distinct text is resolved once.
template <class Resolve> auto ResolvedOnce(Resolve resolve)
{
    using Records = decltype(resolve(QString()));
    return [resolve, memo = QHash<QString, Records>()](const QString& strIndexes) mutable {
        if (!memo.contains(strIndexes))
            memo.insert(strIndexes, resolve(strIndexes));
        return memo.value(strIndexes);
    };
}

} // namespace

QMap<QString, TySpDeviceInfo> QGlobalConfig::AllowedDevices(const QString& strIndexes)
{
    return AllowedRecords(
        strIndexes, [this](int nIndex) { return GetDevice(nIndex); },
        [](const DEVICE_INFO& device) { return device.GetGuid(); }, "device not exist");
}

QMap<QString, TySpDeviceGroupInfo> QGlobalConfig::AllowedDeviceGroups(const QString& strIndexes)
{
    return AllowedRecords(
        strIndexes, [this](int nIndex) { return GetDeviceGroup(nIndex); },
        [](const _DEVICE_GROUP_INFO& group) { return group.device_group_guid; }, "device group not exist");
}

QMap<QString, TySpFavoriteInfo> QGlobalConfig::AllowedFavorites(const QString& strIndexes)
{
    return AllowedRecords(
        strIndexes, [this](int nIndex) { return GetFavorite(nIndex); },
        [](const tagFavoriteStruct& favorite) { return favorite.favorite_guid; }, "favorite not exist");
}

namespace {

template <class Map> bool RemoveUnderLock(QReadWriteLock& lock, Map& map, const QString& strKey)
{
    QWriteLocker locker(&lock);
    return map.remove(strKey) > 0;
}

} // namespace

bool QGlobalConfig::IsBuiltInAccount(const _JV_USER_INFO& user) const
{
    return user.permission_level == 0 && user.id == CBuiltInAccount::Setting().GetLoginID();
}

void QGlobalConfig::initLoadUserGroups()
{
    QList<TySpUserGroupInfo> listGroups;
    Database::QConfigDatabase::GetInstance()->selectTblUserGroups(listGroups);
    QList<TySpUserGroupInfo> listChildren;
    auto allowedDevices = ResolvedOnce([this](const QString& strIndexes) { return AllowedDevices(strIndexes); });
    auto allowedFavorites = ResolvedOnce([this](const QString& strIndexes) { return AllowedFavorites(strIndexes); });
    for (const TySpUserGroupInfo& spGroup : qAsConst(listGroups)) {
        if (spGroup->user_group_guid.isEmpty())
            spGroup->user_group_guid = CreateGUID();
        spGroup->allowed_devices = allowedDevices(spGroup->allow_device);
        spGroup->allowed_favorites = allowedFavorites(spGroup->allow_favorite);
        {
            QWriteLocker lock(&m_lckConfig);
            m_mapUserGroups.insert(spGroup->user_group_guid, spGroup);
        }
        if (spGroup->parent_user_group_index != 0)
            listChildren.append(spGroup);
    }
    for (const TySpUserGroupInfo& spChild : qAsConst(listChildren)) {
        const TySpUserGroupInfo spParent = GetUserGroup(spChild->parent_user_group_index);
        if (!spParent) {
            qWarning("[QGlobalConfig::initLoadUserGroups] ERROR - user group %d names no parent %d",
                     spChild->user_group_index, spChild->parent_user_group_index);
            continue;
        }
        spChild->parent_user_group_guid = spParent->user_group_guid;
        spParent->child_groups.append(spChild);
    }
}

void QGlobalConfig::initLoadUsers()
{
    QList<TySpUserInfo> listUsers;
    Database::QConfigDatabase::GetInstance()->selectTblUsers(listUsers);
    auto allowedDevices = ResolvedOnce([this](const QString& strIndexes) { return AllowedDevices(strIndexes); });
    auto allowedGroups = ResolvedOnce([this](const QString& strIndexes) { return AllowedDeviceGroups(strIndexes); });
    auto allowedFavorites = ResolvedOnce([this](const QString& strIndexes) { return AllowedFavorites(strIndexes); });
    for (const TySpUserInfo& spUser : qAsConst(listUsers)) {
        if (spUser->user_guid.isEmpty())
            spUser->user_guid = CreateGUID();
        if (const TySpUserGroupInfo spGroup = GetUserGroup(spUser->user_group_index))
            spUser->user_group_guid = spGroup->user_group_guid;
        if (IsBuiltInAccount(*spUser)) {
            spUser->all_devices = true;
            spUser->all_device_groups = true;
            spUser->all_favorites = true;
        }
        spUser->allowed_devices = allowedDevices(spUser->allow_device);
        spUser->allowed_device_groups = allowedGroups(spUser->allow_device_group);
        spUser->allowed_favorites = allowedFavorites(spUser->allow_favorite);
        QWriteLocker lock(&m_lckConfig);
        m_mapUsers.insert(spUser->id, spUser);
    }
}

TySpUserInfo QGlobalConfig::GetUser(const QString& strId)
{
    QReadLocker lock(&m_lckConfig);
    return m_mapUsers.value(strId);
}

TySpUserInfo QGlobalConfig::GetUser(const int& nIndex)
{
    return FindFirst(m_mapUsers, [nIndex](const _JV_USER_INFO& user) { return user.user_index == nIndex; });
}

TySpUserGroupInfo QGlobalConfig::GetUserGroup(const int& nIndex)
{
    return FindFirst(m_mapUserGroups,
                     [nIndex](const tagUserGroupStruct& group) { return group.user_group_index == nIndex; });
}

TySpUserGroupInfo QGlobalConfig::GetUserGroup(const QString& strGuid)
{
    QReadLocker lock(&m_lckConfig);
    return m_mapUserGroups.value(strGuid);
}

TySpUserGroupInfo QGlobalConfig::GetUserGroupByUniqueKey(const QString& strKey)
{
    if (strKey.isEmpty())
        return {};
    return FindFirst(m_mapUserGroups, [&strKey](const tagUserGroupStruct& group) { return group.unique_key == strKey; });
}

QList<TySpUserInfo> QGlobalConfig::GetAllUser(bool)
{
    QList<TySpUserInfo> listUsers;
    {
        QReadLocker lock(&m_lckConfig);
        listUsers = m_mapUsers.values();
    }
    std::sort(listUsers.begin(), listUsers.end(),
              [](const TySpUserInfo& a, const TySpUserInfo& b) { return a->user_index < b->user_index; });
    return listUsers;
}

QList<TySpUserGroupInfo> QGlobalConfig::GetAllUserGroup(bool)
{
    QList<TySpUserGroupInfo> listGroups;
    {
        QReadLocker lock(&m_lckConfig);
        listGroups = m_mapUserGroups.values();
    }
    std::sort(listGroups.begin(), listGroups.end(), [](const TySpUserGroupInfo& a, const TySpUserGroupInfo& b) {
        const bool bTopA = a->parent_user_group_index == 0;
        const bool bTopB = b->parent_user_group_index == 0;
        if (bTopA != bTopB)
            return bTopA;
        return a->user_group_index < b->user_group_index;
    });
    return listGroups;
}

bool QGlobalConfig::CreateUser(TySpUserInfo& spUser, bool writeDb)
{
    if (!spUser || GetUser(spUser->id))
        return false;
    if (spUser->user_guid.isEmpty())
        spUser->user_guid = CreateGUID();
    if (writeDb && !Database::QConfigDatabase::GetInstance()->insertTblUsers(spUser))
        return false;
    QWriteLocker lock(&m_lckConfig);
    m_mapUsers.insert(spUser->id, spUser);
    return true;
}

bool QGlobalConfig::CreateUser(QList<TySpUserInfo> listUsers, bool writeDb)
{
    QList<TySpUserInfo> listKept;
    for (const TySpUserInfo& spUser : qAsConst(listUsers)) {
        if (!spUser)
            continue;
        if (GetUser(spUser->id)) {
            qDebug() << "already exist user info";
            continue;
        }
        if (spUser->user_guid.isEmpty())
            spUser->user_guid = CreateGUID();
        listKept.append(spUser);
    }
    if (writeDb && !Database::QConfigDatabase::GetInstance()->insertTblUsers(listKept))
        return false;
    for (const TySpUserInfo& spUser : qAsConst(listKept)) {
        QWriteLocker lock(&m_lckConfig);
        m_mapUsers.insert(spUser->id, spUser);
    }
    return true;
}

bool QGlobalConfig::CreateUserGroup(TySpUserGroupInfo& spGroup, bool writeDb)
{
    if (!spGroup)
        return false;
    if (spGroup->user_group_guid.isEmpty())
        spGroup->user_group_guid = CreateGUID();
    if (GetUserGroup(spGroup->user_group_guid))
        return false;
    if (writeDb && !Database::QConfigDatabase::GetInstance()->insertTblUserGroups(spGroup))
        return false;
    QWriteLocker lock(&m_lckConfig);
    m_mapUserGroups.insert(spGroup->user_group_guid, spGroup);
    return true;
}

bool QGlobalConfig::UpdateUser(TySpUserInfo& spUser, bool writeDb)
{
    return spUser && ReplaceStored(m_mapUsers, spUser->id, spUser, writeDb, [](const TySpUserInfo& spRecord) {
        return Database::QConfigDatabase::GetInstance()->updateTblUsers(spRecord);
    });
}

bool QGlobalConfig::UpdateUserGroup(TySpUserGroupInfo& spGroup, bool writeDb)
{
    return spGroup
        && ReplaceStored(m_mapUserGroups, spGroup->user_group_guid, spGroup, writeDb,
                         [](const TySpUserGroupInfo& spRecord) { return Database::QConfigDatabase::GetInstance()->updateTblUserGroups(spRecord); });
}

bool QGlobalConfig::DeleteUser(const QString& strId, bool writeDb)
{
    const TySpUserInfo spUser = GetUser(strId);
    if (!spUser || (writeDb && !Database::QConfigDatabase::GetInstance()->deleteTblUsers(spUser->user_index)))
        return false;
    return RemoveUnderLock(m_lckConfig, m_mapUsers, strId);
}

bool QGlobalConfig::DeleteUserGroup(const QString& strGuid, bool writeDb)
{
    const TySpUserGroupInfo spGroup = GetUserGroup(strGuid);
    if (!spGroup
        || (writeDb && !Database::QConfigDatabase::GetInstance()->deleteTblUserGroups(spGroup->user_group_index)))
        return false;
    return RemoveUnderLock(m_lckConfig, m_mapUserGroups, strGuid);
}

bool QGlobalConfig::DeleteUserAll(bool writeDb)
{
    if (writeDb && !Database::QConfigDatabase::GetInstance()->deleteAllTblUsers())
        return false;
    QWriteLocker lock(&m_lckConfig);
    m_mapUsers.clear();
    return true;
}

bool QGlobalConfig::DeleteAllUserGroup(bool writeDb)
{
    if (writeDb && !Database::QConfigDatabase::GetInstance()->deleteAllTblUserGroups())
        return false;
    QWriteLocker lock(&m_lckConfig);
    m_mapUserGroups.clear();
    return true;
}

bool QGlobalConfig::MappingChildUserGroupData()
{
    for (const TySpUserGroupInfo& spGroup : GetAllUserGroup()) {
        const TySpUserGroupInfo spParent = GetUserGroup(spGroup->parent_user_group_guid);
        if (spParent && !spParent->child_groups.contains(spGroup))
            spParent->child_groups.append(spGroup);
    }
    return true;
}

bool QGlobalConfig::IsEqualUserInfo(TySpUserInfo a, TySpUserInfo b)
{
    return a && b && a->id == b->id && a->user_guid == b->user_guid && a->user_name == b->user_name
        && a->user_group_index == b->user_group_index && a->user_group_guid == b->user_group_guid
        && a->permission_level == b->permission_level && a->authority == b->authority
        && a->full_access == b->full_access && a->password == b->password
        && a->previous_password == b->previous_password && a->allow_device == b->allow_device
        && a->allow_favorite == b->allow_favorite && a->allow_device_group == b->allow_device_group
        && a->allowed_devices.size() == b->allowed_devices.size()
        && a->allowed_device_groups.size() == b->allowed_device_groups.size();
}

bool QGlobalConfig::IsEqualUserGroupInfo(TySpUserGroupInfo a, TySpUserGroupInfo b)
{
    return a && b && a->user_group_guid == b->user_group_guid
        && a->parent_user_group_guid == b->parent_user_group_guid && a->user_group_name == b->user_group_name
        && a->permission_level == b->permission_level && a->authority == b->authority
        && a->allow_device == b->allow_device && a->allow_favorite == b->allow_favorite
        && a->allow_device_group == b->allow_device_group && a->child_groups.size() == b->child_groups.size();
}

bool QGlobalConfig::IsLogined() const
{
    return !Get_LoginUser().isEmpty();
}

QString QGlobalConfig::Get_LoginUser() const
{
    QMutexLocker lock(&m_mtLoginUser);
    return m_strLoginUser;
}

bool QGlobalConfig::Set_LoginUser(const QString& strId, const QString& strPassword, bool notify)
{
    if (!strId.isEmpty()) {
        const TySpUserInfo spUser = GetUser(strId);
        // A stored password that could not be decrypted is null and matches nothing.
        if (!spUser || spUser->password.isNull() || spUser->password != strPassword) {
            qWarning("[QGlobalConfig::Set_LoginUser] ERROR - the login was refused");
            return false;
        }
    }
    {
        QMutexLocker lock(&m_mtLoginUser);
        m_strLoginUser = strId;
    }
    if (!strId.isEmpty())
        QDeviceEventManager::WakeAtLogin();
    if (notify)
        RunLoginChain(!strId.isEmpty());
    return true;
}

void QGlobalConfig::AnnounceLoginStatus(bool bLogin)
{
    QDeviceStatusManager::GetInstance()->slotChangeLogginStatus(bLogin);
    QDeviceEventManager::GetInstance()->slotChangeLogginStatus(bLogin);
    emit ChangeLogginStatus(bLogin);
}

void QGlobalConfig::RunLoginChain(bool bLogin)
{
    AnnounceLoginStatus(bLogin);
    CExportExecuter& executer = YVOCOMMON::singleton<CExportExecuter>::getInstance();
    if (bLogin) {
        executer.Start();
        ConnectDevices();
    } else {
        executer.Stop();
        DisconnectDevices();
    }
}

bool QGlobalConfig::IsUserDevice(const QString& strId, const QString& strDeviceGuid)
{
    const TySpUserInfo spUser = GetUser(strId);
    return spUser && (spUser->full_access || spUser->all_devices || spUser->allowed_devices.contains(strDeviceGuid));
}

bool QGlobalConfig::IsUserDeviceGroup(const QString& strId, const QString& strGroupGuid)
{
    const TySpUserInfo spUser = GetUser(strId);
    return spUser
        && (spUser->full_access || spUser->all_device_groups || spUser->allowed_device_groups.contains(strGroupGuid));
}

bool QGlobalConfig::IsUserFavorite(const QString& strId, const QString& strFavoriteGuid)
{
    const TySpUserInfo spUser = GetUser(strId);
    return spUser
        && (spUser->full_access || spUser->all_favorites || spUser->allowed_favorites.contains(strFavoriteGuid));
}

bool QGlobalConfig::GetUserDevice(TySpDeviceInfo& spOut, const QString& strId, const QString& strDeviceGuid)
{
    const TySpUserInfo spUser = GetUser(strId);
    if (!spUser)
        return false;
    if (spUser->full_access) {
        spOut = GetDevice(strDeviceGuid);
        return !spOut.isNull();
    }
    const TySpDeviceInfo spAllowed = spUser->allowed_devices.value(strDeviceGuid);
    if (!spAllowed)
        return false;
    spOut = spAllowed;
    return true;
}
