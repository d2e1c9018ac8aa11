#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

// One hit of a bookmark search.
struct BookmarkSearchData
{
    int nTblType = 0;
    int nPosition = 0;      // page x 9 + row
    int nBookmarkIndex = 0; // the row's key
    QString strName;
    int nDeviceIndex = 0;   // the table shows this device's name
    int nDeviceIndex2 = 0;
    int nRemain = 0;
    QDateTime dtTime;
};

typedef BookmarkSearchData ST_BOOKMARK_SEARCH_DATA;
Q_DECLARE_METATYPE(ST_BOOKMARK_SEARCH_DATA)
