// A device plug-in with do-nothing areas, for driving the framework from tests.
#include "CCameraHandlerManager.h"
#include "CYVODecoder.h"
#include "CYVOEncoder.h"
#include "CYVOExportCamera.h"
#include "CYVOHandleFactory.h"
#include "CYVOLiveCamera.h"
#include "CYVOSearchCamera.h"
#include "CYVOSetupBase.h"
#include "IOService.h"
#include "YVOExport.h"

namespace {

// Hooks answer a number of their own so that tests see which one ran.
enum HookResult { PanTilt = 11, Preset = 12, PresetSet = 13, Tour = 14, Aux = 15, Trigger = 16 };

class CTestLive : public CYVOLiveCamera, public CCameraHandlerManager
{
public:
    int Connect(const QString&) override { return 1; }
    void Disconnect() override {}
    bool IsConnected() override { return false; }
    int OpenStream(const QString&) override { return 1; }
    void CloseStream(const QString&) override {}
    void CloseStreamAll(const QString&) override {}
    bool IsStreamOpened(const QString&) override { return false; }
    int ToggleRelay(const QString&) override { return 0; }
    int GetChannelStatus(const QString&, QString*) override { return 0; }
    int ToggleManualRecording(const QString&) override { return 0; }
    const char32_t* GetStreamName(unsigned long long) override { return nullptr; }

protected:
    int OnPTZPanTilt(_YVOPTZPANTILT*) override { return PanTilt; }
    int OnPTZPreset(_YVOPTZPRESET*) override { return Preset; }
    int OnPTZPresetSet(_YVOPTZPRESET*) override { return PresetSet; }
    int OnPTZTour(_YVOPTZTOUR*) override { return Tour; }
    int OnPTZAux(_YVOPTZAUX*) override { return Aux; }
    int OnManualTrigger(_YVOTRIGGERBASE*) override { return Trigger; }
};

// The connection and stream operations that the search and export areas share.
template <typename Area>
class CTestStreamArea : public Area, public CCameraHandlerManager
{
public:
    int Connect(QString) override { return 1; }
    void Disconnect() override {}
    bool IsConnected() override { return false; }
    int OpenStream(QString) override { return 1; }
    void CloseStream(QString) override {}
    void CloseStreamAll(QString) override {}
    bool IsStreamOpened(QString) override { return false; }
};

class CTestSearch : public CTestStreamArea<CYVOSearchCamera>
{
public:
    int GetRecordStatus(QString, QString*) override { return 0; }
    int DoPlayback(QString) override { return 0; }
    int GetOverlappedInfo(QString, QString*) override { return 0; }
    int SelectOverlappedSection(QString) override { return 0; }
    int QueryEventCount(QString) override { return 0; }
    int QueryEvents(QString, QString*) override { return 0; }
    long long CalcExportDataSize(QString) override { return 0; }
};

class CTestExport : public CTestStreamArea<CYVOExportCamera>
{
public:
    int Start(QString) override { return 0; }
    void Stop() override {}
    bool IsStarted() override { return false; }
    long long CalcDataSize(QString) override { return 0; }
};

class CTestSetup : public CYVOSetupBase, public CCameraHandlerManager
{
public:
    int Connect(const QString&) override { return 1; }
    void Disconnect() override {}
    bool IsConnected() override { return false; }
    bool ShowSetup() override { return false; }
};

CCameraHandlerManager* HandlersOf(void* handle)
{
    return dynamic_cast<CCameraHandlerManager*>(static_cast<CYVOBase*>(handle));
}

} // namespace

CYVOBase* YVOCreateAreaObject(unsigned int type)
{
    switch (type) {
    case YVO_INTERFACE_LIVE: return new CTestLive;
    case YVO_INTERFACE_SEARCH: return new CTestSearch;
    case YVO_INTERFACE_DECODER: return new CYVODecoder;
    case YVO_INTERFACE_EXPORT: return new CTestExport;
    case YVO_INTERFACE_SETUP: return new CTestSetup;
    case YVO_INTERFACE_ENCODER: return new CYVOEncoder;
    default: return nullptr;
    }
}

// Delivers a message of the type through the handle's registry on an I/O thread.
YVO_EXPORT void YVOTEST_PostMessage(void* handle, unsigned int type)
{
    asio::post(IOService::Context(), [handle, type] {
        if (CCameraHandlerManager* handlers = HandlersOf(handle))
            handlers->NotifyMessage(reinterpret_cast<unsigned long long>(handle), YVO_MESSAGE_TYPE(type), 0, 0);
    });
}

// Delivers a message on the calling thread.
YVO_EXPORT void YVOTEST_NotifyMessage(void* handle, unsigned int type)
{
    if (CCameraHandlerManager* handlers = HandlersOf(handle))
        handlers->NotifyMessage(reinterpret_cast<unsigned long long>(handle), YVO_MESSAGE_TYPE(type), 0, 0);
}

YVO_EXPORT void YVOTEST_PostCall(void (*function)(void*), void* argument)
{
    asio::post(IOService::Context(), [function, argument] { function(argument); });
}

YVO_EXPORT bool YVOTEST_IsIORunning()
{
    return IOService::IsRunning();
}

YVO_EXPORT unsigned int YVOTEST_IOThreadCount()
{
    return unsigned(IOService::ThreadCount());
}

YVO_EXPORT unsigned int YVOTEST_ObjectCount()
{
    return IOService::ReferenceCount();
}

YVO_EXPORT int YVOTEST_DoPTZAction(void* handle, _YVOPTZBASE* action, bool set)
{
    auto* live = dynamic_cast<CYVOLiveCamera*>(static_cast<CYVOBase*>(handle));
    return set ? live->SetPTZAction(action) : live->DoPTZAction(action);
}

YVO_EXPORT void YVOTEST_DoPTZActions(void* handle, _YVOPTZACTIONS* actions)
{
    dynamic_cast<CYVOLiveCamera*>(static_cast<CYVOBase*>(handle))->DoPTZActions(actions);
}

YVO_EXPORT int YVOTEST_InterfaceType(void* handle)
{
    return int(static_cast<CYVOBase*>(handle)->GetInterfaceType());
}

// Delivers an empty video frame on the calling thread.
YVO_EXPORT void YVOTEST_NotifyStream(void* handle)
{
    _YVOSTREAMDATA frame;
    frame.nMediaType = YVO_MEDIA_VIDEO;
    if (CCameraHandlerManager* handlers = HandlersOf(handle))
        handlers->NotifyStream(reinterpret_cast<unsigned long long>(handle), &frame);
}
