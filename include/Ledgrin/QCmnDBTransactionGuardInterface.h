#pragma once

#include "Ledgrin/LedgrinExport.h"
#include "Ledgrin/noncopyable.h"

namespace Database {

class LEDGRIN_EXPORT QCmnDBBasicTransaction;
class LEDGRIN_EXPORT QCmnDBImmediateTransaction;

// A transaction that is open from construction until commit or rollback; deleting
// it while open rolls it back.
template <class T> class LEDGRIN_EXPORT QCmnDBTransactionGuardInterface : private noncopyable_::noncopyable {
public:
    virtual ~QCmnDBTransactionGuardInterface() = default;
    virtual bool begin() = 0;
    virtual bool commit() = 0;
    virtual bool rollback() = 0;
};

using QCmnDBBasicTransactionGuardInterface = QCmnDBTransactionGuardInterface<QCmnDBBasicTransaction>;
using QCmnDBImmediateTransactionGuardInterface = QCmnDBTransactionGuardInterface<QCmnDBImmediateTransaction>;

} // namespace Database
