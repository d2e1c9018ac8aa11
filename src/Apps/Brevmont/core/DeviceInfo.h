/*
 * Holds one device or recorder channel in memory: setters fill plain members, while the values
 * that session threads change are atomics or texts behind a lock. XML texts and the data they
 * describe are stored side by side and meet only when asked: LoadInfoXml turns the info text into
 * the angle, and StreamDataFromXml turns a stream text into the stream map. The PTZ flags are
 * derived from the device type and the config options, so both must be in place before
 * setDevicePtzInfo runs. Records are shared by pointer, and a recorder reaches its channels
 * through a list of such pointers. Plain members have no lock, so using one from several threads
 * needs order kept by the callers.
 */
#pragma once

#include "DeviceStreamInfo.h"
#include "DeviceType.h"
#include "FwUpgradeReason.h"
#include "OnEventInfo.h"
#include "RecordInfo.h"
#include "RecordSpecialInfo.h"
#include "TreeCameraStatus.h"

#include <QBitArray>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QReadWriteLock>
#include <QSharedPointer>
#include <QString>

#include <atomic>
#include <ctime>

// The header only names this type inside pointers, so the declaration is enough here; code that
// creates a group or looks into it needs the full definition.
struct _DEVICE_GROUP_INFO;
class DEVICE_INFO;
// Each holder of this pointer keeps the record alive, a parent's child list included. The raw
// LPDEVICE_INFO below keeps nothing alive, so it must not outlast the last shared holder.
typedef QSharedPointer<DEVICE_INFO> TySpDeviceInfo;
typedef DEVICE_INFO* LPDEVICE_INFO;
typedef QSharedPointer<_DEVICE_GROUP_INFO> TySpDeviceGroupInfo;

// Fisheye-with-PTZ settings of a device; read only.
struct _FISHEYE_PTZ_INFO
{
    // Reported by IsUsedFisheyeWithPTZ. It is separate from the m_bEnableFisheyeWithPTZ switch,
    // and turning that switch on or off leaves this flag alone.
    bool bUsed = false;
    // Returned by GetFisheyeBuddyDevice. GetBuddyDevice and SetBuddyDevice work on
    // m_strBuddyDevice instead, so the two texts can differ.
    QString strBuddyDevice;
};

// One registered device, or one channel of a recorder: the in-memory form of a device row
// plus the groups, channels and live status that exist only at run time.
// The texts that device sessions write from their own threads (the names, the firmware and
// the fisheye model) are guarded, and so are the live numbers they set.
class DEVICE_INFO : public QObject
{
    Q_OBJECT

public:
    // Sizes the fixed m_onEvents array, whose entries therefore run from index 0 to 11.
    static constexpr int OnEventCount = 12;

    // A record cannot be assigned or copy-constructed, because QObject, the atomics and the lock
    // all forbid it. Duplicates are made field by field with the static Copy helpers, so a new
    // member reaches a duplicate only if one of them is extended.
    DEVICE_INFO();
    ~DEVICE_INFO() override;

    // Identity
    QString GetGuid() const { return m_strGuid; }
    // An index that relies on GuidChanges stays right only if each change of a GUID is counted, so
    // m_strGuid must not be assigned in a way that bypasses the count.
    void SetGuid(const QString& strGuid);
    // How many times a record's GUID has changed, in any record: an index of records by GUID
    // that saw no change since it was built needs no look at its records.
    static quint64 GuidChanges() { return s_nGuidChanges.load(std::memory_order_relaxed); }
    QString GetParentGuid() const { return m_strParentGuid; }
    void SetParentGuid(const QString& strGuid) { m_strParentGuid = strGuid; }
    qint64 GetDeviceIndex() const { return m_nDeviceIndex; }
    void SetDeviceIndex(qint64 nIndex) { m_nDeviceIndex = nIndex; }
    qint64 GetParentDeviceIndex() const { return m_nParentDeviceIndex; }
    void SetParentDeviceIndex(qint64 nIndex) { m_nParentDeviceIndex = nIndex; }
    int GetDeviceChannel() const { return m_nDeviceChannel; }
    void SetDeviceChannel(int nChannel) { m_nDeviceChannel = nChannel; }
    JV_DEVICE_TYPE GetDeviceType() const { return m_eDeviceType; }
    void SetDeviceType(JV_DEVICE_TYPE eType) { m_eDeviceType = eType; }

    // Names and model
    QString GetDeviceName(bool bDisplay = false) const;
    bool SetDeviceName(const QString& strName);
    QString GetDeviceNameFromServer() const;
    void SetDeviceNameFromServer(const QString& strName);
    QString GetModelName() const { return m_strModelName; }
    void SetModelName(const QString& strName) { m_strModelName = strName; }
    QString GetModelType() const { return m_strModelType; }
    void SetModelType(const QString& strType) { m_strModelType = strType; }
    QString GetDeviceShapeType() const { return m_strShapeType; }
    void SetDeviceShapeType(const QString& strType) { m_strShapeType = strType; }
    QString GetProfileName() const { return m_strProfileName; }
    void SetProfileName(const QString& strName) { m_strProfileName = strName; }

