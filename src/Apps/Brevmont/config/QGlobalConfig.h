#pragma once

#include "ArModelDefineUtilV2.h"
#include "CDataStore.h"
#include "CDeviceRecords.h"
#include "CustomLayout.h"
#include "DeviceGroupInfo.h"
#include "DeviceInfo.h"
#include "EventInType.h"
#include "EventPolicyStruct.h"
#include "FavoriteStruct.h"
#include "JvDeviceEventInfo.h"
#include "JvLogoInfo.h"
#include "LayoutStruct.h"
#include "Map.h"
#include "MapDevice.h"
#include "MapDeviceGroup.h"
#include "MapGroup.h"
#include "PreferenceData.h"
#include "UserGroupStruct.h"
#include "UserInfo.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QMutex>
#include <QPair>
#include <QReadLocker>
#include <QReadWriteLock>
#include <QString>
#include <QWriteLocker>

#include <algorithm>

class CYVOManager;
class QFavoriteManager;
class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
}

// The in-memory hub of the whole configuration: every record of the configuration
// database, the preferences, the branding and the login state.
class QGlobalConfig : public CDataStore
{
    Q_OBJECT

public:
    enum ChangeBits : quint16 { ChangeDevices = 1, ChangeUsers = 2, ChangeEvents = 4, ChangeMaps = 8 };

    static QGlobalConfig* GetInstance();
    // Makes the given hub the one GetInstance returns (null: a new one on the next call);
    // for tests whose hub is a subclass. The caller keeps ownership.
    static void SetInstance(QGlobalConfig* pHub);

    explicit QGlobalConfig(QObject* parent = nullptr);
    ~QGlobalConfig() override;

    void init();
    // Loads a second configuration from the databases the running program has open: no
    // staged restore is applied and no database is opened again.
    void initCopy();
    void initConfigDatabase();
    void initActiveLogDatabase();
    void initEventDatabase();
    void initLoadData();
    void initLoadInformations();

    void SetSkinLibrary(GUI_SKIN::CSkinEntry* pSkin) { m_pSkinLibrary = pSkin; }
    GUI_SKIN::CSkinEntry* GetSkinLibrary() const { return m_pSkinLibrary; }
    void SetSvContainer(SvContainer* pContainer) { m_pSvContainer = pContainer; }
    SvContainer* GetSvContainer() const { return m_pSvContainer; }
    void SetYVOManager(CYVOManager* pManager) { m_pYVOManager = pManager; }
    CYVOManager* GetYVOManager() const { return m_pYVOManager; }
    QFavoriteManager* GetFavoriteMgr() const { return m_pFavoriteMgr; }
    QString GetWorkDir() const { return m_strWorkDir; }
    // What the operator must be told about the last start (a damaged configuration database
    // set aside, for one); empty when nothing.
    QString GetStartupNotice() const { return m_strStartupNotice; }
    QColor GetCaptionBgColor() const { return m_clrCaptionBg; }

    const _JVLOGO_INFO_T* GetLogoInfo() const { return &m_stLogoInfo; }
    bool IsProgramLocked() const { return m_bProgramLock; }
    void SetProgramLock(bool bLock) { m_bProgramLock = bLock; }
    void SetChangeConfig(quint16 nMask);

    void ImportDatabase(const QString& strStatement);
    void ImportEventDatabase(const QString& strStatement, const QByteArray& inData, const QByteArray& outData,
                             const QByteArray& scheduleData);
    void UpdateConfigDatabase();
    void DeleteLogPeriod();

    static QString CreateGUID();
    int GetPBStreamType() const;
    int GetLiveStreamType() const;

