#include "CDeviceTyping.h"

#include "CModelTypeTable.h"
#include "ConvertMacName.h"

#include "Scoutra/QDeviceInfo.h"

#include <QCoreApplication>
#include <QDebug>
#include <QUuid>

namespace {

// A description's channel count as a record keeps it: a device cannot report fewer than
// none, and more than a stream table holds is bad input.
constexpr int kMaxChannels = QDeviceInfo::kMaxStreams;
constexpr unsigned int kStandardHttpPort = 80;
constexpr unsigned int kStandardHttpsPort = 443;

unsigned int ChannelCount(const QDeviceInfo& description)
{
    return unsigned(qBound(0, int(description.m_nTotalChannel), kMaxChannels));
}

int CodecId(const QString& codec)
{
    if (codec.contains(QLatin1String("H264")))
        return 3;
    if (codec.contains(QLatin1String("MJPEG")))
        return 1;
    if (codec.contains(QLatin1String("MPEG4")))
        return 2;
    return 0;
}

QString NewGuid()
{
    return QUuid::createUuid().toString();
}

} // namespace

CDeviceTyping::CDeviceTyping() : CDeviceTyping(Options()) {}

CDeviceTyping::CDeviceTyping(Options options) : CDeviceTyping(options, DefaultCataloguePath()) {}

CDeviceTyping::CDeviceTyping(Options options, const QString& cataloguePath)
    : m_options(options), m_strCataloguePath(cataloguePath)
{
}

QString CDeviceTyping::DefaultCataloguePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/ModelList.xml");
}

bool CDeviceTyping::LoadCatalogue()
{
    if (m_catalogue.Initialize(m_strCataloguePath))
        return true;
    qDebug("[CDeviceTyping::LoadCatalogue] ERROR - cannot read %s", qUtf8Printable(m_strCataloguePath));
    return false;
}

QString CDeviceTyping::ResolveModelType(QDeviceInfo& description, bool ownTypeCounts) const
{
    if (const ArModelDefineUtilV2::_MODEL_INFO* model = m_catalogue.GetModelInfo(description.m_strModel))
        return model->typeName;
    if (ownTypeCounts && description.m_nModelTypeFlag == 1)
        return description.GetStringModelType();
    return CModelTypeTable::FromDescriptionModelType(
        description.getParamValueToString(QStringLiteral("model_type"), QString()));
}

bool CDeviceTyping::ApplyModelType(DEVICE_INFO& record, unsigned int channels)
{
    if (const CModelTypeTable::Entry* entry = CModelTypeTable::Find(record.GetModelType())) {
        record.SetDeviceType(entry->deviceType);
        record.SetYVOModelID(entry->modelId);
        record.SetYVOProtocolID(entry->protocolId);
        return true;
    }
    if (channels != 1)
        return false;
    record.SetDeviceType(JV_DEVICE_TYPE_ARDOVA_CAMERA);
    record.SetYVOModelID(CModelTypeTable::kCameraModelId);
    record.SetYVOProtocolID(CModelTypeTable::kCameraProtocolId);
    return true;
}

TySpDeviceInfo CDeviceTyping::ConvertDeviceInfo(QDeviceInfo* description)
{
    if (!description || !LoadCatalogue())
        return {};
    TySpDeviceInfo record(new DEVICE_INFO);
    record->SetModelType(ResolveModelType(*description, true));
    if (!ApplyModelType(*record, ChannelCount(*description)))
        return {};
    record->SetManufactureID(CModelTypeTable::kManufactureId);
    record->SetAddress(description->m_strAddress);
    record->SetProtocolType(3);
    record->SetGuid(NewGuid());
    Fill(record, *description);
    return record;
}

bool CDeviceTyping::SetDeviceInfo(const TySpDeviceInfo& record, QDeviceInfo* description)
{
    if (!record || !description || !LoadCatalogue())
        return false;
    record->SetModelType(ResolveModelType(*description, true));
    ApplyModelType(*record, ChannelCount(*description));
    Fill(record, *description);
    return true;
}

