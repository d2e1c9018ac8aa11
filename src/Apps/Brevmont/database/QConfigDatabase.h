#pragma once

#include "QDeviceGroupsTable.h"
#include "QDevicesTable.h"
#include "QLedgrinClient.h"
#include "QUserGroupsTable.h"
#include "QUsersTable.h"
#include "tagSystemInfoStruct.h"

#include <QAtomicPointer>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>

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
    // Creates the missing tables, then brings the schema to the current version.
    void createTable();
    QList<QString> selectAllTableName();
    void migrationDB();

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
    bool selectTblDevices(QList<TySpDeviceInfo>& devices);
    bool selectTblDevices(QList<TySpDeviceInfo>& devices, const QString& indexes);
    bool updateTblDevices(TySpDeviceInfo device);
    bool updateTblDevices(QList<TySpDeviceInfo> devices);
    bool deleteTblDevices(int deviceIndex);
    bool deleteAllTblDevices();

    // Device groups.
    bool insertTblDeviceGroups(TySpDeviceGroupInfo group);
    bool insertTblDeviceGroups(QList<TySpDeviceGroupInfo> groups);
    bool selectTblDeviceGroups(QList<TySpDeviceGroupInfo>& groups);
    bool updateTblDeviceGroups(TySpDeviceGroupInfo group);
    bool deleteTblDeviceGroups(int deviceGroupIndex);
    bool deleteAllTblDeviceGroups();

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

    static QAtomicPointer<QConfigDatabase> pConfigDatabase;
    static QMutex initConfigDatabaseMutex;
};

} // namespace Database
