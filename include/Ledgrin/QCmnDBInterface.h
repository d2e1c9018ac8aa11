#pragma once

#include "Ledgrin/LedgrinExport.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

namespace Database {

// One database connection as the manager hands it out. The object is owned by the
// shared pointer that wraps it; the virtual operations keep this slot order.
class LEDGRIN_EXPORT QCmnDBInterface {
public:
    virtual bool IsOpen() const = 0;
    virtual bool IsValid() const = 0;
    virtual void Close() = 0;
    virtual operator QSqlDatabase() const = 0;
    // Runs a statement once, without logging or retry.
    virtual QSqlQuery Exec(const QString& sql) = 0;
    virtual QString GetDBIdentity() const = 0;
    virtual void SetDBIdentity(const QString& identity) = 0;
    virtual QString GetDBType() const = 0;
    virtual void SetDBType(const QString& type) = 0;

protected:
    ~QCmnDBInterface() = default;
};

} // namespace Database
