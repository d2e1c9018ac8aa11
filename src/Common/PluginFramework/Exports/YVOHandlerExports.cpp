/*
 * Generates the handler functions of four plug-in areas from one macro and routes them to the
 * object's CCameraHandlerManager. The handler type selects message or stream handlers, and the
 * untyped callback is cast to the matching function type at that point. An unusable handle, an
 * unknown type, or the stream type in an area without streams makes the call do nothing; the
 * functions return void, so the host is not told.
 */
#include "CCameraHandlerManager.h"
#include "CYVOBase.h"
#include "YVOExport.h"

namespace {

// dynamic_cast can also reach a manager that is a sibling base of CYVOBase, which static_cast
// could not; an object without a manager gives null.
CCameraHandlerManager* HandlersOf(void* handle)
{
    return handle ? dynamic_cast<CCameraHandlerManager*>(static_cast<CYVOBase*>(handle)) : nullptr;
}

// The callback must really have the signature that belongs to handlerType, because the cast cannot
// check it and a call through another function type is undefined.
void Register(void* handle, int handlerType, void* callback, void* context, bool streams)
{
    CCameraHandlerManager* handlers = HandlersOf(handle);
    if (!handlers)
        return;
    if (handlerType == YVO_HANDLER_MESSAGE)
        handlers->RegisterMessageHandler(reinterpret_cast<YVOMessageCallback>(callback), context);
    else if (handlerType == YVO_HANDLER_STREAM && streams)
        handlers->RegisterStreamHandler(reinterpret_cast<YVOStreamCallback>(callback), context);
}

// Routes by type just as Register does, so a handler must be removed under the type it was
// registered with.
void Unregister(void* handle, int handlerType, void* callback, void* context, bool streams)
{
    CCameraHandlerManager* handlers = HandlersOf(handle);
    if (!handlers)
        return;
    if (handlerType == YVO_HANDLER_MESSAGE)
        handlers->UnregisterMessageHandler(reinterpret_cast<YVOMessageCallback>(callback), context);
    else if (handlerType == YVO_HANDLER_STREAM && streams)
        handlers->UnregisterStreamHandler(reinterpret_cast<YVOStreamCallback>(callback), context);
}

// Clears one kind per call; an object with both message and stream handlers needs two calls.
void UnregisterAll(void* handle, int handlerType, bool streams)
{
    CCameraHandlerManager* handlers = HandlersOf(handle);
    if (!handlers)
        return;
    if (handlerType == YVO_HANDLER_MESSAGE)
        handlers->UnregisterAllMessageHandlers();
    else if (handlerType == YVO_HANDLER_STREAM && streams)
        handlers->UnregisterAllStreamHandlers();
}

} // namespace

// AREA is pasted into the function names, so LIVE yields YVOLIVE_RegisterHandler and its two
// companions. Each line but the last needs its trailing backslash, and a line comment inside the
// macro would swallow everything after it.
#define YVO_HANDLER_EXPORTS(AREA, STREAMS)                                                         \
    YVO_EXPORT void YVO##AREA##_RegisterHandler(void* handle, int type, void* callback, void* context) \
    {                                                                                               \
        Register(handle, type, callback, context, STREAMS);                                         \
    }                                                                                               \
    YVO_EXPORT void YVO##AREA##_UnregisterHandler(void* handle, int type, void* callback, void* context) \
    {                                                                                               \
        Unregister(handle, type, callback, context, STREAMS);                                       \
    }                                                                                               \
    YVO_EXPORT void YVO##AREA##_UnregisterAllHandlers(void* handle, int type)                       \
    {                                                                                               \
        UnregisterAll(handle, type, STREAMS);                                                       \
    }

// Three functions per area, twelve in all. SETUP passes false, so it drops stream handlers and
// accepts message handlers only.
YVO_HANDLER_EXPORTS(LIVE, true)
YVO_HANDLER_EXPORTS(SEARCH, true)
YVO_HANDLER_EXPORTS(EXPORT, true)
YVO_HANDLER_EXPORTS(SETUP, false)
