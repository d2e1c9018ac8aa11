/*
 * Ties each handle's life to the I/O service: Create starts it before Initialize, and Close stops
 * it after Uninitialize.
 */
#include "CYVOHandleFactory.h"

#include "IOService.h"

void* CYVOHandleFactory::Create(unsigned int type)
{
    if (type > YVO_INTERFACE_ENCODER)
        return nullptr;
    // Built before the service is started, so a null result or an exception leaves no reference to
    // give back.
    CYVOBase* object = YVOCreateAreaObject(type);
    if (!object)
        return nullptr;
    IOService::Start();
    object->Initialize();
    return object;
}

void CYVOHandleFactory::Close(void** handle)
{
    if (!handle || !*handle)
        return;
    auto* object = static_cast<CYVOBase*>(*handle);
    *handle = nullptr;
    // Runs while this handle still holds its service reference, so the pool is available during
    // the shutdown work.
    object->Uninitialize();
    IOService::Stop();
    delete object;
}
