#pragma once

#include "CHandlerManager.h"
#include "YVODefine.h"

// The message and frame callbacks that the engine registers on an interface
// object. Delivery works on a copy of the registrations, so a callback may
// register or unregister (taking effect from the next delivery); an exception
// thrown by a callback is logged and the others still run.
class CCameraHandlerManager
{
public:
    virtual ~CCameraHandlerManager() = default;

    virtual void RegisterMessageHandler(YVOMessageCallback callback, void* context);
    virtual void UnregisterMessageHandler(YVOMessageCallback callback, void* context);
    virtual void UnregisterAllMessageHandlers();
    virtual void RegisterStreamHandler(YVOStreamCallback callback, void* context);
    virtual void UnregisterStreamHandler(YVOStreamCallback callback, void* context);
    virtual void UnregisterAllStreamHandlers();
    virtual void NotifyMessage(unsigned long long source, _YVONOTIFYMSG* message);
    virtual void NotifyMessage(unsigned long long source, YVO_MESSAGE_TYPE type, unsigned long long param, int value);
    virtual void NotifyStream(unsigned long long source, _YVOSTREAMDATA* frame);

private:
    CHandlerManager<YVOMessageCallback> m_messageHandlers;
    CHandlerManager<YVOStreamCallback> m_streamHandlers;
};
