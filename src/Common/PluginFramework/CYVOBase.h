#pragma once

#include "YVODefine.h"

// Every object that YVOCreate hands out. Not the engine's session class.
class CYVOBase
{
public:
    virtual ~CYVOBase() = default;

    virtual YVO_INTERFACE_TYPE GetInterfaceType() const = 0;
    virtual bool Initialize() { return true; }
    virtual void Uninitialize() {}
};