    // Preferences
    void initLoadPreference();
    // Writes Preference.xml from data, owner-only; false when the file was not written.
    bool SetPreferenceData(_PREFERENCE_DATA data);
    // A copy of the preference record, taken under the hub's lock.
    _PREFERENCE_DATA GetPreferenceData();
    // Makes data the preference record in one step under the hub's lock.
    void AdoptPreferenceData(const _PREFERENCE_DATA& data);
    QString GetPreferencePath() const;
    static QString Preference_date_format(SYSTEM_DATE_FORMAT value);
    static QString Preference_time_format(SYSTEM_TIME_FORMAT value);
    static QString Preference_current_language(SYSTEM_CURRENT_LANGUAGE value);
    static QString Preference_live_stream(DEVICE_LIVE_STREAM value);
    static QString Preference_auto_lockLogout(USER_AUTO_LOCK_N_LOGOUT value);

    // Branding
    void InitCustomInfo();

    // Devices
    void initLoadDevices();
    TySpDeviceInfo GetDevice(const int& nIndex);
    TySpDeviceInfo GetDevice(const QString& strGuid);
    TySpDeviceInfo GetDeviceByUniqueKey(const QString& strKey);
    // Letter case of the MAC text does not count.
    TySpDeviceInfo GetDeviceByMacAddress(const QString& strMac);
    bool CreateDevice(TySpDeviceInfo& spDevice, bool writeDb, bool addStatus);
    bool CreateDevice(QList<TySpDeviceInfo> listDevices, bool writeDb, bool addStatus);
    bool UpdateDevice(TySpDeviceInfo& spDevice, bool writeDb);
    bool UpdateDevice(QList<TySpDeviceInfo> listDevices, bool writeDb);
    bool DeleteDevice(TySpDeviceInfo& spDevice, bool writeDb);
    // Every record of the list and the channels of its recorders, their rows together; false,
    // and nothing deleted, when one of them is not stored here.
    bool DeleteDevice(const QList<TySpDeviceInfo>& listDevices, bool writeDb);
    // Deletes the devices' own sessions (recorders and cameras) in one removal from the
    // registry; the devices and their channels then name no session.
    void ReleaseSessions(const QList<TySpDeviceInfo>& listDevices);
    QList<TySpDeviceInfo> GetAllDevice(bool allDevices);
    void MappingChildDeviceData();
    QList<TySpDeviceInfo> DeviceListFromString(QString strIndexes);
    static QString DeviceListToString(QList<TySpDeviceInfo> listDevices, bool withChannels);
    static bool IsEqualDeviceInfo(TySpDeviceInfo a, TySpDeviceInfo b);
    static bool IsEqualDeviceInfoUsingSetup(TySpDeviceInfo a, TySpDeviceInfo b);
    static bool IsEqualDeviceList(QList<TySpDeviceInfo>& a, QList<TySpDeviceInfo>& b);

    // Device groups
    void initLoadDeviceGroups();
    TySpDeviceGroupInfo GetDeviceGroup(const int& nIndex);
    TySpDeviceGroupInfo GetDeviceGroup(const QString& strGuid);
    TySpDeviceGroupInfo GetDeviceGroupByUniqueKey(const QString& strKey);
    bool CreateDeviceGroup(TySpDeviceGroupInfo& spGroup, bool writeDb);
    bool CreateDeviceGroup(QList<TySpDeviceGroupInfo> listGroups, bool writeDb);
    bool UpdateDeviceGroup(const QString& strGuid);
    bool UpdateDeviceGroup(TySpDeviceGroupInfo& spGroup, bool writeDb);
    bool DeleteDeviceGroup(TySpDeviceGroupInfo& spGroup, bool writeDb);
    QList<TySpDeviceGroupInfo> GetAllDeviceGroup(bool allGroups);
    QList<int> GetAllParentIndex(int nIndex);
    void MappingChildDeviceGroupData();
    QList<TySpDeviceGroupInfo> DeviceGroupListFromString(QString strIndexes);
    static QString DeviceGroupListToString(QList<TySpDeviceGroupInfo> listGroups);
    static bool IsEqualDeviceGroupInfo(TySpDeviceGroupInfo a, TySpDeviceGroupInfo b);

