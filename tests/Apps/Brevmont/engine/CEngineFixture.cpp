/*
 * Sets up a device hub whose catalogue is written to a temporary folder and leads to the mock
 * plug-in, and makes camera and recorder records for it. The constructor writes the catalogue,
 * resets the mock, opens the catalogue and links hub and session registry to each other; after
 * that AddCamera() and AddRecorder() can register devices. The static record makers touch no hub.
 * A session is found through its record's manager ID, and messages enter through the mock by the
 * handle of the session's live adapter. Callers check IsReady() first.
 */
#include "CEngineFixture.h"

#include "CYVOManage.h"
#include "QDeviceEventManager.h"

#include <QFile>

namespace {

// The IDs must match kCameraModel and kRecorderModel, and the ProtocolID must match the entry in
// kProtocols.
const char kModels[] = R"(<?xml version="1.0" encoding="utf-8"?>
<DeviceModels>
	<DeviceModel>
		<DeviceModelID>1</DeviceModelID>
		<Name>Mock camera</Name>
		<ProtocolID>9</ProtocolID>
		<MaxVideo>1</MaxVideo>
		<UseSearch>false</UseSearch>
	</DeviceModel>
	<DeviceModel>
		<DeviceModelID>2</DeviceModelID>
		<Name>Mock recorder</Name>
		<ProtocolID>9</ProtocolID>
		<MaxVideo>4</MaxVideo>
		<UseSearch>true</UseSearch>
	</DeviceModel>
</DeviceModels>
)";

// FileName has to be the library's base name, CMockControl::kBaseName, so that the adapters load
// the same library that CMockControl steers.
const char kProtocols[] = R"(<?xml version="1.0" encoding="utf-8"?>
<Protocols>
	<Protocol>
		<ProtocolID>9</ProtocolID>
		<Name>Mock</Name>
		<FileName>MockZarrow</FileName>
		<FileExtName>ignored</FileExtName>
	</Protocol>
</Protocols>
)";

// A short write, as on a full disk, counts as a failure too.
bool WriteFile(const QString& path, const char* text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == qint64(qstrlen(text));
}

_DEVICE_STREAM_INFO StreamInfo(const QString& uri)
{
    _DEVICE_STREAM_INFO info;
    info.strName = uri;
    return info;
}

} // namespace

CTestGlobalConfig::CTestGlobalConfig(const QString& catalogueDir)
{
    const QString directory = catalogueDir;
    m_catalogue = std::make_unique<CDataStore>(nullptr, reinterpret_cast<const QChar*>(directory.utf16()));
    m_catalogue->Initialize();
}

// Lookups go to the temporary catalogue instead of the hub's own, which is how the mock's models
// come into play.
bool CTestGlobalConfig::GetEntity(SELVANTA_ENTITY_TYPE type, qint64 id, CEntityBase* target) const
{
    return m_catalogue->GetEntity(type, id, target);
}

QString CTestGlobalConfig::GetDirectory(APP_DIRECTORY_TYPE index) const
{
    return m_catalogue->GetDirectory(index);
}

void CTestGlobalConfig::SetBrandingCode(unsigned int code)
{
    const_cast<_JVLOGO_INFO_T*>(GetLogoInfo())->BrandingCode = code;
}

CEngineFixture::CEngineFixture()
{
    m_ready = mock.IsReady() && m_dir.isValid() && WriteFile(m_dir.filePath("DeviceModels.xml"), kModels)
              && WriteFile(m_dir.filePath("Protocols.xml"), kProtocols);
    // The mock's state belongs to the loaded library and not to this object, so replies or
    // recorded calls of an earlier fixture could still be there.
    mock.Reset();
    config = std::make_unique<CTestGlobalConfig>(m_dir.path());
    config->SetYVOManager(&registry);
    registry.SetGlobalConfig(config.get());
}

CEngineFixture::~CEngineFixture()
{
    // Runs before any member is destroyed, so the sessions end while the hub, the registry and the
    // mock still exist.
    ReleaseSessions(registry);
}

