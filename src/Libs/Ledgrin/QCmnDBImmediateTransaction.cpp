#include "QCmnDBImmediateTransaction.h"

namespace Database {

QCmnDBImmediateTransaction::QCmnDBImmediateTransaction(QSharedPointer<QCmnDBInterface> connection)
    : QCmnDBBasicTransaction(std::move(connection))
{
}

QCmnDBImmediateTransaction::~QCmnDBImmediateTransaction() = default;

bool QCmnDBImmediateTransaction::begin()
{
    return Run("begin", QStringLiteral("BEGIN IMMEDIATE"));
}

} // namespace Database
