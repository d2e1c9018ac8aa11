// The e-map records of QGlobalConfig and their copy for the setup window.
#include "QGlobalConfig.h"

#include "QConfigDatabase.h"

#include <QReadLocker>
#include <QSet>
#include <QWriteLocker>

#include <cmath>

namespace {

const double kPointTolerance = 1e-12;

Database::QConfigDatabase* Db()
{
    return Database::QConfigDatabase::GetInstance();
}

template <class T> QSharedPointer<T> DeepCopy(const QSharedPointer<T>& spSource)
{
    return QSharedPointer<T>(new T(*spSource));
}

// An item keeps only the geometry of its own figure kind.
template <> TySpMapDevice DeepCopy(const TySpMapDevice& spSource)
{
    TySpMapDevice spCopy(new stMapdevice(*spSource));
    const int nKind = spSource->dev_sub_type;
    if (nKind != stMapdevice::SubTypeLine)
        spCopy->line_x = spCopy->line_y = 0.0;
    if (nKind != stMapdevice::SubTypeRect)
        spCopy->rect_x = spCopy->rect_y = 0.0;
    if (nKind != stMapdevice::SubTypeCircle)
        spCopy->circle_x = spCopy->circle_y = 0.0;
    if (nKind != stMapdevice::SubTypePolygon)
        spCopy->polygon.clear();
    return spCopy;
}

template <class Map> void CopyRecordsInto(Map& target, const Map& source)
{
    target.clear();
    for (auto it = source.constBegin(); it != source.constEnd(); ++it)
        target.insert(it.key(), DeepCopy(it.value()));
}

// A relation holds each pair once; the newest value of a key comes first.
void AddRelation(QMultiMap<QString, QString>& relation, const QString& strKey, const QString& strValue)
{
    if (!relation.contains(strKey, strValue))
        relation.insert(strKey, strValue);
}

bool RemoveRelation(QMultiMap<QString, QString>& relation, const QString& strKey, const QString& strValue)
{
    const auto it = relation.find(strKey, strValue);
    if (it == relation.end())
        return false;
    relation.erase(it);
    return true;
}

// Adds many pairs as AddRelation does, each once, without searching the key's values for each.
class CRelationFiller
{
public:
    explicit CRelationFiller(QMultiMap<QString, QString>& relation) : m_relation(relation)
    {
        for (auto it = relation.constBegin(); it != relation.constEnd(); ++it)
            m_setHeld.insert({it.key(), it.value()});
    }
    void operator()(const QString& strKey, const QString& strValue)
    {
        if (!m_setHeld.contains({strKey, strValue})) {
            m_setHeld.insert({strKey, strValue});
            m_relation.insert(strKey, strValue);
        }
    }

private:
    QMultiMap<QString, QString>& m_relation;
    QSet<QPair<QString, QString>> m_setHeld;
};

void CopyRelationInto(QMultiMap<QString, QString>& target, const QMultiMap<QString, QString>& source)
{
    target.clear();
    CRelationFiller add(target);
    for (auto it = source.constBegin(); it != source.constEnd(); ++it)
        add(it.key(), it.value());
}

bool IsNear(double a, double b)
{
    return std::fabs(a - b) <= kPointTolerance;
}

bool IsSameGeometry(const stMapdevice& a, const stMapdevice& b)
{
    if (!IsNear(a.line_x, b.line_x) || !IsNear(a.line_y, b.line_y) || !IsNear(a.rect_x, b.rect_x)
        || !IsNear(a.rect_y, b.rect_y) || !IsNear(a.circle_x, b.circle_x) || !IsNear(a.circle_y, b.circle_y)
        || a.polygon.size() != b.polygon.size())
        return false;
    for (int i = 0; i < a.polygon.size(); ++i) {
        if (!IsNear(a.polygon.at(i).x(), b.polygon.at(i).x()) || !IsNear(a.polygon.at(i).y(), b.polygon.at(i).y()))
            return false;
    }
    return true;
}

template <class Record> bool IsBySequence(const QSharedPointer<Record>& a, const QSharedPointer<Record>& b)
{
    return a->sequence < b->sequence;
}

} // namespace

