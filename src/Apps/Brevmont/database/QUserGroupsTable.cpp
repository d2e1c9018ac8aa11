#include "QUserGroupsTable.h"

#include "DatabaseStatements.h"
#include "ParentIndexInList.h"
#include "QWriteTransaction.h"

#include <QUuid>

namespace Database {

namespace {

// Binds the columns that insert and update share.
void BindUserGroup(QSqlQuery& query, const tagUserGroupStruct& group)
{
    query.bindValue(QStringLiteral(":parent_user_group_index"), group.parent_user_group_index);
    query.bindValue(QStringLiteral(":user_group_name"), group.user_group_name);
    query.bindValue(QStringLiteral(":permission_level"), group.permission_level);
    query.bindValue(QStringLiteral(":authority"), static_cast<qulonglong>(group.authority));
    query.bindValue(QStringLiteral(":allow_device"), group.allow_device);
    query.bindValue(QStringLiteral(":allow_favorite"), group.allow_favorite);
    query.bindValue(QStringLiteral(":allow_device_group"), group.allow_device_group);
}

} // namespace

QUserGroupsTable::QUserGroupsTable(const QLedgrinClient& client)
    : m_client(client)
{
}

bool QUserGroupsTable::Insert(const TySpUserGroupInfo& group) const
{
    return QWriteTransaction::WriteEach(m_client, QList<TySpUserGroupInfo>{group},
        [this](QWriteTransaction& transaction, const TySpUserGroupInfo& one) { return InsertOne(transaction, one); });
}

bool QUserGroupsTable::Insert(const QList<TySpUserGroupInfo>& groups) const
{
    return QWriteTransaction::WriteEach(
        m_client, groups, [&](QWriteTransaction& transaction, const TySpUserGroupInfo& group) {
            const int parent = static_cast<int>(ParentIndexInList(
                groups, group->parent_user_group_guid, [](const tagUserGroupStruct& g) { return g.user_group_guid; },
                [](const tagUserGroupStruct& g) { return g.user_group_index; }));
            transaction.OnRollback(
                [group, old = group->parent_user_group_index] { group->parent_user_group_index = old; });
            group->parent_user_group_index = parent;
            return InsertOne(transaction, group);
        });
}

bool QUserGroupsTable::InsertOne(QWriteTransaction& transaction, const TySpUserGroupInfo& group) const
{
    transaction.OnRollback([group, key = group->unique_key, index = group->user_group_index] {
        group->unique_key = key;
        group->user_group_index = index;
    });
    group->unique_key = QUuid::createUuid().toString();
    qlonglong rowId = 0;
    const bool inserted = transaction.Run(
        QLatin1String(Sql::kInsertUserGroups),
        [&](QSqlQuery& query) {
            BindUserGroup(query, *group);
            query.bindValue(QStringLiteral(":unique_key"), group->unique_key);
        },
        &rowId);
    if (inserted)
        group->user_group_index = static_cast<int>(rowId);
    return inserted;
}

bool QUserGroupsTable::Update(const TySpUserGroupInfo& group) const
{
    return group && QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kUpdateUserGroups), [&](QSqlQuery& query) {
        BindUserGroup(query, *group);
        query.bindValue(QStringLiteral(":user_group_index"), group->user_group_index);
    });
}

bool QUserGroupsTable::Delete(int userGroupIndex) const
{
    return QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kDeleteUserGroups),
        [userGroupIndex](QSqlQuery& query) { query.bindValue(QStringLiteral(":user_group_index"), userGroupIndex); });
}

bool QUserGroupsTable::DeleteAll() const
{
    return QWriteTransaction::RunOnce(m_client, QLatin1String(Sql::kDeleteAllUserGroups), {});
}

bool QUserGroupsTable::Select(QList<TySpUserGroupInfo>& groups) const
{
    return m_client.ReadAll(QLatin1String(Sql::kSelectUserGroups), groups, [this](const QSqlQuery& query) {
        auto value = [&](const char* column) { return m_client.Value(query, QLatin1String(column)); };
        const TySpUserGroupInfo group = TySpUserGroupInfo::create();
        group->user_group_index = value("user_group_index").toInt();
        group->parent_user_group_index = value("parent_user_group_index").toInt();
        group->user_group_name = value("user_group_name").toString();
        group->permission_level = value("permission_level").toInt();
        group->authority = value("authority").toUInt();
        group->allow_device = value("allow_device").toString();
        group->allow_favorite = value("allow_favorite").toString();
        group->allow_device_group = value("allow_device_group").toString();
        group->unique_key = value("unique_key").toString();
        return group;
    });
}

} // namespace Database