    // Device sessions and configuration changes
    void AddAllDeviceToYVOManager();
    // A new session for a recorder (its channels take its id) or a camera.
    void StartDeviceSession(const TySpDeviceInfo& spDevice, bool bEvents);
    void ConnectDevices();
    void DisconnectDevices();
    void ChangeConfig(int nValue);
    void ReloadConfigData();

    // Favorites and layouts
    void initLoadFavorite();
    void initLoadLayout();
    TySpFavoriteInfo GetFavorite(const int& nIndex);
    TySpFavoriteInfo GetFavorite(const QString& strGuid);
    // The GUID of the favorite that runs at start-up; empty when none.
    QString GetStartupFavorite();
    QList<TySpFavoriteInfo> GetAllFavorite(bool allFavorites);
    // With writeDb the favorite belongs to the logged-in user; nobody logged in fails.
    bool CreateFavorite(TySpFavoriteInfo& spFavorite, bool writeDb);
    bool DeleteFavorite(const QString& strGuid, bool writeDb);
    bool UpdateFavorite(const QString& strGuid);
    bool UpdateFavoriteDB();
    static QString FavoriteListToString(QList<TySpFavoriteInfo> listFavorites);
    QList<TySpFavoriteInfo> FavoriteListFromString(QString strIndexes);
    // A view layout number that is in use makes the new layout take the lowest free one.
    bool CreateLayout(QSharedPointer<tagLayoutStruct>& spLayout);
    bool DeleteLayout(const QString& strGuid);
    bool UpdateLayout(const QString& strGuid);
    bool UpdateLayoutDB();
    QList<QSharedPointer<tagLayoutStruct>> GetAllLayout();
    QSharedPointer<tagLayoutStruct> GetLayout(const int& nIndex);
    QSharedPointer<tagLayoutStruct> GetLayout(const QString& strGuid);

    // Event policies and informations
    void initLoadEventPolicy();
    TySpEventPolicy GetEventPolicy(const QString& strGuid);
    TySpEventPolicy GetEventPolicyByUniqueKey(const QString& strKey);
    QList<TySpEventPolicy> GetAllEventPolicy(bool bUnused = false);
    QList<TySpEventPolicy> GetAllEventPolicyDeepCopy(bool bUnused = false);
    // The policies whose event-in devices hold the device and whose event-in matches.
    QList<TySpEventPolicy> GetApplyEventPolicy(TySpDeviceInfo spDevice, eEventInType eType, int nNumber);
    bool CreateEventPolicy(TySpEventPolicy spPolicy, bool writeDb);
    bool UpdateEventPolicy(TySpEventPolicy spPolicy, bool writeDb);
    bool DeleteEventPolicy(const QString& strGuid, bool writeDb);
    static bool IsEqualEventPolicyInfo(TySpEventPolicy a, TySpEventPolicy b);
    static bool IsEqualMapData(QMap<QString, QString>& a, QMap<QString, QString>& b);
    QMap<QString, QString> GetInformations();
    QString GetInformations(QString strKey);
    bool UpsertInformations(QString strKey, QString strValue);
    bool UpsertInformations(QMap<QString, QString>& mapPairs);
    void ReceivedDeviceEvent(_JVDEVICE_EVENT_INFO_T event);