template <class Record, class Store>
void QGlobalConfig::LoadMapRows(bool bRead, const QList<Record>& listRows, Store store)
{
    if (!bRead)
        m_bLoadComplete = false;
    for (const Record& row : listRows) {
        QWriteLocker lock(&m_lckConfig);
        store(row);
    }
}

void QGlobalConfig::initLoadMapDeviceGroupToDevice()
{
    QList<QPair<QString, QString>> listLinks;
    CRelationFiller add(m_mapMapDeviceGroupToDevice);
    LoadMapRows(Db()->selectTblMapDeviceGroupToDevice(listLinks), listLinks,
                [&add](const QPair<QString, QString>& link) { add(link.first, link.second); });
}

void QGlobalConfig::initLoadMapGroupToMap()
{
    QList<QPair<QString, QString>> listLinks;
    CRelationFiller add(m_mapMapGroupToMap);
    LoadMapRows(Db()->selectTblMapGroupToMap(listLinks), listLinks,
                [&add](const QPair<QString, QString>& link) { add(link.first, link.second); });
}

void QGlobalConfig::initLoadMapDevice()
{
    QList<TySpMapDevice> listItems;
    LoadMapRows(Db()->selectTblMapDevice(listItems), listItems,
                [this](const TySpMapDevice& spItem) { m_mapMapDevices.insert(spItem->map_dev_guid, spItem); });
}

void QGlobalConfig::initLoadMapDeviceGroup()
{
    QList<TySpMapDeviceGroup> listGroups;
    CRelationFiller add(m_mapMapToMapDeviceGroup);
    LoadMapRows(Db()->selectTblMapDeviceGroup(listGroups), listGroups, [this, &add](const TySpMapDeviceGroup& spGroup) {
        m_mapMapDeviceGroups.insert(spGroup->group_guid, spGroup);
        add(spGroup->map_guid, spGroup->group_guid);
    });
}

void QGlobalConfig::initLoadMap()
{
    QList<TySpMap> listMaps;
    LoadMapRows(Db()->selectTblMap(listMaps), listMaps,
                [this](const TySpMap& spMap) { m_mapMaps.insert(spMap->map_guid, spMap); });
}

void QGlobalConfig::initLoadMapGroup()
{
    QList<TySpMapGroup> listGroups;
    LoadMapRows(Db()->selectTblMapGroup(listGroups), listGroups,
                [this](const TySpMapGroup& spGroup) { m_mapMapGroups.insert(spGroup->map_group_guid, spGroup); });
}

template <class Map> typename Map::mapped_type QGlobalConfig::ValueByGuid(const Map& map, const QString& strGuid)
{
    if (strGuid.isEmpty())
        return {};
    QReadLocker lock(&m_lckConfig);
    return map.value(strGuid);
}

void QGlobalConfig::checkLostMapData()
{
    if (!m_bLoadComplete || this != pGlobalConfig)
        return;
    QList<TySpMapDevice> listItems;
    QList<TySpMapDeviceGroup> listGroups;
    QMultiMap<QString, QString> mapItemGroups;
    {
        QReadLocker lock(&m_lckConfig);
        listItems = m_mapMapDevices.values();
        listGroups = m_mapMapDeviceGroups.values();
        mapItemGroups = m_mapMapDeviceGroupToDevice;
    }
    for (TySpMapDevice& spItem : listItems) {
        const bool bLost = !GetMap(spItem->map_guid)
            || (!spItem->dev_guid.isEmpty() && !GetDeviceByUniqueKey(spItem->dev_guid));
        if (bLost)
            DeleteMapDevice(mapItemGroups.key(spItem->map_dev_guid), spItem, true);
    }
    for (TySpMapDeviceGroup& spGroup : listGroups) {
        if (!GetMap(spGroup->map_guid))
            DeleteMapDeviceGroup(spGroup, true);
    }
}

TySpMapGroup QGlobalConfig::GetMapGroup(const QString& strGuid)
{
    return ValueByGuid(m_mapMapGroups, strGuid);
}

