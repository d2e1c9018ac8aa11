#include "QEasyInstallEx.h"

#include "CDeviceTyping.h"
#include "CModelTypeTable.h"
#include "ConvertMacName.h"

#include <cstring>

namespace {

constexpr int kProtocolType = 3;

template <size_t N>
QString FieldText(const char (&field)[N])
{
    return QString::fromUtf8(field, int(strnlen(field, N)));
}

template <size_t N>
void SetFieldText(char (&field)[N], const QString& text)
{
    const QByteArray bytes = text.toUtf8().left(int(N) - 1);
    std::memset(field, 0, N);
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
}

JV_DEVICE_TYPE ChannelType(JV_DEVICE_TYPE recorder, JV_DEVICE_TYPE copied)
{
    switch (recorder) {
    case JV_DEVICE_TYPE_NVR:
    case JV_DEVICE_TYPE_DVR: return JV_DEVICE_TYPE_CHILD_CAMERA;
    case JV_DEVICE_TYPE_ARDOVA_NVR: return JV_DEVICE_TYPE_ARDOVA_NVR_CAM;
    default: return copied;
    }
}

} // namespace

QEasyInstallEx::QEasyInstallEx(QObject* parent) : QEasyInstall(parent)
{
    qRegisterMetaType<TySpDeviceInfo>("TySpDeviceInfo");
}

void QEasyInstallEx::insertDiscoveryItem(QSharedPointer<_DEVICE_INFO_T> record)
{
    if (!record || isTimeOver())
        return;
    const QString modelType = CatalogueModelType(FieldText(record->szModel));
    if (!modelType.isEmpty())
        SetFieldText(record->szModelType, modelType);
    const quint64 run = queueDiscoveryItem(record);
    if (run == 0)
        return;
    const TySpDeviceInfo device = Adopted(FoundRecord(*record));
    reportInRun(run, [&] { emit signalDiscoveryDevice(device); });
}

TySpDeviceInfo QEasyInstallEx::FoundRecord(const _DEVICE_INFO_T& found) const
{
    TySpDeviceInfo device(new DEVICE_INFO);
    device->SetDeviceType(JV_DEVICE_TYPE_UNKNOWN);
    device->SetModelName(FieldText(found.szModel));
    device->SetModelType(FieldText(found.szModelType));
    device->SetDeviceName(FieldText(found.szDeviceName));
    device->SetDeviceNameFromServer(FieldText(found.szDeviceName));
    device->SetAddress(FieldText(found.szIPAddress));
    device->SetMACAddress(FieldText(found.szMacAddress));
    // ONVIF devices may have no MAC text; their identity tells them apart then.
    if (found.bOnvif)
        device->SetUniqueKey(FieldText(found.szMAC));
    device->SetFirmwareVersion(FieldText(found.szFirmware));
    device->SetEnableSSL(found.bSSL != 0);
    const unsigned int webPort = found.bSSL ? found.usHttpsPort : found.usHttpPort;
    device->SetSetupPort(webPort);
    device->SetWebServerPort(webPort);
    device->SetStreamPort(found.usStreamPort);
    device->SetRTSPPort(found.usStreamPort);
    device->SetHTTPPort(found.usHttpPort);
    device->SetHTTPSPort(found.usHttpsPort);
    device->SetZeroConfAddress(FieldText(found.szZeroConfAddress));
    return device;
}

void QEasyInstallEx::insertDeviceInfoItem(QSharedPointer<QDeviceInfo> description)
{
    if (!description)
        return;
    const TySpDeviceInfo device = CompleteRecord(*description);
    if (!device)
        return;
    emit signalGetDeviceInfo(Adopted(device));
}

TySpDeviceInfo QEasyInstallEx::CompleteRecord(QDeviceInfo& description) const
{
    TySpDeviceInfo device(new DEVICE_INFO);
    device->SetAddress(description.m_strAddress);
    CDeviceTyping::Options options;
    options.markStreams = true;
    if (!CDeviceTyping(options).SetDeviceInfo(device, &description))
        return {};
    // The model type the probe proved counts, not the catalogue's guess.
    device->SetModelType(description.GetStringModelType());
    if (const CModelTypeTable::Entry* entry = CModelTypeTable::Find(device->GetModelType())) {
        device->SetDeviceType(entry->deviceType);
        device->SetYVOModelID(entry->modelId);
        device->SetYVOProtocolID(entry->protocolId);
    }
    device->SetManufactureID(CModelTypeTable::kManufactureId);
    device->SetProtocolType(kProtocolType);
    device->SetDeviceChannel(0);
    device->SetMACAddress(description.m_strMACAddress.isEmpty() ? convertMacName(description.m_strMAC)
                                                                : description.m_strMACAddress);
    device->SetSupportPtz(description.m_bPTZ);
    device->SetEnableEvent(true);
    device->SetEnableAudio(true);
    device->SetZeroConfAddress(description.m_strZeroConfAddress);
    device->SetUniqueKey(description.property(kIdentityProperty).toString());
    if (IsNVRDevice(device->GetDeviceType())) {
        CDeviceTyping::AddChildDevice(device);
        RetypeChannels(*device);
    }
    return device;
}

void QEasyInstallEx::RetypeChannels(DEVICE_INFO& recorder)
{
    for (const TySpDeviceInfo& channel : recorder.GetChildDevices()) {
        channel->SetDeviceType(ChannelType(recorder.GetDeviceType(), channel->GetDeviceType()));
        channel->SetProtocolType(kProtocolType);
        channel->SetProfileName(QString());
        channel->SetZeroConfAddress(recorder.GetZeroConfAddress());
    }
}

TySpDeviceInfo QEasyInstallEx::Adopted(const TySpDeviceInfo& record) const
{
    for (const TySpDeviceInfo& channel : record->GetChildDevices())
        channel->moveToThread(thread());
    record->moveToThread(thread());
    return record;
}
