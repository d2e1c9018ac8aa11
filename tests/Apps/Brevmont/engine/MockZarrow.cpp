// A device plug-in on the framework for engine tests: live, decoder and encoder
// areas; records its calls, answers what the test sets, throws on request and
// passes frames and messages that the test makes to the registered callbacks.
#include "MockZarrow.h"

#include "CCameraHandlerManager.h"
#include "CYVODecoder.h"
#include "CYVOEncoder.h"
#include "CYVOHandleFactory.h"
#include "CYVOLiveCamera.h"
#include "YVOExport.h"

#include <QString>
#include <QStringList>

#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

namespace {

struct MockState {
    std::mutex mutex;
    QStringList calls;
    std::map<std::string, int> results;
    std::set<std::string> throwing;
    std::set<unsigned int> missingAreas;
    QString reply;
};

MockState& State()
{
    static MockState state;
    return state;
}

// Records the call and gives the answer set for the function; throws when asked to.
int Record(const char* function, const QString& argument = QString())
{
    MockState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.calls << QString::fromLatin1(function) + QLatin1Char('|') + argument;
    if (state.throwing.count(function))
        throw std::runtime_error(function);
    const auto found = state.results.find(function);
    return found == state.results.end() ? 1 : found->second;
}

// The field bytes after the record's table pointer, as hexadecimal text. The
// 40-byte records end in 4 bytes of alignment padding, which are left out.
QString RecordBytes(const _YVOSTRUCTUREBASE* record)
{
    const int end = record->nSize == 40 ? 36 : int(record->nSize);
    const auto* bytes = reinterpret_cast<const char*>(record) + 8;
    return QString::fromLatin1(QByteArray(bytes, end - 8).toHex());
}

class CMockLive : public CYVOLiveCamera, public CCameraHandlerManager
{
public:
    int Connect(const QString&) override { return 1; }
    void Disconnect() override {}
    bool IsConnected() override { return true; }
    int OpenStream(const QString&) override { return 1; }
    void CloseStream(const QString&) override {}
    void CloseStreamAll(const QString&) override {}
    bool IsStreamOpened(const QString&) override { return false; }
    int ToggleRelay(const QString&) override { return 1; }
    int GetChannelStatus(const QString&, QString*) override { return 0; }
    int ToggleManualRecording(const QString&) override { return 0; }
    const char32_t* GetStreamName(unsigned long long) override { return nullptr; }

protected:
    int OnPTZPanTilt(_YVOPTZPANTILT* action) override { return Hook(action); }
    int OnPTZPreset(_YVOPTZPRESET* action) override { return Hook(action); }
    int OnPTZPresetSet(_YVOPTZPRESET* action) override { return Hook(action); }
    int OnPTZTour(_YVOPTZTOUR* action) override { return Hook(action); }
    int OnPTZAux(_YVOPTZAUX* action) override { return Hook(action); }
    int OnManualTrigger(_YVOTRIGGERBASE* trigger) override { return Hook(trigger); }

private:
    static int Hook(const _YVOSTRUCTUREBASE*) { return 1; }
};

CMockLive* LiveOf(void* handle)
{
    return handle ? dynamic_cast<CMockLive*>(static_cast<CYVOBase*>(handle)) : nullptr;
}

} // namespace

CYVOBase* YVOCreateAreaObject(unsigned int type)
{
    Record("YVOCreate", QString::number(type));
    {
        std::lock_guard<std::mutex> lock(State().mutex);
        if (State().missingAreas.count(type))
            return nullptr;
    }
    switch (type) {
    case YVO_INTERFACE_LIVE: return new CMockLive;
    case YVO_INTERFACE_DECODER: return new CYVODecoder;
    case YVO_INTERFACE_ENCODER: return new CYVOEncoder;
    default: return nullptr;
    }
}

// Area functions of the live object.

YVO_EXPORT int YVOLIVE_Connect(void*, const QString& xml) { return Record("YVOLIVE_Connect", xml); }
YVO_EXPORT void YVOLIVE_Disconnect(void*) { Record("YVOLIVE_Disconnect"); }
YVO_EXPORT bool YVOLIVE_IsConnected(void*) { return Record("YVOLIVE_IsConnected") != 0; }
YVO_EXPORT int YVOLIVE_OpenStream(void*, const QString& xml) { return Record("YVOLIVE_OpenStream", xml); }
YVO_EXPORT int YVOLIVE_CloseStream(void*, const QString& xml) { return Record("YVOLIVE_CloseStream", xml); }
YVO_EXPORT int YVOLIVE_CloseStreamAll(void*, const QString& xml) { return Record("YVOLIVE_CloseStreamAll", xml); }
YVO_EXPORT int YVOLIVE_IsStreamOpened(void*, const QString& xml) { return Record("YVOLIVE_IsStreamOpened", xml); }
YVO_EXPORT int YVOLIVE_ToggleRelay(void*, const QString& xml) { return Record("YVOLIVE_ToggleRelay", xml); }

