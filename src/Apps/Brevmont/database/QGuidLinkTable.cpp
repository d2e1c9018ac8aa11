#include "QGuidLinkTable.h"

#include "QWriteTransaction.h"

namespace Database {

namespace {

QString Parameter(const char* column, const char* suffix = "")
{
    return QLatin1Char(':') + QLatin1String(column) + QLatin1String(suffix);
}

QLedgrinClient::Binder BindPair(
    const QGuidLinkTable::Statements& statements, const QString& first, const QString& second)
{
    return [&statements, first, second](QSqlQuery& query) {
        query.bindValue(Parameter(statements.firstColumn), first);
        query.bindValue(Parameter(statements.secondColumn), second);
    };
}

} // namespace

QGuidLinkTable::QGuidLinkTable(const QLedgrinClient& client, const Statements& statements)
    : m_client(client)
    , m_statements(statements)
{
}

bool QGuidLinkTable::Insert(const QString& first, const QString& second) const
{
    return QWriteTransaction::RunOnce(
        m_client, QLatin1String(m_statements.insert), BindPair(m_statements, first, second));
}

bool QGuidLinkTable::Update(
    const QString& newFirst, const QString& newSecond, const QString& oldFirst, const QString& oldSecond) const
{
    return QWriteTransaction::RunOnce(m_client, QLatin1String(m_statements.update), [&](QSqlQuery& query) {
        query.bindValue(Parameter(m_statements.firstColumn, "_new"), newFirst);
        query.bindValue(Parameter(m_statements.secondColumn, "_new"), newSecond);
        query.bindValue(Parameter(m_statements.firstColumn, "_old"), oldFirst);
        query.bindValue(Parameter(m_statements.secondColumn, "_old"), oldSecond);
    });
}

bool QGuidLinkTable::Delete(const QString& first, const QString& second) const
{
    return QWriteTransaction::RunOnce(
        m_client, QLatin1String(m_statements.remove), BindPair(m_statements, first, second));
}

bool QGuidLinkTable::Select(QList<QPair<QString, QString>>& links) const
{
    return m_client.ReadAll(QLatin1String(m_statements.select), links, [this](const QSqlQuery& query) {
        return qMakePair(m_client.Value(query, QLatin1String(m_statements.firstColumn)).toString(),
            m_client.Value(query, QLatin1String(m_statements.secondColumn)).toString());
    });
}

} // namespace Database
