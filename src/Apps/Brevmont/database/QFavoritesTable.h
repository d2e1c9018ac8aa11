#pragma once

#include "FavoriteStruct.h"

#include <QList>

namespace Database {

class QLedgrinClient;

// tbl_favorites: saved live-view sessions with their names and display order.
class QFavoritesTable {
public:
    explicit QFavoritesTable(const QLedgrinClient& client);

    // Stores the row count plus one as the row's sequence; the record gets the new
    // row id as its index and sequence and a new unique key.
    bool Insert(const TySpFavoriteInfo& favorite) const;
    bool Update(const TySpFavoriteInfo& favorite) const;
    bool Delete(int favoriteIndex) const;
    bool Select(QList<TySpFavoriteInfo>& favorites) const;

private:
    const QLedgrinClient& m_client;
};

} // namespace Database