TySpMap QGlobalConfig::GetMap(const QString& strGuid)
{
    return ValueByGuid(m_mapMaps, strGuid);
}

TySpMapDeviceGroup QGlobalConfig::GetMapDeviceGroup(const QString& strGuid)
{
    return ValueByGuid(m_mapMapDeviceGroups, strGuid);
}

TySpMapDevice QGlobalConfig::GetMapDevice(const QString& strGuid)
{
    return ValueByGuid(m_mapMapDevices, strGuid);
}

QList<QString> QGlobalConfig::GetMapGroupToMap(const QString& strMapGroupGuid)
{
    QReadLocker lock(&m_lckConfig);
    return m_mapMapGroupToMap.values(strMapGroupGuid);
}

QList<QString> QGlobalConfig::GetMapToMapDeviceGroup(const QString& strMapGuid)
{
    QReadLocker lock(&m_lckConfig);
    return m_mapMapToMapDeviceGroup.values(strMapGuid);
}

QList<QString> QGlobalConfig::GetMapDeviceGroupToDevice(const QString& strDeviceGroupGuid)
{
    QReadLocker lock(&m_lckConfig);
    return m_mapMapDeviceGroupToDevice.values(strDeviceGroupGuid);
}

QList<TySpMapGroup> QGlobalConfig::GetAllMapGroup(bool)
{
    return ListForLoginUser(
        m_mapMapGroups, true, [](const QString&, const stMapGroup&) { return true; }, IsBySequence<stMapGroup>);
}

QList<TySpMap> QGlobalConfig::GetAllMap(bool)
{
    return ListForLoginUser(
        m_mapMaps, true, [](const QString&, const stMap&) { return true; }, IsBySequence<stMap>);
}

bool QGlobalConfig::CreateMapGroup(TySpMapGroup& spGroup, bool writeDb)
{
    if (!spGroup || (writeDb && !Db()->insertTblMapGroup(spGroup)))
        return false;
    QWriteLocker lock(&m_lckConfig);
    m_mapMapGroups.insert(spGroup->map_group_guid, DeepCopy(spGroup));
    return true;
}

bool QGlobalConfig::UpdateMapGroup(TySpMapGroup& spGroup, bool writeDb)
{
    return spGroup
        && ReplaceStored(m_mapMapGroups, spGroup->map_group_guid, spGroup, writeDb,
                         [](const TySpMapGroup& spRecord) { return Db()->updateTblMapGroup(spRecord); });
}

bool QGlobalConfig::UpdateMapGroup(const QString& strGuid)
{
    const TySpMapGroup spGroup = GetMapGroup(strGuid);
    return spGroup && Db()->updateTblMapGroup(spGroup);
}

bool QGlobalConfig::DeleteMapGroup(TySpMapGroup& spGroup, bool writeDb)
{
    if (!spGroup || !GetMapGroup(spGroup->map_group_guid))
        return false;
    if (writeDb && !Db()->deleteTblMapGroup(spGroup->map_group_guid))
        return false;
    QWriteLocker lock(&m_lckConfig);
    return m_mapMapGroups.remove(spGroup->map_group_guid) > 0;
}

bool QGlobalConfig::CreateMap(const QString& strMapGroupGuid, TySpMap& spMap, bool writeDb)
{
    if (!spMap)
        return false;
    if (writeDb) {
        if (!Db()->insertTblMap(spMap))
            return false;
        if (!Db()->insertTblMapGroupToMap(strMapGroupGuid, spMap->map_guid)) {
            Db()->deleteTblMap(spMap->map_guid);
            return false;
        }
    }
    QWriteLocker lock(&m_lckConfig);
    m_mapMaps.insert(spMap->map_guid, DeepCopy(spMap));
    AddRelation(m_mapMapGroupToMap, strMapGroupGuid, spMap->map_guid);
    return true;
}

