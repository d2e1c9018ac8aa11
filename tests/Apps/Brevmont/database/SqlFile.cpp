/*
 * Gives a test its own SQLite connection for running statements, reading results as texts and
 * planting triggers that make chosen writes fail. The object stores only the connection's name,
 * and its methods look the connection up again when they need it. Statements that change something
 * report success as a bool and log the error, while the reading methods return an empty result on
 * failure.
 */
#include "SqlFile.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <QtTest>

SqlFile::SqlFile(const QString& path)
    : m_name(QUuid::createUuid().toString())
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    database.setDatabaseName(path);
    database.open();
}

SqlFile::~SqlFile()
{
    // The handle is a temporary that ends with this statement, so none is left when the connection
    // is removed.
    QSqlDatabase::database(m_name, false).close();
    QSqlDatabase::removeDatabase(m_name);
}

bool SqlFile::Exec(const QString& statements)
{
    // The split cuts at every semicolon, even inside a trigger body or a quoted text. Such
    // statements have to go through ExecOne.
    for (const QString& statement : statements.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!statement.trimmed().isEmpty() && !ExecOne(statement))
            return false;
    }
    return true;
}

bool SqlFile::ExecOne(const QString& statement)
{
    QSqlQuery query(QSqlDatabase::database(m_name));
    if (query.exec(statement))
        return true;
    qWarning().noquote() << "SqlFile:" << statement << query.lastError().text();
    return false;
}

bool SqlFile::RefuseInserts(const QString& table, const QString& column, const QString& value)
{
    // An insert or update is judged by the row as it would become, NEW. A delete has only the row
    // as it was, OLD.
    return Refuse(QStringLiteral("INSERT"), QStringLiteral("NEW"), table, column, value);
}

bool SqlFile::RefuseUpdates(const QString& table, const QString& column, const QString& value)
{
    return Refuse(QStringLiteral("UPDATE"), QStringLiteral("NEW"), table, column, value);
}

bool SqlFile::RefuseDeletes(const QString& table, const QString& column, const QString& value)
{
    return Refuse(QStringLiteral("DELETE"), QStringLiteral("OLD"), table, column, value);
}

bool SqlFile::Refuse(
    const QString& event, const QString& row, const QString& table, const QString& column, const QString& value)
{
    // The name holds just the event and table, as in refuse_INSERT_tbl_users, so a second refusal
    // of the same event on the same table fails because the trigger already exists.
    return ExecOne(QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %1 ON %2 WHEN %3.%4 = '%5' "
                                  "BEGIN SELECT RAISE( ABORT, 'refused' ); END;")
                       .arg(event, table, row, column, value));
}

QVariant SqlFile::Scalar(const QString& sql)
{
    const QStringList values = Column(sql);
    // An invalid QVariant means no row or a failed query. A NULL in the row comes back as an empty
    // string instead.
    return values.isEmpty() ? QVariant() : QVariant(values.first());
}

QStringList SqlFile::Column(const QString& sql)
{
    QSqlQuery query(QSqlDatabase::database(m_name));
    QStringList values;
    if (!query.exec(sql))
        return values;
    while (query.next())
        values.append(query.value(0).toString());
    return values;
}

QStringList SqlFile::Rows(const QString& sql)
{
    QSqlQuery query(QSqlDatabase::database(m_name));
    QStringList rows;
    if (!query.exec(sql))
        return rows;
    while (query.next()) {
        QStringList values;
        for (int column = 0; column < query.record().count(); ++column)
            values << query.value(column).toString();
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

QStringList SqlFile::Tables()
{
    return Column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                                 "ORDER BY rowid;"));
}

QStringList SqlFile::Columns(const QString& table)
{
    return Column(QStringLiteral("SELECT name FROM pragma_table_info( '%1' );").arg(table));
}
