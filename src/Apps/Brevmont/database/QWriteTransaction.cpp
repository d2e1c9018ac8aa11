#include "QWriteTransaction.h"

namespace Database {

QWriteTransaction::QWriteTransaction(const QLedgrinClient& client)
    : m_client(client)
    , m_connection(client.Connection())
    , m_guard(client.BeginTransaction(m_connection))
{
}

QWriteTransaction::~QWriteTransaction()
{
    m_guard.reset();
    if (m_committed)
        return;
    for (auto undo = m_undo.rbegin(); undo != m_undo.rend(); ++undo)
        (*undo)();
}

bool QWriteTransaction::Run(const QString& sql, const QLedgrinClient::Binder& bind, qlonglong* lastInsertId)
{
    if (!m_guard || m_committed)
        return false;
    QSqlQuery query(static_cast<QSqlDatabase>(*m_connection));
    if (!m_client.Run(query, sql, bind))
        return false;
    if (lastInsertId)
        *lastInsertId = query.lastInsertId().toLongLong();
    query.finish();
    query.clear();
    return true;
}

void QWriteTransaction::OnRollback(std::function<void()> undo)
{
    m_undo.push_back(std::move(undo));
}

bool QWriteTransaction::Commit()
{
    if (!m_guard || m_committed)
        return false;
    m_committed = m_guard->commit();
    return m_committed;
}

bool QWriteTransaction::RunOnce(const QLedgrinClient& client, const QString& sql, const QLedgrinClient::Binder& bind)
{
    QWriteTransaction transaction(client);
    return transaction.Run(sql, bind) && transaction.Commit();
}

} // namespace Database