    // Addressing and login
    unsigned int GetProtocolType() const { return m_nProtocolType; }
    void SetProtocolType(unsigned int nType);
    QString GetAddress() const { return m_strAddress; }
    void SetAddress(const QString& strAddress);
    QString GetMACAddress() const { return m_strMACAddress; }
    void SetMACAddress(const QString& strAddress);
    QString GetZeroConfAddress() const { return m_strZeroConfAddress; }
    void SetZeroConfAddress(const QString& strAddress) { m_strZeroConfAddress = strAddress; }
    QString GetLoginID() const { return m_strLoginID; }
    void SetLoginID(const QString& strLoginID);
    QString GetLoginPassword() const { return m_strLoginPassword; }
    void SetLoginPassword(const QString& strPassword);
    bool GetEnableSSL() const { return m_bEnableSSL; }
    void SetEnableSSL(bool bEnable);

    // Ports
    unsigned int GetStreamPort() const { return m_nStreamPort; }
    void SetStreamPort(unsigned int nPort) { m_nStreamPort = nPort; }
    unsigned int GetSetupPort() const { return m_nSetupPort; }
    void SetSetupPort(unsigned int nPort);
    unsigned int GetWebServerPort() const { return m_nWebServerPort; }
    void SetWebServerPort(unsigned int nPort) { m_nWebServerPort = nPort; }
    unsigned int GetRTSPPort() const { return m_nRTSPPort; }
    void SetRTSPPort(unsigned int nPort);
    unsigned int GetHTTPPort() const { return m_nHTTPPort; }
    void SetHTTPPort(unsigned int nPort);
    unsigned int GetHTTPSPort() const { return m_nHTTPSPort; }
    void SetHTTPSPort(unsigned int nPort);
    unsigned int GetSearchPort() const { return m_nSearchPort; }
    void SetSearchPort(unsigned int nPort);
    unsigned int SafeGetSearchPort() const;
    unsigned int GetPort() const;
    unsigned int GetMetaPort() const { return m_nMetaPort; }
    void SetMetaPort(unsigned int nPort) { m_nMetaPort = nPort; }

    // ONVIF and name service
    QString GetOnvifServiceUri() const { return m_strOnvifServiceUri; }
    void SetOnvifServiceUri(const QString& strUri);
    QString GetOnvifPtzUri() const { return m_strOnvifPtzUri; }
    void SetOnvifPtzUri(const QString& strUri);
    QString GetOnvifPtzToken() const { return m_strOnvifPtzToken; }
    void SetOnvifPtzToken(const QString& strToken);
    bool GetEnableKelpo() const { return m_bEnableKelpo; }
    void SetEnableKelpo(bool bEnable) { m_bEnableKelpo = bEnable; }
    QString GetKelpoID() const { return m_strKelpoID; }
    void SetKelpoID(const QString& strID) { m_strKelpoID = strID; }
    QString GetKelpoPassword() const { return m_strKelpoPassword; }
    void SetKelpoPassword(const QString& strPassword) { m_strKelpoPassword = strPassword; }

    // Relay service
    QString GetOrlixUserID() const { return m_strOrlixUserID; }
    void SetOrlixUserID(const QString& strID) { m_strOrlixUserID = strID; }
    QString GetOrlixUserPW() const { return m_strOrlixUserPW; }
    void SetOrlixUserPW(const QString& strPassword) { m_strOrlixUserPW = strPassword; }
    bool IsSupportOrlix() const { return m_bSupportOrlix; }
    void SetSupportOrlix(bool bSupport) { m_bSupportOrlix = bSupport; }
    QString GetOrlixDomain() const { return m_strOrlixDomain; }
    void SetOrlixDomain(const QString& strDomain) { m_strOrlixDomain = strDomain; }
    QString GetOrlixWebPageDomain() const { return m_strOrlixWebPageDomain; }
    void SetOrlixWebPageDomain(const QString& strDomain) { m_strOrlixWebPageDomain = strDomain; }

