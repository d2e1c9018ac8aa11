#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>

namespace Database {

// The parent index that a group takes in a list insert: the index that the first
// group of the list whose run-time key is parentKey holds at that moment (its new
// row id when it was written earlier in the same call). 0 when parentKey is empty
// (a top-level group) or when no group of the list has that key.
template <class Record, class KeyOf, class IndexOf>
qint64 ParentIndexInList(
    const QList<QSharedPointer<Record>>& records, const QString& parentKey, KeyOf keyOf, IndexOf indexOf)
{
    if (parentKey.isEmpty())
        return 0;
    for (const QSharedPointer<Record>& record : records) {
        if (record && keyOf(*record) == parentKey)
            return indexOf(*record);
    }
    return 0;
}

} // namespace Database
