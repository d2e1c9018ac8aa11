#pragma once

#include "DeviceSession.h"

#include <QList>

namespace OnvifLib {

// One pull-point subscription of the event service.
class PullPointSubscription {
public:
    PullPointSubscription(DeviceSession& session, const QString& eventsUrl)
        : m_session(session), m_eventsUrl(eventsUrl) {}

    // The longest pull and the most messages a device takes, as its pull fault names them.
    struct PullLimits {
        int timeoutSeconds = 0;
        int messageLimit = 0;
        bool known() const { return timeoutSeconds > 0 || messageLimit > 0; }
    };

    int create(int terminationSeconds);
    // Waits up to waitSeconds on the device for notifications; each is appended as an element.
    // A device that refuses the wait or the limit names its own in limits (the call fails).
    int pull(int waitSeconds, int limit, QList<QDomElement>* messages, QDomDocument* holder, PullLimits* limits);
    int renew(int terminationSeconds);
    // Ends the subscription through session, which may differ from the one that pulls.
    int unsubscribe(DeviceSession& session);
    bool isActive() const { return !m_address.isEmpty(); }
    // How long the device keeps the subscription since the last create or renew.
    qint64 lifetimeMs() const { return m_lifetimeMs; }

private:
    static QString duration(int seconds);
    // Milliseconds of an xs:duration such as "PT10S", "PT1M" or "PT0.5S"; 0 when unreadable.
    static qint64 durationMs(const QString& text);
    void readLifetime(const QDomElement& response, int requestedSeconds);

    DeviceSession& m_session;
    QString m_eventsUrl;
    QString m_address;
    qint64 m_lifetimeMs = 0;
};

}  // namespace OnvifLib