bool QGlobalConfig::UpdateMap(const QString& strOldMapGroupGuid, const QString& strNewMapGroupGuid, TySpMap& spMap,
                              bool writeDb)
{
    return spMap
        && ReplaceLinkedRecord(m_mapMaps, m_mapMapGroupToMap, strOldMapGroupGuid, strNewMapGroupGuid, spMap->map_guid,
                               spMap, writeDb, [&] {
                                   return Db()->updateTblMap(spMap)
                                       && Db()->updateTblMapGroupToMap(strNewMapGroupGuid, spMap->map_guid,
                                                                       strOldMapGroupGuid, spMap->map_guid);
                               });
}

bool QGlobalConfig::UpdateMap(const QString& strGuid)
{
    const TySpMap spMap = GetMap(strGuid);
    return spMap && Db()->updateTblMap(spMap);
}

bool QGlobalConfig::DeleteMap(const QString& strMapGroupGuid, TySpMap& spMap, bool writeDb)
{
    return spMap
        && RemoveLinkedRecord(m_mapMaps, m_mapMapGroupToMap, strMapGroupGuid, spMap->map_guid, writeDb, [&] {
               return Db()->deleteTblMap(spMap->map_guid)
                   && Db()->deleteTblMapGroupToMap(strMapGroupGuid, spMap->map_guid);
           });
}

bool QGlobalConfig::CreateMapDeviceGroup(const QString& strMapGuid, TySpMapDeviceGroup& spGroup, bool writeDb)
{
    if (!spGroup || (writeDb && !Db()->insertTblMapDeviceGroup(spGroup)))
        return false;
    QWriteLocker lock(&m_lckConfig);
    m_mapMapDeviceGroups.insert(spGroup->group_guid, DeepCopy(spGroup));
    AddRelation(m_mapMapToMapDeviceGroup, strMapGuid, spGroup->group_guid);
    return true;
}

bool QGlobalConfig::UpdateMapDeviceGroup(const QString& strMapGuid, TySpMapDeviceGroup& spGroup, bool writeDb)
{
    Q_UNUSED(strMapGuid);
    return spGroup
        && ReplaceStored(m_mapMapDeviceGroups, spGroup->group_guid, spGroup, writeDb,
                         [](const TySpMapDeviceGroup& spRecord) { return Db()->updateTblMapDeviceGroup(spRecord); });
}

bool QGlobalConfig::UpdateMapDeviceGroup(const QString& strGuid)
{
    const TySpMapDeviceGroup spGroup = GetMapDeviceGroup(strGuid);
    return spGroup && Db()->updateTblMapDeviceGroup(spGroup);
}

bool QGlobalConfig::DeleteMapDeviceGroup(TySpMapDeviceGroup& spGroup, bool writeDb)
{
    return spGroup
        && RemoveLinkedRecord(m_mapMapDeviceGroups, m_mapMapToMapDeviceGroup, spGroup->map_guid, spGroup->group_guid,
                              writeDb, [&] { return Db()->deleteTblMapDeviceGroup(spGroup->group_guid); });
}

bool QGlobalConfig::CreateMapDevice(const QString& strDeviceGroupGuid, TySpMapDevice& spItem, bool writeDb)
{
    if (!spItem)
        return false;
    if (writeDb) {
        if (!Db()->insertTblMapDevice(spItem))
            return false;
        if (!Db()->insertTblMapDeviceGroupToDevice(strDeviceGroupGuid, spItem->map_dev_guid)) {
            Db()->deleteTblMapDevice(spItem->map_dev_guid);
            return false;
        }
    }
    QWriteLocker lock(&m_lckConfig);
    m_mapMapDevices.insert(spItem->map_dev_guid, DeepCopy(spItem));
    AddRelation(m_mapMapDeviceGroupToDevice, strDeviceGroupGuid, spItem->map_dev_guid);
    return true;
}

bool QGlobalConfig::UpdateMapDevice(const QString& strOldDeviceGroupGuid, const QString& strNewDeviceGroupGuid,
                                    TySpMapDevice& spItem, bool writeDb)
{
    return spItem
        && ReplaceLinkedRecord(m_mapMapDevices, m_mapMapDeviceGroupToDevice, strOldDeviceGroupGuid,
                               strNewDeviceGroupGuid, spItem->map_dev_guid, spItem, writeDb, [&] {
                                   return Db()->updateTblMapDevice(spItem)
                                       && Db()->updateTblMapDeviceGroupToDevice(
                                           strNewDeviceGroupGuid, spItem->map_dev_guid, strOldDeviceGroupGuid,
                                           spItem->map_dev_guid);
                               });
}

