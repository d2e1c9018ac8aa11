// The event policies, the informations and the device events of QGlobalConfig.
#include "QGlobalConfig.h"

#include "QConfigDatabase.h"

#include <QDebug>
#include <QReadLocker>
#include <QWriteLocker>

#include <algorithm>

namespace {

const QString kTriggerKey = QStringLiteral("TRIGGER");

// One device whatever record stands for it: by its stored index or key, else by the record.
bool IsSameDevice(const TySpDeviceInfo& a, const TySpDeviceInfo& b)
{
    if (a == b)
        return true;
    if (!a || !b)
        return false;
    if (a->GetDeviceIndex() > 0 && a->GetDeviceIndex() == b->GetDeviceIndex())
        return true;
    return !a->GetUniqueKey().isEmpty() && a->GetUniqueKey() == b->GetUniqueKey();
}

bool IsEqualSchedule(const tagEventPolicyScheduleStruct& a, const tagEventPolicyScheduleStruct& b)
{
    for (int nDay = tagEventPolicyScheduleStruct::FirstDay; nDay <= tagEventPolicyScheduleStruct::LastDay; ++nDay) {
        const QList<bool> listA = a.schedule_map.value(nDay);
        const QList<bool> listB = b.schedule_map.value(nDay);
        for (int nHour = 0; nHour < tagEventPolicyScheduleStruct::Hours; ++nHour) {
            if (listA.value(nHour, true) != listB.value(nHour, true))
                return false;
        }
    }
    return true;
}

bool IsPolicyBefore(const TySpEventPolicy& a, const TySpEventPolicy& b)
{
    const bool bStoredA = a->event_policy_index > 0;
    const bool bStoredB = b->event_policy_index > 0;
    if (bStoredA != bStoredB)
        return bStoredA;
    return a->event_policy_index < b->event_policy_index;
}

} // namespace

QList<TySpDeviceInfo> QGlobalConfig::DevicesFromIndexText(const QString& strIndexes)
{
    QList<TySpDeviceInfo> listDevices;
    if (strIndexes.isEmpty())
        return listDevices;
    for (int nIndex : IndexesFromText(strIndexes)) {
        if (const TySpDeviceInfo spDevice = GetDevice(nIndex))
            listDevices.append(spDevice);
        else
            qDebug() << "device not exist";
    }
    return listDevices;
}

void QGlobalConfig::initLoadEventPolicy()
{
    QList<TySpEventPolicy> listPolicies;
    Database::QConfigDatabase::GetInstance()->selectTblEventPolicy(listPolicies);
    for (const TySpEventPolicy& spPolicy : qAsConst(listPolicies)) {
        if (spPolicy->event_policy_guid.isEmpty())
            spPolicy->event_policy_guid = CreateGUID();
        spPolicy->eventin_devices = DevicesFromIndexText(spPolicy->eventin_device_list);
        spPolicy->eventout_devices = DevicesFromIndexText(spPolicy->eventout_device_list);
        QWriteLocker lock(&m_lckConfig);
        m_mapEventPolicies.insert(spPolicy->event_policy_guid, spPolicy);
    }
}

TySpEventPolicy QGlobalConfig::GetEventPolicy(const QString& strGuid)
{
    QReadLocker lock(&m_lckConfig);
    return m_mapEventPolicies.value(strGuid);
}

TySpEventPolicy QGlobalConfig::GetEventPolicyByUniqueKey(const QString& strKey)
{
    if (strKey.isEmpty())
        return {};
    return FindFirst(m_mapEventPolicies,
                     [&strKey](const tagEventPolicyStruct& policy) { return policy.unique_key == strKey; });
}

QList<TySpEventPolicy> QGlobalConfig::GetAllEventPolicy(bool)
{
    if (!IsLogined())
        return {};
    QList<TySpEventPolicy> listPolicies;
    {
        QReadLocker lock(&m_lckConfig);
        listPolicies = m_mapEventPolicies.values();
    }
    std::sort(listPolicies.begin(), listPolicies.end(), IsPolicyBefore);
    return listPolicies;
}

QList<TySpEventPolicy> QGlobalConfig::GetAllEventPolicyDeepCopy(bool)
{
    QList<TySpEventPolicy> listCopies;
    for (const TySpEventPolicy& spPolicy : GetAllEventPolicy()) {
        TySpEventPolicy spCopy(new tagEventPolicyStruct(*spPolicy));
        spCopy->unique_key.clear();
        listCopies.append(spCopy);
    }
    return listCopies;
}

