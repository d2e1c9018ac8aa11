#pragma once

#include "Map.h"

#include <QList>

namespace Database {

class QLedgrinClient;

// tbl_map: the e-maps, keyed by their GUID.
class QMapTable {
public:
    explicit QMapTable(const QLedgrinClient& client);

    bool Insert(const TySpMap& map) const;
    bool Update(const TySpMap& map) const;
    bool Delete(const QString& mapGuid) const;
    // Ordered by sequence.
    bool Select(QList<TySpMap>& maps) const;

private:
    bool Write(const char* sql, const TySpMap& map) const;

    const QLedgrinClient& m_client;
};

} // namespace Database
