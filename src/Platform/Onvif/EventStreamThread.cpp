#include "EventStreamThread.h"

#include "DeviceSession.h"
#include "EventMessageParser.h"
#include "PullPointSubscription.h"

#include <QElapsedTimer>
#include <QtDebug>

namespace OnvifLib {

namespace {
constexpr int kTerminationSeconds = 60;
constexpr int kPullWaitSeconds = 2;
constexpr int kPullLimit = 32;
constexpr int kRetryPauseMs = 2000;
constexpr int kMinPullIntervalMs = 250;
constexpr int kCloseTimeoutMs = 1000;
constexpr int kStopPollMs = 20;
}  // namespace

EventStreamThread::EventStreamThread(const _ONVIF_CONNECT_T& connect, DeviceCache& cache,
                                     OnvifCallback* callback)
    : m_connect(connect), m_cache(cache), m_callback(callback)
{
    setObjectName(QStringLiteral("onvif_EventStream"));
}

EventStreamThread::~EventStreamThread()
{
    stop();
}

void EventStreamThread::stop()
{
    m_stop = true;
    wait();
}

void EventStreamThread::run()
{
    DeviceSession session(m_connect, m_cache, &m_stop);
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
        qWarning().noquote() << QStringLiteral("[EventStreamThread::run] ERROR - event stream of %1 ended (%2), subscribing again")
                                    .arg(DeviceSession::printableUrl(m_connect.strUrl))
                                    .arg(code);
        m_cache.forget(m_connect.strUrl);
        pause(kRetryPauseMs);
    }
}

int EventStreamThread::subscribeAndPull(DeviceSession& session, DeviceSession& closer,
                                        const QString& eventsUrl)
{
    PullPointSubscription subscription(session, eventsUrl);
    int code = subscription.create(kTerminationSeconds);
    QElapsedTimer sinceRenew;
    sinceRenew.start();
    while (code == ONVIF_OK && !m_stop) {
        // Renewed when half the granted time has passed; a pull may hold for its wait on top.
        if (sinceRenew.elapsed() >= subscription.lifetimeMs() / 2 - kPullWaitSeconds * 1000) {
            code = subscription.renew(kTerminationSeconds);
            sinceRenew.restart();
            if (code != ONVIF_OK)
                break;
        }
        QElapsedTimer pullTime;
        pullTime.start();
        QDomDocument holder;
        QList<QDomElement> messages;
        code = subscription.pull(kPullWaitSeconds, kPullLimit, &messages, &holder);
        deliver(messages);
        // A device that answers at once instead of holding the request is not polled flat out.
        if (messages.isEmpty() && pullTime.elapsed() < kMinPullIntervalMs)
            pause(kMinPullIntervalMs);
    }
    if (subscription.isActive())
        subscription.unsubscribe(closer);
    return code;
}

void EventStreamThread::deliver(const QList<QDomElement>& messages)
{
    for (const QDomElement& message : messages) {
        _MetaDataParam param;
        if (!m_stop && EventMessageParser::parse(message, &param))
            m_callback->onMetaData(param);
    }
}

void EventStreamThread::pause(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!m_stop && clock.elapsed() < ms)
        msleep(kStopPollMs);
}

}  // namespace OnvifLib
