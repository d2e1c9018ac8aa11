#pragma once

#include "CEntityManufactureBase.h"

// Element type of the manufacturer list.
class CEntityManufacture : public CEntityManufactureBase
{
public:
    using CEntityManufactureBase::CEntityManufactureBase;
};
