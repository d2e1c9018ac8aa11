// A device plug-in on the framework for engine tests: live, search, export, setup,
// decoder and encoder areas; records its calls, answers what the test sets, throws
// on request and passes frames and messages that the test makes to the registered
// callbacks.
#include "MockZarrow.h"

#include "CCameraHandlerManager.h"
#include "CYVODecoder.h"
#include "CYVOEncoder.h"
#include "CYVOExportCamera.h"
#include "CYVOHandleFactory.h"
#include "CYVOLiveCamera.h"
#include "CYVOSearchCamera.h"
#include "CYVOSetupBase.h"
#include "YVOExport.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

namespace {

// One instance serves the whole library, so calls on different objects land in one list and the
// answers set by a test apply to every object. Where both locks are needed, delivery is taken
// first and mutex second.
struct MockState {
    // Guards the fields below it. It is not recursive, so a function that holds it must not call
    // Record.
    std::mutex mutex;
    // Held while a frame is delivered and by the live connection calls, as a real
    // plug-in holds its connection's lock while it hands a received frame on.
    std::mutex delivery;
    // One entry per call, in call order, as "function|argument". A call without an argument keeps
    // the bar, as in "YVOLIVE_Disconnect|".
    QStringList calls;
    // Keyed by the exact text passed to Record. A missing entry means 1, so a failure has to be
    // set as 0 explicitly.
    std::map<std::string, int> results;
    std::set<std::string> throwing;
    // Area types for which YVOCreateAreaObject answers null, as a plug-in without that area would.
    std::set<unsigned int> missingAreas;
    // A single text shared by all functions that write a reply, whatever their name; count below
    // is shared in the same way.
    QString reply;
    int count = 0;
};

MockState& State()
{
    // Built on first use, and the language makes that first use thread-safe, so calls may arrive
    // from several threads at once.
    static MockState state;
    return state;
}

// Records the call and gives the answer set for the function; throws when asked to.
int Record(const char* function, const QString& argument = QString())
{
    MockState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    // The entry is added before the throw check, so a call that throws still shows up in the list.
    state.calls << QString::fromLatin1(function) + QLatin1Char('|') + argument;
    if (state.throwing.count(function))
        throw std::runtime_error(function);
    // A lookup with find rather than the index operator, which would insert a 0 and turn the
    // default answer of 1 into a failure.
    const auto found = state.results.find(function);
    return found == state.results.end() ? 1 : found->second;
}

// Waits until a frame in delivery has been handed on, then records. A stream callback must not
// call such a function on its own thread, because delivery is not recursive and is already held
// there.
int RecordLive(const char* function, const QString& argument)
{
    std::lock_guard<std::mutex> lock(State().delivery);
    return Record(function, argument);
}

// The field bytes after the record's table pointer, as hexadecimal text. The
// 40-byte records end in 4 bytes of alignment padding, which are left out.
QString RecordBytes(const _YVOSTRUCTUREBASE* record)
{
    // A 40-byte record gives bytes 8 to 35, which is 28 bytes or 56 hexadecimal digits; a 24-byte
    // record gives 16 bytes or 32 digits. Padding has no defined content, so including it would
    // make the text differ between equal records. The record must not be null and its nSize must
    // be at least 8.
    const int end = record->nSize == 40 ? 36 : int(record->nSize);
    const auto* bytes = reinterpret_cast<const char*>(record) + 8;
    return QString::fromLatin1(QByteArray(bytes, end - 8).toHex());
}

// The public overrides give fixed answers and record nothing, since the exported functions further
// down do the recording. Only the PTZ and manual trigger exports go on to the object itself.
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
    // Takes the common base record, so one function answers for every action and trigger type.
    static int Hook(const _YVOSTRUCTUREBASE*) { return 1; }
};

CMockLive* LiveOf(void* handle)
{
    // A void pointer keeps no type, so it must first be cast back to the CYVOBase pointer it was
    // made from. Only then can dynamic_cast adjust the address for the second base class and
    // answer null for an object of another area.
    return handle ? dynamic_cast<CMockLive*>(static_cast<CYVOBase*>(handle)) : nullptr;
}

