// PTZ derivation and the copy helpers of DEVICE_INFO.
#include "DeviceInfo.h"

#include <QStringList>

// For example, a device that is no recorder and has the options "SMART_FOCUS M_PTZ" gets smart
// focus from the text search and one call of SetOptMPTZ from the word loop; the other two PTZ
// setters are not called.
void DEVICE_INFO::setDevicePtzInfo(DEVICE_INFO& device)
{
    // Cleared first because the code below only turns flags on; otherwise an option that has
    // vanished from the text would leave its flag set.
    device.m_bSupportPtz = false;
    device.m_bOptBuiltinPTZ = false;
    device.m_bOptPTZ = false;
    device.m_bOptMPTZ = false;
    device.m_bOptSmartFocus = false;

    // For a recorder the config options are not read at all, and the built-in and M_PTZ flags stay
    // off.
    if (IsNVRDevice(device.m_eDeviceType)) {
        device.m_bOptPTZ = true;
        device.m_bSupportPtz = true;
        device.m_bOptSmartFocus = true;
        return;
    }

    const QString& strOptions = device.m_strConfigOptions;
    // Found anywhere in the text, so a longer word that contains it counts too, unlike the PTZ
    // words, which must match whole.
    if (strOptions.contains(QLatin1String("SMART_FOCUS")))
        device.m_bOptSmartFocus = true;

    // Only a space separates words. Two spaces in a row yield an empty word, which the PTZ test
    // below skips.
    const QStringList listWords = strOptions.split(QLatin1Char(' '));
    for (const QString& strWord : listWords) {
        if (!strWord.contains(QLatin1String("PTZ"), Qt::CaseInsensitive))
            continue;
        // Whole words are compared because M_PTZ and BUILTIN_PTZ both contain PTZ; a search for
        // the short word would also switch on the plain PTZ option for them.
        if (strWord == QLatin1String("M_PTZ"))
            device.SetOptMPTZ(true);
        else if (strWord == QLatin1String("PTZ"))
            device.SetOptPTZ(true);
        else if (strWord == QLatin1String("BUILTIN_PTZ"))
            device.SetOptBuiltinPTZ(true);
    }
}

// What every copy carries: the data that setup can change.
void DEVICE_INFO::CopyCommonData(DEVICE_INFO& source, DEVICE_INFO& destination)
{
    // Works through getters and setters instead of members, so the guarded texts are read and
    // written under the lock of the record they belong to.
    destination.SetDeviceType(source.GetDeviceType());
    destination.SetDeviceName(source.GetDeviceName(true));
    destination.SetModelName(source.GetModelName());
    destination.SetModelType(source.GetModelType());
    destination.SetDeviceShapeType(source.GetDeviceShapeType());
    destination.SetProtocolType(source.GetProtocolType());
    destination.SetAddress(source.GetAddress());
    destination.SetMACAddress(source.GetMACAddress());
    destination.SetLoginID(source.GetLoginID());
    destination.SetLoginPassword(source.GetLoginPassword());
    destination.SetStreamUrlXml(source.GetStreamUrlXml());
    destination.SetEnableEvent(source.GetEnableEvent());
    destination.SetEnableAudio(source.GetEnableAudio());
    // These three flags are provisional: the copy helpers below end with setDevicePtzInfo, which
    // derives them again.
    destination.SetOptBuiltinPTZ(source.GetOptBuiltinPTZ());
    destination.SetOptPTZ(source.GetOptPTZ());
    destination.SetOptMPTZ(source.GetOptMPTZ());
    destination.SetSupportFishEyeLens(source.IsSupportFishEyeLens());
    destination.SetFishEyeLensModel(source.GetFishEyeLensModel());
    destination.SetFishEyeLensModelCode(source.GetFishEyeLensModelCode());
    destination.SetEnableSSL(source.GetEnableSSL());
    destination.SetStreamPort(source.GetStreamPort());
    destination.SetSetupPort(source.GetSetupPort());
    destination.SetWebServerPort(source.GetWebServerPort());
    destination.SetOnvifServiceUri(source.GetOnvifServiceUri());
    destination.SetOnvifPtzUri(source.GetOnvifPtzUri());
    destination.SetEnableKelpo(source.GetEnableKelpo());
    destination.SetKelpoID(source.GetKelpoID());
    destination.SetKelpoPassword(source.GetKelpoPassword());
    // Text and angle are both carried, so the destination has the source's angle without a call to
    // LoadInfoXml.
    destination.SetInfoXml(source.GetInfoXml());
    destination.SetAngle(source.GetAngle());
    destination.SetDeviceNameFromServer(source.GetDeviceNameFromServer());
    destination.SetHTTPPort(source.GetHTTPPort());
    destination.SetHTTPSPort(source.GetHTTPSPort());
    destination.SetRTSPPort(source.GetRTSPPort());
    destination.SetZeroConfAddress(source.GetZeroConfAddress());
    destination.SetHighStream(source.GetHighStream());
    destination.SetLowStream(source.GetLowStream());
    // Has to arrive before setDevicePtzInfo runs, since the destination's flags are derived from
    // this text.
    destination.SetConfigOptions(source.GetConfigOptions());
    destination.SetPtzOptions(source.GetPtzOptions());
    destination.SetFirmwareVersion(source.GetFirmwareVersion());
    destination.SetSearchPort(source.GetSearchPort());
}

