/*
 * Declares the calls that store, change, delete and list these groups through a client the caller
 * provides.
 */
#pragma once

#include "MapDeviceGroup.h"

#include <QList>

namespace Database {

class QLedgrinClient;

// tbl_map_device_group: groups of items on one e-map.
class QMapDeviceGroupTable {
public:
    explicit QMapDeviceGroupTable(const QLedgrinClient& client);

    bool Insert(const TySpMapDeviceGroup& group) const;
    bool Update(const TySpMapDeviceGroup& group) const;
    bool Delete(const QString& groupGuid) const;
    bool Select(QList<TySpMapDeviceGroup>& groups) const;

private:
    bool Write(const char* sql, const TySpMapDeviceGroup& group) const;

    // Held by reference, so the client must outlive this object.
    const QLedgrinClient& m_client;
};

} // namespace Database
