#pragma once

#include "DeviceInfo.h"

class CYVOManager;

// The device's own web page ("http://address:setup port") in the system browser; a
// recorder reached through the name service uses the address the service gave.
class DeviceWebPage
{
public:
    // False, with a log line naming the caller, when the address is no valid host.
    static bool Open(const TySpDeviceInfo& device, const char* caller);
    // The stored address, or for a recorder using the name service with a session in
    // the registry, the address the service answers (empty when it answers none).
    static QString Address(const DEVICE_INFO& device, CYVOManager* registry);
    // Opens "http://host:port"; false, logged, when host is no valid host.
    static bool OpenHost(const QString& host, quint16 port, const DEVICE_INFO& device, const char* caller);
};
