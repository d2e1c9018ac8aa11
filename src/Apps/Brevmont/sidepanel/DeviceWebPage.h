#pragma once

#include "DeviceInfo.h"

// The device's own web page ("http://address:setup port") in the system browser; a
// recorder reached through the name service uses the address the service gave.
class DeviceWebPage
{
public:
    // False, with a log line naming the caller, when the address is no valid host.
    static bool Open(const TySpDeviceInfo& device, const char* caller);
};