// The search, export and setup objects only hold callbacks: their exported
// functions below record the calls and answer for them.
class CMockSearch : public CYVOSearchCamera, public CCameraHandlerManager
{
public:
    int Connect(QString) override { return 1; }
    void Disconnect() override {}
    bool IsConnected() override { return true; }
    int OpenStream(QString) override { return 1; }
    void CloseStream(QString) override {}
    void CloseStreamAll(QString) override {}
    bool IsStreamOpened(QString) override { return false; }
    int GetRecordStatus(QString, QString*) override { return 0; }
    int DoPlayback(QString) override { return 1; }
    int GetOverlappedInfo(QString, QString*) override { return 0; }
    int SelectOverlappedSection(QString) override { return 1; }
    int QueryEventCount(QString) override { return 0; }
    int QueryEvents(QString, QString*) override { return 0; }
    long long CalcExportDataSize(QString) override { return 0; }
};

class CMockExport : public CYVOExportCamera, public CCameraHandlerManager
{
public:
    int Connect(QString) override { return 1; }
    void Disconnect() override {}
    bool IsConnected() override { return true; }
    int OpenStream(QString) override { return 1; }
    void CloseStream(QString) override {}
    void CloseStreamAll(QString) override {}
    bool IsStreamOpened(QString) override { return false; }
    int Start(QString) override { return 1; }
    void Stop() override {}
    bool IsStarted() override { return false; }
    long long CalcDataSize(QString) override { return 0; }
};

class CMockSetup : public CYVOSetupBase, public CCameraHandlerManager
{
public:
    int Connect(const QString&) override { return 1; }
    void Disconnect() override {}
    bool IsConnected() override { return true; }
    bool ShowSetup() override { return true; }
};

// Casts sideways from CYVOBase to the callback holder, which is a separate base class of the same
// object and can lie at another address. Null for a null handle or an object without that base.
CCameraHandlerManager* HandlersOf(void* handle)
{
    return handle ? dynamic_cast<CCameraHandlerManager*>(static_cast<CYVOBase*>(handle)) : nullptr;
}

// Records a call that writes a reply text and writes the text set by the test.
int RecordReply(const char* function, const QString& xml, QString* reply)
{
    // Record has released the mutex by the time it returns, so it can be locked again here. If
    // Record throws, the caller's text stays untouched; a result of 0 does not stop the text from
    // being written.
    const int result = Record(function, xml);
    std::lock_guard<std::mutex> lock(State().mutex);
    if (reply)
        *reply = State().reply;
    return result;
}

// Works like RecordReply, with the number from MOCK_SetCount in place of the text.
int RecordCount(const char* function, const QString& xml, int* count)
{
    const int result = Record(function, xml);
    std::lock_guard<std::mutex> lock(State().mutex);
    if (count)
        *count = State().count;
    return result;
}

} // namespace

CYVOBase* YVOCreateAreaObject(unsigned int type)
{
    // Recorded as "YVOCreate", so that is the name to give MOCK_SetThrow. The answer is ignored
    // here: to refuse an area, use MOCK_OfferArea instead of MOCK_SetResult.
    Record("YVOCreate", QString::number(type));
    {
        // The inner block ends the lock before an object is constructed.
        std::lock_guard<std::mutex> lock(State().mutex);
        if (State().missingAreas.count(type))
            return nullptr;
    }
    switch (type) {
    case YVO_INTERFACE_LIVE: return new CMockLive;
    case YVO_INTERFACE_SEARCH: return new CMockSearch;
    case YVO_INTERFACE_EXPORT: return new CMockExport;
    case YVO_INTERFACE_SETUP: return new CMockSetup;
    // The decoder and encoder have no mock class here, so what is done on them is not recorded by
    // this code. MOCK_DecoderFilter reads the decoder's state directly.
    case YVO_INTERFACE_DECODER: return new CYVODecoder;
    case YVO_INTERFACE_ENCODER: return new CYVOEncoder;
    default: return nullptr;
    }
}

// Area functions of the live object.

