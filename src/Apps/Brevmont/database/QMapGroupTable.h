#pragma once

#include "MapGroup.h"

#include <QList>

namespace Database {

class QLedgrinClient;

// tbl_map_group: the tree of e-map groups, keyed by their GUID.
class QMapGroupTable {
public:
    explicit QMapGroupTable(const QLedgrinClient& client);

    bool Insert(const TySpMapGroup& group) const;
    bool Update(const TySpMapGroup& group) const;
    bool Delete(const QString& mapGroupGuid) const;
    // Ordered by sequence.
    bool Select(QList<TySpMapGroup>& groups) const;
    // Whether the group with the GUID "root" is stored.
    bool HasRootGroup() const;

private:
    const QLedgrinClient& m_client;
};

} // namespace Database
