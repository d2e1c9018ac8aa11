#pragma once

#include "CDataStore.h"
#include "CMockControl.h"
#include "CYVOManager.h"
#include "DeviceInfo.h"
#include "QGlobalConfig.h"

#include <QTemporaryDir>

#include <memory>

// A configuration hub whose catalogue names the mock plug-in: camera model
// 1 (no search), recorder model 2 (with search), both of protocol 9.
class CTestGlobalConfig : public QGlobalConfig
{
public:
    explicit CTestGlobalConfig(const QString& catalogueDir);
    bool GetEntity(SELVANTA_ENTITY_TYPE type, qint64 id, CEntityBase* target) const override;
    QString GetDirectory(APP_DIRECTORY_TYPE index) const override;
    // The OEM code of the branding record, as info.xml would give it.
    void SetBrandingCode(unsigned int code);

private:
    std::unique_ptr<CDataStore> m_catalogue;
};

// A hub with its session registry and the mock plug-in's controls.
class CEngineFixture
{
public:
    static constexpr int kCameraModel = 1;
    static constexpr int kRecorderModel = 2;

    CEngineFixture();
    ~CEngineFixture();

    // A camera record of the model with a main and a second stream URI (transport 2: RTP
    // over the RTSP connection, 3: RTSP over HTTP), not yet in a hub.
    static TySpDeviceInfo CameraRecord(int model, const QString& name, const QString& mainUri,
                                       const QString& secondUri, unsigned transport = 2);
    // A generic camera of the given model whose pictures come from the RTSP server's
    // "/stream1" and "/stream2" and whose events from the ONVIF device at the port, with
    // its events on; not yet in a hub.
    static TySpDeviceInfo OnvifCameraRecord(int model, const QString& name, int rtspPort, int onvifPort,
                                            const QString& user, const QString& password);
    // Ends the registry's sessions and forgets the event manager's records of them.
    static void ReleaseSessions(CYVOManager& registry);

    bool IsReady() const { return m_ready; }
    // A camera record with a main and a second stream URI, registered in the hub (which starts its session).
    TySpDeviceInfo AddCamera(const QString& mainUri = QStringLiteral("rtsp://127.0.0.1:8554/live/main"));
    // A recorder with channel cameras 0..channels-1.
    TySpDeviceInfo AddRecorder(int channels);
    // A recorder record of the model with its channel records (channel 0 upwards) as children.
    static TySpDeviceInfo RecorderRecord(int model, int channels);
    // Camera records of the recorder's channels, added as its children (not stored).
    static QList<TySpDeviceInfo> AddCameras(const TySpDeviceInfo& recorder, int channels);
    CYVOManage* SessionOf(const TySpDeviceInfo& device);
    void NotifyMessage(CYVOManage* session, unsigned int type, unsigned long long param = 0, int value = 0);

    CMockControl mock;
    CYVOManager registry;
    std::unique_ptr<CTestGlobalConfig> config;

private:
    QTemporaryDir m_dir;
    bool m_ready = false;
    int m_nDevices = 0;
};
