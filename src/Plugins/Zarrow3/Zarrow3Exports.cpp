// The exported live functions of the recorder plug-in and its handle factory; the
// search, export and setup functions are in Zarrow3{Search,Export,Setup}Exports.cpp.
#include "CYVODecoder.h"
#include "CYVOEncoder.h"
#include "CYVOExport.h"
#include "CYVOLive.h"
#include "CYVOSearch.h"
#include "CYVOSetup.h"
#include "YVOExport.h"

#include <QDateTime>

CYVOBase* YVOCreateAreaObject(unsigned int type)
{
    switch (type) {
    case YVO_INTERFACE_LIVE: return new CYVOLive;
    case YVO_INTERFACE_SEARCH: return new CYVOSearch;
    case YVO_INTERFACE_DECODER: return new CYVODecoder;
    case YVO_INTERFACE_EXPORT: return new CYVOExport;
    case YVO_INTERFACE_SETUP: return new CYVOSetup;
    case YVO_INTERFACE_ENCODER: return new CYVOEncoder;
    default: return nullptr;
    }
}

namespace {

CYVOLive* Live(void* handle)
{
    return handle ? dynamic_cast<CYVOLive*>(static_cast<CYVOBase*>(handle)) : nullptr;
}

} // namespace

YVO_EXPORT void YVOLIVE_ToggleManualRecording(void* handle, const QString& xml)
{
    if (CYVOLive* live = Live(handle))
        live->ToggleManualRecording(xml);
}

YVO_EXPORT void YVOLIVE_SetViewLayout(void* handle, bool secondStream)
{
    if (CYVOLive* live = Live(handle))
        live->SetViewLayout(secondStream);
}

YVO_EXPORT void YVOLIVE_SetStreamType(void* handle, int type)
{
    if (CYVOLive* live = Live(handle))
        live->SetStreamType(type);
}

YVO_EXPORT int YVOLIVE_SetEventChannel(void* handle, unsigned long mask)
{
    CYVOLive* live = Live(handle);
    return live ? live->SetEventChannel(uint32_t(mask)) : 0;
}

YVO_EXPORT int YVOLIVE_IsSupportOrlix(void* handle)
{
    CYVOLive* live = Live(handle);
    return live ? live->IsSupportOrlix() : 0;
}

YVO_EXPORT int YVOLIVE_SetSupportOrlix(void* handle, int enable, const QString& server, const QString& id,
                                       const QString& password)
{
    CYVOLive* live = Live(handle);
    return live ? live->SetSupportOrlix(enable, server, id, password) : 0;
}

YVO_EXPORT bool YVOLIVE_GetOrlixAddress(void* handle, QString* address)
{
    CYVOLive* live = Live(handle);
    return live && address && live->GetOrlixAddress(*address);
}

YVO_EXPORT int YVOLIVE_SetMicData(void* handle, char* data, int length)
{
    CYVOLive* live = Live(handle);
    return live ? live->SetMicData(data, length) : 0;
}

YVO_EXPORT int YVOLIVE_EnableAudioTwoWay(void* handle, int on)
{
    CYVOLive* live = Live(handle);
    return live ? live->EnableAudioTwoWay(on) : 0;
}

YVO_EXPORT int YVOLIVE_GetCameraConfig(void* handle, int channel, bool* fisheye, QString* lensModel, bool* flag)
{
    CYVOLive* live = Live(handle);
    return live && fisheye && lensModel && flag && live->GetCameraConfig(channel, *fisheye, *lensModel, *flag) ? 1 : 0;
}

YVO_EXPORT int YVOLIVE_GetEventLogCount(void* handle, int secondSelector, int firstSelector, const QDateTime& from,
                                        const QDateTime& to, int pageSize)
{
    CYVOLive* live = Live(handle);
    return live ? live->GetEventLogCount(secondSelector, firstSelector, from, to, pageSize) : -1;
}

YVO_EXPORT bool YVOLIVE_GetEventLog(void* handle, int secondSelector, int firstSelector, int firstRow,
                                    const QDateTime& from, const QDateTime& to, int pageSize, QString* out)
{
    CYVOLive* live = Live(handle);
    return live && out && live->GetEventLog(secondSelector, firstSelector, firstRow, from, to, pageSize, *out);
}

YVO_EXPORT int YVOLIVE_GetSystemLogCount(void* handle, int firstSelector, const QDateTime& from, const QDateTime& to,
                                         int pageSize)
{
    CYVOLive* live = Live(handle);
    return live ? live->GetSystemLogCount(firstSelector, from, to, pageSize) : -1;
}

YVO_EXPORT bool YVOLIVE_GetSystemLog(void* handle, int firstSelector, int firstRow, const QDateTime& from,
                                     const QDateTime& to, int pageSize, QString* out)
{
    CYVOLive* live = Live(handle);
    return live && out && live->GetSystemLog(firstSelector, firstRow, from, to, pageSize, *out);
}

YVO_EXPORT int YVOLIVE_SetChannel(void* handle, int channel, bool add, bool secondStream, bool apply)
{
    CYVOLive* live = Live(handle);
    return live ? live->SetChannel(channel, add, secondStream, apply) : 0;
}

YVO_EXPORT int YVOLIVE_RemoveChannel(void* handle, int channel)
{
    CYVOLive* live = Live(handle);
    return live ? live->RemoveChannel(channel) : 0;
}

YVO_EXPORT int YVOLIVE_RemoveAllChannel(void* handle)
{
    CYVOLive* live = Live(handle);
    return live ? live->RemoveAllChannel() : 0;
}
