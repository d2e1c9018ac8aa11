#include "SqlFile.h"

#include <QSqlError>
#include <QSqlQuery>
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
    QSqlDatabase::database(m_name, false).close();
    QSqlDatabase::removeDatabase(m_name);
}

bool SqlFile::Exec(const QString& statements)
{
    QSqlDatabase database = QSqlDatabase::database(m_name);
    for (const QString& statement : statements.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (statement.trimmed().isEmpty())
            continue;
        QSqlQuery query(database);
        if (!query.exec(statement)) {
            qWarning().noquote() << "SqlFile:" << statement << query.lastError().text();
            return false;
        }
    }
    return true;
}

QVariant SqlFile::Scalar(const QString& sql)
{
    const QStringList values = Column(sql);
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

QStringList SqlFile::Tables()
{
    return Column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                                 "ORDER BY rowid;"));
}

QStringList SqlFile::Columns(const QString& table)
{
    return Column(QStringLiteral("SELECT name FROM pragma_table_info( '%1' );").arg(table));
}