bool QGlobalConfig::UpdateMapDeviceData(TySpMapDevice& spItem, bool writeDb)
{
    return spItem
        && ReplaceStored(m_mapMapDevices, spItem->map_dev_guid, spItem, writeDb,
                         [](const TySpMapDevice& spRecord) { return Db()->updateTblMapDevice(spRecord); });
}

bool QGlobalConfig::UpdateMapDevice(const QString& strGuid)
{
    const TySpMapDevice spItem = GetMapDevice(strGuid);
    return spItem && Db()->updateTblMapDevice(spItem);
}

bool QGlobalConfig::DeleteMapDevice(const QString& strDeviceGroupGuid, TySpMapDevice& spItem, bool writeDb)
{
    return spItem
        && RemoveLinkedRecord(m_mapMapDevices, m_mapMapDeviceGroupToDevice, strDeviceGroupGuid, spItem->map_dev_guid,
                              writeDb, [&] {
                                  return Db()->deleteTblMapDevice(spItem->map_dev_guid)
                                      && Db()->deleteTblMapDeviceGroupToDevice(strDeviceGroupGuid,
                                                                               spItem->map_dev_guid);
                              });
}

QList<QPair<QString, TySpMapDevice>> QGlobalConfig::PlacementsOf(const QList<TySpDeviceInfo>& listDevices)
{
    QSet<const DEVICE_INFO*> setDevices;
    QSet<QString> setKeys;
    QSet<QString> setGuids;
    for (const TySpDeviceInfo& spDevice : listDevices) {
        if (!spDevice)
            continue;
        setDevices.insert(spDevice.data());
        if (!spDevice->GetUniqueKey().isEmpty())
            setKeys.insert(spDevice->GetUniqueKey());
        setGuids.insert(spDevice->GetGuid());
    }
    QList<QPair<QString, TySpMapDevice>> listPlacements;
    const QList<TySpMap> listMaps = setDevices.isEmpty() ? QList<TySpMap>() : GetAllMap();
    for (const TySpMap& spMap : listMaps) {
        for (const QString& strGroup : GetMapToMapDeviceGroup(spMap->map_guid)) {
            for (const QString& strItem : GetMapDeviceGroupToDevice(strGroup)) {
                TySpMapDevice spItem = GetMapDevice(strItem);
                const TySpDeviceInfo spPlaced = spItem ? GetDeviceByUniqueKey(spItem->dev_guid) : TySpDeviceInfo();
                if (!spPlaced)
                    continue;
                // The placed device is one of the devices or a channel of one of the recorders.
                if (setDevices.contains(spPlaced.data()) || setKeys.contains(spPlaced->GetUniqueKey())
                    || (!spPlaced->GetParentGuid().isEmpty() && setGuids.contains(spPlaced->GetParentGuid())))
                    listPlacements.append({strGroup, spItem});
            }
        }
    }
    return listPlacements;
}

bool QGlobalConfig::removeDevicetoMap(TySpDeviceInfo spDevice, bool writeDb)
{
    return removeDevicetoMap(QList<TySpDeviceInfo>{spDevice}, writeDb);
}

bool QGlobalConfig::removeDevicetoMap(const QList<TySpDeviceInfo>& listDevices, bool writeDb)
{
    for (auto placement : PlacementsOf(listDevices))
        DeleteMapDevice(placement.first, placement.second, writeDb);
    emit signalDeviceUpdate();
    return true;
}

bool QGlobalConfig::IsEqualMapInfoUsingSetup(TySpMap a, TySpMap b)
{
    return a && b && a->reg_name == b->reg_name && a->file_name == b->file_name && a->scale == b->scale
        && a->gps_x == b->gps_x && a->gps_y == b->gps_y && a->gps_z == b->gps_z;
}

