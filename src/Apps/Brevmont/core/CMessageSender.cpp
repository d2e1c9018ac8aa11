#include "CMessageSender.h"

#include "CCommonThreadPool.h"

#include <QMutexLocker>

#include <cxxabi.h>

namespace {

std::atomic<int> g_nextJobKey{0};

template <typename Function>
quint64 HandlerKey(Function function)
{
    return static_cast<quint64>(reinterpret_cast<quintptr>(function));
}

template <typename Function>
Function HandlerFunction(quint64 key)
{
    return reinterpret_cast<Function>(static_cast<quintptr>(key));
}

// Calls one handler; exceptions stop here, except the unwinding of a terminated
// worker, which must go on. That unwinding carries no exception object, so the
// undefined-behaviour sanitizer is off for this function.
__attribute__((no_sanitize("undefined"))) void CallHandler(quint64 key, const CMessageSender::_HANDLER_INFO& info,
                                                       unsigned message, quint64 wparam, quint64 lparam)
{
    try {
        if (info.kind == MESSAGE_HANDLER_LPARAM)
            HandlerFunction<MessageHandlerLParam>(key)(message, lparam, info.context);
        else if (info.kind == MESSAGE_HANDLER_WPARAM_LPARAM)
            HandlerFunction<MessageHandlerWParamLParam>(key)(message, wparam, lparam, info.context);
    } catch (const abi::__forced_unwind&) {
        throw;
    } catch (...) {
    }
}

} // namespace

CMessageSender::CMessageSender()
    : m_jobKey(g_nextJobKey++)
{
}

CMessageSender::~CMessageSender()
{
    m_closing = true;
    std::unique_ptr<CCommonThreadPool> pool;
    {
        QMutexLocker locker(&m_mutex);
        m_pending.clear();
        pool.swap(m_pool);
    }
    // Without our lock: the worker may be waiting for it.
    pool.reset();
}

bool CMessageSender::RegisterHandler(MessageHandlerLParam function, quint64 context)
{
    return RegisterHandlerCore(HandlerKey(function), MESSAGE_HANDLER_LPARAM, context);
}

bool CMessageSender::RegisterHandler(MessageHandlerWParamLParam function, quint64 context)
{
    return RegisterHandlerCore(HandlerKey(function), MESSAGE_HANDLER_WPARAM_LPARAM, context);
}

void CMessageSender::UnregisterHandler(MessageHandlerLParam function)
{
    UnregisterHandlerCore(HandlerKey(function));
}

void CMessageSender::UnregisterHandler(MessageHandlerWParamLParam function)
{
    UnregisterHandlerCore(HandlerKey(function));
}

bool CMessageSender::RegisterHandlerCore(quint64 handler, MESSAGE_HANDLER_TYPE kind, quint64 context)
{
    QMutexLocker locker(&m_mutex);
    return m_handlers.emplace(handler, _HANDLER_INFO{kind, context}).second;
}

void CMessageSender::UnregisterHandlerCore(quint64 handler)
{
    QMutexLocker locker(&m_mutex);
    m_handlers.erase(handler);
}

void CMessageSender::NotifyMessage(unsigned message, quint64 wparam, quint64 lparam, bool asynchronous)
{
    if (IsLocked(message))
        return;
    if (!asynchronous) {
        NotifyMessageCore(message, wparam, lparam);
        return;
    }
    QMutexLocker locker(&m_mutex);
    if (m_closing)
        return;
    if (!m_pool) {
        m_pool = std::make_unique<CCommonThreadPool>();
        m_pool->Initialize(1, QThread::NormalPriority, QString());
    }
    m_pending.push_back(PendingMessage{message, wparam, lparam});
    m_pool->AddWorkerFunc(0, m_jobKey, &CMessageSender::SendWorker, this);
}

void CMessageSender::NotifyMessageCore(unsigned message, quint64 wparam, quint64 lparam)
{
    std::map<quint64, _HANDLER_INFO> handlers;
    {
        QMutexLocker locker(&m_mutex);
        handlers = m_handlers;
    }
    for (const auto& [key, info] : handlers) {
        if (m_closing)
            return;
        CallHandler(key, info, message, wparam, lparam);
    }
}

void CMessageSender::LockMessage(quint64 message)
{
    QMutexLocker locker(&m_mutex);
    ++m_locked[message];
}

void CMessageSender::UnlockMessage(quint64 message)
{
    QMutexLocker locker(&m_mutex);
    const auto found = m_locked.find(message);
    if (found != m_locked.end() && --found->second == 0)
        m_locked.erase(found);
}

bool CMessageSender::IsLocked(quint64 message)
{
    QMutexLocker locker(&m_mutex);
    return m_locked.count(message) > 0;
}

bool CMessageSender::SendWorker(void* sender, unsigned long jobKey)
{
    auto* self = static_cast<CMessageSender*>(sender);
    if (!self || jobKey != static_cast<unsigned long>(self->m_jobKey))
        return false;
    return self->SendWorkerCore();
}

bool CMessageSender::SendWorkerCore()
{
    PendingMessage pending;
    {
        QMutexLocker locker(&m_mutex);
        if (m_pending.empty())
            return false;
        pending = m_pending.front();
        m_pending.pop_front();
    }
    NotifyMessageCore(pending.message, pending.wparam, pending.lparam);
    return true;
}
