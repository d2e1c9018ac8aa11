#pragma once

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <list>
#include <map>

// Registered callbacks of one kind: each callback with its contexts in
// registration order, callbacks ordered by address.
template <typename Callback>
class CHandlerManager
{
public:
    using HandlerMap = std::map<Callback, std::list<void*>>;

    virtual ~CHandlerManager() = default;

    void RegisterHandler(Callback callback, void* context)
    {
        QMutexLocker locker(&m_mutex);
        std::list<void*>& contexts = m_handlers[callback];
        if (std::find(contexts.begin(), contexts.end(), context) == contexts.end())
            contexts.push_back(context);
    }

    void UnregisterHandler(Callback callback, void* context)
    {
        QMutexLocker locker(&m_mutex);
        const auto found = m_handlers.find(callback);
        if (found == m_handlers.end())
            return;
        std::list<void*>& contexts = found->second;
        const auto item = std::find(contexts.begin(), contexts.end(), context);
        if (item == contexts.end())
            return;
        contexts.erase(item);
        if (contexts.empty())
            m_handlers.erase(found);
    }

    void UnregisterAllHandlers()
    {
        QMutexLocker locker(&m_mutex);
        m_handlers.clear();
    }

    void GetHandlers(HandlerMap& handlers) const
    {
        QMutexLocker locker(&m_mutex);
        handlers = m_handlers;
    }

private:
    HandlerMap m_handlers;
    mutable QMutex m_mutex;
};
