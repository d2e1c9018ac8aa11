#include "QLedgrin.h"

#include "QCmnDB.h"
#include "QThreadConnections.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QTextStream>
#include <QThread>

namespace Database {

namespace {

const QString kOptDbName = QStringLiteral("dbName");
const QString kOptDriverName = QStringLiteral("driverName");
const QString kOptHostName = QStringLiteral("hostName");
const QString kOptHostPort = QStringLiteral("hostPort");
const QString kOptAccountName = QStringLiteral("accountName");
const QString kOptAccountPass = QStringLiteral("accountPass");

const QString kDriverSQLite = QStringLiteral("QSQLITE");
const QString kDriverODBC = QStringLiteral("QODBC");

// SQLite waits this long on a locked file before it answers busy.
constexpr int kBusyTimeoutMs = 1000;
// Busy answers are retried for at most this long in all.
constexpr qint64 kBusyRetryBudgetMs = 3000;
constexpr unsigned long kBusyRetrySleepMs = 5;
const QString kSQLiteBusyCode = QStringLiteral("5");

void LogFailure(const char* method, const QString& statement, const QSqlError& error)
{
    if (!statement.isEmpty())
        qWarning().noquote() << QStringLiteral("[QLedgrin::%1] ERROR - statement:").arg(QLatin1String(method))
                             << statement;
    qWarning().noquote() << QStringLiteral("[QLedgrin::%1] ERROR -").arg(QLatin1String(method)) << error;
    qWarning().noquote() << QStringLiteral("[QLedgrin::%1] ERROR - driver:").arg(QLatin1String(method))
                         << error.driverText();
}

bool IsSQLiteBusy(const QSqlQuery& query)
{
    const QSqlDriver* driver = query.driver();
    if (!driver)
        return false;
    const QVariant handle = driver->handle();
    return handle.isValid() && qstricmp(handle.typeName(), "sqlite3*") == 0
        && query.lastError().nativeErrorCode() == kSQLiteBusyCode;
}

void ConfigureConnection(QSqlDatabase& database, const QMap<QString, QString>& options)
{
    const QString driverName = options.value(kOptDriverName);
    database.setDatabaseName(options.value(kOptDbName));
    if (driverName.contains(kDriverSQLite, Qt::CaseInsensitive)) {
        database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1;").arg(kBusyTimeoutMs));
        return;
    }
    if (driverName.contains(kDriverODBC, Qt::CaseInsensitive)) {
        database.setDatabaseName(QStringLiteral("DRIVER={%1};Server=%2;Port=%3;User Id=%4;Password=%5;")
                                     .arg(driverName, options.value(kOptHostName), options.value(kOptHostPort),
                                         options.value(kOptAccountName), options.value(kOptAccountPass)));
    }
    database.setHostName(options.value(kOptHostName));
    database.setPort(options.value(kOptHostPort).toInt(nullptr, 10));
    database.setUserName(options.value(kOptAccountName));
    database.setPassword(options.value(kOptAccountPass));
}

} // namespace

QMap<QString, QMap<QString, QString>> QLedgrin::m_mapDatabaseOptions;
QHash<QString, quint64> QLedgrin::m_mapGenerations;
QReadWriteLock QLedgrin::m_lckDBOptions(QReadWriteLock::NonRecursive);

bool QLedgrin::InitDBMS(const QString& name, const QString& dbName, const QString& driverName, const QString& hostName,
    const QString& hostPort, const QString& accountName, const QString& accountPass)
{
    {
        QWriteLocker locker(&m_lckDBOptions);
        QMap<QString, QString>& options = m_mapDatabaseOptions[name];
        options.insert(kOptDbName, dbName);
        options.insert(kOptDriverName, driverName);
        options.insert(kOptHostName, hostName);
        options.insert(kOptHostPort, hostPort);
        options.insert(kOptAccountName, accountName);
        options.insert(kOptAccountPass, accountPass);
    }
    return init(name);
}

bool QLedgrin::init(const QString& name)
{
    const QSharedPointer<QCmnDBInterface> connection = GetConnection(name, false);
    return connection && connection->IsOpen() && connection->IsValid();
}

bool QLedgrin::CloseDBMS(const QString& name)
{
    QWriteLocker locker(&m_lckDBOptions);
    if (!m_mapDatabaseOptions.contains(name))
        return false;
    CloseLocked(name);
    m_mapDatabaseOptions.remove(name);
    return true;
}

void QLedgrin::CloseAllDBMS()
{
    QWriteLocker locker(&m_lckDBOptions);
    const QList<QString> names = m_mapDatabaseOptions.keys();
    for (const QString& name : names)
        CloseLocked(name);
    m_mapDatabaseOptions.clear();
}

void QLedgrin::CloseLocked(const QString& name)
{
    nsDetail::QThreadConnections& local = nsDetail::QThreadConnections::Local();
    const QString qtName = local.QtName(GetConnectionName(name));
    if (local.Owns(qtName))
        local.Drop(qtName);
    ++m_mapGenerations[name];
}

QSharedPointer<QCmnDBInterface> QLedgrin::GetConnection(const QString& name, bool useDefaultConnection)
{
    QReadLocker locker(&m_lckDBOptions);
    return ConnectionLocked(name, useDefaultConnection);
}

QSharedPointer<QCmnDBInterface> QLedgrin::ConnectionLocked(const QString& name, bool useDefaultConnection)
{
    nsDetail::QThreadConnections& local = nsDetail::QThreadConnections::Local();
    const QString qtName = useDefaultConnection ? QString::fromLatin1(QSqlDatabase::defaultConnection)
                                                : local.QtName(GetConnectionName(name));
    const quint64 generation = m_mapGenerations.value(name);
    if (local.IsStale(qtName, generation))
        local.Drop(qtName);

    if (QSqlDatabase::contains(qtName)) {
        // Another thread's default connection is neither used nor replaced here.
        if (useDefaultConnection && !local.Owns(qtName))
            return {};
        const QSqlDatabase existing = QSqlDatabase::database(qtName, true);
        if (existing.isOpen() && existing.isValid())
            return QCmnDB::Share(existing, name, existing.driverName());
    }

    const QMap<QString, QString> options = m_mapDatabaseOptions.value(name);
    const QString driverName = options.value(kOptDriverName);
    local.Drop(qtName);
    if (driverName.isEmpty())
        return {};
    local.Remember(qtName, generation);
    QSqlDatabase database = QSqlDatabase::addDatabase(driverName, qtName);
    ConfigureConnection(database, options);
    if (!database.open())
        return {};
    if (driverName.contains(kDriverSQLite, Qt::CaseInsensitive)) {
        database.exec(QStringLiteral("PRAGMA journal_mode = TRUNCATE;"));
        database.exec(QStringLiteral("PRAGMA foreign_keys = ON;"));
    }
    return QCmnDB::Share(database, name, driverName);
}

void QLedgrin::SetDBOptions(const QString& name, const QMap<QString, QString>& options)
{
    QWriteLocker locker(&m_lckDBOptions);
    m_mapDatabaseOptions.insert(name, options);
}

QMap<QString, QString> QLedgrin::GetDBOptions(const QString& name)
{
    QReadLocker locker(&m_lckDBOptions);
    return m_mapDatabaseOptions.value(name);
}

QVariant QLedgrin::GetValue(const QSqlQuery& query, const QString& column, const QVariant& defaultValue) const
{
    const int position = query.record().indexOf(column);
    return position < 0 ? defaultValue : query.value(position);
}

QVector<QString> QLedgrin::GetColumns(QSqlRecord& record)
{
    QVector<QString> columns;
    columns.reserve(record.count());
    for (int i = 0; i < record.count(); ++i)
        columns.append(record.fieldName(i));
    return columns;
}

QHash<QString, QVariant> QLedgrin::GetRecordData(QSqlRecord& record, const QVector<QString>& columns)
{
    QHash<QString, QVariant> data;
    for (const QString& column : columns) {
        const QVariant value = record.value(column);
        if (!value.isNull())
            data.insert(column, value);
    }
    return data;
}

QString QLedgrin::GetConnectionName(const QString& name)
{
    return QStringLiteral("conn-%1").arg(name);
}

QStringList QLedgrin::LoadQueryFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QTextStream stream(&file);
    return stream.readAll().split(QLatin1Char(';'));
}

