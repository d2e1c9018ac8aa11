// The exported export functions of the recorder plug-in.
#include "CYVOExport.h"
#include "YVOExport.h"

namespace {

CYVOExport* Export(void* handle)
{
    return handle ? dynamic_cast<CYVOExport*>(static_cast<CYVOBase*>(handle)) : nullptr;
}

} // namespace

YVO_EXPORT int YVOEXPORT_Connect(void* handle, const QString& xml)
{
    CYVOExport* object = Export(handle);
    return object ? object->Connect(xml) : 0;
}

YVO_EXPORT void YVOEXPORT_Disconnect(void* handle)
{
    if (CYVOExport* object = Export(handle))
        object->Disconnect();
}

YVO_EXPORT bool YVOEXPORT_IsConnected(void* handle)
{
    CYVOExport* object = Export(handle);
    return object && object->IsConnected();
}

YVO_EXPORT int YVOEXPORT_OpenStream(void* handle, const QString& xml)
{
    CYVOExport* object = Export(handle);
    return object ? object->OpenStream(xml) : 0;
}

YVO_EXPORT void YVOEXPORT_CloseStream(void* handle, const QString& xml)
{
    if (CYVOExport* object = Export(handle))
        object->CloseStream(xml);
}

YVO_EXPORT void YVOEXPORT_CloseStreamAll(void* handle, const QString& xml)
{
    if (CYVOExport* object = Export(handle))
        object->CloseStreamAll(xml);
}

YVO_EXPORT int YVOEXPORT_IsStreamOpened(void* handle, const QString& xml)
{
    CYVOExport* object = Export(handle);
    return object && object->IsStreamOpened(xml) ? 1 : 0;
}

YVO_EXPORT int YVOEXPORT_Start(void* handle, const QString& xml)
{
    CYVOExport* object = Export(handle);
    return object ? object->Start(xml) : 0;
}

YVO_EXPORT void YVOEXPORT_Stop(void* handle)
{
    if (CYVOExport* object = Export(handle))
        object->Stop();
}

YVO_EXPORT bool YVOEXPORT_IsStarted(void* handle)
{
    CYVOExport* object = Export(handle);
    return object && object->IsStarted();
}

YVO_EXPORT long long YVOEXPORT_CalcDataSize(void* handle, const QString& xml)
{
    CYVOExport* object = Export(handle);
    return object ? object->CalcDataSize(xml) : 0;
}
