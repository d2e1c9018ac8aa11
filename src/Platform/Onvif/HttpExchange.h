#pragma once

#include "SoapTransport.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QUrl>

namespace OnvifLib {

class HttpConnection;
struct HttpRoute;

// One HTTP/1.1 POST and its reply on a connection of the calling thread, kept for the next
// request when both sides allow it. A kept connection that fails before any byte of the reply
// came is given up and the request sent once more on a fresh one. The time-out covers the
// whole exchange; no redirect is followed, no cookie kept.
class HttpExchange {
public:
    static constexpr int kMaxReplyBytes = 4 * 1024 * 1024;

    struct Result {
        int status = 0;         // 0: no readable reply
        QByteArray payload;
        QByteArray challenge;   // WWW-Authenticate of the reply
        bool stopped = false;   // timed out or cancelled
        bool tooLarge = false;
    };

    static Result post(const QUrl& url, const QByteArray& contentType, const QByteArray& authorization,
                       const QByteArray& body, const TransportSettings& settings);

private:
    struct Attempt {
        Result result;
        bool unanswered = false;   // failed before any byte of the reply
        bool reusable = false;
    };
    static Attempt attempt(HttpConnection& connection, bool fresh, const QByteArray& request,
                           const QDeadlineTimer& deadline, const CancelFlag* cancel);
    static HttpRoute routeOf(const QUrl& url, const QNetworkProxy& proxy);
    static QByteArray request(const QUrl& url, const HttpRoute& route, const QByteArray& contentType,
                              const QByteArray& authorization, const QByteArray& body);
};

}  // namespace OnvifLib
