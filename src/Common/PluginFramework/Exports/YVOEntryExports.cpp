/*
 * Gives the host the plug-in's protocol number and its calls to open and close handles, all
 * answered by CYVOHandleFactory.
 */
#include "CYVOHandleFactory.h"
#include "YVOExport.h"

YVO_EXPORT int YVOGetProtocolID()
{
    return CYVOHandleFactory::kProtocolID;
}

YVO_EXPORT void* YVOCreate(unsigned int type)
{
    return CYVOHandleFactory::Create(type);
}

YVO_EXPORT void YVOClose(void** handle)
{
    CYVOHandleFactory::Close(handle);
}
