#pragma once

#include "DeviceInfo.h"
#include "_CONNECTION_INFO_T.h"

// How the device's web server is reached at address: its SSL flag, the HTTPS or HTTP port
// that goes with it, and its login.
_CONNECTION_INFO_T DeviceConnection(const DEVICE_INFO& record, const QString& address);
