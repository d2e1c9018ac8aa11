#pragma once

#include "CEntityDeviceModelBase.h"
#include "CEntityProtocol.h"

// A device model as the device engine receives it: resolves the model's protocol.
class CEntityDeviceModel : public CEntityDeviceModelBase
{
public:
    CEntityDeviceModel() = default;

    // The protocol entry of "ProtocolID" in the model's store; an empty entry without a store
    // or when no protocol has that id.
    CEntityProtocol GetProtocol() const;
};
