#pragma once

#include "QLedgrinClient.h"

#include <QList>
#include <QSharedPointer>

#include <functional>
#include <memory>
#include <vector>

namespace Database {

// One write of a database class: a connection, a basic transaction on it, the
// statements run in it, and what to put back in the caller's records when the
// transaction ends without a commit.
class QWriteTransaction {
public:
    explicit QWriteTransaction(const QLedgrinClient& client);
    ~QWriteTransaction();
    QWriteTransaction(const QWriteTransaction&) = delete;
    QWriteTransaction& operator=(const QWriteTransaction&) = delete;

    // Prepares, binds and executes one statement; lastInsertId receives the new row id.
    bool Run(const QString& sql, const QLedgrinClient::Binder& bind, qlonglong* lastInsertId = nullptr);
    // Remembers how to undo a change to a record should the transaction not commit.
    void OnRollback(std::function<void()> undo);
    // True only when the database accepted the commit.
    bool Commit();

    // One statement in a transaction of its own.
    static bool RunOnce(const QLedgrinClient& client, const QString& sql, const QLedgrinClient::Binder& bind);
    // Writes every non-null record with writeOne in one transaction; all or nothing.
    // False when there was nothing to write.
    template <class Record, class WriteOne>
    static bool WriteEach(
        const QLedgrinClient& client, const QList<QSharedPointer<Record>>& records, WriteOne writeOne);

private:
    const QLedgrinClient& m_client;
    QSharedPointer<QCmnDBInterface> m_connection;
    std::unique_ptr<QLedgrinClient::Guard> m_guard;
    std::vector<std::function<void()>> m_undo;
    bool m_committed = false;
};

template <class Record, class WriteOne>
bool QWriteTransaction::WriteEach(
    const QLedgrinClient& client, const QList<QSharedPointer<Record>>& records, WriteOne writeOne)
{
    QWriteTransaction transaction(client);
    bool wrote = false;
    for (const QSharedPointer<Record>& record : records) {
        if (!record)
            continue;
        if (!writeOne(transaction, record))
            return false;
        wrote = true;
    }
    return wrote && transaction.Commit();
}

} // namespace Database
