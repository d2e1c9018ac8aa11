#pragma once

#include "LayoutStruct.h"

#include <QList>
#include <QSharedPointer>

namespace Database {

class QLedgrinClient;

// tbl_layouts: view layouts, the eight built-in grids among them.
class QLayoutsTable {
public:
    using Layout = QSharedPointer<tagLayoutStruct>;

    explicit QLayoutsTable(const QLedgrinClient& client);

    // The record gets the new row id as its index and a new unique key.
    bool Insert(const Layout& layout) const;
    bool Update(const Layout& layout) const;
    bool Select(QList<Layout>& layouts) const;
    bool Delete(int layoutIndex) const;
    bool ExistsViewLayout(int viewLayout) const;
    // Whether rows for all built-in grid numbers are there (duplicates count).
    bool HasBuiltInLayouts() const;
    // Inserts the built-in grids whose numbers have no row, one transaction each.
    void InsertMissingBuiltInLayouts() const;

private:
    const QLedgrinClient& m_client;
};

} // namespace Database
