#include "QDeviceGroupsTable.h"

#include "DatabaseStatements.h"
#include "ParentIndexInList.h"
#include "QWriteTransaction.h"

#include <QUuid>

namespace Database {

namespace {

// Binds the columns that insert and update share.
void BindDeviceGroup(QSqlQuery& query, const _DEVICE_GROUP_INFO& group)
{
    query.bindValue(
        QStringLiteral(":parent_device_group_index"), static_cast<qlonglong>(group.parent_device_group_index));
    query.bindValue(QStringLiteral(":device_group_name"), group.device_group_name);
    query.bindValue(QStringLiteral(":device_list"), group.device_list);
}

} // namespace

QDeviceGroupsTable::QDeviceGroupsTable(const QLedgrinClient& client)
    : m_client(client)
{
}

bool QDeviceGroupsTable::Insert(const TySpDeviceGroupInfo& group) const
{
    return QWriteTransaction::WriteEach(m_client, QList<TySpDeviceGroupInfo>{group},
        [this](QWriteTransaction& transaction, const TySpDeviceGroupInfo& one) { return InsertOne(transaction, one); });
}

bool QDeviceGroupsTable::Insert(const QList<TySpDeviceGroupInfo>& groups) const
{
    return QWriteTransaction::WriteEach(
        m_client, groups, [&](QWriteTransaction& transaction, const TySpDeviceGroupInfo& group) {
            const qint64 parent = ParentIndexInList(
                groups, group->parent_device_group_guid,
                [](const _DEVICE_GROUP_INFO& g) { return g.device_group_guid; },
                [](const _DEVICE_GROUP_INFO& g) { return g.device_group_index; });
            transaction.OnRollback(
                [group, old = group->parent_device_group_index] { group->parent_device_group_index = old; });
            group->parent_device_group_index = parent;
            return InsertOne(transaction, group);
        });
}

bool QDeviceGroupsTable::InsertOne(QWriteTransaction& transaction, const TySpDeviceGroupInfo& group) const
{
    transaction.OnRollback(
        [group, key = group->unique_key, index = group->device_group_index, sequence = group->sequence] {
            group->unique_key = key;
            group->device_group_index = index;
            group->sequence = sequence;
        });
    group->unique_key = QUuid::createUuid().toString();
    qlonglong rowId = 0;
    const bool inserted = transaction.Run(
        QLatin1String(Sql::kInsertDeviceGroups),
        [&](QSqlQuery& query) {
            BindDeviceGroup(query, *group);
            query.bindValue(QStringLiteral(":unique_key"), group->unique_key);
        },
        &rowId);
    if (inserted) {
        group->device_group_index = static_cast<int>(rowId);
        group->sequence = static_cast<int>(rowId);
    }
    return inserted;
}

bool QDeviceGroupsTable::Update(const TySpDeviceGroupInfo& group) const
{
    return group
        && QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kUpdateDeviceGroups), [&](QSqlQuery& query) {
               BindDeviceGroup(query, *group);
               query.bindValue(
                   QStringLiteral(":device_group_index"), static_cast<qlonglong>(group->device_group_index));
               query.bindValue(QStringLiteral(":sequence"), static_cast<uint>(group->sequence));
           });
}

bool QDeviceGroupsTable::Delete(int deviceGroupIndex) const
{
    return QWriteTransaction::RunOnce(
        m_client, QLatin1String(Sql::kDeleteDeviceGroups), [deviceGroupIndex](QSqlQuery& query) {
            query.bindValue(QStringLiteral(":device_group_index"), deviceGroupIndex);
        });
}

bool QDeviceGroupsTable::DeleteAll() const
{
    return QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kDeleteAllDeviceGroups), {});
}

bool QDeviceGroupsTable::Select(QList<TySpDeviceGroupInfo>& groups) const
{
    return m_client.ReadAll(QLatin1String(Sql::kSelectDeviceGroups), groups, [this](const QSqlQuery& query) {
        auto value = [&](const char* column) { return m_client.Value(query, QLatin1String(column)); };
        const TySpDeviceGroupInfo group = TySpDeviceGroupInfo::create();
        group->device_group_index = value("device_group_index").toUInt();
        group->parent_device_group_index = value("parent_device_group_index").toInt();
        group->device_group_name = value("device_group_name").toString();
        group->device_list = value("device_list").toString();
        group->unique_key = value("unique_key").toString();
        group->sequence = value("sequence").toInt();
        return group;
    });
}

} // namespace Database
