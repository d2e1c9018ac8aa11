#include "QCmnDB.h"

#include "QCmnDBPrivate.h"

#include <QSharedPointer>

namespace Database {

QCmnDB::QCmnDB() = default;

QCmnDB::QCmnDB(const QSqlDatabase& database, const QString& identity, const QString& type)
    : m_handle(std::make_unique<nsDetail::QCmnDBPrivate>(database))
    , m_identity(identity)
    , m_type(type)
{
}

QCmnDB::~QCmnDB() = default;

bool QCmnDB::IsOpen() const
{
    return m_handle && m_handle->isOpen();
}

bool QCmnDB::IsValid() const
{
    return m_handle && m_handle->isValid();
}

void QCmnDB::Close()
{
    if (m_handle)
        m_handle->Close();
}

QCmnDB::operator QSqlDatabase() const
{
    return m_handle ? QSqlDatabase(*m_handle) : QSqlDatabase();
}

QSqlQuery QCmnDB::Exec(const QString& sql)
{
    return m_handle ? m_handle->exec(sql) : QSqlQuery();
}

QString QCmnDB::GetDBIdentity() const
{
    return m_identity;
}

void QCmnDB::SetDBIdentity(const QString& identity)
{
    m_identity = identity;
}

QString QCmnDB::GetDBType() const
{
    return m_type;
}

void QCmnDB::SetDBType(const QString& type)
{
    m_type = type;
}

QSharedPointer<QCmnDBInterface> QCmnDB::Share(
    const QSqlDatabase& database, const QString& identity, const QString& type)
{
    return QSharedPointer<QCmnDBInterface>(new QCmnDB(database, identity, type),
        [](QCmnDBInterface* connection) { delete static_cast<QCmnDB*>(connection); });
}

} // namespace Database
