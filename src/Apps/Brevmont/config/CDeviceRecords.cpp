#include "CDeviceRecords.h"

template <class Key> void CDeviceRecords::Index<Key>::insert(const Key& key, const Indexed& entry)
{
    // One look-up: a slot that holds no record yet is the key's first.
    Indexed& slot = m_one[key];
    if (slot.record)
        m_more.insert(key, entry);
    else
        slot = entry;
}

template <class Key> void CDeviceRecords::Index<Key>::forget(const Key& key, const QString& strGuid)
{
    const auto it = m_one.find(key);
    if (it == m_one.end())
        return;
    if (it->guid == strGuid) {
        // One of the key's other records, if any, takes the place.
        const auto other = m_more.find(key);
        if (other == m_more.end()) {
            m_one.erase(it);
        } else {
            it.value() = other.value();
            m_more.erase(other);
        }
        return;
    }
    for (auto other = m_more.find(key); other != m_more.end() && other.key() == key; ++other) {
        if (other->guid == strGuid) {
            m_more.erase(other);
            return;
        }
    }
}

template <class Key> void CDeviceRecords::Index<Key>::reserve(int count)
{
    m_one.reserve(count);
}

template <class Key> void CDeviceRecords::Index<Key>::clear()
{
    m_one.clear();
    m_more.clear();
}

template <class Key> TySpDeviceInfo CDeviceRecords::Index<Key>::first(const Key& key) const
{
    const auto it = m_one.constFind(key);
    if (it == m_one.constEnd())
        return {};
    const Indexed* first = &it.value();
    if (!m_more.isEmpty()) {
        for (auto other = m_more.constFind(key); other != m_more.constEnd() && other.key() == key; ++other) {
            if (other->guid < first->guid)
                first = &other.value();
        }
    }
    return first->record;
}

QList<TySpDeviceInfo> CDeviceRecords::values() const
{
    QList<TySpDeviceInfo> listRecords;
    listRecords.reserve(m_byGuid.size());
    for (const Entry& entry : m_byGuid)
        listRecords.append(entry.record);
    return listRecords;
}

void CDeviceRecords::insert(const QString& strGuid, const TySpDeviceInfo& spDevice)
{
    const Entry entry{spDevice, spDevice->GetDeviceIndex(), spDevice->GetUniqueKey()};
    // A GUID after every one there goes to the end; otherwise one walk finds the record
    // there or the place of the new one.
    auto it = m_byGuid.isEmpty() || m_byGuid.lastKey() < strGuid ? m_byGuid.end() : m_byGuid.lowerBound(strGuid);
    if (it != m_byGuid.end() && it.key() == strGuid) {
        m_byRow.forget(it->row, strGuid);
        m_byKey.forget(it->key, strGuid);
        it.value() = entry;
    } else {
        m_byGuid.insert(it, strGuid, entry);
    }
    m_byRow.insert(entry.row, {strGuid, spDevice});
    m_byKey.insert(entry.key, {strGuid, spDevice});
}

int CDeviceRecords::remove(const QString& strGuid)
{
    const auto it = m_byGuid.find(strGuid);
    if (it == m_byGuid.end())
        return 0;
    m_byRow.forget(it->row, strGuid);
    m_byKey.forget(it->key, strGuid);
    m_byGuid.erase(it);
    return 1;
}

void CDeviceRecords::reserve(int count)
{
    m_byRow.reserve(count);
    m_byKey.reserve(count);
}

void CDeviceRecords::clear()
{
    m_byGuid.clear();
    m_byRow.clear();
    m_byKey.clear();
}

TySpDeviceInfo CDeviceRecords::ByRow(qint64 nIndex) const
{
    return m_byRow.first(nIndex);
}

TySpDeviceInfo CDeviceRecords::ByUniqueKey(const QString& strKey) const
{
    return m_byKey.first(strKey);
}
