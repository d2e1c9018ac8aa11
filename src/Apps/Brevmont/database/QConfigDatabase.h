#pragma once

#include "QLedgrinClient.h"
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
class QConfigDatabase : public QObject
{
    Q_OBJECT

public:
    static QConfigDatabase* GetInstance();

    explicit QConfigDatabase(QObject* parent = nullptr);
    ~QConfigDatabase() override;

    void init();
    bool initLedgrin(const QString& dbName, const QString& driverName, const QString& hostName,
                     const QString& hostPort, const QString& accountName, const QString& accountPass);
    // Creates the missing tables, then brings the schema to the current version.
    void createTable();
    QList<QString> selectAllTableName();
    void migrationDB();

    bool insertTblSystemInfos(tagSystemInfoStruct* info);
    QSharedPointer<tagSystemInfoStruct> selectTblSystemInfos(QString dbType);
    bool deleteTblSystemInfos(QString dbType);

private:
    // Each step answers whether the schema reached its next version.
    bool RunMigrationStep(int fromVersion);
    bool migrationDB_0To1();
    bool migrationDB_1To2();
    bool migrationDB_2To3();
    bool migrationDB_3To4();
    bool migrationDB_4To5();
    bool excutePrepareSQL(QString statement);
    template <size_t N>
    bool RunMigrationStatements(const Sql::MigrationStatement (&statements)[N]);
    bool GiveUniqueKeys(const Sql::UniqueKeyMigration& table);
    // Replaces the version rows of the configuration database with one row of version.
    bool WriteSchemaVersion(int version, const QString& etcXml);

    QLedgrinClient m_client;

    static QAtomicPointer<QConfigDatabase> pConfigDatabase;
    static QMutex initConfigDatabaseMutex;
};

} // namespace Database
