#pragma once

#include "CYVOBase.h"

// Defined by each plug-in: a new interface object of the type (YVO_INTERFACE_TYPE),
// or null for a type that the plug-in does not offer.
CYVOBase* YVOCreateAreaObject(unsigned int type);

// Hands out and takes back the plug-in's handles. Every live handle holds one
// reference on the library's I/O service, so the pool runs while any handle exists.
class CYVOHandleFactory
{
public:
    static constexpr int kProtocolID = 4;

    // Null for a type above 5 or one the plug-in does not offer; an exception
    // from construction reaches the caller and changes nothing.
    static void* Create(unsigned int type);
    // Uninitializes and destroys the object and nulls the caller's handle. Safe
    // from inside one of the object's own callbacks.
    static void Close(void** handle);
};