    // E-maps
    void initLoadMapDeviceGroupToDevice();
    void initLoadMapGroupToMap();
    void initLoadMapDevice();
    void initLoadMapDeviceGroup();
    void initLoadMap();
    void initLoadMapGroup();
    // Removes the items and item groups whose map or device is gone; only after a complete
    // load of the process-wide hub.
    void checkLostMapData();
    // The e-map steps of a load, the repair last.
    void initLoadMaps();
    TySpMapGroup GetMapGroup(const QString& strGuid);
    TySpMap GetMap(const QString& strGuid);
    TySpMapDeviceGroup GetMapDeviceGroup(const QString& strGuid);
    TySpMapDevice GetMapDevice(const QString& strGuid);
    QList<QString> GetMapGroupToMap(const QString& strMapGroupGuid);
    QList<QString> GetMapToMapDeviceGroup(const QString& strMapGuid);
    QList<QString> GetMapDeviceGroupToDevice(const QString& strDeviceGroupGuid);
    QList<TySpMapGroup> GetAllMapGroup(bool bUnused = false);
    QList<TySpMap> GetAllMap(bool bUnused = false);
    bool CreateMapGroup(TySpMapGroup& spGroup, bool writeDb);
    bool UpdateMapGroup(TySpMapGroup& spGroup, bool writeDb);
    bool UpdateMapGroup(const QString& strGuid);
    bool DeleteMapGroup(TySpMapGroup& spGroup, bool writeDb);
    bool CreateMap(const QString& strMapGroupGuid, TySpMap& spMap, bool writeDb);
    bool UpdateMap(const QString& strOldMapGroupGuid, const QString& strNewMapGroupGuid, TySpMap& spMap, bool writeDb);
    bool UpdateMap(const QString& strGuid);
    bool DeleteMap(const QString& strMapGroupGuid, TySpMap& spMap, bool writeDb);
    bool CreateMapDeviceGroup(const QString& strMapGuid, TySpMapDeviceGroup& spGroup, bool writeDb);
    bool UpdateMapDeviceGroup(const QString& strMapGuid, TySpMapDeviceGroup& spGroup, bool writeDb);
    bool UpdateMapDeviceGroup(const QString& strGuid);
    bool DeleteMapDeviceGroup(TySpMapDeviceGroup& spGroup, bool writeDb);
    bool CreateMapDevice(const QString& strDeviceGroupGuid, TySpMapDevice& spItem, bool writeDb);
    bool UpdateMapDevice(const QString& strOldDeviceGroupGuid, const QString& strNewDeviceGroupGuid,
                         TySpMapDevice& spItem, bool writeDb);
    bool UpdateMapDeviceData(TySpMapDevice& spItem, bool writeDb);
    bool UpdateMapDevice(const QString& strGuid);
    bool DeleteMapDevice(const QString& strDeviceGroupGuid, TySpMapDevice& spItem, bool writeDb);
    // The e-map placements of the devices and of their channels, each with its device group.
    QList<QPair<QString, TySpMapDevice>> PlacementsOf(const QList<TySpDeviceInfo>& listDevices);
    // Takes the e-map placements of the device and of its channels off; writeDb false leaves
    // the database as it is.
    bool removeDevicetoMap(TySpDeviceInfo spDevice, bool writeDb = true);
    // The same for several devices at once, announced once.
    bool removeDevicetoMap(const QList<TySpDeviceInfo>& listDevices, bool writeDb);
    static bool IsEqualMapInfoUsingSetup(TySpMap a, TySpMap b);
    static bool IsEqualMapDeviceInfoUsingSetup(TySpMapDevice a, TySpMapDevice b);

    // E-map copy for the setup window; no lock, GUI thread only.
    QMap<QString, TySpMapGroup> OutputGuidToMapGroup() const { return m_mapMapGroups; }
    QMap<QString, TySpMap> OutputGuidToMap() const { return m_mapMaps; }
    QMap<QString, TySpMapDeviceGroup> OutputGuidToMapDeviceGroup() const { return m_mapMapDeviceGroups; }
    QMap<QString, TySpMapDevice> OutputGuidToMapDevice() const { return m_mapMapDevices; }
    QMultiMap<QString, QString> OutputMapGroupToMap() const { return m_mapMapGroupToMap; }
    QMultiMap<QString, QString> OutputMapGuidToMapDeviceGroup() const { return m_mapMapToMapDeviceGroup; }
    QMultiMap<QString, QString> OutputMapDeviceGroupToDevice() const { return m_mapMapDeviceGroupToDevice; }
    void InputGuidToMapGroup(QMap<QString, TySpMapGroup>& mapGroups);
    void InputGuidToMap(QMap<QString, TySpMap>& mapMaps);
    void InputGuidToMapDeviceGroup(QMap<QString, TySpMapDeviceGroup>& mapGroups);
    void InputGuidToMapDevice(QMap<QString, TySpMapDevice>& mapItems);
    void InputMapGroupToMap(QMultiMap<QString, QString>& mapRelation);
    void InputMapGuidToMapDeviceGroup(QMultiMap<QString, QString>& mapRelation);
    void InputMapDeviceGroupToDevice(QMultiMap<QString, QString>& mapRelation);

