#pragma once

#include "Corvix/Corvix.h"

namespace Corvix {

// Everything a device is created from: the caller's device record, the module's callbacks
// and user pointer, and the module text. Built by the module, copied whole by the device.
struct DEV_CREATE_PARAM
{
    CORVIX_DEV_INFO info;
    CORVIX_CAP_CALLBACK capture;
    CORVIX_CMD_CALLBACK command;
    CORVIX_NOTIFY_CALLBACK notify;
    void* user;
    char text[512];
};

} // namespace Corvix
