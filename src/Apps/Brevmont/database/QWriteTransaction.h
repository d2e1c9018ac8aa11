#pragma once

#include "QLedgrinClient.h"

#include <functional>
#include <memory>
#include <vector>

namespace Database {

// One write of a database class: a connection, a basic transaction on it, the
// statements run in it, and what to put back in the caller's records when the
// transaction ends without a commit.
class QWriteTransaction
{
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

private:
    const QLedgrinClient& m_client;
    QSharedPointer<QCmnDBInterface> m_connection;
    std::unique_ptr<QLedgrinClient::Guard> m_guard;
    std::vector<std::function<void()>> m_undo;
    bool m_committed = false;
};

} // namespace Database
