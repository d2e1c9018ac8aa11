#include "CDeviceRecords.h"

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
        Forget(m_byRow, it->row, strGuid);
        Forget(m_byKey, it->key, strGuid);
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
    Forget(m_byRow, it->row, strGuid);
    Forget(m_byKey, it->key, strGuid);
    m_byGuid.erase(it);
    return 1;
}

void CDeviceRecords::clear()
{
    m_byGuid.clear();
    m_byRow.clear();
    m_byKey.clear();
}

template <class Key> TySpDeviceInfo CDeviceRecords::First(const Index<Key>& index, const Key& key)
{
    // Nearly always one record; of several, the first in GUID order.
    const Indexed* first = nullptr;
    for (auto it = index.constFind(key); it != index.constEnd() && it.key() == key; ++it) {
        if (!first || it->guid < first->guid)
            first = &it.value();
    }
    return first ? first->record : TySpDeviceInfo();
}

template <class Key> void CDeviceRecords::Forget(Index<Key>& index, const Key& key, const QString& strGuid)
{
    for (auto it = index.find(key); it != index.end() && it.key() == key; ++it) {
        if (it->guid == strGuid) {
            index.erase(it);
            return;
        }
    }
}

TySpDeviceInfo CDeviceRecords::ByRow(qint64 nIndex) const
{
    return First(m_byRow, nIndex);
}

TySpDeviceInfo CDeviceRecords::ByUniqueKey(const QString& strKey) const
{
    return First(m_byKey, strKey);
}
