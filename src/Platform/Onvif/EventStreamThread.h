#pragma once

#include "DeviceCache.h"
#include "OnvifCallback.h"

#include <QDomElement>
#include <QList>
#include <QThread>

#include <atomic>

namespace OnvifLib {

class DeviceSession;

// Keeps one pull-point subscription alive on a thread of its own and hands each motion,
// tampering or digital-input notification to the callback. Subscribes again after failures.
class EventStreamThread : public QThread {
public:
    EventStreamThread(const _ONVIF_CONNECT_T& connect, DeviceCache& cache, OnvifCallback* callback);
    ~EventStreamThread() override;

    // Ends the subscription and waits for the thread; no callback follows.
    void stop();

protected:
    void run() override;

private:
    int subscribeAndPull(DeviceSession& session, DeviceSession& closer, const QString& eventsUrl);
    void deliver(const QList<QDomElement>& messages);
    void pause(int ms);

    _ONVIF_CONNECT_T m_connect;
    DeviceCache& m_cache;
    OnvifCallback* m_callback;
    std::atomic_bool m_stop{false};
};

}  // namespace OnvifLib