YVO_EXPORT int YVOLIVE_GetChannelStatus(void*, const QString& xml, QString* reply)
{
    const int result = Record("YVOLIVE_GetChannelStatus", xml);
    std::lock_guard<std::mutex> lock(State().mutex);
    if (reply)
        *reply = State().reply;
    return result;
}

YVO_EXPORT int YVOLIVE_DoPTZAction(void* handle, _YVOPTZBASE* action)
{
    Record("YVOLIVE_DoPTZAction", RecordBytes(action));
    return LiveOf(handle)->DoPTZAction(action);
}

YVO_EXPORT int YVOLIVE_SetPTZAction(void* handle, _YVOPTZBASE* action)
{
    Record("YVOLIVE_SetPTZAction", RecordBytes(action));
    return LiveOf(handle)->SetPTZAction(action);
}

YVO_EXPORT int YVOLIVE_DoManualTrigger(void* handle, _YVOTRIGGERBASE* trigger)
{
    Record("YVOLIVE_DoManualTrigger", RecordBytes(trigger));
    return LiveOf(handle)->DoManualTrigger(trigger);
}

YVO_EXPORT int YVOLIVE_SetViewLayout(void*, bool flag) { return Record("YVOLIVE_SetViewLayout", QString::number(flag)); }
YVO_EXPORT int YVOLIVE_SetStreamType(void*, int type) { return Record("YVOLIVE_SetStreamType", QString::number(type)); }

YVO_EXPORT int YVOLIVE_SetMicData(void*, char* data, int length)
{
    return Record("YVOLIVE_SetMicData", QString::fromLatin1(QByteArray(data, length).toHex()));
}

YVO_EXPORT int YVOLIVE_EnableAudioTwoWay(void*, int on)
{
    return Record("YVOLIVE_EnableAudioTwoWay", QString::number(on));
}

YVO_EXPORT int YVOLIVE_RemoveChannel(void*, int channel)
{
    return Record("YVOLIVE_RemoveChannel", QString::number(channel));
}

YVO_EXPORT int YVOLIVE_RemoveAllChannel(void*) { return Record("YVOLIVE_RemoveAllChannel"); }

// Test controls.

YVO_EXPORT void MOCK_TakeCalls(QStringList* calls)
{
    std::lock_guard<std::mutex> lock(State().mutex);
    *calls = State().calls;
    State().calls.clear();
}

YVO_EXPORT void MOCK_SetResult(const char* function, int result)
{
    std::lock_guard<std::mutex> lock(State().mutex);
    State().results[function] = result;
}

YVO_EXPORT void MOCK_SetThrow(const char* function, bool on)
{
    std::lock_guard<std::mutex> lock(State().mutex);
    if (on)
        State().throwing.insert(function);
    else
        State().throwing.erase(function);
}

YVO_EXPORT void MOCK_SetReply(const QString& reply)
{
    std::lock_guard<std::mutex> lock(State().mutex);
    State().reply = reply;
}

YVO_EXPORT void MOCK_OfferArea(unsigned int type, bool offered)
{
    std::lock_guard<std::mutex> lock(State().mutex);
    if (offered)
        State().missingAreas.erase(type);
    else
        State().missingAreas.insert(type);
}

YVO_EXPORT void MOCK_Reset()
{
    std::lock_guard<std::mutex> lock(State().mutex);
    State().calls.clear();
    State().results.clear();
    State().throwing.clear();
    State().missingAreas.clear();
    State().reply.clear();
}

YVO_EXPORT void MOCK_NotifyMessage(void* handle, unsigned int type, unsigned long long param, int value)
{
    if (CMockLive* live = LiveOf(handle))
        live->NotifyMessage(reinterpret_cast<unsigned long long>(handle), YVO_MESSAGE_TYPE(type), param, value);
}

YVO_EXPORT void MOCK_NotifyStream(void* handle, _YVOSTREAMDATA* frame)
{
    if (CMockLive* live = LiveOf(handle))
        live->NotifyStream(reinterpret_cast<unsigned long long>(handle), frame);
}

// The filters that the decoder object has switched on.
YVO_EXPORT unsigned int MOCK_DecoderFilter(void* handle)
{
    auto* decoder = handle ? dynamic_cast<CYVODecoderBase*>(static_cast<CYVOBase*>(handle)) : nullptr;
    return decoder ? decoder->GetFilter() : 0;
}
