#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

// A database file opened by the test itself, to build old files and look at results.
class SqlFile {
public:
    explicit SqlFile(const QString& path);
    ~SqlFile();
    SqlFile(const SqlFile&) = delete;
    SqlFile& operator=(const SqlFile&) = delete;

    // Runs statements separated by ';'; false at the first that fails.
    bool Exec(const QString& statements);
    // Runs one statement that may hold ';' itself (a trigger).
    bool ExecOne(const QString& statement);
    QVariant Scalar(const QString& sql);
    // The first column of every row.
    QStringList Column(const QString& sql);
    QStringList Tables();
    QStringList Columns(const QString& table);
    // Every row of the query, its values joined by '|'.
    QStringList Rows(const QString& sql);
    // Makes every insert into table whose column holds value fail.
    bool RefuseInserts(const QString& table, const QString& column, const QString& value);
    // Makes every update of a row of table that would set column to value fail.
    bool RefuseUpdates(const QString& table, const QString& column, const QString& value);
    // Makes every delete of a row of table whose column holds value fail.
    bool RefuseDeletes(const QString& table, const QString& column, const QString& value);

private:
    bool Refuse(const QString& event, const QString& row, const QString& table, const QString& column,
                const QString& value);

    QString m_name;
};
