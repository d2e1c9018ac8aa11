#include "DeviceInfo.h"

#include "DefaultDeviceLogin.h"
#include "DeviceGroupInfo.h"
#include "CopyMapValue.h"

#include <QCoreApplication>
#include <QReadLocker>
#include <QWriteLocker>

#include <algorithm>

namespace {
template <class T>
void StoreIfDifferent(T& field, const T& value)
{
    if (field != value)
        field = value;
}
} // namespace

std::atomic<quint64> DEVICE_INFO::s_nGuidChanges{0};

void DEVICE_INFO::SetGuid(const QString& strGuid)
{
    if (strGuid == m_strGuid)
        return;
    m_strGuid = strGuid;
    s_nGuidChanges.fetch_add(1, std::memory_order_relaxed);
}

DEVICE_INFO::DEVICE_INFO()
    : QObject(nullptr)
    , m_strLoginID(CDefaultDeviceLogin::GetLoginID())
    , m_strLoginPassword(CDefaultDeviceLogin::GetPassword())
{
}

DEVICE_INFO::~DEVICE_INFO() = default;

QString DEVICE_INFO::ReadLiveText(const QString& field) const
{
    QReadLocker lock(&m_lockLiveText);
    return field;
}

void DEVICE_INFO::WriteLiveText(QString& field, const QString& value)
{
    QWriteLocker lock(&m_lockLiveText);
    field = value;
}

QString DEVICE_INFO::GetDeviceName(bool bDisplay) const
{
    QReadLocker lock(&m_lockLiveText);
    if (!bDisplay || !m_strDeviceName.isEmpty())
        return m_strDeviceName;
    if (!m_strDeviceNameFromServer.isEmpty())
        return m_strDeviceNameFromServer;
    return QCoreApplication::translate("QObject", "Camera");
}

bool DEVICE_INFO::SetDeviceName(const QString& strName)
{
    QWriteLocker lock(&m_lockLiveText);
    if (m_strDeviceName == strName)
        return false;
    m_strDeviceName = strName;
    return true;
}

QString DEVICE_INFO::GetDeviceNameFromServer() const
{
    return ReadLiveText(m_strDeviceNameFromServer);
}

void DEVICE_INFO::SetDeviceNameFromServer(const QString& strName)
{
    WriteLiveText(m_strDeviceNameFromServer, strName);
}

QString DEVICE_INFO::GetFirmwareVersion() const
{
    return ReadLiveText(m_strFirmwareVersion);
}

void DEVICE_INFO::SetFirmwareVersion(const QString& strVersion)
{
    WriteLiveText(m_strFirmwareVersion, strVersion);
}

QString DEVICE_INFO::GetFishEyeLensModel() const
{
    return ReadLiveText(m_strFishEyeLensModel);
}

void DEVICE_INFO::SetFishEyeLensModel(const QString& strModel)
{
    WriteLiveText(m_strFishEyeLensModel, strModel);
}

QString DEVICE_INFO::GetKelpoAddress() const
{
    return ReadLiveText(m_strKelpoAddress);
}

void DEVICE_INFO::SetKelpoAddress(const QString& strAddress)
{
    WriteLiveText(m_strKelpoAddress, strAddress);
}

QString DEVICE_INFO::GetVAOption() const
{
    return ReadLiveText(m_strVAOption);
}

void DEVICE_INFO::SetVAOption(const QString& strOption)
{
    WriteLiveText(m_strVAOption, strOption);
}

void DEVICE_INFO::SetProtocolType(unsigned int nType) { StoreIfDifferent(m_nProtocolType, nType); }
void DEVICE_INFO::SetAddress(const QString& strAddress) { StoreIfDifferent(m_strAddress, strAddress); }
void DEVICE_INFO::SetMACAddress(const QString& strAddress) { StoreIfDifferent(m_strMACAddress, strAddress); }
void DEVICE_INFO::SetLoginID(const QString& strLoginID) { StoreIfDifferent(m_strLoginID, strLoginID); }
void DEVICE_INFO::SetLoginPassword(const QString& strPassword) { StoreIfDifferent(m_strLoginPassword, strPassword); }
void DEVICE_INFO::SetEnableSSL(bool bEnable) { StoreIfDifferent(m_bEnableSSL, bEnable); }
void DEVICE_INFO::SetSetupPort(unsigned int nPort) { StoreIfDifferent(m_nSetupPort, nPort); }
void DEVICE_INFO::SetRTSPPort(unsigned int nPort) { StoreIfDifferent(m_nRTSPPort, nPort); }
void DEVICE_INFO::SetHTTPPort(unsigned int nPort) { StoreIfDifferent(m_nHTTPPort, nPort); }
void DEVICE_INFO::SetHTTPSPort(unsigned int nPort) { StoreIfDifferent(m_nHTTPSPort, nPort); }
void DEVICE_INFO::SetSearchPort(unsigned int nPort) { StoreIfDifferent(m_nSearchPort, nPort); }
void DEVICE_INFO::SetOnvifServiceUri(const QString& strUri) { StoreIfDifferent(m_strOnvifServiceUri, strUri); }
void DEVICE_INFO::SetOnvifPtzUri(const QString& strUri) { StoreIfDifferent(m_strOnvifPtzUri, strUri); }
void DEVICE_INFO::SetOnvifPtzToken(const QString& strToken) { StoreIfDifferent(m_strOnvifPtzToken, strToken); }
void DEVICE_INFO::SetURL(const QString& strURL) { StoreIfDifferent(m_strURL, strURL); }

