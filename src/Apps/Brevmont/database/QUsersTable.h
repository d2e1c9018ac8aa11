#pragma once

#include "UserInfo.h"

#include <QList>

namespace Database {

class QLedgrinClient;
class QWriteTransaction;

// tbl_users: operator accounts; passwords are stored encrypted.
class QUsersTable {
public:
    explicit QUsersTable(const QLedgrinClient& client);

    // Inserts every user in one transaction and gives each its new index and unique key.
    bool Insert(const QList<TySpUserInfo>& users) const;
    bool Update(const TySpUserInfo& user) const;
    bool Delete(int userIndex) const;
    bool DeleteAll() const;
    bool Select(QList<TySpUserInfo>& users) const;

private:
    bool InsertOne(QWriteTransaction& transaction, const TySpUserInfo& user) const;

    const QLedgrinClient& m_client;
};

} // namespace Database