YVO_EXPORT int YVOLIVE_Connect(void*, const QString& xml) { return RecordLive("YVOLIVE_Connect", xml); }
// Does not wait for a frame in delivery, unlike Connect and the stream calls around it. It has no
// result, so only MOCK_SetThrow can change what it does.
YVO_EXPORT void YVOLIVE_Disconnect(void*) { Record("YVOLIVE_Disconnect"); }
YVO_EXPORT bool YVOLIVE_IsConnected(void*) { return Record("YVOLIVE_IsConnected") != 0; }
YVO_EXPORT int YVOLIVE_OpenStream(void*, const QString& xml) { return RecordLive("YVOLIVE_OpenStream", xml); }
YVO_EXPORT int YVOLIVE_CloseStream(void*, const QString& xml) { return RecordLive("YVOLIVE_CloseStream", xml); }
YVO_EXPORT int YVOLIVE_CloseStreamAll(void*, const QString& xml) { return RecordLive("YVOLIVE_CloseStreamAll", xml); }
// No stream state is kept: this answers 1 even after CloseStream unless the test sets another
// result.
YVO_EXPORT int YVOLIVE_IsStreamOpened(void*, const QString& xml) { return Record("YVOLIVE_IsStreamOpened", xml); }
YVO_EXPORT int YVOLIVE_ToggleRelay(void*, const QString& xml) { return Record("YVOLIVE_ToggleRelay", xml); }

YVO_EXPORT int YVOLIVE_GetChannelStatus(void*, const QString& xml, QString* reply)
{
    return RecordReply("YVOLIVE_GetChannelStatus", xml, reply);
}

// The result comes from the object's own DoPTZAction, so MOCK_SetResult has no effect here, while
// MOCK_SetThrow stops the call before it gets that far. The handle must be a live object, because
// the pointer from LiveOf is used without a check. The same holds for SetPTZAction and
// DoManualTrigger.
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

// The flag is recorded as the number 1 or 0, not as true or false.
YVO_EXPORT int YVOLIVE_SetViewLayout(void*, bool flag) { return Record("YVOLIVE_SetViewLayout", QString::number(flag)); }
YVO_EXPORT int YVOLIVE_SetEventChannel(void*, int mask)
{
    return Record("YVOLIVE_SetEventChannel", QString::number(mask));
}

YVO_EXPORT int YVOLIVE_SetStreamType(void*, int type) { return Record("YVOLIVE_SetStreamType", QString::number(type)); }

