#pragma once

#include "UserGroupStruct.h"

#include <QList>

namespace Database {

class QLedgrinClient;
class QWriteTransaction;

// tbl_user_groups: user groups with their authorities and allowed records.
class QUserGroupsTable {
public:
    explicit QUserGroupsTable(const QLedgrinClient& client);

    bool Insert(const TySpUserGroupInfo& group) const;
    // Inserts the groups in one transaction; each group's parent index is taken from
    // the group of the list whose run-time key is its parent key.
    bool Insert(const QList<TySpUserGroupInfo>& groups) const;
    bool Update(const TySpUserGroupInfo& group) const;
    bool Delete(int userGroupIndex) const;
    bool DeleteAll() const;
    bool Select(QList<TySpUserGroupInfo>& groups) const;

private:
    bool InsertOne(QWriteTransaction& transaction, const TySpUserGroupInfo& group) const;

    const QLedgrinClient& m_client;
};

} // namespace Database