    // Users, user groups and login
    void initLoadUserGroups();
    void initLoadUsers();
    TySpUserInfo GetUser(const QString& strId);
    TySpUserInfo GetUser(const int& nIndex);
    TySpUserGroupInfo GetUserGroup(const int& nIndex);
    TySpUserGroupInfo GetUserGroup(const QString& strGuid);
    TySpUserGroupInfo GetUserGroupByUniqueKey(const QString& strKey);
    QList<TySpUserInfo> GetAllUser(bool bUnused = false);
    QList<TySpUserGroupInfo> GetAllUserGroup(bool bUnused = false);
    bool CreateUser(TySpUserInfo& spUser, bool writeDb);
    bool CreateUser(QList<TySpUserInfo> listUsers, bool writeDb);
    bool CreateUserGroup(TySpUserGroupInfo& spGroup, bool writeDb);
    bool UpdateUser(TySpUserInfo& spUser, bool writeDb);
    bool UpdateUserGroup(TySpUserGroupInfo& spGroup, bool writeDb);
    bool DeleteUser(const QString& strId, bool writeDb);
    bool DeleteUserGroup(const QString& strGuid, bool writeDb);
    bool DeleteUserAll(bool writeDb);
    bool DeleteAllUserGroup(bool writeDb);
    bool MappingChildUserGroupData();
    static bool IsEqualUserInfo(TySpUserInfo a, TySpUserInfo b);
    static bool IsEqualUserGroupInfo(TySpUserGroupInfo a, TySpUserGroupInfo b);
    // The built-in account: level 0 and the login ID of the built-in account setting.
    bool IsBuiltInAccount(const _JV_USER_INFO& user) const;
    bool IsLogined() const;
    QString Get_LoginUser() const;
    // An empty ID logs out; any other ID must name a stored user whose password matches.
    bool Set_LoginUser(const QString& strId, const QString& strPassword, bool notify);
    bool IsUserDevice(const QString& strId, const QString& strDeviceGuid);
    bool IsUserDeviceGroup(const QString& strId, const QString& strGroupGuid);
    bool IsUserFavorite(const QString& strId, const QString& strFavoriteGuid);
    bool GetUserDevice(TySpDeviceInfo& spOut, const QString& strId, const QString& strDeviceGuid);

    // The numbers of an index text ("12,13,15"); an empty or non-numeric part reads as 0.
    static QList<int> IndexesFromText(const QString& strIndexes);