    // Streams
    QString GetStreamUrlXml() const { return m_strStreamUrlXml; }
    // Stores the text only. The entries in m_mapStreams stay as they are until StreamDataFromXml
    // is called with a text.
    void SetStreamUrlXml(const QString& strXml) { m_strStreamUrlXml = strXml; }
    unsigned int GetHighStream() const { return m_nHighStream; }
    void SetHighStream(unsigned int nStream) { m_nHighStream = nStream; }
    unsigned int GetLowStream() const { return m_nLowStream; }
    void SetLowStream(unsigned int nStream) { m_nLowStream = nStream; }
    void AddStreamInfo(const _DEVICE_STREAM_INFO& info, bool bAssignStreams);
    // StreamDataToXml walks the indexes 0 to this count minus 1 and skips an index for which
    // GetStreamInfo answers false.
    int GetStreamInfoCount() const { return m_mapStreams.size(); }
    bool GetStreamInfo(int nIndex, _DEVICE_STREAM_INFO& info) const;
    bool RemoveStreamInfo(int nIndex);
    void UpdateStreamInfo(int nIndex, const _DEVICE_STREAM_INFO& info);
    // Drops the entries but keeps the stream XML text and the high and low stream numbers, which
    // may then refer to streams that are no longer listed.
    void RemoveAllStreamInfo() { m_mapStreams.clear(); }
    time_t UpdateStream();
    time_t GetLastUpdateStream() const { return m_tmLastUpdateStream; }

    // Options
    bool GetEnableAudio() const { return m_bEnableAudio; }
    void SetEnableAudio(bool bEnable) { m_bEnableAudio = bEnable; }
    bool GetEnableEvent() const { return m_bEnableEvent; }
    void SetEnableEvent(bool bEnable);
    unsigned int GetDeviceMaxChannel() const { return m_nMaxChannel; }
    void SetDeviceMaxChannel(unsigned int nCount) { m_nMaxChannel = nCount; }
    qint64 GetYVOModelID() const { return m_nYVOModelID; }
    void SetYVOModelID(qint64 nID) { m_nYVOModelID = nID; }
    qint64 GetYVOProtocolID() const { return m_nYVOProtocolID; }
    void SetYVOProtocolID(qint64 nID) { m_nYVOProtocolID = nID; }
    qint64 GetManufactureID() const { return m_nManufactureID; }
    void SetManufactureID(qint64 nID) { m_nManufactureID = nID; }
    QString GetUniqueKey() const { return m_strUniqueKey; }
    void SetUniqueKey(const QString& strKey) { m_strUniqueKey = strKey; }
    unsigned int GetSequence() const { return m_nSequence; }
    void SetSequence(unsigned int nSequence) { m_nSequence = nSequence; }
    QString GetFirmwareVersion() const;
    void SetFirmwareVersion(const QString& strVersion);
    QString GetPtzOptions() const { return m_strPtzOptions; }
    void SetPtzOptions(const QString& strOptions) { m_strPtzOptions = strOptions; }
    QString GetConfigOptions() const { return m_strConfigOptions; }
    // Words separated by spaces, from which setDevicePtzInfo derives the PTZ and smart focus
    // flags. Storing a new text here does not derive them again, so call setDevicePtzInfo
    // afterwards.
    void SetConfigOptions(const QString& strOptions) { m_strConfigOptions = strOptions; }
    bool IsTempDevice() const { return m_bTemporary; }
    void SetTempDevice(bool bTemporary) { m_bTemporary = bTemporary; }
    QString GetCUstomerModel() const { return m_strCustomerModel; }
    void SetCustomerModel(const QString& strModel) { m_strCustomerModel = strModel; }
    bool IsSupportSDCard() const { return m_bSupportSDCard; }
    void SetSupportSDCard(bool bSupport) { m_bSupportSDCard = bSupport; }
    bool isDependOnKuv() const;
    bool IsArdovaCamera() const;

    // PTZ
    void SetSupportPtz(bool bSupport) { m_bSupportPtz = bSupport; }
    bool IsSupportPtz() const;
    bool GetOptBuiltinPTZ() const { return m_bOptBuiltinPTZ; }
    void SetOptBuiltinPTZ(bool bSet);
    bool GetOptPTZ() const { return m_bOptPTZ; }
    void SetOptPTZ(bool bSet);
    bool GetOptMPTZ() const { return m_bOptMPTZ; }
    void SetOptMPTZ(bool bSet);
    bool GetOptSmartFocus() const { return m_bOptSmartFocus; }
    // CopyCommonData does not carry this flag across; the copy helpers obtain it in the
    // destination by running setDevicePtzInfo there.
    void SetOptSmartFocus(bool bSet) { m_bOptSmartFocus = bSet; }
    // Answers from the same flag as GetOptMPTZ; m_bSupportPtz is not consulted.
    bool IsSupportMPtz() const { return m_bOptMPTZ; }
    bool IsSupportRS485() const;
    void Reset();