void DEVICE_INFO::CopyEssentialData(DEVICE_INFO& source, DEVICE_INFO& destination)
{
    destination.SetDeviceIndex(source.GetDeviceIndex());
    destination.SetParentDeviceIndex(source.GetParentDeviceIndex());
    destination.SetDeviceChannel(source.GetDeviceChannel());
    CopyCommonData(source, destination);
    // From here on both records carry the same GUID, so an index by GUID can hold only one of
    // them.
    destination.SetGuid(source.GetGuid());
    destination.SetParentGuid(source.GetParentGuid());
    destination.m_listChildDevices = source.m_listChildDevices;
    destination.SetDeviceMaxChannel(source.GetDeviceMaxChannel());
    destination.SetYVOModelID(source.GetYVOModelID());
    destination.SetYVOProtocolID(source.GetYVOProtocolID());
    destination.SetManufactureID(source.GetManufactureID());
    destination.SetUniqueKey(source.GetUniqueKey());
    // Runs last, when the type and the config options are in place; run earlier, it would derive
    // the flags from the destination's former values.
    setDevicePtzInfo(destination);
}

void DEVICE_INFO::CopyDeviceData(DEVICE_INFO& source, DEVICE_INFO& destination)
{
    destination.SetGuid(source.GetGuid());
    destination.SetParentGuid(source.GetParentGuid());
    destination.SetDeviceIndex(source.GetDeviceIndex());
    destination.SetParentDeviceIndex(source.GetParentDeviceIndex());
    destination.SetDeviceChannel(source.GetDeviceChannel());
    CopyCommonData(source, destination);
    destination.m_listChildDevices = source.m_listChildDevices;
    destination.SetUniqueKey(source.GetUniqueKey());
    // The map holds its entries by value and detaches on the first change, so the two records'
    // streams stay independent, unlike the shared child records.
    destination.m_mapStreams = source.m_mapStreams;
    setDevicePtzInfo(destination);
}

// Writes no GUID, so a destination that is already registered keeps its place in any index by
// GUID.
void DEVICE_INFO::CopyDeviceDataUsingSetup(DEVICE_INFO& source, DEVICE_INFO& destination)
{
    CopyCommonData(source, destination);
    destination.m_mapStreams = source.m_mapStreams;
    setDevicePtzInfo(destination);
}

void DEVICE_INFO::CopyDeviceGroupData(QList<_DEVICE_GROUP_INFO*> listGroups,
                                      QMap<QString, _DEVICE_GROUP_INFO*>& mapGroups)
{
    Q_UNUSED(listGroups);
    Q_UNUSED(mapGroups);
}
