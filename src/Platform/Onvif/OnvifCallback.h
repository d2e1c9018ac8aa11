#pragma once

#include "OnvifRecords.h"

// Receiver of what an Onvif object finds on its own threads.
class ONVIF_EXPORT OnvifCallback {
public:
    virtual ~OnvifCallback();
    // A device answered the discovery (discovery thread).
    virtual void onScanMatch(ParamScanMatch match) = 0;
    // A motion, tampering or digital-input notification arrived (event thread).
    virtual void onMetaData(_MetaDataParam param) = 0;
};