bool QGlobalConfig::IsEqualMapDeviceInfoUsingSetup(TySpMapDevice a, TySpMapDevice b)
{
    return a && b && a->map_dev_guid == b->map_dev_guid && a->map_guid == b->map_guid
        && a->dev_main_type == b->dev_main_type && a->dev_sub_type == b->dev_sub_type && a->dev_guid == b->dev_guid
        && a->model_name == b->model_name && a->dev_name == b->dev_name && a->gm_point_x == b->gm_point_x
        && a->gm_point_y == b->gm_point_y && a->gm_point_z == b->gm_point_z && a->angle_x == b->angle_x
        && a->angle_y == b->angle_y && a->dev_angle_view == b->dev_angle_view && a->dev_reach == b->dev_reach
        && a->dev_direction == b->dev_direction && a->dev_color == b->dev_color && a->dev_op_color == b->dev_op_color
        && a->dev_outline_color == b->dev_outline_color && a->dev_outline_op_color == b->dev_outline_op_color
        && a->dev_text_color == b->dev_text_color && a->dev_text_bg_color == b->dev_text_bg_color
        && a->dev_text_op_color == b->dev_text_op_color && a->dev_link_guid == b->dev_link_guid
        && a->dev_link_type == b->dev_link_type && IsSameGeometry(*a, *b);
}

void QGlobalConfig::InputGuidToMapGroup(QMap<QString, TySpMapGroup>& mapGroups)
{
    CopyRecordsInto(m_mapMapGroups, mapGroups);
}

void QGlobalConfig::InputGuidToMap(QMap<QString, TySpMap>& mapMaps)
{
    CopyRecordsInto(m_mapMaps, mapMaps);
}

void QGlobalConfig::InputGuidToMapDeviceGroup(QMap<QString, TySpMapDeviceGroup>& mapGroups)
{
    CopyRecordsInto(m_mapMapDeviceGroups, mapGroups);
}

void QGlobalConfig::InputGuidToMapDevice(QMap<QString, TySpMapDevice>& mapItems)
{
    CopyRecordsInto(m_mapMapDevices, mapItems);
}

void QGlobalConfig::InputMapGroupToMap(QMultiMap<QString, QString>& mapRelation)
{
    CopyRelationInto(m_mapMapGroupToMap, mapRelation);
}

void QGlobalConfig::InputMapGuidToMapDeviceGroup(QMultiMap<QString, QString>& mapRelation)
{
    CopyRelationInto(m_mapMapToMapDeviceGroup, mapRelation);
}

void QGlobalConfig::InputMapDeviceGroupToDevice(QMultiMap<QString, QString>& mapRelation)
{
    CopyRelationInto(m_mapMapDeviceGroupToDevice, mapRelation);
}

template <class Map, class WriteRows>
bool QGlobalConfig::ReplaceLinkedRecord(Map& map, QMultiMap<QString, QString>& relation, const QString& strOldKey,
                                        const QString& strNewKey, const QString& strGuid,
                                        const typename Map::mapped_type& spRecord, bool writeDb, WriteRows writeRows)
{
    {
        QReadLocker lock(&m_lckConfig);
        if (!map.contains(strGuid))
            return false;
    }
    if (writeDb && !writeRows())
        return false;
    QWriteLocker lock(&m_lckConfig);
    map.insert(strGuid, spRecord);
    if (RemoveRelation(relation, strOldKey, strGuid))
        AddRelation(relation, strNewKey, strGuid);
    return true;
}

template <class Map, class DeleteRows>
bool QGlobalConfig::RemoveLinkedRecord(Map& map, QMultiMap<QString, QString>& relation, const QString& strKey,
                                       const QString& strGuid, bool writeDb, DeleteRows deleteRows)
{
    if (strGuid.isEmpty())
        return false;
    bool bStored = false;
    {
        QReadLocker lock(&m_lckConfig);
        bStored = map.contains(strGuid);
    }
    if (bStored && writeDb && !deleteRows())
        return false;
    QWriteLocker lock(&m_lckConfig);
    map.remove(strGuid);
    return RemoveRelation(relation, strKey, strGuid);
}
