#pragma once

#include "Ledgrin/Ledgrin.h"

#include <QLibrary>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace Database {

// libLedgrin as one database class uses it: the library opened by absolute path from
// the program's folder, its entry points, and one manager for one logical connection
// name. Without the library every operation answers false or an empty result.
class QLedgrinClient {
public:
    using Binder = std::function<void(QSqlQuery&)>;
    using RowReader = std::function<void(const QSqlQuery&)>;
    using Guard = QCmnDBBasicTransactionGuardInterface;

    explicit QLedgrinClient(const QString& connectionName);
    ~QLedgrinClient();
    QLedgrinClient(const QLedgrinClient&) = delete;
    QLedgrinClient& operator=(const QLedgrinClient&) = delete;

    // Loads the library and makes the manager unless that happened before.
    void Load();
    bool HasManager() const;

    bool Open(const QString& dbName, const QString& driverName, const QString& hostName, const QString& hostPort,
        const QString& accountName, const QString& accountPass) const;
    // Closes the connection of every thread; Open makes a new one.
    void Close() const;
    QSharedPointer<QCmnDBInterface> Connection() const;
    // What makes the open SQLite database unreadable: the first finding of its quick
    // check, or the error of a file that is not a database or is corrupt. Empty when it
    // reads, and when it cannot be checked (no library, no connection, busy, locked).
    QString Damage() const;
    // A guard with its transaction begun; null without a connection or the factory, and
    // when the database refused the BEGIN.
    std::unique_ptr<Guard> BeginTransaction(QSharedPointer<QCmnDBInterface>& connection) const;

    // Runs one statement without bound values.
    bool Execute(const QString& sql) const;
    // Prepares sql on the query, binds its values and executes it.
    bool Run(QSqlQuery& query, const QString& sql, const Binder& bind) const;
    // Runs a select and hands every row to readRow; no transaction is used.
    bool Read(const QString& sql, const Binder& bind, const RowReader& readRow) const;
    // Clears records and fills it with one record per row; empty when the read fails.
    template <class Record, class ReadRecord>
    bool ReadAll(const QString& sql, QList<Record>& records, ReadRecord readRecord, const Binder& bind = {}) const;
    // The current row's value of column; an invalid value when the result lacks it.
    QVariant Value(const QSqlQuery& query, const QString& column) const;

    QList<QString> SelectAllTableName() const;
    QList<QString> ColumnNames(const QString& table) const;

private:
    template <class Fn> Fn Resolve(const char* symbol);

    const QString m_connectionName;
    QLibrary m_library;
    std::unique_ptr<QLedgrinInterface> m_manager;
    FnCreateLedgrin m_createLedgrin = nullptr;
    FnCreateDBTransaction m_createBasicTransaction = nullptr;
    FnCreateDBTransaction m_createImmediateTransaction = nullptr;
    FnCreateDBBasicTransactionGuard m_createBasicGuard = nullptr;
    FnCreateDBImmediateTransactionGuard m_createImmediateGuard = nullptr;
};

template <class Record, class ReadRecord>
bool QLedgrinClient::ReadAll(const QString& sql, QList<Record>& records, ReadRecord readRecord, const Binder& bind) const
{
    records.clear();
    const bool read = Read(sql, bind, [&](const QSqlQuery& query) { records.append(readRecord(query)); });
    if (!read)
        records.clear();
    return read;
}

} // namespace Database
