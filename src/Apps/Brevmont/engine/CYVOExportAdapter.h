#pragma once

#include "CYVOHandlerAdapter.h"

// The export area of a device plug-in.
class CYVOExportAdapter : public CYVOHandlerAdapter
{
public:
    static const HandlerNames kHandlers;

    CYVOExportAdapter() : CYVOHandlerAdapter(kHandlers) {}
    int GetAdapterType() const override { return 3; }
};
