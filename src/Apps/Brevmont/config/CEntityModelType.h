#pragma once

#include "CEntityModelTypeBase.h"

// Element type of the model-type list.
class CEntityModelType : public CEntityModelTypeBase
{
public:
    using CEntityModelTypeBase::CEntityModelTypeBase;
};
