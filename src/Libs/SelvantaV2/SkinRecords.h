#pragma once

#include <Basis/Common/CSkinEntry.h>

#include <QMap>

// Releasing skin records together with everything they own.
namespace GUI_SKIN {

struct IMAGEINFO;

void Release(QFont* font);
void Release(QColor* colour);
void Release(QCursor* cursor);
void Release(_STATICIMG* record);
void Release(BUTTONIMG* record);
void Release(TEXT_BUTTON* record);
void Release(ICONIMG* record);
void Release(PIXIMG* record);
void Release(GIFIMG* record);
void Release(LINEINFO* record);
void Release(IMAGEINFO* record);

// Releases every record of the table and empties it.
template <typename Record>
void ReleaseAll(QMap<quint32, Record*>& table)
{
    for (Record* record : qAsConst(table))
        Release(record);
    table.clear();
}

// Stores the record under the id, releasing one stored there before.
template <typename Record>
void Store(QMap<quint32, Record*>& table, quint32 id, Record* record)
{
    const auto found = table.find(id);
    if (found != table.end() && found.value() != record)
        Release(found.value());
    table.insert(id, record);
}

// The record stored under the id, or null; never adds an entry.
template <typename Record>
Record* Find(const QMap<quint32, Record*>& table, quint32 id)
{
    const auto found = table.constFind(id);
    return found == table.constEnd() ? nullptr : found.value();
}

// True when every id from 0 to the number of entries minus one holds a
// record that passes the test.
template <typename Record, typename Test>
bool EveryId(const QMap<quint32, Record*>& table, Test passes)
{
    for (quint32 id = 0; id < quint32(table.size()); ++id) {
        const Record* record = Find(table, id);
        if (!record || !passes(*record))
            return false;
    }
    return true;
}

} // namespace GUI_SKIN
