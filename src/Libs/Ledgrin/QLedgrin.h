#pragma once

#include "Ledgrin/QLedgrinInterface.h"

#include <QHash>
#include <QMap>
#include <QReadWriteLock>

#include <functional>

namespace Database {

// The database manager: keeps the options of every logical connection name for the
// whole process and opens, per calling thread, one Qt connection for each name.
class QLedgrin final : public QLedgrinInterface {
public:
    QLedgrin() = default;
    ~QLedgrin() override = default;

    bool InitDBMS(const QString& name, const QString& dbName, const QString& driverName, const QString& hostName,
        const QString& hostPort, const QString& accountName, const QString& accountPass) override;
    bool CloseDBMS(const QString& name) override;
    void CloseAllDBMS() override;
    QSharedPointer<QCmnDBInterface> GetConnection(const QString& name, bool useDefaultConnection) override;
    void SetDBOptions(const QString& name, const QMap<QString, QString>& options) override;
    QMap<QString, QString> GetDBOptions(const QString& name) override;
    QVariant GetValue(const QSqlQuery& query, const QString& column, const QVariant& defaultValue) const override;
    QVector<QString> GetColumns(QSqlRecord& record) override;
    QHash<QString, QVariant> GetRecordData(QSqlRecord& record, const QVector<QString>& columns) override;
    QString GetConnectionName(const QString& name) override;
    QStringList LoadQueryFromFile(const QString& path) override;
    bool exec(const QString& name, const QString& sql) override;
    bool executeSQL(const QString& name, const QString& sql) override;
    bool executeSQL(QSqlQuery& query) override;
    bool prepareSQL(QSqlQuery& query, const QString& sql) override;

    // Opens the connection of name; true when it is open and valid.
    bool init(const QString& name);

private:
    // GetConnection for a caller that already holds m_lckDBOptions.
    QSharedPointer<QCmnDBInterface> ConnectionLocked(const QString& name, bool useDefaultConnection);
    // Closes this thread's connection of name and retires the other threads' ones.
    void CloseLocked(const QString& name);
    // Runs attempt again every few milliseconds while SQLite answers busy, for a bounded time.
    static bool RetryWhileBusy(
        const char* method, QSqlQuery& query, const QString& statement, const std::function<bool()>& attempt);

    static QMap<QString, QMap<QString, QString>> m_mapDatabaseOptions;
    // Raised whenever a name is closed, so that every thread reopens it.
    static QHash<QString, quint64> m_mapGenerations;
    static QReadWriteLock m_lckDBOptions;
};

} // namespace Database