JV_DEVICE_TYPE CDeviceTyping::DeviceTypeFromDeviceInfo(const TySpDeviceInfo& working, QDeviceInfo* description,
                                                       bool onvif)
{
    if (!working || !description || !LoadCatalogue())
        return JV_DEVICE_TYPE_UNKNOWN;
    working->SetModelType(onvif ? QStringLiteral("ONVIF") : ResolveModelType(*description, false));
    if (!ApplyModelType(*working, working->GetDeviceMaxChannel()))
        return JV_DEVICE_TYPE_UNKNOWN;
    working->SetManufactureID(CModelTypeTable::kManufactureId);
    return working->GetDeviceType();
}

void CDeviceTyping::Fill(const TySpDeviceInfo& record, QDeviceInfo& description) const
{
    record->SetDeviceName(description.m_strDeviceName);
    record->SetModelName(description.m_strModel);
    record->SetMACAddress(description.m_strMACAddress.isEmpty() ? convertMacName(description.m_strMAC)
                                                                : description.m_strMACAddress);
    record->SetFirmwareVersion(description.m_strFirmware);
    record->SetStreamUrlXml(QString());
    record->SetDeviceMaxChannel(ChannelCount(description));

    record->SetRTSPPort(description.m_usStreamPort);
    record->SetStreamPort(description.m_usStreamPort);
    record->SetHTTPPort(description.m_usHttpPort);
    record->SetHTTPSPort(description.m_usHttpsPort);
    record->SetEnableSSL(description.m_bSSL);
    const unsigned int webPort = description.m_bSSL ? description.m_usHttpsPort : description.m_usHttpPort;
    record->SetWebServerPort(webPort);
    record->SetSetupPort(webPort);
    record->SetLoginID(description.m_strUserID);
    record->SetLoginPassword(description.m_strPassword);
    record->SetOnvifServiceUri(OnvifServiceUri(record->GetEnableSSL(), record->GetAddress(), webPort));

    // Options come first: the child records copy them.
    SetOptions(*record, description);
    record->SetSupportFishEyeLens(description.m_bFisheye);
    record->SetFishEyeLensModel(description.m_strFisheyeLensModel);
    record->SetFishEyeLensModelCode(description.m_nFisheyeLensModelCode);
    if (m_options.copyVideoAnalytics) {
        record->SetVAKind(description.m_nVAType);
        record->SetVAOption(description.m_strVAOption);
    }

    if (IsNVRDevice(record->GetDeviceType())) {
        AddChildDevice(record);
        return;
    }
    AddStreams(*record, description);
}

QString CDeviceTyping::OnvifServiceUri(bool ssl, const QString& host, unsigned int port)
{
    const unsigned int standard = ssl ? kStandardHttpsPort : kStandardHttpPort;
    const QString authority = port == 0 || port == standard ? host : QStringLiteral("%1:%2").arg(host).arg(port);
    return QStringLiteral("%1://%2/onvif/device_service").arg(ssl ? QStringLiteral("https") : QStringLiteral("http"),
                                                              authority);
}

void CDeviceTyping::SetOptions(DEVICE_INFO& record, const QDeviceInfo& description)
{
    record.SetConfigOptions(description.m_strOptions);
    record.SetPtzOptions(description.m_strPTZOption);
    record.SetOnvifPtzUri(description.m_strPtzServiceUri);
    DEVICE_INFO::setDevicePtzInfo(record);
}

void CDeviceTyping::SetMedia(const TySpDeviceInfo& record, QDeviceInfo* description) const
{
    if (!record || !description)
        return;
    SetOptions(*record, *description);
    AddStreams(*record, *description);
}

void CDeviceTyping::AddStreams(DEVICE_INFO& record, QDeviceInfo& description) const
{
    record.RemoveAllStreamInfo();
    const int count = description.m_mapStreamInfo.size();
    for (int index = 0; index < count; ++index) {
        _STREAMINFO stream;
        if (description.getStreamInfo(static_cast<unsigned short>(index), stream))
            record.AddStreamInfo(StreamRecord(stream), m_options.markStreams);
    }
    record.SetStreamUrlXml(DEVICE_INFO::StreamDataToXml(record));
}

_DEVICE_STREAM_INFO CDeviceTyping::StreamRecord(const _STREAMINFO& stream)
{
    _DEVICE_STREAM_INFO record;
    record.strName = stream.strUri;
    record.strResolution = stream.strResolution;
    record.strCodec = stream.strCodec;
    record.nCodecID = CodecId(stream.strCodec);
    record.ucFrameRate = stream.ucFrameRate;
    record.nBitRate = unsigned(stream.nBitrate);
    record.ucGop = stream.ucGop;
    record.ucStreamID = stream.ucStreamIndex;
    record.ucChannelID = stream.ucChannel;
    return record;
}

