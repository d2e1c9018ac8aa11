#pragma once

#include "CYVOHandlerAdapter.h"

// The setup area of a device plug-in.
class CYVOSetupAdapter : public CYVOHandlerAdapter
{
public:
    static const HandlerNames kHandlers;

    CYVOSetupAdapter() : CYVOHandlerAdapter(kHandlers) {}
    int GetAdapterType() const override { return 4; }
};
