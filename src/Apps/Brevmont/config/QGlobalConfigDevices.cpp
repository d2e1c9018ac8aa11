// The device records of QGlobalConfig.
#include "QGlobalConfig.h"

#include "CLoadGuids.h"
#include "CYVOManager.h"
#include "QConfigDatabase.h"
#include "QDeviceEventManager.h"

#include <QReadLocker>
#include <QSet>
#include <QWriteLocker>

#include <algorithm>
#include <vector>

namespace {

bool IsSessionDevice(JV_DEVICE_TYPE eType)
{
    return IsNVRDevice(eType) || IsCameraDevice(eType);
}

// A row keeps the web server and stream ports only; registration makes the HTTP (with SSL the
// HTTPS) port the web server port and the RTSP port the stream port.
void TakeStoredPorts(DEVICE_INFO& device)
{
    if (device.GetEnableSSL())
        device.SetHTTPSPort(device.GetWebServerPort());
    else
        device.SetHTTPPort(device.GetWebServerPort());
    device.SetRTSPPort(device.GetStreamPort());
}

template <class List> void AppendOnce(List& list, const typename List::value_type& item)
{
    if (!list.contains(item))
        list.append(item);
}

} // namespace

QList<int> QGlobalConfig::IndexesFromText(const QString& strIndexes)
{
    QList<int> listIndexes;
    // Parts read in place: no text is made for each.
    const QVector<QStringRef> vecParts = strIndexes.splitRef(QLatin1Char(','), Qt::KeepEmptyParts);
    listIndexes.reserve(vecParts.size());
    for (const QStringRef& part : vecParts)
        listIndexes.append(part.toInt(nullptr, 10));
    return listIndexes;
}

QString QGlobalConfig::IndexesToText(const QList<qint64>& listIndexes)
{
    QStringList listParts;
    for (qint64 nIndex : listIndexes)
        listParts.append(QString::number(nIndex, 10));
    return listParts.join(QLatin1Char(','));
}

void QGlobalConfig::initLoadDevices()
{
    QList<TySpDeviceInfo> listDevices;
    if (!Database::QConfigDatabase::GetInstance()->selectTblDevices(listDevices))
        m_bLoadComplete = false;
    QList<TySpDeviceInfo> listChannels;
    CLoadGuids guids(listDevices.size());
    {
        QWriteLocker lock(&m_lckConfig);
        m_mapDevices.reserve(m_mapDevices.size() + listDevices.size());
    }
    for (TySpDeviceInfo& spDevice : listDevices) {
        if (spDevice->GetGuid().isEmpty())
            spDevice->SetGuid(guids.Next());
        DEVICE_INFO::StreamDataFromXml(*spDevice, spDevice->GetStreamUrlXml());
        TakeStoredPorts(*spDevice);
        if (IsNVRCamera(spDevice->GetDeviceType()))
            listChannels.append(spDevice);
        DEVICE_INFO::setDevicePtzInfo(*spDevice);
        QWriteLocker lock(&m_lckConfig);
        m_mapDevices.insert(spDevice->GetGuid(), spDevice);
    }
    for (const TySpDeviceInfo& spChannel : qAsConst(listChannels)) {
        if (const TySpDeviceInfo spRecorder = LinkChannelToRecorder(spChannel))
            spChannel->SetManagerID(spRecorder->GetManagerID());
    }
}

TySpDeviceInfo QGlobalConfig::LinkChannelToRecorder(const TySpDeviceInfo& spChannel)
{
    const TySpDeviceInfo spRecorder = GetDevice(static_cast<int>(spChannel->GetParentDeviceIndex()));
    if (!spRecorder) {
        qWarning("[QGlobalConfig::LinkChannelToRecorder] ERROR - channel %lld names no recorder %lld",
                 static_cast<long long>(spChannel->GetDeviceIndex()),
                 static_cast<long long>(spChannel->GetParentDeviceIndex()));
        return {};
    }
    spChannel->SetParentGuid(spRecorder->GetGuid());
    AppendOnce(spRecorder->GetChildDevices(), spChannel);
    return spRecorder;
}

