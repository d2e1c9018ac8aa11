#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

// A database file opened by the test itself, to build old files and look at results.
class SqlFile
{
public:
    explicit SqlFile(const QString& path);
    ~SqlFile();
    SqlFile(const SqlFile&) = delete;
    SqlFile& operator=(const SqlFile&) = delete;

    // Runs statements separated by ';'; false at the first that fails.
    bool Exec(const QString& statements);
    QVariant Scalar(const QString& sql);
    // The first column of every row.
    QStringList Column(const QString& sql);
    QStringList Tables();
    QStringList Columns(const QString& table);

private:
    QString m_name;
};