    // Fisheye
    bool IsSupportFishEyeLens() const { return m_bSupportFishEye; }
    void SetSupportFishEyeLens(bool bSupport) { m_bSupportFishEye = bSupport; }
    QString GetFishEyeLensModel() const;
    void SetFishEyeLensModel(const QString& strModel);
    int GetFishEyeLensModelCode() const { return m_nFishEyeLensModelCode; }
    void SetFishEyeLensModelCode(const int& nCode) { m_nFishEyeLensModelCode = nCode; }
    bool IsEnabledFisheyeWithPTZ() const { return m_bEnableFisheyeWithPTZ; }
    void SetEnableFisheyeWithPTZ(bool bEnable) { m_bEnableFisheyeWithPTZ = bEnable; }
    bool IsUsedFisheyeWithPTZ() const { return m_fisheyePtzInfo.bUsed; }
    // Points into this record and is never null, but it is valid only while the record lives; a
    // caller that keeps it must also hold a TySpDeviceInfo.
    const _FISHEYE_PTZ_INFO* GetFisheyePTZInfo() const { return &m_fisheyePtzInfo; }
    QString GetFisheyeBuddyDevice() const { return m_fisheyePtzInfo.strBuddyDevice; }
    QString GetBuddyDevice() const { return m_strBuddyDevice; }
    void SetBuddyDevice(const QString& strDevice) { m_strBuddyDevice = strDevice; }

    // View rotation and info XML
    float GetAngle() const { return m_fAngle; }
    // Changes the number alone. The stored info XML keeps its former angle until the result of
    // MakeInfoXml is handed to SetInfoXml.
    void SetAngle(float fAngle) { m_fAngle = fAngle; }
    QString GetInfoXml() const { return m_strInfoXml; }
    // Does not parse the text, so GetAngle gives the former angle until LoadInfoXml has run.
    void SetInfoXml(const QString& strXml) { m_strInfoXml = strXml; }
    // Builds a new text from the current angle and returns it without touching the stored one.
    QString MakeInfoXml() const;
    void LoadInfoXml();

    // Groups
    void AddGroup(const TySpDeviceGroupInfo& spGroup);
    TySpDeviceGroupInfo GetGroup(const QString& strKey) const { return m_mapGroups.value(strKey); }
    // QMap::remove tells how many entries went, so true means the key was present. The group
    // itself lives on while another shared pointer holds it.
    bool RemoveGroup(const QString& strKey) { return m_mapGroups.remove(strKey) > 0; }
    void RemoveAllGroup() { m_mapGroups.clear(); }
    // Returns a list of its own, so groups can be added to or removed from the record while a
    // caller goes through the result.
    QList<TySpDeviceGroupInfo> GetAllGroup() const;

    // Session and live status
    int GetManagerID() const { return m_nManagerID; }
    void SetManagerID(int nID) { m_nManagerID = nID; }
    // Each live value is atomic by itself, but several read one after the other form no common
    // snapshot: a session may change the next one between two calls.
    TREE_CAMERA_STATUS GetDeviceStatus() const { return m_eTreeStatus.load(); }
    void SetDeviceStatus(TREE_CAMERA_STATUS eStatus) { m_eTreeStatus.store(eStatus); }
    quint64 GetStreamStauts() const { return m_nStreamStatus.load(); }
    void SetStreamStatus(quint64 nStatus) { m_nStreamStatus.store(nStatus); }
    bool GetRecordStatus() const { return m_bRecording.load(); }
    void SetRecordStatus(bool bRecording) { m_bRecording.store(bRecording); }
    int GetAnalyticsLevel() const { return m_nAnalyticsLevel.load(); }
    void SetAnalyticsLevel(int nLevel) { m_nAnalyticsLevel.store(nLevel); }
    int GetLoginResult() const { return m_nLoginResult.load(); }
    void SetLoginResult(int nResult) { m_nLoginResult.store(nResult); }
    bool IsErrorConnect() const { return m_bErrorConnect.load(); }
    void SetErrorConnect(bool bError) { m_bErrorConnect.store(bError); }
    bool IsNoDevice() const { return m_bNoDevice.load(); }
    void SetNoDevice(bool bNoDevice) { m_bNoDevice.store(bNoDevice); }

    // Children of a recorder
    QList<TySpDeviceInfo>& GetChildDevices() { return m_listChildDevices; }
    // Like the non-const form above, this hands out the list itself without a lock. A caller must
    // not keep the reference beyond the record's life, nor walk the list while other code adds or
    // removes children.
    const QList<TySpDeviceInfo>& GetChildDevices() const { return m_listChildDevices; }
    int GetChildDeviceCount() const { return m_listChildDevices.size(); }

    // Event entries
    _ON_EVENT_INFO* GetOnEventInfo(int nIndex);
    const _ON_EVENT_INFO* GetOnEventInfo(int nIndex) const;

