/*
 * Opens the Ledgrin shared library at run time and resolves its factory functions into typed
 * pointers. The constructor does both steps, so callers check IsLoaded once before they use a
 * factory.
 */
#include "LedgrinLibrary.h"

#include <QCoreApplication>

LedgrinLibrary::LedgrinLibrary()
    : m_library(QCoreApplication::applicationDirPath() + QStringLiteral("/libLedgrin.so"))
{
    // After a failed load the pointers keep their nullptr initialisers, which IsLoaded then
    // reports.
    if (!m_library.load())
        return;
    createLedgrin = reinterpret_cast<Database::FnCreateLedgrin>(m_library.resolve("CreateLedgrin"));
    createBasicTransaction
        = reinterpret_cast<Database::FnCreateDBTransaction>(m_library.resolve("CreateDBBasicTransaction"));
    createImmediateTransaction
        = reinterpret_cast<Database::FnCreateDBTransaction>(m_library.resolve("CreateDBImmediateTransaction"));
    createBasicGuard = reinterpret_cast<Database::FnCreateDBBasicTransactionGuard>(
        m_library.resolve("CreateDBBasicTransactionGuard"));
    createImmediateGuard = reinterpret_cast<Database::FnCreateDBImmediateTransactionGuard>(
        m_library.resolve("CreateDBImmediateTransactionGuard"));
}

bool LedgrinLibrary::IsLoaded() const
{
    // One unresolved symbol is enough to count as not loaded.
    return createLedgrin && createBasicTransaction && createImmediateTransaction && createBasicGuard
        && createImmediateGuard;
}

std::unique_ptr<Database::QLedgrinInterface> LedgrinLibrary::CreateManager() const
{
    // Without the entry point the caller gets an empty pointer.
    return std::unique_ptr<Database::QLedgrinInterface>(createLedgrin ? createLedgrin() : nullptr);
}
