#pragma once

#include "Ledgrin/Ledgrin.h"

#include <QLibrary>

#include <memory>

// libLedgrin opened by absolute path from the test's folder, with its entry points.
class LedgrinLibrary {
public:
    LedgrinLibrary();

    bool IsLoaded() const;
    // A new manager owned by the caller's pointer.
    std::unique_ptr<Database::QLedgrinInterface> CreateManager() const;

    Database::FnCreateLedgrin createLedgrin = nullptr;
    Database::FnCreateDBTransaction createBasicTransaction = nullptr;
    Database::FnCreateDBTransaction createImmediateTransaction = nullptr;
    Database::FnCreateDBBasicTransactionGuard createBasicGuard = nullptr;
    Database::FnCreateDBImmediateTransactionGuard createImmediateGuard = nullptr;

private:
    QLibrary m_library;
};
