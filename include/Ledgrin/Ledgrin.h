#pragma once

// The C entry points of libLedgrin, resolved by name with QLibrary.

#include "Ledgrin/LedgrinExport.h"
#include "Ledgrin/QCmnDBInterface.h"
#include "Ledgrin/QCmnDBTransactionGuardInterface.h"
#include "Ledgrin/QCmnDBTransactionInterface.h"
#include "Ledgrin/QLedgrinInterface.h"

#include <QSharedPointer>

extern "C" {

// A new manager, owned by the caller.
LEDGRIN_EXPORT Database::QLedgrinInterface* CreateLedgrin();

// A transaction on the connection, not begun; null for an empty connection.
LEDGRIN_EXPORT Database::QCmnDBTransactionInterface* CreateDBBasicTransaction(
    const QSharedPointer<Database::QCmnDBInterface>& connection);
LEDGRIN_EXPORT Database::QCmnDBTransactionInterface* CreateDBImmediateTransaction(
    const QSharedPointer<Database::QCmnDBInterface>& connection);

// A guard whose transaction has been begun; null for an empty connection.
LEDGRIN_EXPORT Database::QCmnDBBasicTransactionGuardInterface* CreateDBBasicTransactionGuard(
    QSharedPointer<Database::QCmnDBInterface>& connection);
LEDGRIN_EXPORT Database::QCmnDBImmediateTransactionGuardInterface* CreateDBImmediateTransactionGuard(
    QSharedPointer<Database::QCmnDBInterface>& connection);
}

namespace Database {

using FnCreateLedgrin = QLedgrinInterface* (*)();
using FnCreateDBTransaction = QCmnDBTransactionInterface* (*)(const QSharedPointer<QCmnDBInterface>&);
using FnCreateDBBasicTransactionGuard = QCmnDBBasicTransactionGuardInterface* (*)(QSharedPointer<QCmnDBInterface>&);
using FnCreateDBImmediateTransactionGuard
    = QCmnDBImmediateTransactionGuardInterface* (*)(QSharedPointer<QCmnDBInterface>&);

} // namespace Database