TySpDeviceInfo QGlobalConfig::GetDevice(const int& nIndex)
{
    QReadLocker lock(&m_lckConfig);
    return m_mapDevices.ByRow(nIndex);
}

TySpDeviceInfo QGlobalConfig::GetDevice(const QString& strGuid)
{
    if (strGuid.isEmpty())
        return {};
    QReadLocker lock(&m_lckConfig);
    return m_mapDevices.value(strGuid);
}

TySpDeviceInfo QGlobalConfig::GetDeviceByUniqueKey(const QString& strKey)
{
    if (strKey.isEmpty())
        return {};
    QReadLocker lock(&m_lckConfig);
    return m_mapDevices.ByUniqueKey(strKey);
}

TySpDeviceInfo QGlobalConfig::GetDeviceByMacAddress(const QString& strMac)
{
    if (strMac.isEmpty())
        return {};
    return FindFirst(m_mapDevices, [&strMac](const DEVICE_INFO& device) { return device.GetMACAddress().compare(strMac, Qt::CaseInsensitive) == 0; });
}

void QGlobalConfig::StartDeviceSession(const TySpDeviceInfo& spDevice, bool bEvents)
{
    if (!m_pYVOManager)
        return;
    CYVOManage* pSession = m_pYVOManager->Add(spDevice->GetDeviceType(), spDevice->GetGuid(),
                                              static_cast<int>(spDevice->GetYVOModelID()), bEvents);
    spDevice->SetManagerID(pSession->GetID());
    for (const TySpDeviceInfo& spChannel : qAsConst(spDevice->GetChildDevices()))
        spChannel->SetManagerID(pSession->GetID());
}

bool QGlobalConfig::CreateDevice(TySpDeviceInfo& spDevice, bool writeDb, bool addStatus)
{
    if (!spDevice)
        return false;
    SetSequencesFromCount({spDevice});
    if (writeDb && !Database::QConfigDatabase::GetInstance()->insertTblDevices(spDevice))
        return false;
    AddDevices({spDevice}, addStatus);
    return true;
}

bool QGlobalConfig::CreateDevice(QList<TySpDeviceInfo> listDevices, bool writeDb, bool addStatus)
{
    if (listDevices.contains(TySpDeviceInfo()))
        return false;
    SetSequencesFromCount(listDevices);
    if (writeDb && !Database::QConfigDatabase::GetInstance()->insertTblDevices(listDevices))
        return false;
    AddDevices(listDevices, addStatus);
    return true;
}

void QGlobalConfig::SetSequencesFromCount(const QList<TySpDeviceInfo>& listDevices)
{
    QReadLocker lock(&m_lckConfig);
    unsigned int nSequence = static_cast<unsigned int>(m_mapDevices.size());
    for (const TySpDeviceInfo& spDevice : listDevices)
        spDevice->SetSequence(nSequence++);
}

void QGlobalConfig::AddDevices(QList<TySpDeviceInfo> listDevices, bool addStatus)
{
    for (TySpDeviceInfo& spDevice : listDevices) {
        if (spDevice->GetGuid().isEmpty())
            spDevice->SetGuid(CreateGUID());
        if (spDevice->GetManagerID() == -1) {
            const JV_DEVICE_TYPE eType = spDevice->GetDeviceType();
            if (IsNVRCamera(eType)) {
                if (const TySpDeviceInfo spRecorder = LinkChannelToRecorder(spDevice))
                    spDevice->SetManagerID(spRecorder->GetManagerID());
            } else if (IsSessionDevice(eType)) {
                StartDeviceSession(spDevice, true);
            }
        }
        if (addStatus)
            QDeviceEventManager::GetInstance()->AddDeviceStatus(spDevice);
        QWriteLocker lock(&m_lckConfig);
        m_mapDevices.insert(spDevice->GetGuid(), spDevice);
    }
}

bool QGlobalConfig::UpdateDevice(TySpDeviceInfo& spDevice, bool writeDb)
{
    return spDevice && ReplaceStored(m_mapDevices, spDevice->GetGuid(), spDevice, writeDb, [](const TySpDeviceInfo& spRecord) {
        QList<TySpDeviceInfo> listRows{spRecord};
        if (IsNVRDevice(spRecord->GetDeviceType()))
            listRows += spRecord->GetChildDevices();
        return Database::QConfigDatabase::GetInstance()->updateTblDevices(listRows);
    });
}

