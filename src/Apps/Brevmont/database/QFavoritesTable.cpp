#include "QFavoritesTable.h"

#include "DatabaseStatements.h"
#include "QWriteTransaction.h"

#include <QUuid>

namespace Database {

QFavoritesTable::QFavoritesTable(const QLedgrinClient& client)
    : m_client(client)
{
}

bool QFavoritesTable::Insert(const TySpFavoriteInfo& favorite) const
{
    return QWriteTransaction::WriteEach(
        m_client, QList<TySpFavoriteInfo>{favorite}, [](QWriteTransaction& transaction, const TySpFavoriteInfo& one) {
            transaction.OnRollback(
                [one, key = one->unique_key, index = one->favorite_index, sequence = one->sequence] {
                    one->unique_key = key;
                    one->favorite_index = index;
                    one->sequence = sequence;
                });
            one->unique_key = QUuid::createUuid().toString();
            qlonglong rowId = 0;
            const bool inserted = transaction.Run(
                QLatin1String(Sql::kInsertFavorites),
                [&](QSqlQuery& query) {
                    query.bindValue(QStringLiteral(":favorite_name"), one->favorite_name);
                    query.bindValue(QStringLiteral(":favorite_xml"), one->favorite_xml);
                    query.bindValue(QStringLiteral(":unique_key"), one->unique_key);
                },
                &rowId);
            if (inserted) {
                one->favorite_index = static_cast<int>(rowId);
                one->sequence = static_cast<int>(rowId);
            }
            return inserted;
        });
}

bool QFavoritesTable::Update(const TySpFavoriteInfo& favorite) const
{
    return favorite
        && QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kUpdateFavorites), [&](QSqlQuery& query) {
               query.bindValue(QStringLiteral(":favorite_name"), favorite->favorite_name);
               query.bindValue(QStringLiteral(":favorite_xml"), favorite->favorite_xml);
               query.bindValue(QStringLiteral(":favorite_index"), static_cast<qlonglong>(favorite->favorite_index));
               query.bindValue(QStringLiteral(":sequence"), static_cast<uint>(favorite->sequence));
           });
}

bool QFavoritesTable::Delete(int favoriteIndex) const
{
    return QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kDeleteFavorites),
        [favoriteIndex](QSqlQuery& query) { query.bindValue(QStringLiteral(":favorite_index"), favoriteIndex); });
}

bool QFavoritesTable::Select(QList<TySpFavoriteInfo>& favorites) const
{
    return m_client.ReadAll(QLatin1String(Sql::kSelectFavorites), favorites, [this](const QSqlQuery& query) {
        auto value = [&](const char* column) { return m_client.Value(query, QLatin1String(column)); };
        const TySpFavoriteInfo favorite = TySpFavoriteInfo::create();
        favorite->favorite_index = value("favorite_index").toInt();
        favorite->favorite_name = value("favorite_name").toString();
        favorite->favorite_xml = value("favorite_xml").toString();
        favorite->unique_key = value("unique_key").toString();
        favorite->sequence = value("sequence").toInt();
        return favorite;
    });
}

} // namespace Database
