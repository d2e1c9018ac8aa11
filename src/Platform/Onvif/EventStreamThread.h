#pragma once

#include "CancelFlag.h"
#include "DeviceCache.h"
#include "OnvifCallback.h"

#include <QDomElement>
#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <memory>

namespace OnvifLib {

class DeviceSession;
class PullPointSubscription;

// Keeps a pull-point subscription alive on a thread of its own and hands each motion,
// tampering or digital-input notification to the callback. The subscription is renewed
// before its granted time runs out; a device that refuses renewals gets a new subscription
// before the old one lapses, so none is missing while the stream runs. Pulls wait on the
// device as long as it accepts, with a floor between them (a longer one after a pull that
// brought nothing). Subscribes again after failures, with a pause that doubles up to a
// minute and starts short again once a message came. An ending is logged when it differs from
// the last one logged in lastLogged (which outlives the thread), not at every attempt.
class EventStreamThread : public QThread {
public:
    EventStreamThread(const _ONVIF_CONNECT_T& connect, DeviceCache& cache, OnvifCallback* callback,
                      std::atomic<int>& lastLogged);
    ~EventStreamThread() override;

    // Ends the subscription and waits for the thread; no callback follows.
    void stop();

protected:
    void run() override;

private:
    int subscribeAndPull(DeviceSession& session, DeviceSession& closer, const QString& eventsUrl);
    // Renews the subscription, or replaces it when the device refuses renewals.
    int keepAlive(std::unique_ptr<PullPointSubscription>& subscription, DeviceSession& session,
                  DeviceSession& closer, const QString& eventsUrl);
    void deliver(const QList<QDomElement>& messages);
    // Sleeps until the time is up or the stream stops.
    void pause(int ms);

    _ONVIF_CONNECT_T m_connect;
    DeviceCache& m_cache;
    OnvifCallback* m_callback;
    std::atomic<int>& m_lastLogged;
    std::atomic_bool m_stop{false};
    // Set with m_stop: ends the request under way.
    BasisHttp::CancelFlag m_cancel;
    QMutex m_pauseMutex;
    QWaitCondition m_stopped;
    bool m_renewRefused = false;
    int m_retryPauseMs;
};

}  // namespace OnvifLib
