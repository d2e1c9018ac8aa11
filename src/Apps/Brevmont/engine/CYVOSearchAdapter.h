#pragma once

#include "CYVOHandlerAdapter.h"

// The search area of a device plug-in.
class CYVOSearchAdapter : public CYVOHandlerAdapter
{
public:
    static const HandlerNames kHandlers;

    CYVOSearchAdapter() : CYVOHandlerAdapter(kHandlers) {}
    int GetAdapterType() const override { return 1; }
};
