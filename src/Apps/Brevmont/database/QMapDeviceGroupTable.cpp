/*
 * Writes device groups to the database and reads them back as shared records. Insert and Update
 * both go through Write, which binds the same set of values for either statement, so the two
 * statements must agree on the placeholder names. The spare texts are bound and read by helpers
 * that the other e-map tables use too.
 */
#include "QMapDeviceGroupTable.h"

#include "DatabaseStatements.h"
#include "MapSpareTextColumns.h"
#include "QWriteTransaction.h"

namespace Database {

QMapDeviceGroupTable::QMapDeviceGroupTable(const QLedgrinClient& client)
    : m_client(client)
{
}

bool QMapDeviceGroupTable::Insert(const TySpMapDeviceGroup& group) const
{
    return Write(Sql::kInsertMapDeviceGroup, group);
}

bool QMapDeviceGroupTable::Update(const TySpMapDeviceGroup& group) const
{
    return Write(Sql::kUpdateMapDeviceGroup, group);
}

bool QMapDeviceGroupTable::Write(const char* sql, const TySpMapDeviceGroup& group) const
{
    // A null record returns false before any transaction starts.
    return group && QWriteTransaction::RunOnce(m_client, QLatin1String(sql), [&](QSqlQuery& query) {
        query.bindValue(QStringLiteral(":group_guid"), group->group_guid);
        query.bindValue(QStringLiteral(":map_guid"), group->map_guid);
        query.bindValue(QStringLiteral(":group_name"), group->group_name);
        query.bindValue(QStringLiteral(":group_color"), static_cast<qlonglong>(group->group_color));
        BindSpareTexts(query, *group);
        query.bindValue(QStringLiteral(":sequence"), group->sequence);
    });
}

bool QMapDeviceGroupTable::Delete(const QString& groupGuid) const
{
    return QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kDeleteMapDeviceGroup),
        [&](QSqlQuery& query) { query.bindValue(QStringLiteral(":group_guid"), groupGuid); });
}

bool QMapDeviceGroupTable::Select(QList<TySpMapDeviceGroup>& groups) const
{
    // ReadAll empties the list first and again after a failed read, so old groups do not remain in
    // it.
    return m_client.ReadAll(QLatin1String(Sql::kSelectMapDeviceGroup), groups, [this](const QSqlQuery& query) {
        auto value = [&](const char* column) { return m_client.Value(query, QLatin1String(column)); };
        const TySpMapDeviceGroup group = TySpMapDeviceGroup::create();
        group->group_guid = value("group_guid").toString();
        group->map_guid = value("map_guid").toString();
        group->group_name = value("group_name").toString();
        // Read as 64 bits and then narrowed: 4294901760 fits quint32 but is above the int maximum
        // of 2147483647.
        group->group_color = static_cast<quint32>(value("group_color").toLongLong());
        ReadSpareTexts(m_client, query, *group);
        group->sequence = value("sequence").toInt();
        return group;
    });
}

} // namespace Database
