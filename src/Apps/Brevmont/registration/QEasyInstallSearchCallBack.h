#pragma once

#include "Scoutra/IDeviceInfoCallback.h"

class QEasyInstall;

// Receives the discovery library's found devices on the library's threads and hands a copy of
// each to the engine.
class QEasyInstallSearchCallBack final : public IDeviceInfoCallback
{
public:
    explicit QEasyInstallSearchCallBack(QEasyInstall* engine) : m_pEngine(engine) {}

    void onDeviceInfo(unsigned char status, QDeviceInfo* description) override;
    void onDiscovery(_DEVICE_INFO_T* device) override;

private:
    QEasyInstall* m_pEngine;
};
