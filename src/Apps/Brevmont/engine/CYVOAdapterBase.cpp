#include "CYVOAdapterBase.h"

#include "CXmlSerializer.h"
#include "CYVOExportInfoParam.h"
#include "CYVOSearchConnParam.h"
#include "CYVOSearchStreamParam.h"

#include <QDateTime>
#include <QMessageLogger>

namespace {

using CreateFunction = void* (*)(unsigned int type);
using CloseFunction = void (*)(void** handle);
using FreeStrFunction = void (*)(QChar** text);
using XmlFunction = int (*)(void* handle, const QString& xml);
using XmlReplyFunction = int (*)(void* handle, const QString& xml, QString* reply);

} // namespace

CYVOAdapterBase::~CYVOAdapterBase()
{
    CloseHandle();
    CLibWrapBase::Unload();
}

bool CYVOAdapterBase::Load(const QString& path)
{
    if (!CLibWrapBase::Load(path))
        return false;
    if (Create())
        return true;
    Unload();
    return false;
}

void CYVOAdapterBase::Unload()
{
    Close();
    CLibWrapBase::Unload();
}

bool CYVOAdapterBase::Create()
{
    if (m_handle)
        return true;
    const auto create = Resolve<CreateFunction>(FN_CREATE, "YVOCreate");
    if (!create)
        return false;
    m_handle = reinterpret_cast<uintptr_t>(create(static_cast<unsigned int>(GetAdapterType())));
    return m_handle != 0;
}

void CYVOAdapterBase::Close()
{
    CloseHandle();
}

void CYVOAdapterBase::CloseHandle()
{
    if (!m_handle)
        return;
    if (const auto close = Resolve<CloseFunction>(FN_CLOSE, "YVOClose")) {
        void* handle = Handle();
        close(&handle);
    }
    // Without YVOClose the object cannot be released, but its handle must never
    // reach a library loaded later.
    m_handle = 0;
}

void CYVOAdapterBase::FreeStrMemory(QChar** text)
{
    if (!m_handle || !text)
        return;
    if (const auto free = Resolve<FreeStrFunction>(FN_FREE_STR_MEMORY, "YVOFreeStrMemory")) {
        free(text);
        return;
    }
    delete[] *text;
    *text = nullptr;
}

int CYVOAdapterBase::CallXml(const char* adapter, int id, const char* name, const char* operation,
                             ISerializable& param)
{
    const auto function = Resolve<XmlFunction>(id, name);
    if (!function)
        return 0;
    const QString xml = CXmlSerializer::ToXml(&param);
    return Guarded(adapter, operation, 0, [&] { return function(Handle(), xml); });
}

int CYVOAdapterBase::CallXmlReply(const char* adapter, int id, const char* name, const char* operation,
                                  ISerializable& param, QString& reply)
{
    if (!Resolve<XmlReplyFunction>(id, name))
        return 0;
    return CallXmlTextReply(adapter, id, name, operation, CXmlSerializer::ToXml(&param), reply);
}

int CYVOAdapterBase::CallXmlTextReply(const char* adapter, int id, const char* name, const char* operation,
                                      const QString& xml, QString& reply)
{
    const auto function = Resolve<XmlReplyFunction>(id, name);
    if (!function)
        return 0;
    return Guarded(adapter, operation, 0, [&] { return function(Handle(), xml, &reply); });
}

namespace {

CYVOSearchStreamParam RecordedStream(unsigned long long dataType, int channel, const QDateTime* start)
{
    CYVOSearchStreamParam param;
    param.nStreamDataType = static_cast<int>(dataType);
    param.nChannel = channel;
    if (start)
        param.nPlaybackTime = start->isValid() ? qint64(static_cast<quint32>(start->toSecsSinceEpoch()))
                                               : qint64(0xFFFFFFFFu);
    return param;
}

} // namespace

int CYVOAdapterBase::CallRecordedConnect(const char* adapter, int id, const char* name, const QString& address,
                                         int port, int streamPort, int searchPort, const QString& user,
                                         const QString& password, const QString& modelParam, unsigned int oemCode,
                                         bool isAsync, int waitTime, bool stream1)
{
    CYVOSearchConnParam param;
    param.strAddress = address;
    param.nPort = port;
    param.nStreamPort = streamPort;
    param.nSearchPort = searchPort;
    param.strUser = user;
    param.strPassword = password;
    param.strModelParam = modelParam;
    param.nOemCode = static_cast<int>(oemCode);
    param.bIsAsync = isAsync;
    if (waitTime > 0)
        param.nAsyncWaitTime = waitTime;
    param.bStream1 = stream1;
    return CallXml(adapter, id, name, "Connect", param);
}

int CYVOAdapterBase::CallRecordedStream(const char* adapter, int id, const char* name, const char* operation,
                                        unsigned long long dataType, int channel, const QDateTime* start,
                                        const QString* protocol)
{
    CYVOSearchStreamParam param = RecordedStream(dataType, channel, start);
    if (protocol)
        param.strProtocol = *protocol;
    return CallXml(adapter, id, name, operation, param);
}

int CYVOAdapterBase::CallRecordedStreams(const char* adapter, int id, const char* name, unsigned long long dataType,
                                         std::list<int>& channels, const QDateTime& start)
{
    CYVOSearchStreamParam param = RecordedStream(dataType, -1, &start);
    const QString xml = CXmlSerializer::ToXml(&param);
    return CallGuarded<int, const QString&, std::list<int>*>(adapter, id, name, "OpenStreamEx", 0, xml, &channels);
}

void CYVOAdapterBase::SetExportRange(CYVOExportInfoParam& param, const QDateTime& start, const QDateTime& end,
                                     int overlappedId, bool includeViewer, int overlapId)
{
    param.SetStartTime(start);
    param.dtEndTime = end;
    param.nOverlappedID = overlappedId;
    param.bIncludeViewer = includeViewer;
    param.nOverlapID = overlapId;
}

void CYVOAdapterBase::LogUnexpected(const char* adapter, const char* operation)
{
    QMessageLogger().debug("[%s::%s] ERROR - Unexpected Exception\n", adapter, operation);
}

void CYVOAdapterBase::RegisterHandlerBy(const HandlerNames& names, int type, void* callback, void* context)
{
    CallGuardedVoid(names.adapter, FN_REGISTER_HANDLER, names.registerHandler, "RegisterHandler", type, callback,
                    context);
}

void CYVOAdapterBase::UnregisterHandlerBy(const HandlerNames& names, int type, void* callback, void* context)
{
    CallGuardedVoid(names.adapter, FN_UNREGISTER_HANDLER, names.unregisterHandler, "UnregisterHandler", type,
                    callback, context);
}

void CYVOAdapterBase::UnregisterAllHandlersBy(const HandlerNames& names, int type)
{
    CallGuardedVoid(names.adapter, FN_UNREGISTER_ALL_HANDLERS, names.unregisterAllHandlers, "UnregisterAllHandlers",
                    type);
}
