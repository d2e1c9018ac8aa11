#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QSemaphore>
#include <QSslCertificate>
#include <QSslKey>
#include <QThread>

#include <atomic>
#include <functional>

// A scripted HTTP/1.1 server on 127.0.0.1 with a thread of its own, so that
// callers may block while it answers. One connection at a time; HTTPS with a
// certificate given before Start.
class LoopbackHttpServer : public QThread
{
public:
    struct Request {
        QByteArray head;  // request line and header lines
        QByteArray body;
        QByteArray Line() const { return head.left(head.indexOf("\r\n")); }
        QByteArray Header(const QByteArray& name) const;
    };
    struct Answer {
        QList<QByteArray> parts; // written one after another
        int delayMs = 0;         // pause before each part after the first
        bool close = false;      // close the connection after answering
    };
    using Handler = std::function<Answer(const Request&)>;

    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer() override;

    // Speaks TLS with this certificate and key from Start on.
    void SetTls(const QSslCertificate& certificate, const QSslKey& key);
    // Listens and answers until destroyed; 0 when nothing could be bound.
    quint16 Start();
    QList<Request> Requests() const;

    static QByteArray Response(int status, const QByteArray& body);
    static Answer Reply(int status, const QByteArray& body);
    static Answer Silence() { return {}; }
    // A port on 127.0.0.1 that nothing listens on.
    static quint16 UnusedPort();

protected:
    void run() override;

private:
    bool TakeRequest(QByteArray& buffer, Request& request);

    Handler m_handler;
    QSslCertificate m_certificate;
    QSslKey m_key;
    mutable QMutex m_mutex;
    QList<Request> m_requests;
    QSemaphore m_listening;
    std::atomic<quint16> m_port{0};
    std::atomic<bool> m_stop{false};
};
