#pragma once

#include "BookmarkStruct.h"
#include "QBookmarksTable.h"
#include "QDeviceGroupsTable.h"
#include "QDevicesTable.h"
#include "QEventPolicyTable.h"
#include "QFavoritesTable.h"
#include "QGuidLinkTable.h"
#include "QInformationsTable.h"
#include "QLayoutsTable.h"
#include "QLedgrinClient.h"
#include "QMapDeviceGroupTable.h"
#include "QMapDeviceTable.h"
#include "QMapGroupTable.h"
#include "QMapTable.h"
#include "QUserGroupsTable.h"
#include "QUsersTable.h"
#include "tagSystemInfoStruct.h"

#include <QAtomicPointer>
#include <QMutex>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSharedPointer>

#include <functional>

namespace Database {

namespace Sql {
struct MigrationStatement;
struct UniqueKeyMigration;
} // namespace Sql

// The configuration database configDatabase.db3: its tables, its schema version and
// one operation per table and kind of statement. Every write runs in a transaction of
// its own on the calling thread's connection.
class QConfigDatabase : public QObject {
    Q_OBJECT

public:
    static QConfigDatabase* GetInstance();

    explicit QConfigDatabase(QObject* parent = nullptr);
    ~QConfigDatabase() override;

    void init();
    bool initLedgrin(const QString& dbName, const QString& driverName, const QString& hostName, const QString& hostPort,
        const QString& accountName, const QString& accountPass);
    // Closes the connection; initLedgrin opens one again.
    void closeLedgrin();
    // What makes the open database unreadable (see QLedgrinClient::Damage); empty when it reads.
    QString damage() const;
    // Creates the missing tables, then brings the schema to the current version.
    void createTable();
    // Writes a consistent copy of the open database to path (a new or empty file) through
    // SQLite itself, on the calling thread's connection.
    bool copyInto(const QString& path);
    QList<QString> selectAllTableName();
    void migrationDB();
    // Runs writes in one transaction that every write of this database on the calling
    // thread joins, and stores it when writes answers true: all of it or nothing. False,
    // with the reason in failure, when nothing was stored.
    bool writeTogether(const std::function<bool()>& writes, QString* failure = nullptr);

    bool insertTblSystemInfos(tagSystemInfoStruct* info);
    QSharedPointer<tagSystemInfoStruct> selectTblSystemInfos(QString dbType);
    bool deleteTblSystemInfos(QString dbType);

    // Users and user groups. List inserts are all or nothing, also for the records.
    bool insertTblUsers(TySpUserInfo user);
    bool insertTblUsers(QList<TySpUserInfo> users);
    bool updateTblUsers(TySpUserInfo user);
    bool deleteTblUsers(int userIndex);
    bool deleteAllTblUsers();
    bool selectTblUsers(QList<TySpUserInfo>& users);
    bool insertTblUserGroups(TySpUserGroupInfo group);
    bool insertTblUserGroups(QList<TySpUserGroupInfo> groups);
    bool updateTblUserGroups(TySpUserGroupInfo group);
    bool deleteTblUserGroups(int userGroupIndex);
    bool deleteAllTblUserGroups();
    bool selectTblUserGroups(QList<TySpUserGroupInfo>& groups);
    // Whether the built-in account exists.
    bool isExistAdminAccount();
    // The index of the first group named "Administrator" (translated), -1 when none.
    int GetExistAdminGroupIndex();

    // Devices; the list insert writes each recorder's channel records after it.
    bool insertTblDevices(TySpDeviceInfo device);
    bool insertTblDevices(QList<TySpDeviceInfo> devices);
    // As the list insert, but a record that setup gave its unique key when it was saved
    // keeps that key, which no row holds yet: what is placed on the e-maps names it.
    bool insertTblSavedDevices(QList<TySpDeviceInfo> devices);
    bool selectTblDevices(QList<TySpDeviceInfo>& devices);
    bool selectTblDevices(QList<TySpDeviceInfo>& devices, const QString& indexes);
    bool updateTblDevices(TySpDeviceInfo device);
    bool updateTblDevices(QList<TySpDeviceInfo> devices);
    bool deleteTblDevices(int deviceIndex);
    // The rows of the indexes (each above 0) and of their channels, together.
    bool deleteTblDevices(const QList<qint64>& deviceIndexes);
    bool deleteAllTblDevices();

    // Device groups.
    bool insertTblDeviceGroups(TySpDeviceGroupInfo group);
    bool insertTblDeviceGroups(QList<TySpDeviceGroupInfo> groups);
    bool selectTblDeviceGroups(QList<TySpDeviceGroupInfo>& groups);
    bool updateTblDeviceGroups(TySpDeviceGroupInfo group);
    bool deleteTblDeviceGroups(int deviceGroupIndex);
    bool deleteAllTblDeviceGroups();

    // Favorites; an insert sets the record's index and sequence to the new row id.
    bool insertTblFavorites(TySpFavoriteInfo favorite);
    bool selectTblFavorites(QList<TySpFavoriteInfo>& favorites);
    bool updateTblFavorites(TySpFavoriteInfo favorite);
    bool deleteTblFavorites(int favoriteIndex);

