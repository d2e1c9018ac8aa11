#pragma once

#include "CLibWrapBase.h"

#include <QString>

#include <cstdint>

class ISerializable;
class CYVOExportInfoParam;
class QDateTime;

#include <list>

// Client side of one area of a device interface plug-in: loads the plug-in,
// creates one plug-in object of the area and calls its exported functions,
// each resolved by name once per load and cached under a fixed number.
class CYVOAdapterBase : public CLibWrapBase
{
public:
    // The names under which one area exports its handler functions, and the
    // adapter's class name for the log.
    struct HandlerNames
    {
        const char* adapter;
        const char* registerHandler;
        const char* unregisterHandler;
        const char* unregisterAllHandlers;
    };

    CYVOAdapterBase() = default;
    ~CYVOAdapterBase() override;

    // Loads the library and creates the plug-in object; on a failed creation the
    // library is unloaded again.
    bool Load(const QString& path) override;
    // Releases the plug-in object and unloads the library.
    void Unload() override;
    // Creates the plug-in object when there is none.
    virtual bool Create();
    // Releases the plug-in object; the library stays loaded.
    virtual void Close();
    virtual int GetAdapterType() const = 0;

    // Frees a character array that a plug-in handed out.
    void FreeStrMemory(QChar** text);

    // The plug-in object; 0 when there is none. Plug-in callbacks name it as their source.
    unsigned long long GetHandle() const { return m_handle; }

protected:
    enum BaseFunction { FN_CREATE = 0, FN_CLOSE = 1, FN_FREE_STR_MEMORY = 50 };
    // Ids of the handler functions of the live, search, export and setup areas.
    enum HandlerFunction { FN_REGISTER_HANDLER = 100, FN_UNREGISTER_HANDLER = 101, FN_UNREGISTER_ALL_HANDLERS = 102 };
    // Ids of the connection and stream functions that these areas share.
    enum AreaFunction {
        FN_CONNECT = 110,
        FN_DISCONNECT = 111,
        FN_IS_CONNECTED = 112,
        FN_OPEN_STREAM = 113,
        FN_CLOSE_STREAM = 114,
        FN_CLOSE_STREAM_ALL = 115,
        FN_IS_STREAM_OPENED = 116,
    };

    void* Handle() const { return reinterpret_cast<void*>(static_cast<uintptr_t>(m_handle)); }

    template <typename Function>
    Function Resolve(int id, const char* name)
    {
        return reinterpret_cast<Function>(GetProc(id, name));
    }

    // Calls function(handle, arguments...) with no exception handler; failure
    // when the library is not loaded or the function is missing.
    template <typename Result, typename... Args>
    Result CallPlain(int id, const char* name, Result failure, Args... arguments)
    {
        using Function = Result (*)(void*, Args...);
        const auto function = Resolve<Function>(id, name);
        return function ? function(Handle(), arguments...) : failure;
    }

    template <typename... Args>
    void CallPlainVoid(int id, const char* name, Args... arguments)
    {
        using Function = void (*)(void*, Args...);
        if (const auto function = Resolve<Function>(id, name))
            function(Handle(), arguments...);
    }

    // Runs call inside a catch-all: any exception is logged as
    // "[<adapter>::<operation>] ERROR - Unexpected Exception" and gives failure.
    template <typename Result, typename Call>
    static Result Guarded(const char* adapter, const char* operation, Result failure, Call&& call)
    {
        try {
            return call();
        } catch (...) {
            LogUnexpected(adapter, operation);
            return failure;
        }
    }

    template <typename Call>
    static void GuardedVoid(const char* adapter, const char* operation, Call&& call)
    {
        try {
            call();
        } catch (...) {
            LogUnexpected(adapter, operation);
        }
    }

    // Resolves and calls function(handle, arguments...) inside the catch-all of adapter;
    // failure when the library is not loaded or the function is missing.
    template <typename Result, typename... Args>
    Result CallGuarded(const char* adapter, int id, const char* name, const char* operation, Result failure,
                       Args... arguments)
    {
        using Function = Result (*)(void*, Args...);
        const auto function = Resolve<Function>(id, name);
        if (!function)
            return failure;
        return Guarded(adapter, operation, failure, [&] { return function(Handle(), arguments...); });
    }

    template <typename... Args>
    void CallGuardedVoid(const char* adapter, int id, const char* name, const char* operation, Args... arguments)
    {
        using Function = void (*)(void*, Args...);
        if (const auto function = Resolve<Function>(id, name))
            GuardedVoid(adapter, operation, [&] { function(Handle(), arguments...); });
    }

    // Calls an area function that takes one parameter document, in the catch-all.
    int CallXml(const char* adapter, int id, const char* name, const char* operation, ISerializable& param);
    // The same for a function that also writes a reply text.
    int CallXmlReply(const char* adapter, int id, const char* name, const char* operation, ISerializable& param,
                     QString& reply);
    // The same with the parameter document written already.
    int CallXmlTextReply(const char* adapter, int id, const char* name, const char* operation, const QString& xml,
                         QString& reply);

    // The connection of the search and export areas ("ConnectionInfo"); the wait
    // time is sent only when positive.
    int CallRecordedConnect(const char* adapter, int id, const char* name, const QString& address, int port,
                            int streamPort, int searchPort, const QString& user, const QString& password,
                            const QString& modelParam, unsigned int oemCode, bool isAsync, int waitTime,
                            bool stream1);
    // Recorded streams of the search and export areas ("StreamInfo"); the start goes
    // as whole seconds since 1970 UTC (4294967295 for an invalid time).
    int CallRecordedStream(const char* adapter, int id, const char* name, const char* operation,
                           unsigned long long dataType, int channel, const QDateTime* start = nullptr,
                           const QString* protocol = nullptr);
    // The same with the channel list handed over after the document.
    int CallRecordedStreams(const char* adapter, int id, const char* name, unsigned long long dataType,
                            std::list<int>& channels, const QDateTime& start);
    // The range of an export or export estimate with the adapter's section.
    static void SetExportRange(CYVOExportInfoParam& param, const QDateTime& start, const QDateTime& end,
                               int overlappedId, bool includeViewer, int overlapId);

    static void LogUnexpected(const char* adapter, const char* operation);

    void RegisterHandlerBy(const HandlerNames& names, int type, void* callback, void* context);
    void UnregisterHandlerBy(const HandlerNames& names, int type, void* callback, void* context);
    void UnregisterAllHandlersBy(const HandlerNames& names, int type);


private:
    void CloseHandle();

    unsigned long long m_handle = 0;
};
