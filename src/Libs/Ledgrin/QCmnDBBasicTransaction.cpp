#include "QCmnDBBasicTransaction.h"

#include <QDebug>
#include <QSqlError>

namespace Database {

QCmnDBBasicTransaction::QCmnDBBasicTransaction(QSharedPointer<QCmnDBInterface> connection)
    : m_connection(std::move(connection))
{
}

QCmnDBBasicTransaction::~QCmnDBBasicTransaction() = default;

bool QCmnDBBasicTransaction::begin()
{
    return Run("begin", QStringLiteral("BEGIN TRANSACTION"));
}

bool QCmnDBBasicTransaction::commit()
{
    return Run("commit", QStringLiteral("COMMIT TRANSACTION"));
}

bool QCmnDBBasicTransaction::rollback()
{
    return Run("rollback", QStringLiteral("ROLLBACK TRANSACTION"));
}

bool QCmnDBBasicTransaction::Run(const char* method, const QString& statement)
{
    if (!m_connection)
        return false;
    const QSqlError error = m_connection->Exec(statement).lastError();
    if (error.type() == QSqlError::NoError)
        return true;
    qWarning().noquote()
        << QStringLiteral("[QCmnDBTransaction::%1] ERROR - %2 refused:").arg(QLatin1String(method), statement)
        << error.text();
    return false;
}

} // namespace Database