    // Bookmarks; times are seconds since 1970-01-01 00:00 UTC.
    bool insertTblBookmarks(tagBookmarkStruct* bookmark);
    bool selectTblBookmarks(QList<tagBookmarkStruct>& bookmarks, int deviceIndex);
    bool selectTblBookmarks(QList<tagBookmarkStruct>& bookmarks);
    // The bookmarks of a device from start to end whose name contains name, oldest first.
    bool selectTblBookmarksWithTimeAndName(QList<tagBookmarkStruct>& bookmarks, int deviceIndex,
        unsigned long long start, unsigned long long end, QString name);
    bool deleteTblBookmark(int bookmarkIndex);

    // Event policies; insert and update store the record's current maps and schedule.
    bool insertTblEventPolicy(TySpEventPolicy policy);
    bool updateTblEventPolicy(TySpEventPolicy policy);
    bool selectTblEventPolicy(QList<TySpEventPolicy>& policies);
    bool deleteTblEventPolicy(int eventPolicyIndex);
    bool deleteAllTblEventPolicy();

    // Layouts and the eight built-in grids.
    bool insertTblLayouts(QSharedPointer<tagLayoutStruct> layout);
    bool updateTblLayouts(QSharedPointer<tagLayoutStruct> layout);
    bool selectTblLayouts(QList<QSharedPointer<tagLayoutStruct>>& layouts);
    bool deleteTblLayouts(int layoutIndex);
    // Whether a row with this view-layout number exists.
    bool selectTblLayout(int viewLayout);
    bool isExistDefaultLayout();
    // Inserts the built-in grids whose numbers have no row yet.
    void insertTblDefaultLayouts();

    // Informations: named texts.
    bool selectTblInformations(QMap<QString, QString>& informations);
    QString selectTblInformationsByKey(QString key);
    bool upsertTblInformations(QString key, QString value);
    // All pairs or none.
    bool upsertTblInformations(QMap<QString, QString> informations);
    bool deleteTblInformations(QString key);
    bool deleteAllTblInformations();

    // E-maps, map groups and their links; keys are set by the caller.
    bool insertTblMap(TySpMap map);
    bool updateTblMap(TySpMap map);
    bool deleteTblMap(QString mapGuid);
    bool selectTblMap(QList<TySpMap>& maps);
    bool insertTblMapGroup(TySpMapGroup group);
    bool updateTblMapGroup(TySpMapGroup group);
    bool deleteTblMapGroup(QString mapGroupGuid);
    bool selectTblMapGroup(QList<TySpMapGroup>& groups);
    bool isExistRootMapGroup();
    bool insertTblMapGroupToMap(QString mapGroupGuid, QString mapGuid);
    bool updateTblMapGroupToMap(QString newMapGroupGuid, QString newMapGuid, QString oldMapGroupGuid, QString oldMapGuid);
    bool deleteTblMapGroupToMap(QString mapGroupGuid, QString mapGuid);
    bool selectTblMapGroupToMap(QList<QPair<QString, QString>>& links);

    // Items on the e-maps, their groups and the group links.
    bool insertTblMapDevice(TySpMapDevice item);
    bool updateTblMapDevice(TySpMapDevice item);
    bool deleteTblMapDevice(QString mapDeviceGuid);
    bool selectTblMapDevice(QList<TySpMapDevice>& items);
    bool insertTblMapDeviceGroup(TySpMapDeviceGroup group);
    bool updateTblMapDeviceGroup(TySpMapDeviceGroup group);
    bool deleteTblMapDeviceGroup(QString groupGuid);
    bool selectTblMapDeviceGroup(QList<TySpMapDeviceGroup>& groups);
    bool insertTblMapDeviceGroupToDevice(QString groupGuid, QString mapDeviceGuid);
    bool updateTblMapDeviceGroupToDevice(
        QString newGroupGuid, QString newMapDeviceGuid, QString oldGroupGuid, QString oldMapDeviceGuid);
    bool deleteTblMapDeviceGroupToDevice(QString groupGuid, QString mapDeviceGuid);
    bool selectTblMapDeviceGroupToDevice(QList<QPair<QString, QString>>& links);

private:
    // Each step answers whether the schema reached its next version.
    bool RunMigrationStep(int fromVersion);
    bool migrationDB_0To1();
    bool migrationDB_1To2();
    bool migrationDB_2To3();
    bool migrationDB_3To4();
    bool migrationDB_4To5();
    bool excutePrepareSQL(QString statement);
    template <size_t N> bool RunMigrationStatements(const Sql::MigrationStatement (&statements)[N]);
    bool GiveUniqueKeys(const Sql::UniqueKeyMigration& table);
    // Replaces the version rows of the configuration database with one row of version.
    bool WriteSchemaVersion(int version, const QString& etcXml);

    QLedgrinClient m_client;
    QUsersTable m_users;
    QUserGroupsTable m_userGroups;
    QDevicesTable m_devices;
    QDeviceGroupsTable m_deviceGroups;
    QFavoritesTable m_favorites;
    QBookmarksTable m_bookmarks;
    QEventPolicyTable m_eventPolicies;
    QLayoutsTable m_layouts;
    QInformationsTable m_informations;
    QMapTable m_maps;
    QMapGroupTable m_mapGroups;
    QGuidLinkTable m_mapGroupLinks;
    QMapDeviceTable m_mapDevices;
    QMapDeviceGroupTable m_mapDeviceGroups;
    QGuidLinkTable m_mapDeviceGroupLinks;

    static QAtomicPointer<QConfigDatabase> pConfigDatabase;
    static QMutex initConfigDatabaseMutex;
};

} // namespace Database
