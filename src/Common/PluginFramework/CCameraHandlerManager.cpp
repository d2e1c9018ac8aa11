#include "CCameraHandlerManager.h"

#include <QDebug>

namespace {

template <typename Callback, typename Record>
void Deliver(const CHandlerManager<Callback>& registry, unsigned long long source, Record* record,
             const char* failure)
{
    typename CHandlerManager<Callback>::HandlerMap handlers;
    registry.GetHandlers(handlers);
    for (const auto& entry : handlers) {
        for (void* context : entry.second) {
            try {
                entry.first(source, record, context);
            } catch (...) {
                qDebug("%s", failure);
            }
        }
    }
}

} // namespace

void CCameraHandlerManager::RegisterMessageHandler(YVOMessageCallback callback, void* context)
{
    m_messageHandlers.RegisterHandler(callback, context);
}

void CCameraHandlerManager::UnregisterMessageHandler(YVOMessageCallback callback, void* context)
{
    m_messageHandlers.UnregisterHandler(callback, context);
}

void CCameraHandlerManager::UnregisterAllMessageHandlers()
{
    m_messageHandlers.UnregisterAllHandlers();
}

void CCameraHandlerManager::RegisterStreamHandler(YVOStreamCallback callback, void* context)
{
    m_streamHandlers.RegisterHandler(callback, context);
}

void CCameraHandlerManager::UnregisterStreamHandler(YVOStreamCallback callback, void* context)
{
    m_streamHandlers.UnregisterHandler(callback, context);
}

void CCameraHandlerManager::UnregisterAllStreamHandlers()
{
    m_streamHandlers.UnregisterAllHandlers();
}

void CCameraHandlerManager::NotifyMessage(unsigned long long source, _YVONOTIFYMSG* message)
{
    Deliver(m_messageHandlers, source, message,
            "[CCameraHandlerManager::NotifyMesasge] ERROR - Occur exception in handler\n");
}

void CCameraHandlerManager::NotifyMessage(unsigned long long source, YVO_MESSAGE_TYPE type,
                                          unsigned long long param, int value)
{
    _YVONOTIFYMSG message;
    message.nType = type;
    message.nParam = param;
    message.nValue = value;
    NotifyMessage(source, &message);
}

void CCameraHandlerManager::NotifyStream(unsigned long long source, _YVOSTREAMDATA* frame)
{
    Deliver(m_streamHandlers, source, frame,
            "[CCameraHandlerManager::NotifyStream] ERROR - Occur exception in handler\n");
}