bool QGlobalConfig::UpdateDevice(QList<TySpDeviceInfo> listDevices, bool writeDb)
{
    if (listDevices.contains(TySpDeviceInfo()))
        return false;
    if (writeDb && !Database::QConfigDatabase::GetInstance()->updateTblDevices(listDevices))
        return false;
    QWriteLocker lock(&m_lckConfig);
    for (const TySpDeviceInfo& spDevice : qAsConst(listDevices))
        m_mapDevices.insert(spDevice->GetGuid(), spDevice);
    return true;
}

bool QGlobalConfig::DeleteDevice(TySpDeviceInfo& spDevice, bool writeDb)
{
    return spDevice && DeleteDevice(QList<TySpDeviceInfo>{spDevice}, writeDb);
}

bool QGlobalConfig::DeleteDevice(const QList<TySpDeviceInfo>& listDevices, bool writeDb)
{
    if (listDevices.isEmpty() || listDevices.contains(TySpDeviceInfo()))
        return false;
    QList<TySpDeviceInfo> listRemoved;
    QSet<QString> setRemoved;
    const auto remove = [&](const TySpDeviceInfo& spDevice) {
        if (!setRemoved.contains(spDevice->GetGuid())) {
            setRemoved.insert(spDevice->GetGuid());
            listRemoved.append(spDevice);
        }
    };
    QSet<QString> setRecorders;
    QList<qint64> listRows;
    {
        QReadLocker lock(&m_lckConfig);
        for (const TySpDeviceInfo& spDevice : listDevices) {
            if (!m_mapDevices.contains(spDevice->GetGuid()))
                return false;
            remove(spDevice);
            // A record never stored has no row: a negative or 0 index names none.
            if (spDevice->GetDeviceIndex() > 0)
                listRows.append(spDevice->GetDeviceIndex());
            if (!IsNVRDevice(spDevice->GetDeviceType()))
                continue;
            setRecorders.insert(spDevice->GetGuid());
            for (const TySpDeviceInfo& spChannel : qAsConst(spDevice->GetChildDevices()))
                remove(spChannel);
        }
        if (!setRecorders.isEmpty()) {
            for (const TySpDeviceInfo& spOther : qAsConst(m_mapDevices)) {
                if (IsNVRCamera(spOther->GetDeviceType()) && setRecorders.contains(spOther->GetParentGuid()))
                    remove(spOther);
            }
        }
    }
    if (writeDb && !listRows.isEmpty() && !Database::QConfigDatabase::GetInstance()->deleteTblDevices(listRows))
        return false;

    ReleaseSessions(listDevices);
    for (const TySpDeviceInfo& spDevice : listDevices) {
        if (IsNVRCamera(spDevice->GetDeviceType())) {
            if (const TySpDeviceInfo spRecorder = GetDevice(spDevice->GetParentGuid()))
                spRecorder->GetChildDevices().removeAll(spDevice);
        }
    }
    ForgetDevicesInGroups(listRemoved, writeDb);
    QWriteLocker lock(&m_lckConfig);
    for (const TySpDeviceInfo& spRemoved : qAsConst(listRemoved))
        m_mapDevices.remove(spRemoved->GetGuid());
    return true;
}

void QGlobalConfig::ReleaseSessions(const QList<TySpDeviceInfo>& listDevices)
{
    if (!m_pYVOManager)
        return;
    QList<int> listIDs;
    QList<TySpDeviceInfo> listReleased;
    for (const TySpDeviceInfo& spDevice : listDevices) {
        if (IsSessionDevice(spDevice->GetDeviceType()) && spDevice->GetManagerID() != -1) {
            listIDs.append(spDevice->GetManagerID());
            listReleased.append(spDevice);
        }
    }
    if (listIDs.isEmpty())
        return;
    m_pYVOManager->Delete(listIDs);
    // The registry renumbers the sessions left: an old id may now name another device's.
    for (const TySpDeviceInfo& spDevice : qAsConst(listReleased)) {
        spDevice->SetManagerID(-1);
        for (const TySpDeviceInfo& spChannel : spDevice->GetChildDevices())
            spChannel->SetManagerID(-1);
    }
}