bool QLedgrin::exec(const QString& name, const QString& sql)
{
    const QSharedPointer<QCmnDBInterface> connection = GetConnection(name, false);
    if (!connection)
        return false;
    QSqlDatabase database = *connection;
    const QSqlError error = database.exec(sql).lastError();
    if (error.type() == QSqlError::NoError)
        return true;
    LogFailure("exec", QString(), error);
    return false;
}

bool QLedgrin::executeSQL(const QString& name, const QString& sql)
{
    const QSharedPointer<QCmnDBInterface> connection = GetConnection(name, false);
    if (!connection)
        return false;
    QSqlQuery query(static_cast<QSqlDatabase>(*connection));
    return RetryWhileBusy("executeSQL", query, sql, [&query, &sql] { return query.exec(sql); });
}

bool QLedgrin::executeSQL(QSqlQuery& query)
{
    return RetryWhileBusy("executeSQL", query, query.lastQuery(), [&query] { return query.exec(); });
}

bool QLedgrin::prepareSQL(QSqlQuery& query, const QString& sql)
{
    return RetryWhileBusy("prepareSQL", query, QString(), [&query, &sql] { return query.prepare(sql); });
}

bool QLedgrin::RetryWhileBusy(
    const char* method, QSqlQuery& query, const QString& statement, const std::function<bool()>& attempt)
{
    QElapsedTimer elapsed;
    elapsed.start();
    bool firstFailure = true;
    for (;;) {
        if (attempt())
            return true;
        const bool busy = IsSQLiteBusy(query);
        if (firstFailure || !busy)
            LogFailure(method, statement, query.lastError());
        if (!busy)
            return false;
        if (elapsed.elapsed() >= kBusyRetryBudgetMs) {
            qWarning("[QLedgrin::%s] ERROR - database still busy after %lld ms, giving up", method,
                static_cast<long long>(elapsed.elapsed()));
            return false;
        }
        firstFailure = false;
        QThread::msleep(kBusyRetrySleepMs);
    }
}

} // namespace Database
