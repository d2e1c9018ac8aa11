/*
 * Sends one POST over a pooled or new connection and collects the reply into a Result. post
 * derives the route, builds the request bytes once and hands them to attempt, which opens the
 * connection if it is new, writes, and feeds what it reads to the parser until the reply ends or
 * something stops it. The same deadline and cancel flag run through every step. A connection goes
 * back to the calling thread's pool only when the parser calls it reusable.
 */
#include "HttpExchange.h"

#include "CancelFlag.h"
#include "HttpConnectionPool.h"
#include "HttpReplyParser.h"

namespace OnvifLib {

HttpExchange::Result HttpExchange::post(const QUrl& url, const QByteArray& contentType,
                                        const QByteArray& authorization, const QByteArray& body,
                                        const TransportSettings& settings)
{
    const HttpRoute route = routeOf(url, settings.proxy);
    const QByteArray bytes = request(url, route, contentType, authorization, body);
    const QDeadlineTimer deadline(settings.timeoutMs);
    HttpConnectionPool& pool = HttpConnectionPool::ofThisThread();
    std::unique_ptr<HttpConnection> connection = pool.take(route);
    const bool kept = connection != nullptr;
    if (!kept)
        connection = std::make_unique<HttpConnection>(route);
    Attempt done = attempt(*connection, !kept, bytes, deadline, settings.cancel);
    // The peer may have closed the kept connection just as the request went out.
    if (kept && done.unanswered) {
        // The second attempt runs against the same deadline, so it gets only the time that is
        // left. It is always on a new connection, and if that one fails too, its result stands.
        connection = std::make_unique<HttpConnection>(route);
        done = attempt(*connection, true, bytes, deadline, settings.cancel);
    }
    if (done.reusable)
        pool.keep(std::move(connection));
    return done.result;
}

HttpExchange::Attempt HttpExchange::attempt(HttpConnection& connection, bool fresh, const QByteArray& request,
                                            const QDeadlineTimer& deadline, const CancelFlag* cancel)
{
    using Outcome = HttpConnection::Outcome;
    Attempt done;
    // A flag set beforehand stops the exchange before anything is opened or sent. The flag is
    // optional and may be null.
    Outcome outcome = cancel && cancel->isSet() ? Outcome::Cancelled : Outcome::Ok;
    if (outcome == Outcome::Ok && fresh)
        outcome = connection.open(deadline, cancel);
    if (outcome == Outcome::Ok)
        outcome = connection.write(request, deadline, cancel);
    HttpReplyParser reply(kMaxReplyBytes);
    bool received = false;
    while (outcome == Outcome::Ok && reply.state() == HttpReplyParser::State::Reading) {
        QByteArray bytes;
        outcome = connection.read(&bytes, deadline, cancel);
        if (outcome == Outcome::Ok) {
            received = true;
            reply.feed(bytes.constData(), bytes.size());
        } else if (outcome == Outcome::Closed && received) {
            // A body without a stated length ends when the peer closes, so the parser is told and
            // decides whether the reply is whole. A close before the first byte is left to
            // unanswered instead.
            reply.close();
        }
    }
    Result& result = done.result;
    result.stopped = outcome == Outcome::TimedOut || outcome == Outcome::Cancelled;
    result.tooLarge = reply.state() == HttpReplyParser::State::TooLarge;
    // Time-outs and cancellations are left out: repeating the request after them would ignore the
    // caller's limit or wish to stop.
    done.unanswered = !received && (outcome == Outcome::Failed || outcome == Outcome::Closed);
    done.reusable = reply.reusable();
    // This also holds for a reply cut short after its head, so a status can come together with
    // stopped or tooLarge.
    if (reply.headComplete() && reply.state() != HttpReplyParser::State::Bad) {
        result.status = reply.status();
        result.challenge = reply.header("WWW-Authenticate");
        result.payload = reply.body();
    }
    return done;
}

HttpRoute HttpExchange::routeOf(const QUrl& url, const QNetworkProxy& proxy)
{
    HttpRoute route;
    route.tls = url.scheme() == QLatin1String("https");
    route.host = url.host();
    // An explicit port wins; without one, https gives 443 and anything else 80.
    route.port = quint16(url.port(route.tls ? 443 : 80));
    // Other proxy types are not taken over, and the route then stays direct.
    if (proxy.type() == QNetworkProxy::HttpProxy)
        route.proxy = proxy;
    return route;
}

QByteArray HttpExchange::request(const QUrl& url, const HttpRoute& route, const QByteArray& contentType,
                                 const QByteArray& authorization, const QByteArray& body)
{
    // A proxy needs the absolute URL to know where to forward; the device itself gets only path
    // and query. User info is removed in both forms.
    QByteArray target = route.viaProxy() ? url.toEncoded(QUrl::RemoveUserInfo | QUrl::RemoveFragment)
                                         : url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (target.isEmpty())
        target = "/";
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    // QUrl returns an IPv6 address without brackets, but the Host header needs them to tell its
    // colons from the one before the port.
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() != -1)
        host += ':' + QByteArray::number(url.port());
    QByteArray head = "POST " + target + " HTTP/1.1\r\nHost: " + host + "\r\nContent-Type: " + contentType +
                      "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    if (!authorization.isEmpty())
        head += "Authorization: " + authorization + "\r\n";
    if (route.viaProxy() && !route.proxy.user().isEmpty()) {
        const QByteArray credentials = (route.proxy.user() + QLatin1Char(':') + route.proxy.password()).toUtf8();
        head += "Proxy-Authorization: Basic " + credentials.toBase64() + "\r\n";
    }
    return head + "Connection: keep-alive\r\n\r\n" + body;
}

}  // namespace OnvifLib
