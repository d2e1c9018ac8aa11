#pragma once

#include "DeviceInfo.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

// The device records of the configuration by GUID, in GUID order, with indexes by
// row index and by unique key. A record's row index and unique key are read when it
// is stored: a record whose row or key changes is stored again. Takes no lock.
class CDeviceRecords
{
    struct Entry;

public:
    using mapped_type = TySpDeviceInfo;

    class const_iterator
    {
    public:
        explicit const_iterator(QMap<QString, Entry>::const_iterator it) : m_it(it) {}
        const TySpDeviceInfo& operator*() const { return m_it->record; }
        const_iterator& operator++()
        {
            ++m_it;
            return *this;
        }
        bool operator!=(const const_iterator& other) const { return m_it != other.m_it; }

    private:
        QMap<QString, Entry>::const_iterator m_it;
    };

    const_iterator begin() const { return const_iterator(m_byGuid.constBegin()); }
    const_iterator end() const { return const_iterator(m_byGuid.constEnd()); }
    int size() const { return m_byGuid.size(); }
    bool contains(const QString& strGuid) const { return m_byGuid.contains(strGuid); }
    TySpDeviceInfo value(const QString& strGuid) const { return m_byGuid.value(strGuid).record; }
    QList<TySpDeviceInfo> values() const;

    // Stores the record under the GUID in place of the one there.
    void insert(const QString& strGuid, const TySpDeviceInfo& spDevice);
    int remove(const QString& strGuid);
    // Makes room in the indexes for that many records.
    void reserve(int count);
    void clear();

    // The first record, in GUID order, of that row index or unique key; null when none.
    TySpDeviceInfo ByRow(qint64 nIndex) const;
    TySpDeviceInfo ByUniqueKey(const QString& strKey) const;

private:
    struct Entry {
        TySpDeviceInfo record;
        qint64 row = 0;
        QString key;
    };
    struct Indexed {
        QString guid;
        TySpDeviceInfo record;
    };
    // The records of one row index or unique key with their GUIDs. Nearly every key has one
    // record: it is kept apart from those of keys with more, so that a look-up is one find.
    template <class Key> class Index
    {
    public:
        void insert(const Key& key, const Indexed& entry);
        void forget(const Key& key, const QString& strGuid);
        void reserve(int count);
        void clear();
        // Of the key's records, the first in GUID order.
        TySpDeviceInfo first(const Key& key) const;

    private:
        QHash<Key, Indexed> m_one;
        QMultiHash<Key, Indexed> m_more;
    };

    QMap<QString, Entry> m_byGuid;
    Index<qint64> m_byRow;
    Index<QString> m_byKey;
};