YVO_EXPORT int YVOLIVE_SetMicData(void*, char* data, int length)
{
    // Hexadecimal text keeps sound bytes of any value readable and comparable: the two bytes 1 and
    // 255 become "01ff".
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

// The name-service address is the reply text set by the test; none while it is empty.
YVO_EXPORT bool YVOLIVE_GetOrlixAddress(void*, QString* address)
{
    // Read into a local text first, so the answer depends on the reply even when the caller passes
    // no address. The result set for the function is not used.
    QString reply;
    RecordReply("YVOLIVE_GetOrlixAddress", QString(), &reply);
    if (address)
        *address = reply;
    return !reply.isEmpty();
}

// Area functions of the search object (no stream type or stream list).

YVO_EXPORT int YVOSEARCH_Connect(void*, const QString& xml) { return Record("YVOSEARCH_Connect", xml); }
YVO_EXPORT void YVOSEARCH_Disconnect(void*) { Record("YVOSEARCH_Disconnect"); }
YVO_EXPORT bool YVOSEARCH_IsConnected(void*) { return Record("YVOSEARCH_IsConnected") != 0; }
YVO_EXPORT int YVOSEARCH_OpenStream(void*, const QString& xml) { return Record("YVOSEARCH_OpenStream", xml); }
YVO_EXPORT int YVOSEARCH_CloseStream(void*, const QString& xml) { return Record("YVOSEARCH_CloseStream", xml); }
YVO_EXPORT int YVOSEARCH_CloseStreamAll(void*, const QString& xml) { return Record("YVOSEARCH_CloseStreamAll", xml); }
YVO_EXPORT int YVOSEARCH_IsStreamOpened(void*, const QString& xml) { return Record("YVOSEARCH_IsStreamOpened", xml); }
YVO_EXPORT int YVOSEARCH_DoPlayback(void*, const QString& xml) { return Record("YVOSEARCH_DoPlayback", xml); }
// The layout is recorded as a plain number, whereas the live function of the same name takes a
// flag.
YVO_EXPORT void YVOSEARCH_SetViewLayout(void*, int layout) { Record("YVOSEARCH_SetViewLayout", QString::number(layout)); }

YVO_EXPORT int YVOSEARCH_SelectOverlappedSection(void*, const QString& xml)
{
    return Record("YVOSEARCH_SelectOverlappedSection", xml);
}

YVO_EXPORT int YVOSEARCH_GetRecordStatus(void*, const QString& xml, QString* reply)
{
    return RecordReply("YVOSEARCH_GetRecordStatus", xml, reply);
}

YVO_EXPORT int YVOSEARCH_GetOverlappedInfo(void*, const QString& xml, QString* reply)
{
    return RecordReply("YVOSEARCH_GetOverlappedInfo", xml, reply);
}

YVO_EXPORT long long YVOSEARCH_CalcExportDataSize(void*, const QString& xml)
{
    // The set result is an int widened to the return type, so a test cannot make this answer a
    // size beyond the int range.
    return Record("YVOSEARCH_CalcExportDataSize", xml);
}

YVO_EXPORT bool YVOSEARCH_GetEventCount(void*, const QString& xml, int* count)
{
    // Any result but 0 means success, and the count is written in both cases. The event functions
    // below follow the same pattern.
    return RecordCount("YVOSEARCH_GetEventCount", xml, count) != 0;
}

YVO_EXPORT bool YVOSEARCH_GetEvents(void*, const QString& xml, QString* text)
{
    return RecordReply("YVOSEARCH_GetEvents", xml, text) != 0;
}

YVO_EXPORT bool YVOSEARCH_GetVAEventCount(void*, const QString& xml, int* count)
{
    return RecordCount("YVOSEARCH_GetVAEventCount", xml, count) != 0;
}

YVO_EXPORT bool YVOSEARCH_GetVAEvents(void*, const QString& xml, QString* text)
{
    return RecordReply("YVOSEARCH_GetVAEvents", xml, text) != 0;
}

YVO_EXPORT bool YVOSEARCH_GetPosEventCount(void*, const QString& xml, int* count)
{
    return RecordCount("YVOSEARCH_GetPosEventCount", xml, count) != 0;
}

YVO_EXPORT bool YVOSEARCH_GetPosEvents(void*, const QString& xml, QString* text)
{
    return RecordReply("YVOSEARCH_GetPosEvents", xml, text) != 0;
}

YVO_EXPORT bool YVOSEARCH_GetThumbnail(void*, int channel, const QDateTime* time, unsigned long long context,
                                       int value)
{
    // Gives channel, time, context and value in that order. A null time leaves its place empty, so
    // channel 3, context 7 and value 0 give "3,,7,0".
    const QString argument = QStringLiteral("%1,%2,%3,%4")
                                 .arg(channel)
                                 .arg(time ? time->toString(Qt::ISODate) : QString())
                                 .arg(context)
                                 .arg(value);
    return Record("YVOSEARCH_GetThumbnail", argument) != 0;
}

// Area functions of the export object.

YVO_EXPORT int YVOEXPORT_Connect(void*, const QString& xml) { return Record("YVOEXPORT_Connect", xml); }
YVO_EXPORT void YVOEXPORT_Disconnect(void*) { Record("YVOEXPORT_Disconnect"); }
YVO_EXPORT bool YVOEXPORT_IsConnected(void*) { return Record("YVOEXPORT_IsConnected") != 0; }
YVO_EXPORT int YVOEXPORT_OpenStream(void*, const QString& xml) { return Record("YVOEXPORT_OpenStream", xml); }
YVO_EXPORT int YVOEXPORT_CloseStream(void*, const QString& xml) { return Record("YVOEXPORT_CloseStream", xml); }
YVO_EXPORT int YVOEXPORT_CloseStreamAll(void*, const QString& xml) { return Record("YVOEXPORT_CloseStreamAll", xml); }
YVO_EXPORT int YVOEXPORT_IsStreamOpened(void*, const QString& xml) { return Record("YVOEXPORT_IsStreamOpened", xml); }
YVO_EXPORT int YVOEXPORT_Start(void*, const QString& xml) { return Record("YVOEXPORT_Start", xml); }
// Does not affect IsStarted, which keeps answering from the set result.
YVO_EXPORT void YVOEXPORT_Stop(void*) { Record("YVOEXPORT_Stop"); }
YVO_EXPORT bool YVOEXPORT_IsStarted(void*) { return Record("YVOEXPORT_IsStarted") != 0; }
YVO_EXPORT long long YVOEXPORT_CalcDataSize(void*, const QString& xml) { return Record("YVOEXPORT_CalcDataSize", xml); }

// Area functions of the setup object.

YVO_EXPORT int YVOSETUP_Connect(void*, const QString& xml) { return Record("YVOSETUP_Connect", xml); }
YVO_EXPORT void YVOSETUP_Disconnect(void*) { Record("YVOSETUP_Disconnect"); }
YVO_EXPORT bool YVOSETUP_IsConnected(void*) { return Record("YVOSETUP_IsConnected") != 0; }
YVO_EXPORT bool YVOSETUP_ShowSetup(void*) { return Record("YVOSETUP_ShowSetup") != 0; }
YVO_EXPORT bool YVOSETUP_UpgradeFirmware(void*) { return Record("YVOSETUP_UpgradeFirmware") != 0; }
YVO_EXPORT int YVOSETUP_OpenSetup(void*, const QString& xml) { return Record("YVOSETUP_OpenSetup", xml); }

YVO_EXPORT bool YVOSETUP_UpgradeFirmware2(void*, void*, unsigned int value, const QString& file)
{
    // Records the number and the file, as in "5,fw.bin"; the second pointer is left out of the
    // text.
    return Record("YVOSETUP_UpgradeFirmware2", QString::number(value) + QLatin1Char(',') + file) != 0;
}

// Test controls.

YVO_EXPORT void MOCK_TakeCalls(QStringList* calls)
{
    // Copying and clearing under one lock means that a call made by another thread lands either in
    // this list or in the next one, and is never lost.
    std::lock_guard<std::mutex> lock(State().mutex);
    *calls = State().calls;
    State().calls.clear();
}

YVO_EXPORT void MOCK_SetResult(const char* function, int result)
{
    std::lock_guard<std::mutex> lock(State().mutex);
    // Stays in force for every later call of the function until it is replaced or MOCK_Reset runs.
    State().results[function] = result;
}

YVO_EXPORT void MOCK_SetThrow(const char* function, bool on)
{
    std::lock_guard<std::mutex> lock(State().mutex);
    // Switching off a function that was never switched on does nothing.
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

YVO_EXPORT void MOCK_SetCount(int count)
{
    std::lock_guard<std::mutex> lock(State().mutex);
    State().count = count;
}

// Areas are offered by default, so the set holds only the refused ones. Objects that already exist
// are not affected.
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
    // Restores the defaults in one step, so one test's answers do not leak into the next. Objects
    // and their registered callbacks are not touched.
    std::lock_guard<std::mutex> lock(State().mutex);
    State().calls.clear();
    State().results.clear();
    State().throwing.clear();
    State().missingAreas.clear();
    State().reply.clear();
    State().count = 0;
}

YVO_EXPORT void MOCK_NotifyMessage(void* handle, unsigned int type, unsigned long long param, int value)
{
    // The handle also goes along as a number, which tells the receiver which object the message is
    // from. Without a callback holder nothing happens. The delivery lock is not taken, so a
    // message callback may call Connect or OpenStream.
    if (CCameraHandlerManager* handlers = HandlersOf(handle))
        handlers->NotifyMessage(reinterpret_cast<unsigned long long>(handle), YVO_MESSAGE_TYPE(type), param, value);
}

YVO_EXPORT void MOCK_NotifyStream(void* handle, _YVOSTREAMDATA* frame)
{
    // Held until the callbacks return, so a Connect or OpenStream on another thread blocks
    // meanwhile. A callback that waits for such a thread would never return, which lets a test
    // expose that kind of deadlock.
    std::lock_guard<std::mutex> lock(State().delivery);
    if (CCameraHandlerManager* handlers = HandlersOf(handle))
        handlers->NotifyStream(reinterpret_cast<unsigned long long>(handle), frame);
}

// The filters that the decoder object has switched on.
YVO_EXPORT unsigned int MOCK_DecoderFilter(void* handle)
{
    // A null handle or an object that is not a decoder gives 0, the same as a decoder with no
    // filter on.
    auto* decoder = handle ? dynamic_cast<CYVODecoderBase*>(static_cast<CYVOBase*>(handle)) : nullptr;
    return decoder ? decoder->GetFilter() : 0;
}
