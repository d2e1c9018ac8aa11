#include "QWriteTransaction.h"

#include <QSqlError>

#include <algorithm>

namespace Database {

std::vector<QWriteTransaction*>& QWriteTransaction::OpenOnThisThread()
{
    static thread_local std::vector<QWriteTransaction*> open;
    return open;
}

QWriteTransaction::QWriteTransaction(const QLedgrinClient& client)
    : m_client(client)
{
    std::vector<QWriteTransaction*>& open = OpenOnThisThread();
    const auto outer = std::find_if(open.begin(), open.end(),
        [&client](const QWriteTransaction* transaction) { return &transaction->m_client == &client; });
    if (outer != open.end()) {
        m_pOuter = *outer;
        m_connection = m_pOuter->m_connection;
        return;
    }
    m_connection = client.Connection();
    m_guard = client.BeginTransaction(m_connection);
    if (!m_guard)
        m_failure = QStringLiteral("the database could not be opened for writing");
    open.push_back(this);
}

QWriteTransaction::~QWriteTransaction()
{
    if (m_pOuter) {
        if (!m_committed && m_wrote)
            Fail(QStringLiteral("a write was left unfinished"));
        return;
    }
    std::vector<QWriteTransaction*>& open = OpenOnThisThread();
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
    m_guard.reset();
    if (m_committed)
        return;
    for (auto undo = m_undo.rbegin(); undo != m_undo.rend(); ++undo)
        (*undo)();
}

void QWriteTransaction::Fail(const QString& reason)
{
    m_failure = reason;
    if (m_pOuter && m_pOuter->m_failure.isEmpty())
        m_pOuter->m_failure = reason;
}

bool QWriteTransaction::Run(const QString& sql, const QLedgrinClient::Binder& bind, qlonglong* lastInsertId)
{
    const QWriteTransaction& owner = Owner();
    if (!owner.m_guard || owner.m_committed || m_committed || !owner.m_failure.isEmpty())
        return false;
    QSqlQuery query(static_cast<QSqlDatabase>(*m_connection));
    if (!m_client.Run(query, sql, bind)) {
        const QSqlError error = query.lastError();
        Fail(error.databaseText().isEmpty() ? error.text() : error.databaseText());
        return false;
    }
    m_wrote = true;
    if (lastInsertId)
        *lastInsertId = query.lastInsertId().toLongLong();
    query.finish();
    query.clear();
    return true;
}

void QWriteTransaction::OnRollback(std::function<void()> undo)
{
    Owner().m_undo.push_back(std::move(undo));
}

bool QWriteTransaction::Commit()
{
    if (m_pOuter) {
        if (m_committed)
            return false;
        m_committed = m_failure.isEmpty() && m_pOuter->m_failure.isEmpty();
        return m_committed;
    }
    if (!m_guard || m_committed || !m_failure.isEmpty())
        return false;
    m_committed = m_guard->commit();
    if (!m_committed)
        m_failure = QStringLiteral("the database refused the commit");
    return m_committed;
}

QString QWriteTransaction::Failure() const
{
    return m_failure.isEmpty() ? Owner().m_failure : m_failure;
}

bool QWriteTransaction::RunOnce(const QLedgrinClient& client, const QString& sql, const QLedgrinClient::Binder& bind)
{
    QWriteTransaction transaction(client);
    return transaction.Run(sql, bind) && transaction.Commit();
}

} // namespace Database
