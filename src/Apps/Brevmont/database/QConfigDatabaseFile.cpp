#include "QConfigDatabaseFile.h"

#include <Basis/Common/DatabaseNames.h>

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>
#include <QVariant>

namespace Database {

namespace {

// The tables every schema version has had.
const char* const kRequiredTables[] = {"tbl_system_infos", "tbl_devices", "tbl_device_groups", "tbl_users",
    "tbl_user_groups", "tbl_layouts", "tbl_favorites", "tbl_eventpolicy"};

// The first column of the first row; error holds SQLite's message when the query failed.
QString FirstValue(QSqlDatabase& database, const QString& sql, const QVariant& bound, bool* ran, QString* error)
{
    QSqlQuery query(database);
    *ran = query.prepare(sql);
    if (*ran && bound.isValid())
        query.addBindValue(bound);
    *ran = *ran && query.exec();
    *error = query.lastError().text();
    return *ran && query.next() ? query.value(0).toString() : QString();
}

QString FaultOfOpen(QSqlDatabase& database)
{
    bool ran = false;
    QString error;
    const QString integrity = FirstValue(database, QStringLiteral("PRAGMA integrity_check"), QVariant(), &ran, &error);
    if (!ran)
        return QStringLiteral("not a readable SQLite database: %1").arg(error);
    if (integrity != QLatin1String("ok"))
        return QStringLiteral("integrity check failed: %1").arg(integrity);
    QSqlQuery tables(database);
    QStringList names;
    if (tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        while (tables.next())
            names.append(tables.value(0).toString());
    }
    for (const char* table : kRequiredTables) {
        if (!names.contains(QLatin1String(table)))
            return QStringLiteral("not a configuration database: table %1 is missing").arg(QLatin1String(table));
    }
    const QString stored
        = FirstValue(database, QStringLiteral("SELECT schema_ver FROM tbl_system_infos WHERE db_type = ?"),
                     QString::fromLatin1(DatabaseName::ConfigDatabaseType), &ran, &error);
    bool numeric = stored.isEmpty();
    const int version = stored.isEmpty() ? 0 : stored.toInt(&numeric, 10);
    const int current = QString::fromLatin1(DatabaseName::ConfigSchemaVersion).toInt();
    if (!ran || !numeric || version < 0 || version > current)
        return QStringLiteral("schema version \"%1\" is not one this program reads (up to %2)")
            .arg(stored)
            .arg(current);
    return QString();
}

} // namespace

QString QConfigDatabaseFile::Fault(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return QStringLiteral("no readable file");
    const QString connection = QStringLiteral("QConfigDatabaseFile-") + QUuid::createUuid().toString();
    QString fault;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        fault = database.open() ? FaultOfOpen(database)
                                : QStringLiteral("cannot be opened: %1").arg(database.lastError().text());
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return fault;
}

} // namespace Database
