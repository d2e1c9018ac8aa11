#pragma once

#include "Scoutra/ScoutraExport.h"
#include "Scoutra/ScoutraRecords.h"

class QDeviceInfo;

// What the program implements to hear about found devices. Calls come on a thread of the
// library's choosing, never assumed to be the GUI thread; records live only during the call.
class SCOUTRA_EXPORT IDeviceInfoCallback {
public:
    virtual void onDeviceInfo(unsigned char status, QDeviceInfo* description) = 0;
    virtual void onDiscovery(_DEVICE_INFO_T* device) = 0;

protected:
    ~IDeviceInfoCallback() = default;
};