bool CDeviceTyping::AddChildDevice(const TySpDeviceInfo& recorder)
{
    if (!recorder)
        return false;
    QList<TySpDeviceInfo>& children = recorder->GetChildDevices();
    children.clear();
    const JV_DEVICE_TYPE childType = recorder->GetDeviceType() == JV_DEVICE_TYPE_VODO ? JV_DEVICE_TYPE_VODO_NVR_CAM
                                                                                       : JV_DEVICE_TYPE_ARDOVA_NVR_CAM;
    for (unsigned int channel = 0; channel < recorder->GetDeviceMaxChannel(); ++channel) {
        TySpDeviceInfo child(new DEVICE_INFO);
        child->SetModelType(recorder->GetModelType());
        child->SetDeviceType(childType);
        const QString name = QStringLiteral("Cam %1").arg(channel + 1, 2, 10, QLatin1Char('0'));
        child->SetModelName(name);
        child->SetDeviceName(name);
        child->SetAddress(recorder->GetAddress());
        child->SetHTTPPort(recorder->GetHTTPPort());
        child->SetHTTPSPort(recorder->GetHTTPSPort());
        child->SetWebServerPort(recorder->GetWebServerPort());
        child->SetSearchPort(recorder->GetSearchPort());
        child->SetRTSPPort(recorder->GetRTSPPort());
        child->SetStreamPort(recorder->GetStreamPort());
        child->SetEnableSSL(recorder->GetEnableSSL());
        child->SetProtocolType(recorder->GetProtocolType());
        child->SetLoginID(recorder->GetLoginID());
        child->SetLoginPassword(recorder->GetLoginPassword());
        child->SetGuid(NewGuid());
        child->SetMACAddress(recorder->GetMACAddress());
        child->SetFirmwareVersion(recorder->GetFirmwareVersion());
        child->SetStreamUrlXml(QString());
        child->SetDeviceChannel(int(channel));
        child->SetParentGuid(recorder->GetGuid());
        child->SetConfigOptions(recorder->GetConfigOptions());
        child->SetPtzOptions(recorder->GetPtzOptions());
        DEVICE_INFO::setDevicePtzInfo(*child);
        child->SetSupportFishEyeLens(recorder->IsSupportFishEyeLens());
        child->SetFishEyeLensModel(recorder->GetFishEyeLensModel());
        child->SetFishEyeLensModelCode(recorder->GetFishEyeLensModelCode());
        children.append(child);
    }
    return true;
}

void CDeviceTyping::SetDeviceInfo(const TySpDeviceInfo& target, const TySpDeviceInfo& source)
{
    if (!target || !source)
        return;
    target->SetDeviceType(source->GetDeviceType());
    target->SetModelType(source->GetModelType());
    target->SetModelName(source->GetModelName());
    target->SetMACAddress(source->GetMACAddress());
    target->SetRTSPPort(source->GetRTSPPort());
    target->SetStreamPort(source->GetStreamPort());
    target->SetHTTPPort(source->GetHTTPPort());
    target->SetHTTPSPort(source->GetHTTPSPort());
    target->SetEnableSSL(source->GetEnableSSL());
    target->SetWebServerPort(source->GetWebServerPort());
    target->SetSetupPort(source->GetSetupPort());
    target->SetAddress(source->GetAddress());
    target->SetProtocolType(source->GetProtocolType());
    target->SetLoginID(source->GetLoginID());
    target->SetLoginPassword(source->GetLoginPassword());
    target->SetOnvifServiceUri(source->GetOnvifServiceUri());
    target->SetDeviceMaxChannel(source->GetDeviceMaxChannel());
    target->SetEnableKelpo(source->GetEnableKelpo());
    target->SetKelpoID(source->GetKelpoID());
    target->SetConfigOptions(source->GetConfigOptions());
    target->SetPtzOptions(source->GetPtzOptions());
    target->SetOptPTZ(source->GetOptPTZ());
    target->SetOptMPTZ(source->GetOptMPTZ());
    target->SetOptBuiltinPTZ(source->GetOptBuiltinPTZ());
    target->SetOptSmartFocus(source->GetOptSmartFocus());
}
