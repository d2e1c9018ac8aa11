/*
 * Fills a test configuration with a recorder record and its camera records, all leading to one
 * local port. The registry and the configuration are made known to each other before any record is
 * created. Session makes sessions that use this configuration by plain pointer, so they must not
 * outlive the setup.
 */
#include "CRecorderEngineSetup.h"

#include "CYVOManage.h"

CRecorderEngineSetup::CRecorderEngineSetup(int port, int channels)
    : registry(std::make_unique<CYVOManager>())
    , config(std::make_unique<CTestGlobalConfig>(qEnvironmentVariable("BREVMONT_SOURCE_DIR") + "/resources"))
    , recorder(new DEVICE_INFO)
{
    config->SetYVOManager(registry.get());
    registry->SetGlobalConfig(config.get());
    recorder->SetDeviceType(JV_DEVICE_TYPE_ARDOVA_NVR);
    recorder->SetDeviceName(QStringLiteral("recorder"));
    recorder->SetAddress(QStringLiteral("127.0.0.1"));
    // Stream and search both go to the same port of the simulated recorder.
    recorder->SetStreamPort(port);
    recorder->SetSearchPort(port);
    recorder->SetLoginID(QStringLiteral("admin"));
    recorder->SetLoginPassword(QStringLiteral("secret"));
    recorder->SetYVOModelID(kGenericRecorderModel);
    recorder->SetDeviceMaxChannel(channels);
    recorder->SetGuid(QGlobalConfig::CreateGUID());
    cameras = CEngineFixture::AddCameras(recorder, channels);
    config->CreateDevice(recorder, false, false);
    for (TySpDeviceInfo& child : cameras)
        config->CreateDevice(child, false, false);
}

CRecorderEngineSetup::~CRecorderEngineSetup()
{
    // Left to itself the compiler would destroy the configuration first, as it is declared after
    // the registry, which still points to it.
    registry.reset();
    config.reset();
}

std::unique_ptr<CYVOManage> CRecorderEngineSetup::Session(int id) const
{
    return std::make_unique<CYVOManage>(id, JV_DEVICE_TYPE_ARDOVA_NVR, recorder->GetGuid(), kGenericRecorderModel,
                                        config.get(), false);
}
