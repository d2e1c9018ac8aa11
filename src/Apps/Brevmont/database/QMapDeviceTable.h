#pragma once

#include "MapDevice.h"

#include <QList>

namespace Database {

class QLedgrinClient;

// tbl_map_device: items placed on the e-maps; a figure item keeps its shape in the
// column of its kind.
class QMapDeviceTable {
public:
    explicit QMapDeviceTable(const QLedgrinClient& client);

    bool Insert(const TySpMapDevice& item) const;
    bool Update(const TySpMapDevice& item) const;
    bool Delete(const QString& mapDeviceGuid) const;
    bool Select(QList<TySpMapDevice>& items) const;

private:
    bool Write(const char* sql, const TySpMapDevice& item) const;

    const QLedgrinClient& m_client;
};

} // namespace Database
