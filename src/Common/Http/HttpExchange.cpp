#include "HttpExchange.h"

#include "CancelFlag.h"
#include "HttpConnectionPool.h"
#include "HttpReplyParser.h"

namespace BasisHttp {

namespace {

bool HasField(const HttpFields& fields, const QByteArray& name)
{
    for (const auto& field : fields) {
        if (field.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

}  // namespace

QByteArray HttpExchange::Result::header(const QByteArray& name) const
{
    return HttpReplyParser::join(fields, name);
}

HttpExchange::Result HttpExchange::send(const Request& request, const QDeadlineTimer& deadline)
{
    const HttpRoute route = routeOf(request);
    const QByteArray bytes = bytesOf(request, route);
    HttpConnectionPool& pool = HttpConnectionPool::ofThisThread();
    std::unique_ptr<HttpConnection> connection = request.keep ? pool.take(route) : nullptr;
    const bool kept = connection != nullptr;
    if (!kept)
        connection = std::make_unique<HttpConnection>(route);
    Attempt done = attempt(*connection, !kept, bytes, request, deadline);
    // The peer may have closed the kept connection just as the request went out.
    if (kept && done.unanswered) {
        connection = std::make_unique<HttpConnection>(route);
        done = attempt(*connection, true, bytes, request, deadline);
    }
    if (request.keep && done.reusable)
        pool.keep(std::move(connection));
    return done.result;
}

HttpExchange::Attempt HttpExchange::attempt(HttpConnection& connection, bool fresh, const QByteArray& bytes,
                                            const Request& request, const QDeadlineTimer& deadline)
{
    using Outcome = HttpConnection::Outcome;
    const CancelFlag* cancel = request.cancel;
    Attempt done;
    Outcome outcome = cancel && cancel->isSet() ? Outcome::Cancelled : Outcome::Ok;
    if (outcome == Outcome::Ok && fresh)
        outcome = connection.open(deadline, cancel);
    if (outcome == Outcome::Ok)
        outcome = connection.write(bytes, deadline, cancel);
    HttpReplyParser reply(request.maxBodyBytes);
    bool received = false;
    while (outcome == Outcome::Ok && reply.state() == HttpReplyParser::State::Reading) {
        QByteArray part;
        outcome = connection.read(&part, deadline, cancel);
        if (outcome == Outcome::Ok) {
            received = true;
            reply.feed(part.constData(), part.size());
        } else if (outcome == Outcome::Closed && received) {
            reply.close();
        }
    }
    Result& result = done.result;
    result.timedOut = outcome == Outcome::TimedOut;
    result.stopped = result.timedOut || outcome == Outcome::Cancelled;
    result.tooLarge = reply.state() == HttpReplyParser::State::TooLarge;
    result.complete = reply.state() == HttpReplyParser::State::Done;
    done.unanswered = !received && (outcome == Outcome::Failed || outcome == Outcome::Closed);
    done.reusable = reply.reusable();
    if (reply.headComplete() && reply.state() != HttpReplyParser::State::Bad) {
        result.status = reply.status();
        result.reason = reply.reason();
        result.fields = reply.fields();
        result.payload = reply.body();
    }
    if (result.complete)
        return done;
    if (result.timedOut)
        result.failure = QStringLiteral("no complete reply in time");
    else if (outcome == Outcome::Cancelled)
        result.failure = QStringLiteral("cancelled");
    else if (result.tooLarge)
        result.failure = QStringLiteral("reply larger than %1 bytes").arg(request.maxBodyBytes);
    else if (reply.state() == HttpReplyParser::State::Bad)
        result.failure = QStringLiteral("malformed reply");
    else if (!connection.failure().isEmpty())
        result.failure = connection.failure();
    else
        result.failure = QStringLiteral("connection closed before the reply ended");
    return done;
}

HttpRoute HttpExchange::routeOf(const Request& request)
{
    HttpRoute route;
    route.tls = request.url.scheme() == QLatin1String("https");
    route.host = request.url.host();
    route.port = quint16(request.url.port(route.tls ? 443 : 80));
    if (request.proxy.type() == QNetworkProxy::HttpProxy)
        route.proxy = request.proxy;
    return route;
}

QByteArray HttpExchange::bytesOf(const Request& request, const HttpRoute& route)
{
    const QUrl& url = request.url;
    QByteArray target = route.viaProxy() ? url.toEncoded(QUrl::RemoveUserInfo | QUrl::RemoveFragment)
                                         : url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (target.isEmpty())
        target = "/";
    QByteArray head = request.method + ' ' + target + " HTTP/1.1\r\n";
    if (!HasField(request.fields, "Host")) {
        QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
        if (host.contains(':'))
            host = '[' + host + ']';
        if (url.port() != -1)
            host += ':' + QByteArray::number(url.port());
        head += "Host: " + host + "\r\n";
    }
    for (const auto& field : request.fields)
        head += field.first + ": " + field.second + "\r\n";
    if (!request.body.isEmpty() || (request.method != "GET" && request.method != "HEAD"))
        head += "Content-Length: " + QByteArray::number(request.body.size()) + "\r\n";
    if (route.viaProxy() && !route.proxy.user().isEmpty()) {
        const QByteArray credentials = (route.proxy.user() + QLatin1Char(':') + route.proxy.password()).toUtf8();
        head += "Proxy-Authorization: Basic " + credentials.toBase64() + "\r\n";
    }
    return head + "\r\n" + request.body;
}

}  // namespace BasisHttp
