#include "Ledgrin/Ledgrin.h"

#include "QCmnDBTransactionGuard.h"
#include "QLedgrin.h"

using namespace Database;

extern "C" {

QLedgrinInterface* CreateLedgrin()
{
    return new QLedgrin;
}

QCmnDBTransactionInterface* CreateDBBasicTransaction(const QSharedPointer<QCmnDBInterface>& connection)
{
    return connection ? new QCmnDBBasicTransaction(connection) : nullptr;
}

QCmnDBTransactionInterface* CreateDBImmediateTransaction(const QSharedPointer<QCmnDBInterface>& connection)
{
    return connection ? new QCmnDBImmediateTransaction(connection) : nullptr;
}

QCmnDBBasicTransactionGuardInterface* CreateDBBasicTransactionGuard(QSharedPointer<QCmnDBInterface>& connection)
{
    return connection ? new QCmnDBTransactionGuard<QCmnDBBasicTransaction>(connection) : nullptr;
}

QCmnDBImmediateTransactionGuardInterface* CreateDBImmediateTransactionGuard(QSharedPointer<QCmnDBInterface>& connection)
{
    return connection ? new QCmnDBTransactionGuard<QCmnDBImmediateTransaction>(connection) : nullptr;
}
}
