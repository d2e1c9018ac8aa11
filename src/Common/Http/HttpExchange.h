#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QNetworkProxy>
#include <QPair>
#include <QString>
#include <QUrl>

namespace BasisHttp {

class CancelFlag;
class HttpConnection;
struct HttpRoute;

using HttpFields = QList<QPair<QByteArray, QByteArray>>;

// One HTTP/1.1 request and its reply on a connection of the calling thread, kept for the
// thread's next request when the request allows it and both sides agree. A kept connection
// that fails before any byte of the reply came is given up and the request sent once more on a
// fresh one. The deadline covers the whole exchange: connection, TLS, request and every byte
// of the reply, whatever the peer sends. No redirect is followed, no cookie kept.
class HttpExchange {
public:
    static constexpr int kMaxReplyBytes = 4 * 1024 * 1024;

    struct Request {
        QByteArray method = "POST";
        QUrl url;
        // Sent after the Host field, which is made from the URL unless given here.
        HttpFields fields;
        QByteArray body;
        QNetworkProxy proxy = QNetworkProxy(QNetworkProxy::NoProxy);
        const CancelFlag* cancel = nullptr;  // a set flag ends the exchange
        qint64 maxBodyBytes = kMaxReplyBytes;
        bool keep = true;                    // the connection may serve the thread's next request
    };

    struct Result {
        int status = 0;         // of a reply whose head came; 0: none
        QByteArray reason;      // the reason phrase of that reply
        HttpFields fields;
        QByteArray payload;
        bool complete = false;  // the reply was read to its end
        bool stopped = false;   // timed out or cancelled
        bool timedOut = false;
        bool tooLarge = false;
        QString failure;        // why there is no complete reply, fit for a log line

        // The values of the fields of that name (any case), joined by commas.
        QByteArray header(const QByteArray& name) const;
    };

    static Result send(const Request& request, const QDeadlineTimer& deadline);

private:
    struct Attempt {
        Result result;
        bool unanswered = false;   // failed before any byte of the reply
        bool reusable = false;
    };
    static Attempt attempt(HttpConnection& connection, bool fresh, const QByteArray& bytes, const Request& request,
                           const QDeadlineTimer& deadline);
    static HttpRoute routeOf(const Request& request);
    static QByteArray bytesOf(const Request& request, const HttpRoute& route);
};

}  // namespace BasisHttp
