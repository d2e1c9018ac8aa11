#pragma once

#include "Ledgrin/QCmnDBInterface.h"
#include "Ledgrin/QCmnDBTransactionInterface.h"

#include <QSharedPointer>

namespace Database {

// A deferred transaction on one connection; it keeps the connection alive.
class LEDGRIN_EXPORT QCmnDBBasicTransaction : public QCmnDBTransactionInterface {
public:
    explicit QCmnDBBasicTransaction(QSharedPointer<QCmnDBInterface> connection);
    ~QCmnDBBasicTransaction() override;

    bool begin() override;
    bool commit() override;
    bool rollback() override;

    void reset_active_queries() { }

protected:
    // Runs one transaction statement; false (and a log line) when the database refuses it.
    bool Run(const char* method, const QString& statement);

private:
    QSharedPointer<QCmnDBInterface> m_connection;
};

} // namespace Database
