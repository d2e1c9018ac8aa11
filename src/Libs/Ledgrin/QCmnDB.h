#pragma once

#include "Ledgrin/QCmnDBInterface.h"

#include <QSharedPointer>

#include <memory>

namespace Database {

namespace nsDetail {
class QCmnDBPrivate;
}

// A connection object: a handle on a Qt connection, the logical name it was asked
// for and its driver name.
class QCmnDB final : public QCmnDBInterface {
public:
    QCmnDB();
    QCmnDB(const QSqlDatabase& database, const QString& identity, const QString& type);
    ~QCmnDB();

    bool IsOpen() const override;
    bool IsValid() const override;
    void Close() override;
    operator QSqlDatabase() const override;
    QSqlQuery Exec(const QString& sql) override;
    QString GetDBIdentity() const override;
    void SetDBIdentity(const QString& identity) override;
    QString GetDBType() const override;
    void SetDBType(const QString& type) override;

    // Wraps a new connection object in the shared pointer that owns it.
    static QSharedPointer<QCmnDBInterface> Share(
        const QSqlDatabase& database, const QString& identity, const QString& type);

private:
    std::unique_ptr<nsDetail::QCmnDBPrivate> m_handle;
    QString m_identity;
    QString m_type;
};

} // namespace Database
