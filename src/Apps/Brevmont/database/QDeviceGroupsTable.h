#pragma once

#include "DeviceGroupInfo.h"

#include <QList>

namespace Database {

class QLedgrinClient;
class QWriteTransaction;

// tbl_device_groups: the tree of device groups with their member lists.
class QDeviceGroupsTable {
public:
    explicit QDeviceGroupsTable(const QLedgrinClient& client);

    bool Insert(const TySpDeviceGroupInfo& group) const;
    // Inserts the groups in one transaction; each group's parent index is taken from
    // the group of the list whose run-time key is its parent key.
    bool Insert(const QList<TySpDeviceGroupInfo>& groups) const;
    bool Update(const TySpDeviceGroupInfo& group) const;
    bool Delete(int deviceGroupIndex) const;
    bool DeleteAll() const;
    bool Select(QList<TySpDeviceGroupInfo>& groups) const;

private:
    bool InsertOne(QWriteTransaction& transaction, const TySpDeviceGroupInfo& group) const;

    const QLedgrinClient& m_client;
};

} // namespace Database