    // Recording settings
    void SetReocrdID(const QString* pstrID);
    QString GetRecordID() const { return m_recordInfo.strRecordID; }
    void SetPreRecordTime(int nTime) { m_recordInfo.nPreRecordTime = nTime; }
    int GetPreRecordTime() const { return m_recordInfo.nPreRecordTime; }
    void SetPostRecordTime(int nTime);
    int GetPostRecordTime() const { return m_recordInfo.nPostRecordTime; }
    void SetEnableRecordOverwrite(bool bEnable) { m_recordInfo.bOverwrite = bEnable; }
    bool IsRecordOverwrite() const { return m_recordInfo.bOverwrite; }
    void SetEnableRecordAudio(bool bEnable) { m_recordInfo.bRecordAudio = bEnable; }
    bool IsRecordAudio() const { return m_recordInfo.bRecordAudio; }
    // Gives a copy, so changes to the result reach the record only when it is passed back to
    // SetRecordInfo.
    _RECORD_INFO GetRecordInfo() const { return m_recordInfo; }
    // Replaces the whole block, including the times and flags written earlier by the single
    // setters above. To change one value, start from GetRecordInfo so that the others survive.
    void SetRecordInfo(_RECORD_INFO& info) { m_recordInfo = info; }

    // Schedule cells of day 0 to 6 and hour 0 to 23; other cells are ignored.
    void SetScheduleID(int nDay, int nHour, const QString* pstrID);
    QString GetScheduleID(int nDay, int nHour) const;
    void SetScheduleEvent(int nDay, int nHour, unsigned char ucEvent);
    unsigned char GetScheduleEvent(int nDay, int nHour) const;
    void SetScheduleRecordAudio(int nDay, int nHour, bool bRecordAudio);
    bool IsScheduleRecordAudio(int nDay, int nHour) const;
    void SetScheduleName(int nDay, int nHour, const QString* pstrName);
    QString GetScheduleName(int nDay, int nHour) const;
    void SetScheduleReset(int nDay, int nHour);

    // Special recording days
    void SetSpRecordInfo(const _RECORD_SPECIAL_INF0& info) { m_spRecordInfo = info; }
    // Returned by value, with mapDays included, so an edit to the result does not touch the record
    // until SetSpRecordInfo stores it.
    _RECORD_SPECIAL_INF0 GetSpRecordInfo() const { return m_spRecordInfo; }
    // Switches the flag only; the days in mapDays stay stored while it is off and count again when
    // it is turned on.
    void SetEnableSpRecord(bool bEnable) { m_spRecordInfo.bEnable = bEnable; }
    bool IsSpRecord() const { return m_spRecordInfo.bEnable; }
    void SetSpPreRecordTime(int nTime) { m_spRecordInfo.nPreRecordTime = nTime; }
    int GetSpPreRecordTime() const { return m_spRecordInfo.nPreRecordTime; }
    void SetSpPostRecordTime(int nTime) { m_spRecordInfo.nPostRecordTime = nTime; }
    int GetSpPostRecordTime() const { return m_spRecordInfo.nPostRecordTime; }
    void AddSpRecordDay(const std::wstring& strKey, const _RECORD_SPECIAL_DAY& day);
    // Removing a key that is not in the map changes nothing.
    void RemoveSpRecordDay(const std::wstring& strKey) { m_spRecordInfo.mapDays.remove(strKey); }
    bool GetSpRecordDay(const std::wstring& strKey, _RECORD_SPECIAL_DAY& day) const;
    _RECORD_SPECIAL_DAY* GetSpRecordDay(const std::wstring& strKey);
    void GetSpRecordDayMap(QMap<std::wstring, _RECORD_SPECIAL_DAY>& map) const;

    // Video filter bit sets
    void SetVideoFilter(quint32 nBits) { m_nVideoFilter = nBits; }
    // The bits act as a mask. With 0x1 stored, adding 0x4 gives 0x5, and removing 0x1 then leaves
    // 0x4; adding a bit twice has no further effect.
    void AddVideoFilter(quint32 nBits) { m_nVideoFilter |= nBits; }
    void RemoveVideoFilter(quint32 nBits) { m_nVideoFilter &= ~nBits; }
    // True when at least one of the asked bits is set, not only when all are: with 0x5 stored, 0x6
    // gives true because 0x4 is shared, while 0x2 gives false. Asking for 0 gives false whatever
    // is stored.
    bool CheckVideoFilter(quint32 nBits) const { return (m_nVideoFilter & nBits) != 0; }
    quint32 GetVideoFilter() const { return m_nVideoFilter; }
    // A second mask with the same rules as the one above; changing either leaves the other alone.
    void SetPBVideoFilter(quint32 nBits) { m_nPBVideoFilter = nBits; }
    void AddPBVideoFilter(quint32 nBits) { m_nPBVideoFilter |= nBits; }
    void RemovePBVideoFilter(quint32 nBits) { m_nPBVideoFilter &= ~nBits; }
    bool CheckPBVideoFilter(quint32 nBits) const { return (m_nPBVideoFilter & nBits) != 0; }
    quint32 GetPBVideoFilter() const { return m_nPBVideoFilter; }

