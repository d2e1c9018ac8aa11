#pragma once

#include "ISerializable.h"

// Switching one relay output, handed to the plug-in as a "LiveRelayParam" document.
class CYVOLiveRelayParam : public ISerializable
{
public:
    void GetObjectData(CSerializationInfo& info) override;
    void SetObjectData(CSerializationInfo& info) override;

    int nChannel = 0;
    int nRelay = 0;
    bool bOn = false;
};
