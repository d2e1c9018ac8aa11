#pragma once

#include "EventPolicyStruct.h"

#include <QList>

namespace Database {

class QLedgrinClient;

// tbl_eventpolicy: event policies with their value maps and weekly schedule stored as
// stream blobs and their devices as index lists.
class QEventPolicyTable {
public:
    explicit QEventPolicyTable(const QLedgrinClient& client);

    bool Insert(const TySpEventPolicy& policy) const;
    bool Update(const TySpEventPolicy& policy) const;
    bool Select(QList<TySpEventPolicy>& policies) const;
    bool Delete(int eventPolicyIndex) const;
    bool DeleteAll() const;

private:
    const QLedgrinClient& m_client;
};

} // namespace Database
