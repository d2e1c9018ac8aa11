#include "EventStreamThread.h"

#include "DeviceSession.h"
#include "EventMessageParser.h"
#include "PullPointSubscription.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QtDebug>

namespace OnvifLib {

namespace {
constexpr int kTerminationSeconds = 120;
// The longest pull asked for; a device that takes less says so in its pull fault. One that
// refuses it without naming its limit is asked for pulls of the shorter length.
constexpr int kLongPollSeconds = 60;
constexpr int kShortPollSeconds = 10;
constexpr int kPullLimit = 32;
constexpr int kFirstRetryPauseMs = 1000;
constexpr int kLastRetryPauseMs = 60000;
// Pulls start at least this far apart, also while every pull brings messages; after a
// pull that brought none, at least the longer floor.
constexpr int kMinPullIntervalMs = 200;
constexpr int kEmptyPullIntervalMs = 500;
// Time kept free before a subscription lapses for the renewal to reach the device.
constexpr int kRenewMarginMs = 1500;
constexpr int kCloseTimeoutMs = 1000;

// When, after its creation or renewal, a subscription of that lifetime is renewed.
qint64 renewAfterMs(qint64 lifetimeMs)
{
    return qMax<qint64>(0, qMin(lifetimeMs / 2, lifetimeMs - kRenewMarginMs));
}
}  // namespace

EventStreamThread::EventStreamThread(const _ONVIF_CONNECT_T& connect, DeviceCache& cache,
                                     OnvifCallback* callback, std::atomic<int>& lastLogged)
    : m_connect(connect), m_cache(cache), m_callback(callback), m_lastLogged(lastLogged),
      m_retryPauseMs(kFirstRetryPauseMs)
{
    setObjectName(QStringLiteral("onvif_EventStream"));
}

EventStreamThread::~EventStreamThread()
{
    stop();
}

void EventStreamThread::stop()
{
    {
        QMutexLocker locker(&m_pauseMutex);
        m_stop = true;
        m_stopped.wakeAll();
    }
    m_cancel.set();
    wait();
}

void EventStreamThread::run()
{
    DeviceSession session(m_connect, m_cache, &m_cancel);
    _ONVIF_CONNECT_T closeConnect = m_connect;
    closeConnect.nTimeoutMs = kCloseTimeoutMs;
    DeviceSession closer(closeConnect, m_cache);
    while (!m_stop) {
        ServiceUrls urls;
        int code = session.services(&urls);
        if (code == ONVIF_OK && urls.events.isEmpty())
            code = ONVIF_ERR_INCOMPATIBLE;
        if (code == ONVIF_OK)
            code = subscribeAndPull(session, closer, urls.events);
        if (m_stop)
            break;
        if (m_lastLogged.exchange(code) != code)
            qWarning().noquote() << QStringLiteral("[EventStreamThread::run] ERROR - event stream of %1 ended (%2), "
                                                   "subscribing again in %3 ms")
                                        .arg(DeviceSession::printableUrl(m_connect.strUrl))
                                        .arg(code)
                                        .arg(m_retryPauseMs);
        m_cache.forget(m_connect.strUrl);
        pause(m_retryPauseMs);
        m_retryPauseMs = qMin(2 * m_retryPauseMs, kLastRetryPauseMs);
    }
}

int EventStreamThread::subscribeAndPull(DeviceSession& session, DeviceSession& closer,
                                        const QString& eventsUrl)
{
    auto subscription = std::make_unique<PullPointSubscription>(session, eventsUrl);
    int code = subscription->create(kTerminationSeconds);
    // Subscribed: the next ending is news again.
    if (code == ONVIF_OK)
        m_lastLogged = ONVIF_OK;
    QElapsedTimer sinceRenew;
    sinceRenew.start();
    PullPointSubscription::PullLimits device;
    QElapsedTimer sincePull;
    int pullFloorMs = kMinPullIntervalMs;
    bool renewed = true;
    while (code == ONVIF_OK && !m_stop) {
        // A pull may hold until the renewal is due, never past it; at least one pull follows each renewal.
        const qint64 untilRenew = renewAfterMs(subscription->lifetimeMs()) - sinceRenew.elapsed();
        const int longest = device.timeoutSeconds > 0 ? device.timeoutSeconds : kLongPollSeconds;
        const int waitSeconds = int(qBound<qint64>(1, untilRenew / 1000, longest));
        if (untilRenew < 1000 && !renewed) {
            code = keepAlive(subscription, session, closer, eventsUrl);
            sinceRenew.restart();
            renewed = true;
            continue;
        }
        renewed = false;
        if (sincePull.isValid() && sincePull.elapsed() < pullFloorMs)
            pause(int(pullFloorMs - sincePull.elapsed()));
        sincePull.start();
        QDomDocument holder;
        QList<QDomElement> messages;
        PullPointSubscription::PullLimits limits;
        code = subscription->pull(waitSeconds, device.messageLimit > 0 ? qMin(kPullLimit, device.messageLimit)
                                                                      : kPullLimit,
                                  &messages, &holder, &limits);
        // The device named what it takes, or refused the long pull: pull again within that.
        if (code != ONVIF_OK && !device.known() && (limits.known() || (code == ONVIF_ERR_FAULT && waitSeconds > kShortPollSeconds))) {
            device = limits.known() ? limits : PullPointSubscription::PullLimits{kShortPollSeconds, 0};
            code = ONVIF_OK;
        }
        pullFloorMs = messages.isEmpty() ? kEmptyPullIntervalMs : kMinPullIntervalMs;
        deliver(messages);
    }
    if (subscription->isActive())
        subscription->unsubscribe(closer);
    return code;
}

int EventStreamThread::keepAlive(std::unique_ptr<PullPointSubscription>& subscription, DeviceSession& session,
                                 DeviceSession& closer, const QString& eventsUrl)
{
    if (!m_renewRefused) {
        const int code = subscription->renew(kTerminationSeconds);
        if (code == ONVIF_OK || code == ONVIF_ERR_NETWORK)
            return code;
        m_renewRefused = true;
        qInfo().noquote() << QStringLiteral("[EventStreamThread::keepAlive] INFO - %1 refused the renewal (%2); "
                                            "subscribing anew before each subscription lapses")
                                 .arg(DeviceSession::printableUrl(m_connect.strUrl))
                                 .arg(code);
    }
    // The new subscription stands before the old one ends: no time without one.
    auto next = std::make_unique<PullPointSubscription>(session, eventsUrl);
    const int code = next->create(kTerminationSeconds);
    if (code != ONVIF_OK)
        return code;
    subscription->unsubscribe(closer);
    subscription = std::move(next);
    return ONVIF_OK;
}

void EventStreamThread::deliver(const QList<QDomElement>& messages)
{
    if (!messages.isEmpty())
        m_retryPauseMs = kFirstRetryPauseMs;
    for (const QDomElement& message : messages) {
        _MetaDataParam param;
        if (!m_stop && EventMessageParser::parse(message, &param))
            m_callback->onMetaData(param);
    }
}

void EventStreamThread::pause(int ms)
{
    QDeadlineTimer deadline(ms);
    QMutexLocker locker(&m_pauseMutex);
    while (!m_stop && !deadline.hasExpired())
        m_stopped.wait(&m_pauseMutex, deadline);
}

}  // namespace OnvifLib