    quint16 m_nChangeConfig = 0;
    _PREFERENCE_DATA m_stPreference;

signals:
    void signalImportDatabase(QString strStatement);
    void signalImportEventDatabase(QString strStatement, QByteArray inData, QByteArray outData,
                                   QByteArray scheduleData);
    void signalUpdateConfigDatabase();
    void SignalMapTreeUpdate();
    void signalDeviceUpdate();
    void ChangeLogginStatus(bool bLogin);
    void signalChangeUserConfig(int nValue);
    void signalPreferenceChange();
    void SignalDeviceEvent(_JVDEVICE_EVENT_INFO_T event);

private:
    // Puts a restored configuration database in place of the current one.
    void ApplyPendingRestore(const QString& strDbPath);
    void initWorkDirAndCatalogues();
    // Opens the configuration database; one that is damaged is set aside, unchanged, for
    // a new one, and the start-up notice says so.
    void OpenConfigDatabase(const QString& strDbPath);
    static QString IndexesToText(const QList<qint64>& listIndexes);
    // The devices of an index text; each number that names no device is logged.
    QList<TySpDeviceInfo> DevicesFromIndexText(const QString& strIndexes);
    void ResolveGroupMembers(const TySpDeviceGroupInfo& spGroup);
    // Links the group under its parent; false (and a log line) when the parent is missing.
    bool LinkToParentGroup(const TySpDeviceGroupInfo& spGroup);
    void AddDeviceGroups(const QList<TySpDeviceGroupInfo>& listGroups);
    // Links the channel under its recorder; null (and a log line) when the recorder is missing.
    TySpDeviceInfo LinkChannelToRecorder(const TySpDeviceInfo& spChannel);
    void SetSequencesFromCount(const QList<TySpDeviceInfo>& listDevices);
    void AddDevices(QList<TySpDeviceInfo> listDevices, bool addStatus);
    void AssignSession(const TySpDeviceInfo& spDevice, bool bEvents);
    // Removes the devices from every group's members and index text.
    void ForgetDevicesInGroups(const QList<TySpDeviceInfo>& listDevices, bool writeDb);
    // Drops the links between records that hold each other (devices and their groups, parents
    // and children), so that the records can be released with the maps.
    void ReleaseRecordLinks();
    void RunLoginChain(bool bLogin);
    void AnnounceLoginStatus(bool bLogin);
    void AddDeviceStatusAll();
    // Stores record in place of the one under key after write (when writeDb) succeeded;
    // false when no record is stored under key or the write failed.
    template <class Map, class Write>
    bool ReplaceStored(Map& map, const QString& strKey, const typename Map::mapped_type& spRecord, bool writeDb,
                       Write write);
    // The records of the map that the logged-in user may use (every one with all), sorted;
    // empty while nobody is logged in.
    template <class Map, class Allowed, class Before>
    QList<typename Map::mapped_type> ListForLoginUser(const Map& map, bool all, Allowed allowed, Before before);
    // The record stored under a GUID; null for the empty GUID.
    template <class Map> typename Map::mapped_type ValueByGuid(const Map& map, const QString& strGuid);
    // Reads the rows of one e-map table into the hub; a failed read marks the load incomplete.
    template <class Record, class Store> void LoadMapRows(bool bRead, const QList<Record>& listRows, Store store);
    // Replaces the record and moves it in the relation from the old key to the new one.
    template <class Map, class WriteRows>
    bool ReplaceLinkedRecord(Map& map, QMultiMap<QString, QString>& relation, const QString& strOldKey,
                             const QString& strNewKey, const QString& strGuid,
                             const typename Map::mapped_type& spRecord, bool writeDb, WriteRows writeRows);
    // Removes the record (after its rows when writeDb) and its relation entry under the key;
    // answers whether the relation held the entry.
    template <class Map, class DeleteRows>
    bool RemoveLinkedRecord(Map& map, QMultiMap<QString, QString>& relation, const QString& strKey,
                            const QString& strGuid, bool writeDb, DeleteRows deleteRows);
    // The first record of the map, in key order, that matches; null when none.
    template <class Map, class Match> typename Map::mapped_type FindFirst(const Map& map, Match match);
    // The records that lookup finds for the numbers of an index text, in text order.
    template <class Lookup> static auto RecordsFromText(const QString& strIndexes, Lookup lookup);
    QMap<QString, TySpDeviceInfo> AllowedDevices(const QString& strIndexes);
    QMap<QString, TySpDeviceGroupInfo> AllowedDeviceGroups(const QString& strIndexes);
    QMap<QString, TySpFavoriteInfo> AllowedFavorites(const QString& strIndexes);

