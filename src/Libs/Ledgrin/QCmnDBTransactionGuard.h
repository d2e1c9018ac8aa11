#pragma once

#include "Ledgrin/QCmnDBTransactionGuardInterface.h"

#include "QCmnDBBasicTransaction.h"
#include "QCmnDBImmediateTransaction.h"

namespace Database {

// Owns a transaction that is begun on construction and rolled back on destruction
// unless it was committed or rolled back before.
template <class T> class QCmnDBTransactionGuard final : public QCmnDBTransactionGuardInterface<T> {
public:
    explicit QCmnDBTransactionGuard(const QSharedPointer<QCmnDBInterface>& connection)
        : m_transaction(connection)
    {
        m_finished = !m_transaction.begin();
    }

    ~QCmnDBTransactionGuard() override
    {
        if (!m_finished)
            m_transaction.rollback();
    }

    bool begin() override
    {
        if (!m_finished)
            return false;
        m_finished = !m_transaction.begin();
        return !m_finished;
    }

    // A refused COMMIT leaves SQLite's transaction open, so it is rolled back here
    // and reported as failure.
    bool commit() override
    {
        if (m_finished)
            return false;
        m_finished = true;
        if (m_transaction.commit())
            return true;
        m_transaction.rollback();
        return false;
    }

    bool rollback() override
    {
        if (m_finished)
            return false;
        m_finished = true;
        return m_transaction.rollback();
    }

private:
    T m_transaction;
    bool m_finished = true;
};

} // namespace Database