QList<TySpEventPolicy> QGlobalConfig::GetApplyEventPolicy(TySpDeviceInfo spDevice, eEventInType eType, int nNumber)
{
    if (!IsLogined() || !spDevice)
        return {};
    QList<TySpEventPolicy> listPolicies;
    {
        QReadLocker lock(&m_lckConfig);
        listPolicies = m_mapEventPolicies.values();
    }
    QList<TySpEventPolicy> listApplying;
    for (const TySpEventPolicy& spPolicy : qAsConst(listPolicies)) {
        const bool bHasDevice = std::any_of(spPolicy->eventin_devices.cbegin(), spPolicy->eventin_devices.cend(),
                                            [&](const TySpDeviceInfo& spIn) { return IsSameDevice(spIn, spDevice); });
        if (!bHasDevice || spPolicy->eventin_type != eType)
            continue;
        if (eType == EVENT_IN_TRIGGER && spPolicy->eventin_value_map.value(kTriggerKey).toInt(nullptr, 10) + 1 != nNumber)
            continue;
        listApplying.append(spPolicy);
    }
    return listApplying;
}

bool QGlobalConfig::CreateEventPolicy(TySpEventPolicy spPolicy, bool writeDb)
{
    if (!spPolicy || (writeDb && !Database::QConfigDatabase::GetInstance()->insertTblEventPolicy(spPolicy)))
        return false;
    if (spPolicy->event_policy_guid.isEmpty())
        spPolicy->event_policy_guid = CreateGUID();
    QWriteLocker lock(&m_lckConfig);
    m_mapEventPolicies.insert(spPolicy->event_policy_guid, spPolicy);
    return true;
}

bool QGlobalConfig::UpdateEventPolicy(TySpEventPolicy spPolicy, bool writeDb)
{
    return spPolicy
        && ReplaceStored(m_mapEventPolicies, spPolicy->event_policy_guid, spPolicy, writeDb,
                         [](const TySpEventPolicy& spRecord) { return Database::QConfigDatabase::GetInstance()->updateTblEventPolicy(spRecord); });
}

bool QGlobalConfig::DeleteEventPolicy(const QString& strGuid, bool writeDb)
{
    const TySpEventPolicy spPolicy = GetEventPolicy(strGuid);
    if (!spPolicy
        || (writeDb && !Database::QConfigDatabase::GetInstance()->deleteTblEventPolicy(spPolicy->event_policy_index)))
        return false;
    QWriteLocker lock(&m_lckConfig);
    return m_mapEventPolicies.remove(strGuid) > 0;
}

bool QGlobalConfig::IsEqualEventPolicyInfo(TySpEventPolicy a, TySpEventPolicy b)
{
    return a && b && a->event_policy_guid == b->event_policy_guid && a->eventin_type == b->eventin_type
        && IsEqualMapData(a->eventin_value_map, b->eventin_value_map)
        && IsEqualDeviceList(a->eventin_devices, b->eventin_devices) && a->eventout_type == b->eventout_type
        && IsEqualMapData(a->eventout_value_map, b->eventout_value_map)
        && IsEqualDeviceList(a->eventout_devices, b->eventout_devices)
        && IsEqualSchedule(a->event_schedule, b->event_schedule);
}

bool QGlobalConfig::IsEqualMapData(QMap<QString, QString>& a, QMap<QString, QString>& b)
{
    return a == b;
}

QMap<QString, QString> QGlobalConfig::GetInformations()
{
    QReadLocker lock(&m_lckConfig);
    return m_mapInformations;
}

QString QGlobalConfig::GetInformations(QString strKey)
{
    QReadLocker lock(&m_lckConfig);
    return m_mapInformations.value(strKey);
}

bool QGlobalConfig::UpsertInformations(QString strKey, QString strValue)
{
    if (!Database::QConfigDatabase::GetInstance()->upsertTblInformations(strKey, strValue))
        return false;
    QWriteLocker lock(&m_lckConfig);
    m_mapInformations.insert(strKey, strValue);
    return true;
}

bool QGlobalConfig::UpsertInformations(QMap<QString, QString>& mapPairs)
{
    if (!Database::QConfigDatabase::GetInstance()->upsertTblInformations(mapPairs))
        return false;
    QWriteLocker lock(&m_lckConfig);
    m_mapInformations.insert(mapPairs);
    return true;
}

void QGlobalConfig::ReceivedDeviceEvent(_JVDEVICE_EVENT_INFO_T event)
{
    emit SignalDeviceEvent(event);
}
