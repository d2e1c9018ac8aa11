#pragma once

#include "QCmnDBBasicTransaction.h"

namespace Database {

// A transaction that takes the database's write lock when it begins.
class LEDGRIN_EXPORT QCmnDBImmediateTransaction final : public QCmnDBBasicTransaction {
public:
    explicit QCmnDBImmediateTransaction(QSharedPointer<QCmnDBInterface> connection);
    ~QCmnDBImmediateTransaction() override;

    bool begin() override;
};

} // namespace Database
