#include "QConfigDatabase.h"

#include "Basis/Common/DatabaseNames.h"
#include "BuiltInAccount.h"
#include "CBuiltInAccount.h"
#include "CreateOnce.h"
#include "DatabaseStatements.h"
#include "QWriteTransaction.h"

#include <QDebug>
#include <QUuid>

#include <algorithm>

namespace Database {

namespace {

const QString kUniqueKeyColumn = QStringLiteral("unique_key");
const int kSchemaVersion = QString::fromLatin1(DatabaseName::ConfigSchemaVersion).toInt();

QString Text(const char* constant)
{
    return QString::fromLatin1(constant);
}

QLedgrinClient::Binder BindDbType(const QString& dbType)
{
    return [dbType](QSqlQuery& query) { query.bindValue(QStringLiteral(":db_type"), dbType); };
}

QLedgrinClient::Binder BindSystemInfo(const tagSystemInfoStruct& info)
{
    return [info](QSqlQuery& query) {
        query.bindValue(QStringLiteral(":db_type"), info.strDbType);
        query.bindValue(QStringLiteral(":schema_ver"), info.strSchemaVer);
        query.bindValue(QStringLiteral(":etc_xml"), info.strEtcXml);
    };
}

} // namespace

QAtomicPointer<QConfigDatabase> QConfigDatabase::pConfigDatabase;
QMutex QConfigDatabase::initConfigDatabaseMutex;

QConfigDatabase* QConfigDatabase::GetInstance()
{
    return CreateOnce(pConfigDatabase, initConfigDatabaseMutex);
}

QConfigDatabase::QConfigDatabase(QObject* parent)
    : QObject(parent)
    , m_client(Text(DatabaseName::ConfigDatabase))
    , m_users(m_client)
    , m_userGroups(m_client)
    , m_devices(m_client)
    , m_deviceGroups(m_client)
    , m_favorites(m_client)
    , m_bookmarks(m_client)
    , m_eventPolicies(m_client)
    , m_layouts(m_client)
    , m_informations(m_client)
    , m_maps(m_client)
    , m_mapGroups(m_client)
    , m_mapGroupLinks(m_client, Sql::kMapGroupLinks)
    , m_mapDevices(m_client)
    , m_mapDeviceGroups(m_client)
    , m_mapDeviceGroupLinks(m_client, Sql::kMapDeviceGroupLinks)
{
    tagSystemInfoStruct::RegisterMetaType();
    init();
}

QConfigDatabase::~QConfigDatabase() = default;

void QConfigDatabase::init()
{
    m_client.Load();
}

bool QConfigDatabase::initLedgrin(const QString& dbName, const QString& driverName, const QString& hostName,
    const QString& hostPort, const QString& accountName, const QString& accountPass)
{
    return m_client.Open(dbName, driverName, hostName, hostPort, accountName, accountPass);
}

void QConfigDatabase::closeLedgrin()
{
    m_client.Close();
}

QString QConfigDatabase::damage() const
{
    return m_client.Damage();
}

void QConfigDatabase::createTable()
{
    if (!m_client.HasManager())
        return;
    const QList<QString> existing = selectAllTableName();
    for (const Sql::TableDefinition& table : Sql::kConfigTables) {
        if (!existing.contains(Text(table.name)))
            m_client.Execute(Text(table.create));
    }
    migrationDB();
}

bool QConfigDatabase::copyInto(const QString& path)
{
    return m_client.Read(QStringLiteral("VACUUM INTO ?"),
                         [path](QSqlQuery& query) { query.addBindValue(path); }, [](const QSqlQuery&) {});
}

bool QConfigDatabase::writeTogether(const std::function<bool()>& writes, QString* failure)
{
    QWriteTransaction transaction(m_client);
    if (writes() && transaction.Commit())
        return true;
    if (failure)
        *failure = transaction.Failure().isEmpty() ? QStringLiteral("a record could not be written")
                                                   : transaction.Failure();
    return false;
}

QList<QString> QConfigDatabase::selectAllTableName()
{
    return m_client.SelectAllTableName();
}

void QConfigDatabase::migrationDB()
{
    const QSharedPointer<tagSystemInfoStruct> row = selectTblSystemInfos(Text(DatabaseName::ConfigDatabaseType));
    bool numeric = false;
    const int stored = row ? row->strSchemaVer.toInt(&numeric, 10) : 0;
    const int version = numeric ? stored : 0;
    if (version == kSchemaVersion)
        return;
    if (version < 0 || version > kSchemaVersion) {
        qWarning().noquote() << "[QConfigDatabase::migrationDB] ERROR - unknown schema version" << row->strSchemaVer
                             << "- the database is left as it is";
        return;
    }

    int reached = version;
    while (reached < kSchemaVersion && RunMigrationStep(reached))
        ++reached;
    if (reached < kSchemaVersion)
        qWarning("[QConfigDatabase::migrationDB] ERROR - schema step %d to %d failed; the next start tries again",
            reached, reached + 1);
    if (reached != version || !row)
        WriteSchemaVersion(reached, row ? row->strEtcXml : QString());
}

bool QConfigDatabase::RunMigrationStep(int fromVersion)
{
    switch (fromVersion) {
    case 0:
        return migrationDB_0To1();
    case 1:
        return migrationDB_1To2();
    case 2:
        return migrationDB_2To3();
    case 3:
        return migrationDB_3To4();
    case 4:
        return migrationDB_4To5();
    default:
        return false;
    }
}

bool QConfigDatabase::migrationDB_0To1()
{
    for (const Sql::UniqueKeyMigration& table : Sql::kMigration0To1) {
        const bool hasColumn = m_client.ColumnNames(Text(table.table)).contains(kUniqueKeyColumn);
        if (!hasColumn && !excutePrepareSQL(Text(table.addColumn)))
            return false;
        if (!GiveUniqueKeys(table))
            return false;
    }
    return true;
}

bool QConfigDatabase::migrationDB_1To2()
{
    return RunMigrationStatements(Sql::kMigration1To2);
}

bool QConfigDatabase::migrationDB_2To3()
{
    return RunMigrationStatements(Sql::kMigration2To3);
}

bool QConfigDatabase::migrationDB_3To4()
{
    return RunMigrationStatements(Sql::kMigration3To4);
}

bool QConfigDatabase::migrationDB_4To5()
{
    return RunMigrationStatements(Sql::kMigration4To5);
}

template <size_t N> bool QConfigDatabase::RunMigrationStatements(const Sql::MigrationStatement (&statements)[N])
{
    for (const Sql::MigrationStatement& statement : statements) {
        if (statement.column && m_client.ColumnNames(Text(statement.table)).contains(Text(statement.column)))
            continue;
        if (!excutePrepareSQL(Text(statement.sql)))
            return false;
    }
    return true;
}

bool QConfigDatabase::GiveUniqueKeys(const Sql::UniqueKeyMigration& table)
{
    const QString indexColumn = Text(table.indexColumn);
    QList<qlonglong> keyless;
    if (!m_client.Read(Text(table.selectKeyless), {},
            [&](const QSqlQuery& query) { keyless.append(m_client.Value(query, indexColumn).toLongLong()); }))
        return false;
    if (keyless.isEmpty())
        return true;

    QWriteTransaction transaction(m_client);
    const QString indexParameter = QLatin1Char(':') + indexColumn;
    for (const qlonglong index : qAsConst(keyless)) {
        const bool updated = transaction.Run(Text(table.update), [&](QSqlQuery& query) {
            query.bindValue(QStringLiteral(":unique_key"), QUuid::createUuid().toString());
            query.bindValue(indexParameter, index);
        });
        if (!updated)
            return false;
    }
    return transaction.Commit();
}

bool QConfigDatabase::excutePrepareSQL(QString statement)
{
    return QWriteTransaction::RunOnce(m_client, statement, {});
}

bool QConfigDatabase::WriteSchemaVersion(int version, const QString& etcXml)
{
    tagSystemInfoStruct info;
    info.strDbType = Text(DatabaseName::ConfigDatabaseType);
    info.strSchemaVer = QString::number(version);
    info.strEtcXml = etcXml;
    QWriteTransaction transaction(m_client);
    return transaction.Run(Text(Sql::kDeleteSystemInfos), BindDbType(info.strDbType))
        && transaction.Run(Text(Sql::kInsertSystemInfos), BindSystemInfo(info)) && transaction.Commit();
}

bool QConfigDatabase::insertTblSystemInfos(tagSystemInfoStruct* info)
{
    if (!info)
        return false;
    return QWriteTransaction::RunOnce(m_client, Text(Sql::kInsertSystemInfos), BindSystemInfo(*info));
}

QSharedPointer<tagSystemInfoStruct> QConfigDatabase::selectTblSystemInfos(QString dbType)
{
    QSharedPointer<tagSystemInfoStruct> result;
    m_client.Read(Text(Sql::kSelectSystemInfos), BindDbType(dbType), [&](const QSqlQuery& query) {
        result = QSharedPointer<tagSystemInfoStruct>::create();
        result->strDbType = m_client.Value(query, QStringLiteral("db_type")).toString();
        result->strSchemaVer = m_client.Value(query, QStringLiteral("schema_ver")).toString();
        result->strEtcXml = m_client.Value(query, QStringLiteral("etc_xml")).toString();
    });
    return result;
}

bool QConfigDatabase::deleteTblSystemInfos(QString dbType)
{
    return QWriteTransaction::RunOnce(m_client, Text(Sql::kDeleteSystemInfos), BindDbType(dbType));
}

bool QConfigDatabase::insertTblUsers(TySpUserInfo user)
{
    return m_users.Insert(QList<TySpUserInfo>{user});
}

bool QConfigDatabase::insertTblUsers(QList<TySpUserInfo> users)
{
    return m_users.Insert(users);
}

bool QConfigDatabase::updateTblUsers(TySpUserInfo user)
{
    return m_users.Update(user);
}

bool QConfigDatabase::deleteTblUsers(int userIndex)
{
    return m_users.Delete(userIndex);
}

bool QConfigDatabase::deleteAllTblUsers()
{
    return m_users.DeleteAll();
}

bool QConfigDatabase::selectTblUsers(QList<TySpUserInfo>& users)
{
    return m_users.Select(users);
}

bool QConfigDatabase::insertTblUserGroups(TySpUserGroupInfo group)
{
    return m_userGroups.Insert(group);
}

bool QConfigDatabase::insertTblUserGroups(QList<TySpUserGroupInfo> groups)
{
    return m_userGroups.Insert(groups);
}

bool QConfigDatabase::updateTblUserGroups(TySpUserGroupInfo group)
{
    return m_userGroups.Update(group);
}

bool QConfigDatabase::deleteTblUserGroups(int userGroupIndex)
{
    return m_userGroups.Delete(userGroupIndex);
}

bool QConfigDatabase::deleteAllTblUserGroups()
{
    return m_userGroups.DeleteAll();
}

bool QConfigDatabase::selectTblUserGroups(QList<TySpUserGroupInfo>& groups)
{
    return m_userGroups.Select(groups);
}

bool QConfigDatabase::isExistAdminAccount()
{
    QList<TySpUserInfo> users;
    if (!m_users.Select(users))
        return false;
    const QString loginId = CBuiltInAccount::Setting().GetLoginID();
    return std::any_of(users.cbegin(), users.cend(), [&](const TySpUserInfo& user) { return user->id == loginId; });
}

int QConfigDatabase::GetExistAdminGroupIndex()
{
    QList<TySpUserGroupInfo> groups;
    if (!m_userGroups.Select(groups))
        return -1;
    const QString name = tr(BuiltInAccount::GroupName);
    for (const TySpUserGroupInfo& group : qAsConst(groups)) {
        if (group->user_group_name == name)
            return group->user_group_index;
    }
    return -1;
}

bool QConfigDatabase::insertTblDevices(TySpDeviceInfo device)
{
    return m_devices.Insert(device);
}

bool QConfigDatabase::insertTblDevices(QList<TySpDeviceInfo> devices)
{
    return m_devices.InsertWithChannels(devices);
}

bool QConfigDatabase::insertTblSavedDevices(QList<TySpDeviceInfo> devices)
{
    return m_devices.InsertWithChannels(devices, QDevicesTable::GivenKeys);
}

bool QConfigDatabase::selectTblDevices(QList<TySpDeviceInfo>& devices)
{
    return m_devices.Select(devices);
}

bool QConfigDatabase::selectTblDevices(QList<TySpDeviceInfo>& devices, const QString& indexes)
{
    return m_devices.Select(devices, indexes);
}

bool QConfigDatabase::updateTblDevices(TySpDeviceInfo device)
{
    return m_devices.Update(QList<TySpDeviceInfo>{device});
}

bool QConfigDatabase::updateTblDevices(QList<TySpDeviceInfo> devices)
{
    return m_devices.Update(devices);
}

bool QConfigDatabase::deleteTblDevices(int deviceIndex)
{
    return m_devices.Delete(deviceIndex);
}

bool QConfigDatabase::deleteTblDevices(const QList<qint64>& deviceIndexes)
{
    return m_devices.Delete(deviceIndexes);
}

bool QConfigDatabase::deleteAllTblDevices()
{
    return m_devices.DeleteAll();
}

bool QConfigDatabase::insertTblDeviceGroups(TySpDeviceGroupInfo group)
{
    return m_deviceGroups.Insert(group);
}

bool QConfigDatabase::insertTblDeviceGroups(QList<TySpDeviceGroupInfo> groups)
{
    return m_deviceGroups.Insert(groups);
}

bool QConfigDatabase::selectTblDeviceGroups(QList<TySpDeviceGroupInfo>& groups)
{
    return m_deviceGroups.Select(groups);
}

bool QConfigDatabase::updateTblDeviceGroups(TySpDeviceGroupInfo group)
{
    return m_deviceGroups.Update(group);
}

bool QConfigDatabase::deleteTblDeviceGroups(int deviceGroupIndex)
{
    return m_deviceGroups.Delete(deviceGroupIndex);
}

bool QConfigDatabase::deleteAllTblDeviceGroups()
{
    return m_deviceGroups.DeleteAll();
}

bool QConfigDatabase::insertTblFavorites(TySpFavoriteInfo favorite)
{
    return m_favorites.Insert(favorite);
}

bool QConfigDatabase::selectTblFavorites(QList<TySpFavoriteInfo>& favorites)
{
    return m_favorites.Select(favorites);
}

bool QConfigDatabase::updateTblFavorites(TySpFavoriteInfo favorite)
{
    return m_favorites.Update(favorite);
}

bool QConfigDatabase::deleteTblFavorites(int favoriteIndex)
{
    return m_favorites.Delete(favoriteIndex);
}

bool QConfigDatabase::insertTblBookmarks(tagBookmarkStruct* bookmark)
{
    return bookmark && m_bookmarks.Insert(*bookmark);
}

bool QConfigDatabase::selectTblBookmarks(QList<tagBookmarkStruct>& bookmarks, int deviceIndex)
{
    return m_bookmarks.SelectByDevice(bookmarks, deviceIndex);
}

bool QConfigDatabase::selectTblBookmarks(QList<tagBookmarkStruct>& bookmarks)
{
    return m_bookmarks.Select(bookmarks);
}

bool QConfigDatabase::selectTblBookmarksWithTimeAndName(QList<tagBookmarkStruct>& bookmarks, int deviceIndex,
    unsigned long long start, unsigned long long end, QString name)
{
    return m_bookmarks.SelectByTimeAndName(bookmarks, deviceIndex, start, end, name);
}

bool QConfigDatabase::deleteTblBookmark(int bookmarkIndex)
{
    return m_bookmarks.Delete(bookmarkIndex);
}

bool QConfigDatabase::insertTblEventPolicy(TySpEventPolicy policy)
{
    return m_eventPolicies.Insert(policy);
}

bool QConfigDatabase::updateTblEventPolicy(TySpEventPolicy policy)
{
    return m_eventPolicies.Update(policy);
}

bool QConfigDatabase::selectTblEventPolicy(QList<TySpEventPolicy>& policies)
{
    return m_eventPolicies.Select(policies);
}

bool QConfigDatabase::deleteTblEventPolicy(int eventPolicyIndex)
{
    return m_eventPolicies.Delete(eventPolicyIndex);
}

bool QConfigDatabase::deleteAllTblEventPolicy()
{
    return m_eventPolicies.DeleteAll();
}

bool QConfigDatabase::insertTblLayouts(QSharedPointer<tagLayoutStruct> layout)
{
    return m_layouts.Insert(layout);
}

bool QConfigDatabase::updateTblLayouts(QSharedPointer<tagLayoutStruct> layout)
{
    return m_layouts.Update(layout);
}

bool QConfigDatabase::selectTblLayouts(QList<QSharedPointer<tagLayoutStruct>>& layouts)
{
    return m_layouts.Select(layouts);
}

bool QConfigDatabase::deleteTblLayouts(int layoutIndex)
{
    return m_layouts.Delete(layoutIndex);
}

bool QConfigDatabase::selectTblLayout(int viewLayout)
{
    return m_layouts.ExistsViewLayout(viewLayout);
}

bool QConfigDatabase::isExistDefaultLayout()
{
    return m_layouts.HasBuiltInLayouts();
}

void QConfigDatabase::insertTblDefaultLayouts()
{
    m_layouts.InsertMissingBuiltInLayouts();
}

bool QConfigDatabase::selectTblInformations(QMap<QString, QString>& informations)
{
    return m_informations.Select(informations);
}

QString QConfigDatabase::selectTblInformationsByKey(QString key)
{
    return m_informations.SelectByKey(key);
}

bool QConfigDatabase::upsertTblInformations(QString key, QString value)
{
    return m_informations.Upsert(key, value);
}

bool QConfigDatabase::upsertTblInformations(QMap<QString, QString> informations)
{
    return m_informations.Upsert(informations);
}

bool QConfigDatabase::deleteTblInformations(QString key)
{
    return m_informations.Delete(key);
}

bool QConfigDatabase::deleteAllTblInformations()
{
    return m_informations.DeleteAll();
}

bool QConfigDatabase::insertTblMap(TySpMap map)
{
    return m_maps.Insert(map);
}

bool QConfigDatabase::updateTblMap(TySpMap map)
{
    return m_maps.Update(map);
}

bool QConfigDatabase::deleteTblMap(QString mapGuid)
{
    return m_maps.Delete(mapGuid);
}

bool QConfigDatabase::selectTblMap(QList<TySpMap>& maps)
{
    return m_maps.Select(maps);
}

bool QConfigDatabase::insertTblMapGroup(TySpMapGroup group)
{
    return m_mapGroups.Insert(group);
}

bool QConfigDatabase::updateTblMapGroup(TySpMapGroup group)
{
    return m_mapGroups.Update(group);
}

bool QConfigDatabase::deleteTblMapGroup(QString mapGroupGuid)
{
    return m_mapGroups.Delete(mapGroupGuid);
}

bool QConfigDatabase::selectTblMapGroup(QList<TySpMapGroup>& groups)
{
    return m_mapGroups.Select(groups);
}

bool QConfigDatabase::isExistRootMapGroup()
{
    return m_mapGroups.HasRootGroup();
}

bool QConfigDatabase::insertTblMapGroupToMap(QString mapGroupGuid, QString mapGuid)
{
    return m_mapGroupLinks.Insert(mapGroupGuid, mapGuid);
}

bool QConfigDatabase::updateTblMapGroupToMap(
    QString newMapGroupGuid, QString newMapGuid, QString oldMapGroupGuid, QString oldMapGuid)
{
    return m_mapGroupLinks.Update(newMapGroupGuid, newMapGuid, oldMapGroupGuid, oldMapGuid);
}

bool QConfigDatabase::deleteTblMapGroupToMap(QString mapGroupGuid, QString mapGuid)
{
    return m_mapGroupLinks.Delete(mapGroupGuid, mapGuid);
}

bool QConfigDatabase::selectTblMapGroupToMap(QList<QPair<QString, QString>>& links)
{
    return m_mapGroupLinks.Select(links);
}

bool QConfigDatabase::insertTblMapDevice(TySpMapDevice item)
{
    return m_mapDevices.Insert(item);
}

bool QConfigDatabase::updateTblMapDevice(TySpMapDevice item)
{
    return m_mapDevices.Update(item);
}

bool QConfigDatabase::deleteTblMapDevice(QString mapDeviceGuid)
{
    return m_mapDevices.Delete(mapDeviceGuid);
}

bool QConfigDatabase::selectTblMapDevice(QList<TySpMapDevice>& items)
{
    return m_mapDevices.Select(items);
}

bool QConfigDatabase::insertTblMapDeviceGroup(TySpMapDeviceGroup group)
{
    return m_mapDeviceGroups.Insert(group);
}

bool QConfigDatabase::updateTblMapDeviceGroup(TySpMapDeviceGroup group)
{
    return m_mapDeviceGroups.Update(group);
}

bool QConfigDatabase::deleteTblMapDeviceGroup(QString groupGuid)
{
    return m_mapDeviceGroups.Delete(groupGuid);
}

bool QConfigDatabase::selectTblMapDeviceGroup(QList<TySpMapDeviceGroup>& groups)
{
    return m_mapDeviceGroups.Select(groups);
}

bool QConfigDatabase::insertTblMapDeviceGroupToDevice(QString groupGuid, QString mapDeviceGuid)
{
    return m_mapDeviceGroupLinks.Insert(groupGuid, mapDeviceGuid);
}

bool QConfigDatabase::updateTblMapDeviceGroupToDevice(
    QString newGroupGuid, QString newMapDeviceGuid, QString oldGroupGuid, QString oldMapDeviceGuid)
{
    return m_mapDeviceGroupLinks.Update(newGroupGuid, newMapDeviceGuid, oldGroupGuid, oldMapDeviceGuid);
}

bool QConfigDatabase::deleteTblMapDeviceGroupToDevice(QString groupGuid, QString mapDeviceGuid)
{
    return m_mapDeviceGroupLinks.Delete(groupGuid, mapDeviceGuid);
}

bool QConfigDatabase::selectTblMapDeviceGroupToDevice(QList<QPair<QString, QString>>& links)
{
    return m_mapDeviceGroupLinks.Select(links);
}

} // namespace Database