TySpDeviceInfo CEngineFixture::CameraRecord(int model, const QString& name, const QString& mainUri,
                                            const QString& secondUri, unsigned transport)
{
    TySpDeviceInfo camera(new DEVICE_INFO);
    camera->SetDeviceType(JV_DEVICE_TYPE_ARDOVA_CAMERA);
    camera->SetDeviceName(name);
    camera->SetAddress(QStringLiteral("127.0.0.1"));
    camera->SetYVOModelID(model);
    camera->SetDeviceMaxChannel(1);
    camera->SetProtocolType(transport);
    // The order matters: the main stream gets index 0 and the second index 1, which the high and
    // low stream settings below refer to.
    camera->AddStreamInfo(StreamInfo(mainUri), false);
    camera->AddStreamInfo(StreamInfo(secondUri), false);
    camera->SetHighStream(0);
    camera->SetLowStream(1);
    return camera;
}

TySpDeviceInfo CEngineFixture::OnvifCameraRecord(int model, const QString& name, int rtspPort, int onvifPort,
                                                 const QString& user, const QString& password)
{
    const QString server = QStringLiteral("rtsp://127.0.0.1:%1").arg(rtspPort);
    TySpDeviceInfo camera = CameraRecord(model, name, server + "/stream1", server + "/stream2");
    // Replaces the bare address from CameraRecord() with host and ONVIF port; the stream URIs keep
    // the RTSP port.
    camera->SetAddress(QStringLiteral("127.0.0.1:%1").arg(onvifPort));
    camera->SetStreamPort(554);
    camera->SetWebServerPort(rtspPort);
    camera->SetLoginID(user);
    camera->SetLoginPassword(password);
    // Its events on, as a start from the stored configuration and a merge from Setup give it.
    camera->SetEnableEvent(true);
    return camera;
}

void CEngineFixture::ReleaseSessions(CYVOManager& registry)
{
    // Sessions go first, since one still alive could report a new status after the records were
    // cleared.
    registry.DeleteAll();
    QDeviceEventManager::GetInstance()->RemoveDeviceStatusAll();
    QDeviceEventManager::GetInstance()->ClearEventAll();
}

TySpDeviceInfo CEngineFixture::AddCamera(const QString& mainUri)
{
    // Cameras and recorders share this counter, so a recorder added after "camera 1" is "recorder
    // 2".
    TySpDeviceInfo camera = CameraRecord(kCameraModel, QStringLiteral("camera %1").arg(++m_nDevices), mainUri,
                                         QStringLiteral("rtsp://127.0.0.1/live/second"));
    config->CreateDevice(camera, false, true);
    return camera;
}

TySpDeviceInfo CEngineFixture::RecorderRecord(int model, int channels)
{
    TySpDeviceInfo recorder(new DEVICE_INFO);
    recorder->SetDeviceType(JV_DEVICE_TYPE_ARDOVA_NVR);
    recorder->SetYVOModelID(model);
    // The GUID must be set before AddCameras(), which copies it into each child as the parent's.
    recorder->SetGuid(QGlobalConfig::CreateGUID());
    AddCameras(recorder, channels);
    return recorder;
}

QList<TySpDeviceInfo> CEngineFixture::AddCameras(const TySpDeviceInfo& recorder, int channels)
{
    QList<TySpDeviceInfo> children;
    for (int channel = 0; channel < channels; ++channel) {
        TySpDeviceInfo child(new DEVICE_INFO);
        child->SetDeviceType(JV_DEVICE_TYPE_ARDOVA_NVR_CAM);
        child->SetGuid(QGlobalConfig::CreateGUID());
        child->SetParentGuid(recorder->GetGuid());
        child->SetDeviceChannel(channel);
        recorder->GetChildDevices().append(child);
        children << child;
    }
    return children;
}

TySpDeviceInfo CEngineFixture::AddRecorder(int channels)
{
    TySpDeviceInfo recorder = RecorderRecord(kRecorderModel, channels);
    recorder->SetDeviceName(QStringLiteral("recorder %1").arg(++m_nDevices));
    // The loop below walks its own copy of the list, so a change to the recorder's children during
    // registration cannot disturb it.
    const QList<TySpDeviceInfo> children = recorder->GetChildDevices();
    config->CreateDevice(recorder, false, true);
    for (TySpDeviceInfo child : children) {
        // The channels share the recorder's session, and its manager ID is read only after the
        // recorder has been registered.
        child->SetManagerID(recorder->GetManagerID());
        config->CreateDevice(child, false, true);
    }
    return recorder;
}

CYVOManage* CEngineFixture::SessionOf(const TySpDeviceInfo& device)
{
    return registry.Get(device->GetManagerID());
}

void CEngineFixture::NotifyMessage(CYVOManage* session, unsigned int type, unsigned long long param, int value)
{
    mock.NotifyMessage(session->GetLiveAdapter().GetHandle(), type, param, value);
}