unsigned int DEVICE_INFO::SafeGetSearchPort() const
{
    return m_nSearchPort != 0 ? m_nSearchPort : GetPort();
}

unsigned int DEVICE_INFO::GetPort() const
{
    return IsNVRDevice(m_eDeviceType) ? m_nStreamPort : m_nHTTPPort;
}

bool DEVICE_INFO::IsArdovaCamera() const
{
    return !IsNVRDevice(m_eDeviceType);
}

bool DEVICE_INFO::isDependOnKuv() const
{
    return m_eDeviceType == JV_DEVICE_TYPE_ARDOVA_CAMERA || m_eDeviceType == JV_DEVICE_TYPE_ONVIF_CAMERA;
}

void DEVICE_INFO::AddStreamInfo(const _DEVICE_STREAM_INFO& info, bool bAssignStreams)
{
    const int nIndex = m_mapStreams.size();
    m_mapStreams.insert(nIndex, info);
    if (!bAssignStreams)
        return;
    if (nIndex == 0)
        m_nHighStream = 0;
    if (info.nCodecID == 3)
        m_nLowStream = static_cast<unsigned int>(nIndex);
}

bool DEVICE_INFO::GetStreamInfo(int nIndex, _DEVICE_STREAM_INFO& info) const
{
    return CopyMapValue(m_mapStreams, nIndex, info);
}

bool DEVICE_INFO::RemoveStreamInfo(int nIndex)
{
    return m_mapStreams.remove(nIndex) > 0;
}

void DEVICE_INFO::UpdateStreamInfo(int nIndex, const _DEVICE_STREAM_INFO& info)
{
    const auto it = m_mapStreams.find(nIndex);
    if (it != m_mapStreams.end())
        it.value() = info;
}

time_t DEVICE_INFO::UpdateStream()
{
    m_tmLastUpdateStream = time(nullptr);
    return m_tmLastUpdateStream;
}

void DEVICE_INFO::SetEnableEvent(bool bEnable)
{
    m_bEnableEvent = bEnable;
    for (_ON_EVENT_INFO& entry : m_onEvents)
        entry.SetEnable(bEnable);
}

_ON_EVENT_INFO* DEVICE_INFO::GetOnEventInfo(int nIndex)
{
    return (nIndex >= 0 && nIndex < OnEventCount) ? &m_onEvents[nIndex] : nullptr;
}

const _ON_EVENT_INFO* DEVICE_INFO::GetOnEventInfo(int nIndex) const
{
    return (nIndex >= 0 && nIndex < OnEventCount) ? &m_onEvents[nIndex] : nullptr;
}

bool DEVICE_INFO::IsSupportPtz() const
{
    return m_bOptBuiltinPTZ || m_bOptPTZ || m_bOptMPTZ;
}

void DEVICE_INFO::SetOptBuiltinPTZ(bool bSet)
{
    m_bOptBuiltinPTZ = bSet;
    m_bSupportPtz = bSet;
}

void DEVICE_INFO::SetOptPTZ(bool bSet)
{
    m_bOptPTZ = bSet;
    m_bSupportPtz = bSet;
}

void DEVICE_INFO::SetOptMPTZ(bool bSet)
{
    m_bOptMPTZ = bSet;
    m_bSupportPtz = bSet;
}

bool DEVICE_INFO::IsSupportRS485() const
{
    return m_bOptMPTZ && m_bOptPTZ && !m_bOptBuiltinPTZ;
}

void DEVICE_INFO::Reset()
{
    m_bSupportPtz = false;
    m_bOptBuiltinPTZ = false;
    m_bOptPTZ = false;
    m_bOptMPTZ = false;
}

void DEVICE_INFO::AddGroup(const TySpDeviceGroupInfo& spGroup)
{
    if (spGroup && !m_mapGroups.contains(spGroup->device_group_guid))
        m_mapGroups.insert(spGroup->device_group_guid, spGroup);
}

QList<TySpDeviceGroupInfo> DEVICE_INFO::GetAllGroup() const
{
    QList<TySpDeviceGroupInfo> list = m_mapGroups.values();
    std::sort(list.begin(), list.end(), [](const TySpDeviceGroupInfo& a, const TySpDeviceGroupInfo& b) {
        return a->device_group_index < b->device_group_index;
    });
    return list;
}

void DEVICE_INFO::SetReocrdID(const QString* pstrID)
{
    if (pstrID)
        m_recordInfo.strRecordID = *pstrID;
}

void DEVICE_INFO::SetPostRecordTime(int nTime)
{
    m_recordInfo.nPostRecordTime = std::max(nTime, 10);
}

