#pragma once

#include "ArModelDefineUtilV2.h"
#include "CDataStore.h"
#include "CustomLayout.h"
#include "DeviceGroupInfo.h"
#include "DeviceInfo.h"
#include "EventPolicyStruct.h"
#include "FavoriteStruct.h"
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
#include <QMutex>
#include <QReadWriteLock>
#include <QString>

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

    explicit QGlobalConfig(QObject* parent = nullptr);
    ~QGlobalConfig() override;

    void init();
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
    bool SetPreferenceData(_PREFERENCE_DATA data);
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
    TySpDeviceInfo GetDeviceByMacAddress(const QString& strMac);
    bool CreateDevice(TySpDeviceInfo& spDevice, bool writeDb, bool addStatus);
    bool CreateDevice(QList<TySpDeviceInfo> listDevices, bool writeDb, bool addStatus);
    bool UpdateDevice(TySpDeviceInfo& spDevice, bool writeDb);
    bool UpdateDevice(QList<TySpDeviceInfo> listDevices, bool writeDb);
    bool DeleteDevice(TySpDeviceInfo& spDevice, bool writeDb);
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
    void ConnectDevices();
    void DisconnectDevices();
    void ChangeConfig(int nValue);
    void ReloadConfigData();

    // Favorites
    TySpFavoriteInfo GetFavorite(const int& nIndex);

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
    bool IsLogined() const;
    QString Get_LoginUser() const;
    // An empty ID logs out; any other ID must name a stored user whose password matches.
    bool Set_LoginUser(const QString& strId, const QString& strPassword, bool notify);
    bool IsUserDevice(const QString& strId, const QString& strDeviceGuid);
    bool IsUserDeviceGroup(const QString& strId, const QString& strGroupGuid);
    bool IsUserFavorite(const QString& strId, const QString& strFavoriteGuid);
    bool GetUserDevice(TySpDeviceInfo& spOut, const QString& strId, const QString& strDeviceGuid);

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

private:
    // The numbers of an index text ("12,13,15"); an empty or non-numeric part reads as 0.
    static QList<int> IndexesFromText(const QString& strIndexes);
    static QString IndexesToText(const QList<qint64>& listIndexes);
    void ResolveGroupMembers(const TySpDeviceGroupInfo& spGroup);
    // Links the group under its parent; false (and a log line) when the parent is missing.
    bool LinkToParentGroup(const TySpDeviceGroupInfo& spGroup);
    void AddDeviceGroups(const QList<TySpDeviceGroupInfo>& listGroups);
    // Links the channel under its recorder; null (and a log line) when the recorder is missing.
    TySpDeviceInfo LinkChannelToRecorder(const TySpDeviceInfo& spChannel);
    void SetSequencesFromCount(const QList<TySpDeviceInfo>& listDevices);
    void AddDevices(QList<TySpDeviceInfo> listDevices, bool addStatus);
    void StartDeviceSession(const TySpDeviceInfo& spDevice, bool bEvents);
    void AssignSession(const TySpDeviceInfo& spDevice, bool bEvents);
    // Removes the devices from every group's members and index text.
    void ForgetDevicesInGroups(const QList<TySpDeviceInfo>& listDevices, bool writeDb);
    // Deletes the device's own session (recorders and cameras).
    void ReleaseSession(const TySpDeviceInfo& spDevice);
    bool IsBuiltInAccount(const _JV_USER_INFO& user) const;
    void RunLoginChain(bool bLogin);
    void AnnounceLoginStatus(bool bLogin);
    void AddDeviceStatusAll();
    template <class Record, class Lookup>
    QMap<QString, Record> ResolveAllowList(const QString& strIndexes, Lookup lookup, const char* szMissing);

    ArModelDefineUtilV2 m_modelDefineUtil;
    QReadWriteLock m_lckConfig;
    QMap<QString, TySpDeviceGroupInfo> m_mapDeviceGroups;
    QMap<QString, TySpDeviceInfo> m_mapDevices;
    QMap<QString, TySpFavoriteInfo> m_mapFavorites;
    QMap<QString, TySpUserGroupInfo> m_mapUserGroups;
    QMap<QString, TySpEventPolicy> m_mapEventPolicies;
    QMap<QString, QSharedPointer<tagLayoutStruct>> m_mapLayouts;
    QMap<QString, TySpUserInfo> m_mapUsers;
    QMap<QString, QString> m_mapInformations;
    QMap<QString, QString> m_mapMapDeviceGroupToDevice;
    QMap<QString, QString> m_mapMapGroupToMap;
    QMap<QString, QString> m_mapMapToMapDeviceGroup;
    QMap<QString, TySpMapDevice> m_mapMapDevices;
    QMap<QString, TySpMapDeviceGroup> m_mapMapDeviceGroups;
    QMap<QString, TySpMap> m_mapMaps;
    QMap<QString, TySpMapGroup> m_mapMapGroups;
    QString m_strLoginUser;
    mutable QMutex m_mtLoginUser;
    bool m_bProgramLock = false;
    GUI_SKIN::CSkinEntry* m_pSkinLibrary = nullptr;
    SvContainer* m_pSvContainer = nullptr;
    QFavoriteManager* m_pFavoriteMgr = nullptr;
    QString m_strStartupFavorite;
    QString m_strWorkDir;
    CCustomLayout m_customLayout;
    _JVLOGO_INFO_T m_stLogoInfo;
    CYVOManager* m_pYVOManager = nullptr;
    QColor m_clrCaptionBg;

    static QGlobalConfig* pGlobalConfig;
    static QMutex initGloblaConfigMutex;
};