    // Record-presence bit sets
    void SetRec_Year(int nYear) { m_nRecYear = nYear; }
    int GetRec_Year() const { return m_nRecYear; }
    // The five setters of this group differ only in the bit set they name; SetRecBits fills it
    // from the caller's buffer, so nCount must match what pBits really holds.
    void SetRec_idxMonth(unsigned char* pBits, unsigned long nCount) { SetRecBits(m_recMonth, pBits, nCount); }
    void SetRec_idxDay(unsigned char* pBits, unsigned long nCount) { SetRecBits(m_recDay, pBits, nCount); }
    void SetRec_idxHour(unsigned char* pBits, unsigned long nCount) { SetRecBits(m_recHour, pBits, nCount); }
    void SetRec_idxMin(unsigned char* pBits, unsigned long nCount) { SetRecBits(m_recMin, pBits, nCount); }
    void SetRec_idxDupMin(unsigned char* pBits, unsigned long nCount) { SetRecBits(m_recDupMin, pBits, nCount); }
    // QBitArray::clear makes the set empty instead of turning its bits off. After a reset the size
    // is 0, so a reader must check the size before testing a bit.
    void ResetRec_idxMonth() { m_recMonth.clear(); }
    void ResetRec_idxDay() { m_recDay.clear(); }
    void ResetRec_idxHour() { m_recHour.clear(); }
    void ResetRec_idxMin() { m_recMin.clear(); }
    void ResetRec_idxDupMin() { m_recDupMin.clear(); }
    // The result shares its data with the member until one of them changes, so the copy costs
    // little, and later calls to the setters do not show in it.
    QBitArray GetRec_idxMonth() const { return m_recMonth; }
    QBitArray GetRec_idxDay() const { return m_recDay; }
    QBitArray GetRec_idxHour() const { return m_recHour; }
    QBitArray GetRec_idxMin() const { return m_recMin; }
    QBitArray GetRec_idxDupMin() const { return m_recDupMin; }

    // Further descriptive members
    QString GetURL() const { return m_strURL; }
    void SetURL(const QString& strURL);
    QString GetDescription() const { return m_strDescription; }
    void SetDescription(const QString& strDescription) { m_strDescription = strDescription; }
    unsigned int GetKeyID() const { return m_nKeyID; }
    void SetKeyID(unsigned int nKeyID) { m_nKeyID = nKeyID; }
    int GetPlaybackKUVId() const { return m_nPlaybackKUVId; }
    // An ID of 0xFFFFFFFF turns into -1 in the cast and therefore reads as unassigned.
    void SetPlaybackKUVId(unsigned int nID) { m_nPlaybackKUVId = static_cast<int>(nID); }
    // The mark for "none" is -1, so 0 counts as an assigned ID.
    bool IsPlaybackKUVAssigned() const { return m_nPlaybackKUVId != -1; }
    void ResetPlaybackKUV() { m_nPlaybackKUVId = -1; }
    bool IsNewDevice() const { return m_bNewDevice; }
    void SetNewDevice(bool bNew) { m_bNewDevice = bNew; }
    QString GetMessageText() const { return m_strMessageText; }
    void SetMessageText(const QString* pstrText);
    bool IsNeedUpdate() const { return m_bNeedUpdate; }
    // Takes no argument, so callers can raise the mark through this method but not lower it;
    // SetNeedStopRecord works in the same way.
    void SetNeedUpdate() { m_bNeedUpdate = true; }
    bool IsNeedStopRecord() const { return m_bNeedStopRecord; }
    void SetNeedStopRecord() { m_bNeedStopRecord = true; }

    // XML forms, PTZ derivation and copies
    static QString StreamDataToXml(DEVICE_INFO& device);
    // Takes the text as an argument and does not read or store m_strStreamUrlXml; a caller that
    // wants both in step must also call SetStreamUrlXml.
    static void StreamDataFromXml(DEVICE_INFO& device, QString strXml);
    // Recomputes the flags from the device type and the config options alone. Call it after
    // changing either, and expect values set by hand to be lost.
    static void setDevicePtzInfo(DEVICE_INFO& device);
    // Brings the identity, the children, the channel limit and the model, protocol and
    // manufacturer IDs, but leaves the destination's stream map as it was.
    static void CopyEssentialData(DEVICE_INFO& source, DEVICE_INFO& destination);
    // Brings the identity, the children and the stream map, but leaves the destination's channel
    // limit and its model, protocol and manufacturer IDs.
    static void CopyDeviceData(DEVICE_INFO& source, DEVICE_INFO& destination);
    // Brings the common data and the stream map; the destination keeps its own GUIDs, indexes,
    // channel number, children and unique key.
    static void CopyDeviceDataUsingSetup(DEVICE_INFO& source, DEVICE_INFO& destination);
    // Kept for its callers; the copies it would make are not handed back.
    static void CopyDeviceGroupData(QList<_DEVICE_GROUP_INFO*> listGroups,
                                    QMap<QString, _DEVICE_GROUP_INFO*>& mapGroups);

