// The live area functions that forward to the live interface's own operations.
#include "CYVOLiveCamera.h"
#include "YVOExport.h"

namespace {

// Resolves the handle for the functions below. It gives null for a null handle or an object that
// is not a CYVOLiveCamera; deriving from CYVOLiveBase alone is not enough. The callers then return
// 0 or false, or do nothing.
CYVOLiveCamera* Live(void* handle)
{
    return handle ? dynamic_cast<CYVOLiveCamera*>(static_cast<CYVOBase*>(handle)) : nullptr;
}

} // namespace

YVO_EXPORT int YVOLIVE_Connect(void* handle, const QString& xml)
{
    CYVOLiveCamera* live = Live(handle);
    return live ? live->Connect(xml) : 0;
}

YVO_EXPORT void YVOLIVE_Disconnect(void* handle)
{
    if (CYVOLiveCamera* live = Live(handle))
        live->Disconnect();
}

YVO_EXPORT bool YVOLIVE_IsConnected(void* handle)
{
    CYVOLiveCamera* live = Live(handle);
    return live && live->IsConnected();
}

YVO_EXPORT int YVOLIVE_OpenStream(void* handle, const QString& xml)
{
    CYVOLiveCamera* live = Live(handle);
    return live ? live->OpenStream(xml) : 0;
}

YVO_EXPORT void YVOLIVE_CloseStream(void* handle, const QString& xml)
{
    if (CYVOLiveCamera* live = Live(handle))
        live->CloseStream(xml);
}

YVO_EXPORT void YVOLIVE_CloseStreamAll(void* handle, const QString& xml)
{
    if (CYVOLiveCamera* live = Live(handle))
        live->CloseStreamAll(xml);
}

YVO_EXPORT int YVOLIVE_IsStreamOpened(void* handle, const QString& xml)
{
    CYVOLiveCamera* live = Live(handle);
    // The conditional operator binds last, so the whole test chooses between 1 and 0, and a
    // missing object counts as not opened.
    return live && live->IsStreamOpened(xml) ? 1 : 0;
}

YVO_EXPORT int YVOLIVE_DoPTZAction(void* handle, _YVOPTZBASE* action)
{
    CYVOLiveCamera* live = Live(handle);
    // A null record is answered here with 0, so an override of DoPTZAction does not receive one
    // through this function.
    return live && action ? live->DoPTZAction(action) : 0;
}

YVO_EXPORT void YVOLIVE_DoPTZActions(void* handle, _YVOPTZACTIONS* actions)
{
    // The declaration sits in the if initializer so that the condition can test both the object
    // and the list.
    if (CYVOLiveCamera* live = Live(handle); live && actions)
        live->DoPTZActions(actions);
}

YVO_EXPORT int YVOLIVE_SetPTZAction(void* handle, _YVOPTZBASE* action)
{
    CYVOLiveCamera* live = Live(handle);
    // Same guard as for DoPTZAction: both the object and the record must be present, otherwise the
    // result is 0.
    return live && action ? live->SetPTZAction(action) : 0;
}

YVO_EXPORT int YVOLIVE_ToggleRelay(void* handle, const QString& xml)
{
    CYVOLiveCamera* live = Live(handle);
    return live ? live->ToggleRelay(xml) : 0;
}

YVO_EXPORT int YVOLIVE_GetChannelStatus(void* handle, const QString& xml, QString* reply)
{
    CYVOLiveCamera* live = Live(handle);
    // reply is handed on as given, null included; without a live object it is not written, so a
    // result of 0 may leave old text in it.
    return live ? live->GetChannelStatus(xml, reply) : 0;
}