void QGlobalConfig::ForgetDevicesInGroups(const QList<TySpDeviceInfo>& listDevices, bool writeDb)
{
    QList<TySpDeviceGroupInfo> listGroups;
    {
        QReadLocker lock(&m_lckConfig);
        listGroups = m_mapDeviceGroups.values();
    }
    QSet<const DEVICE_INFO*> setDevices;
    QSet<qint64> setIndexes;
    for (const TySpDeviceInfo& spDevice : listDevices) {
        setDevices.insert(spDevice.data());
        if (spDevice->GetDeviceIndex() > 0)
            setIndexes.insert(spDevice->GetDeviceIndex());
    }
    for (const TySpDeviceGroupInfo& spGroup : qAsConst(listGroups)) {
        const int nMembers = spGroup->devices.size();
        spGroup->devices.erase(std::remove_if(spGroup->devices.begin(), spGroup->devices.end(),
                                              [&](const TySpDeviceInfo& spMember) {
                                                  return setDevices.contains(spMember.data());
                                              }),
                               spGroup->devices.end());
        const bool bChanged = spGroup->devices.size() != nMembers;
        QStringList listKept;
        for (const QString& strPart : spGroup->device_list.split(QLatin1Char(','), Qt::KeepEmptyParts)) {
            if (!setIndexes.contains(strPart.toInt(nullptr, 10)))
                listKept.append(strPart);
        }
        const QString strKept = spGroup->device_list.isEmpty() ? QString() : listKept.join(QLatin1Char(','));
        if (!bChanged && strKept == spGroup->device_list)
            continue;
        spGroup->device_list = strKept;
        if (writeDb && !Database::QConfigDatabase::GetInstance()->updateTblDeviceGroups(spGroup))
            qWarning("[QGlobalConfig::ForgetDevicesInGroups] ERROR - group %lld could not be written",
                     static_cast<long long>(spGroup->device_group_index));
    }
}

QList<TySpDeviceInfo> QGlobalConfig::GetAllDevice(bool allDevices)
{
    const QString strLogin = Get_LoginUser();
    const TySpUserInfo spUser = strLogin.isEmpty() ? TySpUserInfo() : GetUser(strLogin);
    if (!spUser)
        return {};
    const bool bEvery = allDevices || spUser->full_access || spUser->all_devices;
    // The row index beside each record, so that sorting reads no record.
    struct Ordered
    {
        qint64 nIndex;
        TySpDeviceInfo spDevice;
    };
    std::vector<Ordered> vecMain;
    std::vector<Ordered> vecTail;
    {
        QReadLocker lock(&m_lckConfig);
        vecMain.reserve(m_mapDevices.size());
        for (const TySpDeviceInfo& spDevice : m_mapDevices) {
            if (spDevice->IsTempDevice())
                continue;
            if (!bEvery && !spUser->allowed_devices.contains(spDevice->GetGuid()))
                continue;
            const qint64 nIndex = spDevice->GetDeviceIndex();
            (nIndex > 0 ? vecMain : vecTail).push_back({nIndex, spDevice});
        }
    }
    std::sort(vecMain.begin(), vecMain.end(), [](const Ordered& a, const Ordered& b) { return a.nIndex < b.nIndex; });
    std::sort(vecTail.begin(), vecTail.end(), [](const Ordered& a, const Ordered& b) { return a.nIndex > b.nIndex; });
    QList<TySpDeviceInfo> listDevices;
    listDevices.reserve(int(vecMain.size() + vecTail.size()));
    for (const std::vector<Ordered>* pPart : {&vecMain, &vecTail}) {
        for (const Ordered& each : *pPart)
            listDevices.append(each.spDevice);
    }
    return listDevices;
}

void QGlobalConfig::MappingChildDeviceData()
{
    for (const TySpDeviceInfo& spDevice : GetAllDevice(true)) {
        if (IsNVRCamera(spDevice->GetDeviceType()))
            LinkChannelToRecorder(spDevice);
    }
}

QList<TySpDeviceInfo> QGlobalConfig::DeviceListFromString(QString strIndexes)
{
    return RecordsFromText(strIndexes, [this](int nIndex) { return GetDevice(nIndex); });
}

