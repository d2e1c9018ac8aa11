#include "QCmnDBPrivate.h"

namespace Database {
namespace nsDetail {

QCmnDBPrivate::QCmnDBPrivate(const QSqlDatabase& other)
    : QSqlDatabase(other)
{
}

void QCmnDBPrivate::Close()
{
    const QString name = connectionName();
    close();
    QSqlDatabase::operator=(QSqlDatabase());
    if (!name.isEmpty())
        QSqlDatabase::removeDatabase(name);
}

} // namespace nsDetail
} // namespace Database
