#pragma once

#include <QRecursiveMutex>
#include <QtGlobal>

#include <atomic>
#include <list>
#include <map>
#include <memory>

class CCommonThreadPool;

enum MESSAGE_HANDLER_TYPE
{
    MESSAGE_HANDLER_LPARAM = 0,        // function(message, lparam, context)
    MESSAGE_HANDLER_WPARAM_LPARAM = 1, // function(message, wparam, lparam, context)
};

using MessageHandlerLParam = void (*)(unsigned message, quint64 lparam, quint64 context);
using MessageHandlerWParamLParam = void (*)(unsigned message, quint64 wparam, quint64 lparam, quint64 context);

// Delivers numbered messages to registered handler functions, either at once on
// the sending thread or in order on a one-worker pool of its own. No lock is
// held while handlers run.
class CMessageSender
{
public:
    struct _HANDLER_INFO
    {
        MESSAGE_HANDLER_TYPE kind;
        quint64 context;
    };

    CMessageSender();
    // Drops pending messages and stops the private worker (waited for up to
    // 1000 ms, then terminated).
    virtual ~CMessageSender();

    CMessageSender(const CMessageSender&) = delete;
    CMessageSender& operator=(const CMessageSender&) = delete;

    virtual bool RegisterHandler(MessageHandlerLParam function, quint64 context);
    virtual bool RegisterHandler(MessageHandlerWParamLParam function, quint64 context);
    virtual void UnregisterHandler(MessageHandlerLParam function);
    virtual void UnregisterHandler(MessageHandlerWParamLParam function);
    virtual void NotifyMessage(unsigned message, quint64 wparam, quint64 lparam, bool asynchronous);
    virtual void NotifyMessageCore(unsigned message, quint64 wparam, quint64 lparam);

    // False when the handler is registered already (the first registration stays).
    bool RegisterHandlerCore(quint64 handler, MESSAGE_HANDLER_TYPE kind, quint64 context);
    void UnregisterHandlerCore(quint64 handler);

    // While a message has a lock count above 0 it is dropped.
    void LockMessage(quint64 message);
    void UnlockMessage(quint64 message);
    bool IsLocked(quint64 message);

    // The job the private pool runs: delivers the oldest pending message.
    static bool SendWorker(void* sender, unsigned long jobKey);
    // Delivers the oldest pending message; false when there is none.
    bool SendWorkerCore();

private:
    struct PendingMessage
    {
        unsigned message;
        quint64 wparam;
        quint64 lparam;
    };

    std::map<quint64, _HANDLER_INFO> m_handlers;
    std::map<quint64, quint32> m_locked;
    QRecursiveMutex m_mutex;
    std::unique_ptr<CCommonThreadPool> m_pool;
    std::atomic<bool> m_closing{false};
    const int m_jobKey;
    std::list<PendingMessage> m_pending;
};
