#include "QConfigSchema.h"

#include "DatabaseStatements.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace Database {

namespace {

QMap<QString, QList<QConfigSchema::Column>> ReadTables()
{
    QMap<QString, QList<QConfigSchema::Column>> tables;
    const QString connection = QStringLiteral("QConfigSchema-") + QUuid::createUuid().toString();
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(QStringLiteral(":memory:"));
        if (database.open()) {
            QSqlQuery query(database);
            for (const Sql::TableDefinition& table : Sql::kConfigTables) {
                const QString name = QString::fromLatin1(table.name);
                query.exec(QString::fromLatin1(table.create));
                query.prepare(QStringLiteral("SELECT name, type FROM pragma_table_info( ? )"));
                query.addBindValue(name);
                query.exec();
                while (query.next())
                    tables[name].append({query.value(0).toString(), query.value(1).toString()});
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return tables;
}

template <size_t N>
void AddColumns(const Sql::MigrationStatement (&statements)[N], QSet<QString>* columns)
{
    for (const Sql::MigrationStatement& statement : statements) {
        if (statement.column)
            columns->insert(QStringLiteral("%1.%2").arg(QLatin1String(statement.table), QLatin1String(statement.column)));
    }
}

} // namespace

const QMap<QString, QList<QConfigSchema::Column>>& QConfigSchema::Tables()
{
    static const QMap<QString, QList<Column>> tables = ReadTables();
    return tables;
}

QSet<QString> QConfigSchema::AddedSince(int version)
{
    QSet<QString> columns;
    if (version <= 0) {
        for (const Sql::UniqueKeyMigration& table : Sql::kMigration0To1)
            columns.insert(QStringLiteral("%1.unique_key").arg(QLatin1String(table.table)));
    }
    if (version <= 1)
        AddColumns(Sql::kMigration1To2, &columns);
    if (version <= 2)
        AddColumns(Sql::kMigration2To3, &columns);
    if (version <= 3)
        AddColumns(Sql::kMigration3To4, &columns);
    if (version <= 4)
        AddColumns(Sql::kMigration4To5, &columns);
    return columns;
}

} // namespace Database
