/*
 * Stores view layouts as database rows and hands them back as shared records. Writes go through
 * QWriteTransaction, reads through the client, which is held by reference and must outlive this
 * object. Insert changes the caller's record, because the key and the row id are made during the
 * write. Built-in grids are added number by number: each number is looked up first, and a record
 * is built and inserted only when no row was found.
 */
#include "QLayoutsTable.h"

#include "CustomLayout.h"
#include "DatabaseStatements.h"
#include "QWriteTransaction.h"

#include <QDebug>
#include <QUuid>

#include <algorithm>

namespace Database {

QLayoutsTable::QLayoutsTable(const QLedgrinClient& client)
    : m_client(client)
{
}

bool QLayoutsTable::Insert(const Layout& layout) const
{
    return QWriteTransaction::WriteEach(
        m_client, QList<Layout>{layout}, [](QWriteTransaction& transaction, const Layout& one) {
            // Registered before the record is touched, with copies of the old key and index, so a
            // rollback can give the caller's record its former values back.
            transaction.OnRollback([one, key = one->strUniqueKey, index = one->nLayoutIndex] {
                one->strUniqueKey = key;
                one->nLayoutIndex = index;
            });
            one->strUniqueKey = QUuid::createUuid().toString();
            qlonglong rowId = 0;
            const bool inserted = transaction.Run(
                QLatin1String(Sql::kInsertLayouts),
                [&](QSqlQuery& query) {
                    query.bindValue(QStringLiteral(":view_layout"), one->nViewLayout);
                    query.bindValue(QStringLiteral(":layout_name"), one->strLayoutName);
                    query.bindValue(QStringLiteral(":layout_xml"), one->strLayoutXml);
                    query.bindValue(QStringLiteral(":unique_key"), one->strUniqueKey);
                },
                &rowId);
            // The index is replaced only after a successful insert; a failed one leaves the old
            // index in place.
            if (inserted)
                one->nLayoutIndex = static_cast<int>(rowId);
            return inserted;
        });
}

bool QLayoutsTable::Update(const Layout& layout) const
{
    // A null record gives false before a transaction starts. The unique key is not bound, so a
    // changed key in the record takes no part in an update.
    return layout
        && QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kUpdateLayouts), [&](QSqlQuery& query) {
               query.bindValue(QStringLiteral(":view_layout"), layout->nViewLayout);
               query.bindValue(QStringLiteral(":layout_name"), layout->strLayoutName);
               query.bindValue(QStringLiteral(":layout_xml"), layout->strLayoutXml);
               query.bindValue(QStringLiteral(":layout_index"), static_cast<qlonglong>(layout->nLayoutIndex));
           });
}

bool QLayoutsTable::Select(QList<Layout>& layouts) const
{
    return m_client.ReadAll(QLatin1String(Sql::kSelectLayouts), layouts, [this](const QSqlQuery& query) {
        auto value = [&](const char* column) { return m_client.Value(query, QLatin1String(column)); };
        const Layout layout = Layout::create();
        layout->nLayoutIndex = value("layout_index").toInt();
        layout->nViewLayout = value("view_layout").toInt();
        layout->strLayoutName = value("layout_name").toString();
        layout->strLayoutXml = value("layout_xml").toString();
        layout->strUniqueKey = value("unique_key").toString();
        return layout;
    });
}

bool QLayoutsTable::Delete(int layoutIndex) const
{
    return QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kDeleteLayouts),
        [layoutIndex](QSqlQuery& query) { query.bindValue(QStringLiteral(":layout_index"), layoutIndex); });
}

bool QLayoutsTable::ExistsViewLayout(int viewLayout) const
{
    qlonglong count = 0;
    const bool read = m_client.Read(
        QLatin1String(Sql::kCountViewLayout),
        [viewLayout](QSqlQuery& query) { query.bindValue(QStringLiteral(":view_layout"), viewLayout); },
        [&](const QSqlQuery& query) { count = m_client.Value(query, QStringLiteral("layout_count")).toLongLong(); });
    // A failed read and a count of 0 both answer false, so false alone does not prove that the row
    // is absent.
    return read && count > 0;
}

bool QLayoutsTable::HasBuiltInLayouts() const
{
    QList<Layout> layouts;
    if (!Select(layouts))
        return false;
    // Both ends of the range count: 1 and BuiltInCount are built-in numbers, while 0 and
    // BuiltInCount + 1 are not.
    const auto builtIn = std::count_if(layouts.cbegin(), layouts.cend(), [](const Layout& layout) {
        return layout->nViewLayout >= 1 && layout->nViewLayout <= CCustomLayout::BuiltInCount;
    });
    return builtIn >= CCustomLayout::BuiltInCount;
}

void QLayoutsTable::InsertMissingBuiltInLayouts() const
{
    CCustomLayout grids;
    grids.Initialize();
    for (int number = 1; number <= CCustomLayout::BuiltInCount; ++number) {
        CLayoutItem grid;
        // A number that has a row, or for which the grids give no layout, is skipped, so calling
        // this again adds only what is still lacking.
        if (ExistsViewLayout(number) || !grids.GetLayout(number, grid))
            continue;
        const Layout layout = Layout::create();
        layout->nViewLayout = grid.nViewLayout;
        layout->strLayoutName = grid.strName;
        layout->strLayoutXml = grid.Layout2Xml();
        // A failed insert is logged and the loop goes on, so the remaining numbers still get their
        // turn.
        if (!Insert(layout))
            qWarning("[QLayoutsTable::InsertMissingBuiltInLayouts] ERROR - ViewLayout = %d insert fail", number);
    }
}

} // namespace Database
