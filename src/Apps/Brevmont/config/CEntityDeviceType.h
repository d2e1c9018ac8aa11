#pragma once

#include "CEntityDeviceTypeBase.h"

// Element type of the device-type list.
class CEntityDeviceType : public CEntityDeviceTypeBase
{
public:
    using CEntityDeviceTypeBase::CEntityDeviceTypeBase;
};