    // Written by the device sessions from their threads; read where named.
    // The address of the last name-service lookup; read by export sessions.
    QString GetKelpoAddress() const;
    void SetKelpoAddress(const QString& strAddress);
    // Video analytics: 0 none, 1 and 2 the two option kinds, and the option text.
    int GetVAKind() const { return m_nVAKind; }
    void SetVAKind(int nKind) { m_nVAKind = nKind; }
    QString GetVAOption() const;
    // The kind and this text are set by separate calls, so a reader on another thread can meet a
    // new kind together with the former text.
    void SetVAOption(const QString& strOption);

signals:
    void signalUpdate();
    // strGuid names the device, so one slot connected to many records can tell which of them is
    // reporting.
    void signalFWUpdateProgress(QString strGuid, quint32 nPercent);
    void signalFWUpdateStatus(QString strGuid, YVO_FWUPGRADE_REASON_TYPE eReason);

private:
    static void SetRecBits(QBitArray& bits, unsigned char* pBits, unsigned long nCount);
    // Private because it is only part of a copy: it moves no identity and leaves the PTZ flags
    // underived. The public helpers add both where they are needed.
    static void CopyCommonData(DEVICE_INFO& source, DEVICE_INFO& destination);
    // The cell of an hour of a weekday; -1 (null) outside the week. Reading leaves an
    // unwritten schedule without storage; writing makes it.
    static int ScheduleIndex(int nDay, int nHour);
    // Constness picks the overload. A non-const method that only wants to read gets this form,
    // which may create storage, unless it calls through a const reference.
    _RECORD_SCHEDULE* ScheduleCell(int nDay, int nHour);
    // Gives null for a day or hour outside the week, so a getter must test the result and have a
    // fallback value ready.
    const _RECORD_SCHEDULE* ScheduleCell(int nDay, int nHour) const;

    QString m_strGuid;
    // The parent is named by GUID instead of held by pointer. A shared pointer back to it would
    // form a cycle with m_listChildDevices, and neither record would ever be freed.
    QString m_strParentGuid;
    // One count for all records, atomic so that any thread can read it. The relaxed load orders
    // nothing else: seeing a new count does not by itself make the new GUID visible to another
    // thread.
    static std::atomic<quint64> s_nGuidChanges;
    qint64 m_nDeviceIndex = 0;
    qint64 m_nParentDeviceIndex = 0;
    int m_nDeviceChannel = 0;
    // Selects the branch taken in setDevicePtzInfo, so a recorder's type has to be stored before
    // the flags are derived.
    JV_DEVICE_TYPE m_eDeviceType = JV_DEVICE_TYPE_ARDOVA_CAMERA;
    // Belongs to the texts behind m_lockLiveText. A QString may not be read on one thread while
    // another assigns it, so use ReadLiveText and WriteLiveText even inside the class.
    QString m_strDeviceName;
    QString m_strModelName;
    QString m_strModelType;
    QString m_strShapeType;
    unsigned int m_nProtocolType = 3;
    QString m_strAddress;
    QString m_strMACAddress;
    QString m_strLoginID;
    QString m_strLoginPassword;
    QString m_strStreamUrlXml;
    bool m_bEnableAudio = false;
    bool m_bSupportPtz = false;
    bool m_bEnableSSL = false;
    // This and m_nRTSPPort start at 554, the usual RTSP port, while the setup, web server and HTTP
    // ports start at 80. They are separate members, so equal starting values do not mean a shared
    // setting.
    unsigned int m_nStreamPort = 554;
    unsigned int m_nSetupPort = 80;
    unsigned int m_nWebServerPort = 80;
    QString m_strOnvifServiceUri;
    QString m_strOnvifPtzUri;
    QString m_strOnvifPtzToken;
    QString m_strKelpoID;
    QString m_strKelpoPassword;
    QString m_strInfoXml;
    QString m_strZeroConfAddress;
    // Starting numbers, in force while m_mapStreams is still empty, so neither this nor the low
    // stream number proves that a matching stream exists.
    unsigned int m_nHighStream = 0;
    unsigned int m_nLowStream = 2;
    bool m_bEnableKelpo = false;
    unsigned int m_nMaxChannel = 0;
    qint64 m_nYVOModelID = 0;
    qint64 m_nYVOProtocolID = 0;
    qint64 m_nManufactureID = 0;
    QString m_strUniqueKey;
    unsigned int m_nSequence = 0;
    QString m_strDeviceNameFromServer;
    unsigned int m_nRTSPPort = 554;
    unsigned int m_nHTTPPort = 80;
    unsigned int m_nHTTPSPort = 443;
    // Starts at 0, which is no port one can connect to, unlike the defaults of the other ports.
    unsigned int m_nSearchPort = 0;
    QString m_strFirmwareVersion;
    QString m_strOrlixUserID;
    QString m_strOrlixUserPW;
    // Keyed by position, not by stream ID: entries read from XML get the keys 0, 1, 2 in document
    // order, whatever their ucStreamID says.
    QMap<int, _DEVICE_STREAM_INFO> m_mapStreams;
    QMap<QString, TySpDeviceGroupInfo> m_mapGroups;
    // Holds -1 until a manager ID is set. It is a plain int, unlike the atomics that follow, so it
    // must not be written while another thread reads it.
    int m_nManagerID = -1;
    // Atomic because sessions write it on their threads while others read it without a lock. A
    // further live number set by a session needs the same treatment.
    std::atomic<TREE_CAMERA_STATUS> m_eTreeStatus{TREE_CAMERA_DISCONNECTED};
    std::atomic<quint64> m_nStreamStatus{0};
    std::atomic<bool> m_bRecording{false};
    _RECORD_INFO m_recordInfo;
    _RECORD_SPECIAL_INF0 m_spRecordInfo;
    bool m_bOptBuiltinPTZ = false;
    bool m_bOptPTZ = false;
    bool m_bOptMPTZ = false;
    bool m_bOptSmartFocus = false;
    quint32 m_nVideoFilter = 0;
    quint32 m_nPBVideoFilter = 0;
    std::atomic<bool> m_bSupportFishEye{false};
    QString m_strFishEyeLensModel;
    // Set apart from the model text, which is guarded by the lock, so a reader on another thread
    // may briefly see the code of one model and the text of another.
    std::atomic<int> m_nFishEyeLensModelCode{0};
    std::atomic<int> m_nAnalyticsLevel{0};
    QString m_strPtzOptions;
    QString m_strConfigOptions;
    bool m_bTemporary = false;
    // Stored inside the record, so a pointer to an entry ends with the record and must not be
    // deleted.
    _ON_EVENT_INFO m_onEvents[OnEventCount];
    bool m_bEnableEvent = false;
    // Copying this list copies pointers, not records. After a copy helper has run, source and
    // destination list the same child objects, and a change to a child shows through both.
    QList<TySpDeviceInfo> m_listChildDevices;
    float m_fAngle = 0.0f;
    std::atomic<int> m_nLoginResult{0};

