#pragma once

#include "BookmarkStruct.h"

#include <QList>

namespace Database {

class QLedgrinClient;

// tbl_bookmarks: named points in time on a device's recordings.
class QBookmarksTable {
public:
    explicit QBookmarksTable(const QLedgrinClient& client);

    // The record gets the new row id as its index and a new unique key.
    bool Insert(tagBookmarkStruct& bookmark) const;
    bool Select(QList<tagBookmarkStruct>& bookmarks) const;
    bool SelectByDevice(QList<tagBookmarkStruct>& bookmarks, int deviceIndex) const;
    // The name is matched as a literal part of the bookmark's name.
    bool SelectByTimeAndName(QList<tagBookmarkStruct>& bookmarks, int deviceIndex, unsigned long long start,
        unsigned long long end, const QString& name) const;
    bool Delete(int bookmarkIndex) const;

private:
    const QLedgrinClient& m_client;
};

} // namespace Database
