// The exported search functions of the recorder plug-in.
#include "CYVOSearch.h"
#include "YVOExport.h"

#include <QDateTime>

namespace {

CYVOSearch* Search(void* handle)
{
    return handle ? dynamic_cast<CYVOSearch*>(static_cast<CYVOBase*>(handle)) : nullptr;
}

} // namespace

YVO_EXPORT int YVOSEARCH_Connect(void* handle, const QString& xml)
{
    CYVOSearch* search = Search(handle);
    return search ? search->Connect(xml) : 0;
}

YVO_EXPORT void YVOSEARCH_Disconnect(void* handle)
{
    if (CYVOSearch* search = Search(handle))
        search->Disconnect();
}

YVO_EXPORT bool YVOSEARCH_IsConnected(void* handle)
{
    CYVOSearch* search = Search(handle);
    return search && search->IsConnected();
}

YVO_EXPORT int YVOSEARCH_OpenStream(void* handle, const QString& xml)
{
    CYVOSearch* search = Search(handle);
    return search ? search->OpenStream(xml) : 0;
}

YVO_EXPORT void YVOSEARCH_CloseStream(void* handle, const QString& xml)
{
    if (CYVOSearch* search = Search(handle))
        search->CloseStream(xml);
}

YVO_EXPORT void YVOSEARCH_CloseStreamAll(void* handle, const QString& xml)
{
    if (CYVOSearch* search = Search(handle))
        search->CloseStreamAll(xml);
}

YVO_EXPORT int YVOSEARCH_IsStreamOpened(void* handle, const QString& xml)
{
    CYVOSearch* search = Search(handle);
    return search && search->IsStreamOpened(xml) ? 1 : 0;
}

YVO_EXPORT int YVOSEARCH_GetRecordStatus(void* handle, const QString& xml, QString* reply)
{
    CYVOSearch* search = Search(handle);
    return search ? search->GetRecordStatus(xml, reply) : 0;
}

YVO_EXPORT int YVOSEARCH_GetOverlappedInfo(void* handle, const QString& xml, QString* reply)
{
    CYVOSearch* search = Search(handle);
    return search ? search->GetOverlappedInfo(xml, reply) : 0;
}

YVO_EXPORT int YVOSEARCH_SelectOverlappedSection(void* handle, const QString& xml)
{
    CYVOSearch* search = Search(handle);
    return search ? search->SelectOverlappedSection(xml) : 0;
}

YVO_EXPORT int YVOSEARCH_DoPlayback(void* handle, const QString& xml)
{
    CYVOSearch* search = Search(handle);
    return search ? search->DoPlayback(xml) : 0;
}

YVO_EXPORT int YVOSEARCH_QueryEventCount(void* handle, const QString& xml)
{
    CYVOSearch* search = Search(handle);
    return search ? search->QueryEventCount(xml) : 0;
}

YVO_EXPORT int YVOSEARCH_QueryEvents(void* handle, const QString& xml, QString* reply)
{
    CYVOSearch* search = Search(handle);
    return search ? search->QueryEvents(xml, reply) : 0;
}

YVO_EXPORT long long YVOSEARCH_CalcExportDataSize(void* handle, const QString& xml)
{
    CYVOSearch* search = Search(handle);
    return search ? search->CalcExportDataSize(xml) : 0;
}

YVO_EXPORT bool YVOSEARCH_GetEventCount(void* handle, const QString& xml, int* count)
{
    CYVOSearch* search = Search(handle);
    return search && count && search->GetEventCount(xml, *count);
}

YVO_EXPORT bool YVOSEARCH_GetEvents(void* handle, const QString& xml, QString* out)
{
    CYVOSearch* search = Search(handle);
    return search && out && search->GetEvents(xml, *out);
}

YVO_EXPORT bool YVOSEARCH_GetVAEventCount(void* handle, const QString& xml, int* count)
{
    CYVOSearch* search = Search(handle);
    return search && count && search->GetVAEventCount(xml, *count);
}

YVO_EXPORT bool YVOSEARCH_GetVAEvents(void* handle, const QString& xml, QString* out)
{
    CYVOSearch* search = Search(handle);
    return search && out && search->GetVAEvents(xml, *out);
}

YVO_EXPORT bool YVOSEARCH_GetPosEventCount(void* handle, const QString& xml, int* count)
{
    CYVOSearch* search = Search(handle);
    return search && count && search->GetPosEventCount(xml, *count);
}

YVO_EXPORT bool YVOSEARCH_GetPosEvents(void* handle, const QString& xml, QString* out)
{
    CYVOSearch* search = Search(handle);
    return search && out && search->GetPosEvents(xml, *out);
}

YVO_EXPORT bool YVOSEARCH_GetThumbnail(void* handle, int channel, const QDateTime* time, unsigned long long key,
                                       int value)
{
    CYVOSearch* search = Search(handle);
    return search && time && search->GetThumbnail(channel, *time, key, value);
}

YVO_EXPORT void YVOSEARCH_SetViewLayout(void* handle, int layout)
{
    if (CYVOSearch* search = Search(handle))
        search->SetViewLayout(layout);
}

YVO_EXPORT void YVOSEARCH_SetStreamType(void* handle, int type)
{
    if (CYVOSearch* search = Search(handle))
        search->SetStreamType(type);
}
