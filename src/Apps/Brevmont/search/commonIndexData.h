#pragma once

#include <QList>
#include <QMetaType>
#include <QStringList>

// One entry of a short indexed list: one text per column and a code.
struct commonIndexData
{
    int nTblType = 0;
    QStringList listNames; // the row's key, by position
    qint64 nNumber = 0;    // event-type code (-1 for "All Event"), or a 1-based preset number
    QList<int> listAlignments; // per column, empty for the default
};

typedef commonIndexData COMMON_INDEX_DATA;
Q_DECLARE_METATYPE(COMMON_INDEX_DATA)
