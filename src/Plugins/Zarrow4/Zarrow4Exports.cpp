// The exported live, search, export and setup functions of the camera plug-in.
#include "CYVODecoder.h"
#include "CYVOExport.h"
#include "CYVOLive.h"
#include "CYVOSearch.h"
#include "CYVOSetup.h"
#include "YVOExport.h"

#include <QDateTime>
#include <QSize>

#include <list>

class QWidget;

CYVOBase* YVOCreateAreaObject(unsigned int type)
{
    switch (type) {
    case YVO_INTERFACE_LIVE: return new CYVOLive;
    case YVO_INTERFACE_SEARCH: return new CYVOSearch;
    case YVO_INTERFACE_DECODER: return new CYVODecoder;
    case YVO_INTERFACE_EXPORT: return new CYVOExport;
    case YVO_INTERFACE_SETUP: return new CYVOSetup;
    default: return nullptr;
    }
}

namespace {

CYVOLive* Live(void* handle)
{
    return handle ? dynamic_cast<CYVOLive*>(static_cast<CYVOBase*>(handle)) : nullptr;
}

} // namespace

// Live area.
YVO_EXPORT int YVOLIVE_DoManualTrigger(void* handle, _YVOTRIGGERBASE* trigger)
{
    CYVOLive* live = Live(handle);
    return live && trigger ? live->DoManualTrigger(trigger) : 0;
}

YVO_EXPORT int YVOLIVE_ToggleManualRecording(void* handle, const QString& xml)
{
    CYVOLive* live = Live(handle);
    return live ? live->ToggleManualRecording(xml) : 0;
}

YVO_EXPORT void YVOLIVE_SetViewLayout(void* handle, bool many)
{
    if (CYVOLive* live = Live(handle))
        live->SetViewLayout(many);
}

YVO_EXPORT void YVOLIVE_SetStreamType(void* handle, int type)
{
    if (CYVOLive* live = Live(handle))
        live->SetStreamType(type);
}

// Bit 0 asks for the camera's events; without it the next Connect subscribes to none.
YVO_EXPORT int YVOLIVE_SetEventChannel(void* handle, unsigned long mask)
{
    CYVOLive* live = Live(handle);
    if (!live)
        return 0;
    live->SetEventsWanted((mask & 1) != 0);
    return 1;
}

// Search area: cameras keep no recordings.
YVO_EXPORT int YVOSEARCH_Connect(void*, const QString&) { return 0; }
YVO_EXPORT void YVOSEARCH_Disconnect(void*) {}
YVO_EXPORT bool YVOSEARCH_IsConnected(void*) { return false; }
YVO_EXPORT int YVOSEARCH_OpenStream(void*, const QString&) { return 0; }
YVO_EXPORT void YVOSEARCH_CloseStream(void*, const QString&) {}
YVO_EXPORT void YVOSEARCH_CloseStreamAll(void*, const QString&) {}
YVO_EXPORT int YVOSEARCH_IsStreamOpened(void*, const QString&) { return 0; }
YVO_EXPORT int YVOSEARCH_GetRecordStatus(void*, const QString&, QString*) { return 0; }
YVO_EXPORT int YVOSEARCH_GetOverlappedInfo(void*, const QString&, QString*) { return 0; }
YVO_EXPORT int YVOSEARCH_SelectOverlappedSection(void*, const QString&) { return 0; }
YVO_EXPORT int YVOSEARCH_QueryEventCount(void*, const QString&) { return 0; }
YVO_EXPORT int YVOSEARCH_QueryEvents(void*, const QString&, QString*) { return 0; }
YVO_EXPORT long long YVOSEARCH_CalcExportDataSize(void*, const QString&) { return 0; }
YVO_EXPORT bool YVOSEARCH_GetEventCount(void*, const QString&, int*) { return false; }
YVO_EXPORT bool YVOSEARCH_GetEvents(void*, const QString&, QString*) { return false; }
YVO_EXPORT bool YVOSEARCH_GetPosEventCount(void*, const QString&, int*) { return true; }
YVO_EXPORT bool YVOSEARCH_GetPosEvents(void*, const QString&, QString*) { return true; }
YVO_EXPORT bool YVOSEARCH_GetThumbnail(void*, int, const QDateTime*, unsigned long long, int) { return false; }
YVO_EXPORT int YVOSEARCH_DoPlayback(void*, const QString&) { return 0; }

// Export area: nothing to export.
YVO_EXPORT int YVOEXPORT_Connect(void*, const QString&) { return 0; }
YVO_EXPORT void YVOEXPORT_Disconnect(void*) {}
YVO_EXPORT bool YVOEXPORT_IsConnected(void*) { return false; }
YVO_EXPORT int YVOEXPORT_OpenStream(void*, const QString&) { return 0; }
YVO_EXPORT void YVOEXPORT_CloseStream(void*, const QString&) {}
YVO_EXPORT void YVOEXPORT_CloseStreamAll(void*, const QString&) {}
YVO_EXPORT int YVOEXPORT_IsStreamOpened(void*, const QString&) { return 0; }
YVO_EXPORT int YVOEXPORT_Start(void*, const QString&) { return 0; }
YVO_EXPORT void YVOEXPORT_Stop(void*) {}
YVO_EXPORT bool YVOEXPORT_IsStarted(void*) { return false; }
YVO_EXPORT long long YVOEXPORT_CalcDataSize(void*, const QString&) { return 0; }

// Setup area: nothing to set up.
YVO_EXPORT int YVOSETUP_Connect(void*, const QString&) { return 0; }
YVO_EXPORT bool YVOSETUP_Connect2(void*, const QString&, const QString&, const QString&, int) { return false; }
YVO_EXPORT void YVOSETUP_Disconnect(void*) {}
YVO_EXPORT bool YVOSETUP_IsConnected(void*) { return false; }
YVO_EXPORT bool YVOSETUP_ShowSetup(void*) { return false; }
YVO_EXPORT int YVOSETUP_OpenSetup(void*, const QString&) { return 0; }
YVO_EXPORT bool YVOSETUP_UpgradeFirmware(void*) { return false; }
YVO_EXPORT bool YVOSETUP_UpgradeFirmware2(void*, QWidget*, unsigned, const QString&) { return false; }
