#include "QInformationsTable.h"

#include "DatabaseStatements.h"
#include "QWriteTransaction.h"

namespace Database {

namespace {

QLedgrinClient::Binder BindKey(const QString& key)
{
    return [key](QSqlQuery& query) { query.bindValue(QStringLiteral(":_key"), key); };
}

QLedgrinClient::Binder BindPair(const QString& key, const QString& value)
{
    return [key, value](QSqlQuery& query) {
        query.bindValue(QStringLiteral(":_key"), key);
        query.bindValue(QStringLiteral(":_value"), value);
    };
}

} // namespace

QInformationsTable::QInformationsTable(const QLedgrinClient& client)
    : m_client(client)
{
}

bool QInformationsTable::Select(QMap<QString, QString>& informations) const
{
    informations.clear();
    const bool read = m_client.Read(QLatin1String(Sql::kSelectInformations), {}, [&](const QSqlQuery& query) {
        informations.insert(m_client.Value(query, QStringLiteral("_key")).toString(),
            m_client.Value(query, QStringLiteral("_value")).toString());
    });
    if (!read)
        informations.clear();
    return read;
}

QString QInformationsTable::SelectByKey(const QString& key) const
{
    QString value;
    m_client.Read(QLatin1String(Sql::kSelectInformationsByKey), BindKey(key),
        [&](const QSqlQuery& query) { value = m_client.Value(query, QStringLiteral("_value")).toString(); });
    return value;
}

bool QInformationsTable::Upsert(const QString& key, const QString& value) const
{
    return QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kUpsertInformations), BindPair(key, value));
}

bool QInformationsTable::Upsert(const QMap<QString, QString>& informations) const
{
    if (informations.isEmpty())
        return false;
    QWriteTransaction transaction(m_client);
    for (auto pair = informations.cbegin(); pair != informations.cend(); ++pair) {
        if (!transaction.Run(QLatin1String(Sql::kUpsertInformations), BindPair(pair.key(), pair.value())))
            return false;
    }
    return transaction.Commit();
}

bool QInformationsTable::Delete(const QString& key) const
{
    return QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kDeleteInformations), BindKey(key));
}

bool QInformationsTable::DeleteAll() const
{
    return QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kDeleteAllInformations), {});
}

} // namespace Database
