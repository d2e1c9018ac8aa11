#pragma once

#include "CYVOAdapterBase.h"

// An area adapter whose plug-in object takes message and frame callbacks
// (live, search, export and setup).
class CYVOHandlerAdapter : public CYVOAdapterBase
{
public:
    explicit CYVOHandlerAdapter(const HandlerNames& names) : m_names(names) {}

    void RegisterHandler(int type, void* callback, void* context);
    void UnregisterHandler(int type, void* callback, void* context);
    void UnregisterAllHandlers(int type);

private:
    const HandlerNames& m_names;
};