    ArModelDefineUtilV2 m_modelDefineUtil;
    QReadWriteLock m_lckConfig;
    QMap<QString, TySpDeviceGroupInfo> m_mapDeviceGroups;
    CDeviceRecords m_mapDevices;
    QMap<QString, TySpFavoriteInfo> m_mapFavorites;
    QMap<QString, TySpUserGroupInfo> m_mapUserGroups;
    QMap<QString, TySpEventPolicy> m_mapEventPolicies;
    QMap<QString, QSharedPointer<tagLayoutStruct>> m_mapLayouts;
    QMap<QString, TySpUserInfo> m_mapUsers;
    QMap<QString, QString> m_mapInformations;
    QMultiMap<QString, QString> m_mapMapDeviceGroupToDevice;
    QMultiMap<QString, QString> m_mapMapGroupToMap;
    QMultiMap<QString, QString> m_mapMapToMapDeviceGroup;
    QMap<QString, TySpMapDevice> m_mapMapDevices;
    QMap<QString, TySpMapDeviceGroup> m_mapMapDeviceGroups;
    QMap<QString, TySpMap> m_mapMaps;
    QMap<QString, TySpMapGroup> m_mapMapGroups;
    // False when a table read of the current load failed.
    bool m_bLoadComplete = true;
    QString m_strLoginUser;
    mutable QMutex m_mtLoginUser;
    bool m_bProgramLock = false;
    GUI_SKIN::CSkinEntry* m_pSkinLibrary = nullptr;
    SvContainer* m_pSvContainer = nullptr;
    QFavoriteManager* m_pFavoriteMgr = nullptr;
    QString m_strStartupFavorite;
    QString m_strWorkDir;
    QString m_strStartupNotice;
    CCustomLayout m_customLayout;
    _JVLOGO_INFO_T m_stLogoInfo;
    CYVOManager* m_pYVOManager = nullptr;
    QColor m_clrCaptionBg;

    static QGlobalConfig* pGlobalConfig;
    static QMutex initGloblaConfigMutex;
};

template <class Map, class Match> typename Map::mapped_type QGlobalConfig::FindFirst(const Map& map, Match match)
{
    QReadLocker lock(&m_lckConfig);
    for (const typename Map::mapped_type& spRecord : map) {
        if (match(*spRecord))
            return spRecord;
    }
    return {};
}

template <class Lookup> auto QGlobalConfig::RecordsFromText(const QString& strIndexes, Lookup lookup)
{
    QList<decltype(lookup(0))> listRecords;
    for (int nIndex : IndexesFromText(strIndexes)) {
        if (const auto spRecord = lookup(nIndex))
            listRecords.append(spRecord);
    }
    return listRecords;
}

template <class Map, class Write>
bool QGlobalConfig::ReplaceStored(Map& map, const QString& strKey, const typename Map::mapped_type& spRecord,
                                  bool writeDb, Write write)
{
    if (!spRecord)
        return false;
    {
        QReadLocker lock(&m_lckConfig);
        if (!map.contains(strKey))
            return false;
    }
    if (writeDb && !write(spRecord))
        return false;
    QWriteLocker lock(&m_lckConfig);
    if (!map.contains(strKey))
        return false;
    map.insert(strKey, spRecord);
    return true;
}

template <class Map, class Allowed, class Before>
QList<typename Map::mapped_type> QGlobalConfig::ListForLoginUser(const Map& map, bool all, Allowed allowed,
                                                                 Before before)
{
    const QString strLogin = Get_LoginUser();
    if (strLogin.isEmpty())
        return {};
    QList<typename Map::mapped_type> listRecords;
    {
        QReadLocker lock(&m_lckConfig);
        listRecords = map.values();
    }
    if (!all) {
        listRecords.erase(std::remove_if(listRecords.begin(), listRecords.end(),
                                         [&](const typename Map::mapped_type& spRecord) {
                                             return !allowed(strLogin, *spRecord);
                                         }),
                          listRecords.end());
    }
    std::sort(listRecords.begin(), listRecords.end(), before);
    return listRecords;
}
