#include "CYVOHandlerAdapter.h"

void CYVOHandlerAdapter::RegisterHandler(int type, void* callback, void* context)
{
    RegisterHandlerBy(m_names, type, callback, context);
}

void CYVOHandlerAdapter::UnregisterHandler(int type, void* callback, void* context)
{
    UnregisterHandlerBy(m_names, type, callback, context);
}

void CYVOHandlerAdapter::UnregisterAllHandlers(int type)
{
    UnregisterAllHandlersBy(m_names, type);
}
