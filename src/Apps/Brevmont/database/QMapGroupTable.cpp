/*
 * Writes the e-map groups to the database and reads them back as shared records. Insert and Update
 * use the same binder, so their statements must share the placeholder names. The parent is stored
 * as a GUID in each row, and Select returns a flat list without linking the groups. HasRootGroup
 * searches that list for one fixed GUID.
 */
#include "QMapGroupTable.h"

#include "DatabaseStatements.h"
#include "QWriteTransaction.h"

#include <algorithm>

namespace Database {

namespace {

// Compared with case, so a group stored as "Root" does not count as the root.
const QString kRootGroupGuid = QStringLiteral("root");

QLedgrinClient::Binder BindMapGroup(const stMapGroup& group)
{
    // The binder keeps a reference to the group, so the record must live until the statement has
    // run. Insert and Update use it within the one call, while the caller's pointer holds the
    // record.
    return [&group](QSqlQuery& query) {
        query.bindValue(QStringLiteral(":map_group_guid"), group.map_group_guid);
        query.bindValue(QStringLiteral(":map_group_name"), group.map_group_name);
        query.bindValue(QStringLiteral(":parent_map_group_guid"), group.parent_map_group_guid);
        query.bindValue(QStringLiteral(":sequence"), group.sequence);
    };
}

} // namespace

QMapGroupTable::QMapGroupTable(const QLedgrinClient& client)
    : m_client(client)
{
}

bool QMapGroupTable::Insert(const TySpMapGroup& group) const
{
    return group && QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kInsertMapGroup), BindMapGroup(*group));
}

bool QMapGroupTable::Update(const TySpMapGroup& group) const
{
    return group && QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kUpdateMapGroup), BindMapGroup(*group));
}

bool QMapGroupTable::Delete(const QString& mapGroupGuid) const
{
    return QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kDeleteMapGroup),
        [&](QSqlQuery& query) { query.bindValue(QStringLiteral(":map_group_guid"), mapGroupGuid); });
}

bool QMapGroupTable::Select(QList<TySpMapGroup>& groups) const
{
    return m_client.ReadAll(QLatin1String(Sql::kSelectMapGroup), groups, [this](const QSqlQuery& query) {
        auto value = [&](const char* column) { return m_client.Value(query, QLatin1String(column)); };
        const TySpMapGroup group = TySpMapGroup::create();
        group->map_group_guid = value("map_group_guid").toString();
        group->map_group_name = value("map_group_name").toString();
        group->parent_map_group_guid = value("parent_map_group_guid").toString();
        group->sequence = value("sequence").toInt();
        return group;
    });
}

bool QMapGroupTable::HasRootGroup() const
{
    QList<TySpMapGroup> groups;
    // A failed read gives false, the same answer as a table without the root group.
    return Select(groups) && std::any_of(groups.cbegin(), groups.cend(), [](const TySpMapGroup& group) {
        return group->map_group_guid == kRootGroupGuid;
    });
}

} // namespace Database
