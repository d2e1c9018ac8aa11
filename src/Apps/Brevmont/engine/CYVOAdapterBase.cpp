#include "CYVOAdapterBase.h"

#include <QMessageLogger>

namespace {

using CreateFunction = void* (*)(unsigned int type);
using CloseFunction = void (*)(void** handle);
using FreeStrFunction = void (*)(QChar** text);
using RegisterFunction = void (*)(void* handle, int type, void* callback, void* context);
using UnregisterAllFunction = void (*)(void* handle, int type);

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

void CYVOAdapterBase::LogUnexpected(const char* adapter, const char* operation)
{
    QMessageLogger().debug("[%s::%s] ERROR - Unexpected Exception\n", adapter, operation);
}

void CYVOAdapterBase::RegisterHandlerBy(const HandlerNames& names, int type, void* callback, void* context)
{
    const auto function = Resolve<RegisterFunction>(FN_REGISTER_HANDLER, names.registerHandler);
    if (!function)
        return;
    GuardedVoid(names.adapter, "RegisterHandler", [&] { function(Handle(), type, callback, context); });
}

void CYVOAdapterBase::UnregisterHandlerBy(const HandlerNames& names, int type, void* callback, void* context)
{
    const auto function = Resolve<RegisterFunction>(FN_UNREGISTER_HANDLER, names.unregisterHandler);
    if (!function)
        return;
    GuardedVoid(names.adapter, "UnregisterHandler", [&] { function(Handle(), type, callback, context); });
}

void CYVOAdapterBase::UnregisterAllHandlersBy(const HandlerNames& names, int type)
{
    const auto function = Resolve<UnregisterAllFunction>(FN_UNREGISTER_ALL_HANDLERS, names.unregisterAllHandlers);
    if (!function)
        return;
    GuardedVoid(names.adapter, "UnregisterAllHandlers", [&] { function(Handle(), type); });
}
