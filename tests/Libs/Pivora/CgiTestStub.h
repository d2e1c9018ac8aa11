#pragma once

#include "LoopbackTcpServer.h"

#include <QByteArray>
#include <QList>
#include <QMutex>

#include <functional>

// A device's HTTP CGI end for tests: reads HTTP/1.1 requests (head up to the empty line, then
// a body of Content-Length bytes) on any number of keep-alive connections, keeps each request
// as received and answers what the handler says.
class CgiTestStub
{
public:
    struct Request {
        int connection = 0; // 1 for the first connection accepted, 2 for the next, ...
        QByteArray bytes;   // the request exactly as received
        QByteArray method() const;
        QByteArray target() const; // path and query of the request line
        QByteArray field(const QByteArray& name) const;
    };
    struct Answer {
        QList<QByteArray> parts; // written one after another
        int gapMs = 0;           // pause before each part after the first
        bool close = false;      // close the connection after the last part
    };
    using Handler = std::function<Answer(const Request&)>;

    CgiTestStub();

    quint16 port() const { return m_server.port(); }
    // Called on the stub's thread; answers 200 with an empty body until set.
    void setHandler(Handler handler);
    QList<Request> requests() const;
    void clearRequests();
    int connectionCount() const;

    static QByteArray response(int status, const QByteArray& body = QByteArray(),
                               const QByteArray& fields = QByteArray());
    static Answer reply(int status, const QByteArray& body = QByteArray(), const QByteArray& fields = QByteArray());

private:
    void serve(QTcpSocket* socket);
    Answer answer(const Request& request);

    mutable QMutex m_mutex;
    Handler m_handler;
    QList<Request> m_requests;
    int m_connections = 0;
    LoopbackTcpServer m_server;
};