int DEVICE_INFO::ScheduleIndex(int nDay, int nHour)
{
    if (nDay < 0 || nDay >= _RECORD_INFO::Days || nHour < 0 || nHour >= _RECORD_INFO::Hours)
        return -1;
    return nDay * _RECORD_INFO::Hours + nHour;
}

_RECORD_SCHEDULE* DEVICE_INFO::ScheduleCell(int nDay, int nHour)
{
    const int nIndex = ScheduleIndex(nDay, nHour);
    return nIndex < 0 ? nullptr : &m_recordInfo.schedule[nIndex];
}

const _RECORD_SCHEDULE* DEVICE_INFO::ScheduleCell(int nDay, int nHour) const
{
    const int nIndex = ScheduleIndex(nDay, nHour);
    return nIndex < 0 ? nullptr : &m_recordInfo.schedule[nIndex];
}

void DEVICE_INFO::SetScheduleID(int nDay, int nHour, const QString* pstrID)
{
    _RECORD_SCHEDULE* pCell = ScheduleCell(nDay, nHour);
    if (pCell && pstrID)
        pCell->strScheduleID = pstrID->toStdWString();
}

QString DEVICE_INFO::GetScheduleID(int nDay, int nHour) const
{
    const _RECORD_SCHEDULE* pCell = ScheduleCell(nDay, nHour);
    return pCell ? QString::fromStdWString(pCell->strScheduleID) : QString();
}

void DEVICE_INFO::SetScheduleEvent(int nDay, int nHour, unsigned char ucEvent)
{
    if (_RECORD_SCHEDULE* pCell = ScheduleCell(nDay, nHour))
        pCell->ucEvent = ucEvent;
}

unsigned char DEVICE_INFO::GetScheduleEvent(int nDay, int nHour) const
{
    const _RECORD_SCHEDULE* pCell = ScheduleCell(nDay, nHour);
    return pCell ? pCell->ucEvent : 0;
}

void DEVICE_INFO::SetScheduleRecordAudio(int nDay, int nHour, bool bRecordAudio)
{
    if (_RECORD_SCHEDULE* pCell = ScheduleCell(nDay, nHour))
        pCell->bRecordAudio = bRecordAudio;
}

bool DEVICE_INFO::IsScheduleRecordAudio(int nDay, int nHour) const
{
    const _RECORD_SCHEDULE* pCell = ScheduleCell(nDay, nHour);
    return pCell && pCell->bRecordAudio;
}

void DEVICE_INFO::SetScheduleName(int nDay, int nHour, const QString* pstrName)
{
    _RECORD_SCHEDULE* pCell = ScheduleCell(nDay, nHour);
    if (!pCell || !pstrName)
        return;
    // Longer names are cut to what fits before the terminator.
    const std::wstring strName = pstrName->toStdWString();
    const size_t nLength = std::min(strName.size(), size_t(_RECORD_SCHEDULE::NameLength - 1));
    std::fill(std::begin(pCell->szName), std::end(pCell->szName), L'\0');
    std::copy_n(strName.begin(), nLength, pCell->szName);
}

QString DEVICE_INFO::GetScheduleName(int nDay, int nHour) const
{
    const _RECORD_SCHEDULE* pCell = ScheduleCell(nDay, nHour);
    if (!pCell)
        return QString();
    const wchar_t* pEnd = std::find(std::begin(pCell->szName), std::end(pCell->szName), L'\0');
    return QString::fromWCharArray(pCell->szName, static_cast<int>(pEnd - pCell->szName));
}

void DEVICE_INFO::SetScheduleReset(int nDay, int nHour)
{
    if (_RECORD_SCHEDULE* pCell = ScheduleCell(nDay, nHour))
        *pCell = _RECORD_SCHEDULE();
}

void DEVICE_INFO::AddSpRecordDay(const std::wstring& strKey, const _RECORD_SPECIAL_DAY& day)
{
    m_spRecordInfo.mapDays.insert(strKey, day);
}

bool DEVICE_INFO::GetSpRecordDay(const std::wstring& strKey, _RECORD_SPECIAL_DAY& day) const
{
    return CopyMapValue(m_spRecordInfo.mapDays, strKey, day);
}

_RECORD_SPECIAL_DAY* DEVICE_INFO::GetSpRecordDay(const std::wstring& strKey)
{
    const auto it = m_spRecordInfo.mapDays.find(strKey);
    return it == m_spRecordInfo.mapDays.end() ? nullptr : &it.value();
}

void DEVICE_INFO::GetSpRecordDayMap(QMap<std::wstring, _RECORD_SPECIAL_DAY>& map) const
{
    map = m_spRecordInfo.mapDays;
}

void DEVICE_INFO::SetRecBits(QBitArray& bits, unsigned char* pBits, unsigned long nCount)
{
    // The count is read as a signed 32-bit number; a negative one keeps the present size.
    const qint32 nSigned = static_cast<qint32>(nCount);
    const int nSize = nSigned < 0 ? bits.size() : nSigned;
    bits = QBitArray(nSize, pBits != nullptr);
}

void DEVICE_INFO::SetMessageText(const QString* pstrText)
{
    if (pstrText)
        m_strMessageText = *pstrText;
}
