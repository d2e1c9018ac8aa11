#pragma once

#include "CEngineFixture.h"
#include "CYVOManager.h"
#include "DeviceInfo.h"

#include <QList>

#include <memory>

class CYVOManage;

// A test configuration whose recorder record (the shipped catalogue's generic recorder,
// opened as libZarrow3) points at a simulated recorder on 127.0.0.1, with one camera record
// per channel, and the engine's device registry over it.
class CRecorderEngineSetup
{
public:
    static constexpr int kGenericRecorderModel = 7;   // the shipped catalogue's recorder, protocol 2

    CRecorderEngineSetup(int port, int channels);
    ~CRecorderEngineSetup();

    // A device engine session of the recorder with the session id.
    std::unique_ptr<CYVOManage> Session(int id) const;

    std::unique_ptr<CYVOManager> registry;
    std::unique_ptr<CTestGlobalConfig> config;
    TySpDeviceInfo recorder;
    QList<TySpDeviceInfo> cameras;
};
