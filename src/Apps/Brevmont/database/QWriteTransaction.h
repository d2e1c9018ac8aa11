#pragma once

#include "QLedgrinClient.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace Database {

// One write of a database class: a connection, a basic transaction on it, the
// statements run in it, and what to put back in the caller's records when the
// transaction ends without a commit.
// While a transaction of a client is open on a thread, every further one of that client
// on that thread joins it: its statements run in the open transaction, its commit only
// answers whether they all ran, and what it would put back waits for the end of the open
// one. Once a joined write failed, or ended without its commit after it wrote, nothing
// more runs and the open transaction cannot commit.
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
    // Why a write of this transaction, or of one that joined it, failed; empty while none did.
    QString Failure() const;

    // One statement in a transaction of its own.
    static bool RunOnce(const QLedgrinClient& client, const QString& sql, const QLedgrinClient::Binder& bind);
    // Writes every non-null record with writeOne in one transaction; all or nothing.
    // False when there was nothing to write.
    template <class Record, class WriteOne>
    static bool WriteEach(
        const QLedgrinClient& client, const QList<QSharedPointer<Record>>& records, WriteOne writeOne);

private:
    // The transaction that owns the database transaction: the open one this one joined, or itself.
    QWriteTransaction& Owner() { return m_pOuter ? *m_pOuter : *this; }
    const QWriteTransaction& Owner() const { return m_pOuter ? *m_pOuter : *this; }
    void Fail(const QString& reason);
    static std::vector<QWriteTransaction*>& OpenOnThisThread();

    const QLedgrinClient& m_client;
    QWriteTransaction* m_pOuter = nullptr;
    QSharedPointer<QCmnDBInterface> m_connection;
    std::unique_ptr<QLedgrinClient::Guard> m_guard;
    std::vector<std::function<void()>> m_undo;
    QString m_failure;
    bool m_wrote = false;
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
