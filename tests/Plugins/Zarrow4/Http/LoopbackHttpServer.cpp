#include "LoopbackHttpServer.h"

#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace {

// Hands out server-side TLS sockets when it has a certificate, plain ones otherwise.
class TlsTcpServer : public QTcpServer
{
public:
    TlsTcpServer(const QSslCertificate& certificate, const QSslKey& key) : m_certificate(certificate), m_key(key) {}

protected:
    void incomingConnection(qintptr descriptor) override
    {
        if (m_certificate.isNull()) {
            QTcpServer::incomingConnection(descriptor);
            return;
        }
        auto* socket = new QSslSocket(this);
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->startServerEncryption();
        addPendingConnection(socket);
    }

private:
    QSslCertificate m_certificate;
    QSslKey m_key;
};

} // namespace

QByteArray LoopbackHttpServer::Request::Header(const QByteArray& name) const
{
    for (const QByteArray& line : head.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

LoopbackHttpServer::LoopbackHttpServer(Handler handler)
    : m_handler(std::move(handler))
{
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    m_stop = true;
    wait();
}

void LoopbackHttpServer::SetTls(const QSslCertificate& certificate, const QSslKey& key)
{
    m_certificate = certificate;
    m_key = key;
}

quint16 LoopbackHttpServer::Start()
{
    start();
    m_listening.acquire();
    return m_port;
}

QList<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

QByteArray LoopbackHttpServer::Response(int status, const QByteArray& body)
{
    return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: text/html\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

quint16 LoopbackHttpServer::UnusedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

LoopbackHttpServer::Answer LoopbackHttpServer::Reply(int status, const QByteArray& body)
{
    Answer answer;
    answer.parts << Response(status, body);
    return answer;
}

bool LoopbackHttpServer::TakeRequest(QByteArray& buffer, Request& request)
{
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    request.head = buffer.left(end + 2);
    const int length = request.Header("Content-Length").toInt();
    if (buffer.size() < end + 4 + length)
        return false;
    request.body = buffer.mid(end + 4, length);
    buffer.remove(0, end + 4 + length);
    return true;
}

void LoopbackHttpServer::run()
{
    TlsTcpServer server(m_certificate, m_key);
    server.listen(QHostAddress::LocalHost, 0);
    m_port = server.serverPort();
    m_listening.release();
    std::unique_ptr<QTcpSocket> client;
    QByteArray buffer;
    while (!m_stop) {
        if (!client) {
            if (server.waitForNewConnection(20))
                client.reset(server.nextPendingConnection());
            buffer.clear();
            continue;
        }
        if (client->state() != QAbstractSocket::ConnectedState && client->bytesAvailable() == 0) {
            client.reset();
            continue;
        }
        client->waitForReadyRead(20);
        buffer += client->readAll();
        Request request;
        while (client && TakeRequest(buffer, request)) {
            {
                QMutexLocker lock(&m_mutex);
                m_requests << request;
            }
            const Answer answer = m_handler(request);
            for (int i = 0; i < answer.parts.size(); ++i) {
                if (i > 0)
                    msleep(answer.delayMs);
                client->write(answer.parts[i]);
                // Whole, also a part of megabytes, before a close may drop the rest.
                while (client->bytesToWrite() > 0 && client->waitForBytesWritten(1000)) {
                }
            }
            if (answer.close) {
                client->disconnectFromHost();
                client.reset();
            }
        }
    }
}
