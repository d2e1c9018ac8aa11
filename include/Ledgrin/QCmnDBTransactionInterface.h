#pragma once

#include "Ledgrin/LedgrinExport.h"
#include "Ledgrin/noncopyable.h"

namespace Database {

// A transaction on one connection. Each operation answers whether its statement ran.
class LEDGRIN_EXPORT QCmnDBTransactionInterface : private noncopyable_::noncopyable {
public:
    virtual ~QCmnDBTransactionInterface() = default;
    virtual bool begin() = 0;
    virtual bool commit() = 0;
    virtual bool rollback() = 0;
};

} // namespace Database
