/*
 * Keeps one event subscription on a device and fetches its notifications by polling. A successful
 * create stores the address the device hands out, and pull, renew and unsubscribe talk to that
 * address instead of the event service URL, so create has to come first. Create and renew also
 * refresh the lifetime from the device's reply, which tells a caller when the next renewal is due.
 * Unsubscribe forgets the address, after which the object counts as inactive.
 */
#include "PullPointSubscription.h"

#include "DomQuery.h"

#include <QRegularExpression>

namespace OnvifLib {

namespace {
const QString kSubscriptionManager = QStringLiteral("http://docs.oasis-open.org/wsn/bw-2/SubscriptionManager");
// Added to the wait asked of the device, so that an answer sent at the very end of it can still
// arrive: a wait of 10 s passes 13000 ms to the session.
constexpr int kPullGraceMs = 3000;
}  // namespace

QString PullPointSubscription::duration(int seconds)
{
    return QStringLiteral("PT%1S").arg(seconds);
}

qint64 PullPointSubscription::durationMs(const QString& text)
{
    static const QRegularExpression form(
        QStringLiteral("^P(?:(\\d+)D)?T(?:(\\d+)H)?(?:(\\d+)M)?(?:(\\d+(?:\\.\\d+)?)S)?$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return 0;
    // A part missing from the text is captured as empty and counts as 0. "P1DT2H30M" gives (24 +
    // 2) * 60 + 30 = 1590 minutes; "PT1M0.5S" gives 60000 + 500 ms.
    const qint64 minutes = ((match.captured(1).toLongLong() * 24) + match.captured(2).toLongLong()) * 60
                           + match.captured(3).toLongLong();
    return minutes * 60000 + qint64(match.captured(4).toDouble() * 1000);
}

void PullPointSubscription::readLifetime(const QDomElement& response, int requestedSeconds)
{
    // Devices may grant less than asked; both times are on the device's clock.
    const QDateTime current =
        QDateTime::fromString(DomQuery::text(response, QStringLiteral("CurrentTime")), Qt::ISODateWithMs);
    const QDateTime termination =
        QDateTime::fromString(DomQuery::text(response, QStringLiteral("TerminationTime")), Qt::ISODateWithMs);
    // Only the difference of the two times counts, so a device clock that is wrong does no harm;
    // -1 marks a missing or unreadable time.
    const qint64 granted = current.isValid() && termination.isValid() ? current.msecsTo(termination) : -1;
    // Asked for 60 s, a grant of 30 s gives 30000 and one of 120 s is cut to 60000. Without a
    // positive grant the requested time is assumed.
    m_lifetimeMs = granted > 0 ? qMin(granted, qint64(requestedSeconds) * 1000) : qint64(requestedSeconds) * 1000;
}

int PullPointSubscription::create(int terminationSeconds)
{
    const SoapReply reply = m_session.call(
        m_eventsUrl, Ns::events + QStringLiteral("/EventPortType/CreatePullPointSubscriptionRequest"),
        [&](QXmlStreamWriter& xml) {
            xml.writeNamespace(Ns::events, QStringLiteral("tev"));
            xml.writeStartElement(Ns::events, QStringLiteral("CreatePullPointSubscription"));
            xml.writeTextElement(Ns::events, QStringLiteral("InitialTerminationTime"),
                                 duration(terminationSeconds));
            xml.writeEndElement();
        },
        true);
    if (!reply.ok())
        return reply.code;
    m_address = DomQuery::text(reply.body, QStringLiteral("SubscriptionReference/Address"));
    readLifetime(reply.body, terminationSeconds);
    // A reply without an address leaves nothing to pull from, so it counts as a failure although
    // the request itself succeeded.
    return m_address.isEmpty() ? ONVIF_ERR_INCOMPATIBLE : ONVIF_OK;
}

// On success the list is replaced and holder receives the document its elements belong to, so the
// caller keeps holder while using them. On failure both stay untouched and only limits is written.
int PullPointSubscription::pull(int waitSeconds, int limit, QList<QDomElement>* messages,
                                QDomDocument* holder, PullLimits* limits)
{
    SoapReply reply = m_session.call(
        m_address, Ns::events + QStringLiteral("/PullPointSubscription/PullMessagesRequest"),
        [&](QXmlStreamWriter& xml) {
            xml.writeNamespace(Ns::events, QStringLiteral("tev"));
            xml.writeStartElement(Ns::events, QStringLiteral("PullMessages"));
            xml.writeTextElement(Ns::events, QStringLiteral("Timeout"), duration(waitSeconds));
            xml.writeTextElement(Ns::events, QStringLiteral("MessageLimit"), QString::number(limit));
            xml.writeEndElement();
        },
        true, waitSeconds * 1000 + kPullGraceMs);
    if (!reply.ok()) {
        const QDomElement fault = DomQuery::descendant(reply.document.documentElement(),
                                                       QStringLiteral("PullMessagesFaultResponse"));
        // Whole seconds: "PT10S" gives 10, while a fault without a readable time gives 0, which
        // known() does not count as a limit.
        limits->timeoutSeconds = int(durationMs(DomQuery::text(fault, QStringLiteral("MaxTimeout"))) / 1000);
        limits->messageLimit = DomQuery::number(fault, QStringLiteral("MaxMessageLimit"));
        return reply.code;
    }
    *holder = reply.document;
    *messages = DomQuery::children(reply.body, QStringLiteral("NotificationMessage"));
    return ONVIF_OK;
}

int PullPointSubscription::renew(int terminationSeconds)
{
    const SoapReply reply = m_session.call(m_address, kSubscriptionManager + QStringLiteral("/RenewRequest"),
              [&](QXmlStreamWriter& xml) {
                  xml.writeNamespace(Ns::notification, QStringLiteral("wsnt"));
                  xml.writeStartElement(Ns::notification, QStringLiteral("Renew"));
                  xml.writeTextElement(Ns::notification, QStringLiteral("TerminationTime"),
                                       duration(terminationSeconds));
                  xml.writeEndElement();
              },
              true);
    // A failed renewal keeps the lifetime of the last successful create or renew.
    if (reply.ok())
        readLifetime(reply.body, terminationSeconds);
    return reply.code;
}

int PullPointSubscription::unsubscribe(DeviceSession& session)
{
    const int code = session
                         .call(m_address, kSubscriptionManager + QStringLiteral("/UnsubscribeRequest"),
                               DeviceSession::emptyBody(Ns::notification, QStringLiteral("Unsubscribe")),
                               true)
                         .code;
    // Cleared only after the request, which still needs it, and also when the request failed, so
    // the subscription is inactive either way.
    m_address.clear();
    return code;
}

}  // namespace OnvifLib
