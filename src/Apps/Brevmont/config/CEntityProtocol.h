#pragma once

#include "CEntityProtocolBase.h"

// Element type of the protocol list.
class CEntityProtocol : public CEntityProtocolBase
{
public:
    using CEntityProtocolBase::CEntityProtocolBase;
};