QString QGlobalConfig::DeviceListToString(QList<TySpDeviceInfo> listDevices, bool withChannels)
{
    QList<qint64> listIndexes;
    for (const TySpDeviceInfo& spDevice : qAsConst(listDevices)) {
        if (spDevice && (withChannels || !IsNVRCamera(spDevice->GetDeviceType())))
            listIndexes.append(spDevice->GetDeviceIndex());
    }
    return IndexesToText(listIndexes);
}

namespace {

// The fields that both device comparisons read, in the order they are compared.
// The HTTP and HTTPS ports are not stored: the setup and web server ports compared stand for
// them, and a record read back would otherwise differ from the one that was stored.
bool IsEqualCommonFields(const DEVICE_INFO& a, const DEVICE_INFO& b, bool bCompareRtspPort)
{
    return a.GetDeviceChannel() == b.GetDeviceChannel() && a.GetDeviceType() == b.GetDeviceType()
        && a.GetDeviceMaxChannel() == b.GetDeviceMaxChannel() && a.GetDeviceName(true) == b.GetDeviceName(true)
        && a.GetModelName() == b.GetModelName() && a.GetModelType() == b.GetModelType()
        && a.GetProtocolType() == b.GetProtocolType() && a.GetAddress() == b.GetAddress()
        && a.GetEnableSSL() == b.GetEnableSSL() && a.GetMACAddress() == b.GetMACAddress()
        && a.GetZeroConfAddress() == b.GetZeroConfAddress() && a.GetLoginID() == b.GetLoginID()
        && a.GetLoginPassword() == b.GetLoginPassword() && a.GetStreamUrlXml() == b.GetStreamUrlXml()
        && a.GetEnableEvent() == b.GetEnableEvent() && a.GetEnableAudio() == b.GetEnableAudio()
        && a.IsSupportPtz() == b.IsSupportPtz() && (!bCompareRtspPort || a.GetRTSPPort() == b.GetRTSPPort())
        && a.GetStreamPort() == b.GetStreamPort() && a.GetSetupPort() == b.GetSetupPort()
        && a.GetWebServerPort() == b.GetWebServerPort() && a.GetOnvifServiceUri() == b.GetOnvifServiceUri()
        && a.GetOnvifPtzUri() == b.GetOnvifPtzUri() && a.GetEnableKelpo() == b.GetEnableKelpo()
        && a.GetKelpoID() == b.GetKelpoID() && a.GetKelpoPassword() == b.GetKelpoPassword()
        && a.GetInfoXml() == b.GetInfoXml() && a.GetHighStream() == b.GetHighStream()
        && a.GetLowStream() == b.GetLowStream() && a.GetConfigOptions() == b.GetConfigOptions()
        && a.GetPtzOptions() == b.GetPtzOptions();
}

} // namespace

bool QGlobalConfig::IsEqualDeviceInfo(TySpDeviceInfo a, TySpDeviceInfo b)
{
    if (!a || !b || a->GetGuid() != b->GetGuid() || a->GetParentGuid() != b->GetParentGuid())
        return false;
    return IsEqualCommonFields(*a, *b, true) && a->GetFirmwareVersion() == b->GetFirmwareVersion()
        && a->IsSupportFishEyeLens() == b->IsSupportFishEyeLens()
        && a->GetFishEyeLensModel() == b->GetFishEyeLensModel()
        && a->GetFishEyeLensModelCode() == b->GetFishEyeLensModelCode();
}

bool QGlobalConfig::IsEqualDeviceInfoUsingSetup(TySpDeviceInfo a, TySpDeviceInfo b)
{
    if (!a || !b)
        return false;
    return IsEqualCommonFields(*a, *b, IsCameraDevice(b->GetDeviceType()));
}

bool QGlobalConfig::IsEqualDeviceList(QList<TySpDeviceInfo>& a, QList<TySpDeviceInfo>& b)
{
    if (a.size() != b.size())
        return false;
    return std::all_of(a.cbegin(), a.cend(), [&b](const TySpDeviceInfo& spDevice) { return b.contains(spDevice); });
}