    // The single reset methods each empty one bit set and leave the year, so the year alone does
    // not show that any bits are loaded.
    int m_nRecYear = 0;
    QBitArray m_recMonth;
    QBitArray m_recDay;
    QBitArray m_recHour;
    QBitArray m_recMin;
    QBitArray m_recDupMin;
    // Starts at 0, the epoch, so a record that was never updated looks older than any real time.
    time_t m_tmLastUpdateStream = 0;
    std::atomic<bool> m_bErrorConnect{false};
    std::atomic<bool> m_bNoDevice{false};
    QString m_strCustomerModel;
    bool m_bSupportSDCard = false;
    unsigned int m_nMetaPort = 2006;
    bool m_bSupportOrlix = false;
    QString m_strOrlixDomain;
    QString m_strOrlixWebPageDomain;
    QString m_strBuddyDevice;
    bool m_bEnableFisheyeWithPTZ = false;
    _FISHEYE_PTZ_INFO m_fisheyePtzInfo;
    QString m_strURL;
    QString m_strDescription;
    unsigned int m_nKeyID = 0xFFFFFFFFu;
    QString m_strProfileName;
    int m_nPlaybackKUVId = -1;
    bool m_bNewDevice = false;
    QString m_strMessageText;
    bool m_bNeedUpdate = false;
    bool m_bNeedStopRecord = false;

    // Guards the texts that device sessions write while windows read them.
    QString ReadLiveText(const QString& field) const;
    // Pass only members of this record: the lock belongs to one record, so another record's text
    // would be changed under the wrong lock.
    void WriteLiveText(QString& field, const QString& value);
    // Mutable because const getters have to lock too. It is not recursive, so code that holds it
    // for writing must not call a getter that locks again, or it would wait for itself.
    mutable QReadWriteLock m_lockLiveText;
    QString m_strKelpoAddress;
    std::atomic<int> m_nVAKind{0};
    QString m_strVAOption;
};

// Lets the enum travel inside a QVariant or as a signal argument that Qt must store, as when
// signalFWUpdateStatus crosses threads through a queued connection.
Q_DECLARE_METATYPE(YVO_FWUPGRADE_REASON_TYPE)
Q_DECLARE_METATYPE(TREE_CAMERA_STATUS)
