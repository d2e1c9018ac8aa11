/*
 * Takes one CONNECT head from a client, checks it and turns the connection into a tunnel. The path
 * is serve, which collects the head, then answer, which refuses with 400 or 407 or goes on to
 * openTunnel, which connects and relays. All three run on the server's thread; the mutex guards
 * the settings and the request list that a test reaches from its own.
 */
#include "ConnectProxyStub.h"

#include <QTcpSocket>

#include <memory>

ConnectProxyStub::ConnectProxyStub() : m_server([this](QTcpSocket* client) { serve(client); })
{
}

void ConnectProxyStub::setCredentials(const QByteArray& user, const QByteArray& password)
{
    QMutexLocker lock(&m_mutex);
    // Even an empty user and password give a non-empty text here, so any call switches the check
    // on.
    m_expectedAuthorization = "Basic " + (user + ':' + password).toBase64();
}

void ConnectProxyStub::setTargetPort(quint16 port)
{
    QMutexLocker lock(&m_mutex);
    m_targetPort = port;
}

QList<QByteArray> ConnectProxyStub::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

void ConnectProxyStub::serve(QTcpSocket* client)
{
    auto buffer = std::make_shared<QByteArray>();
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(client, &QTcpSocket::readyRead, client, [=] {
        buffer->append(client->readAll());
        const int end = buffer->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // Later bytes belong to the tunnel and must not be parsed as a head, so this handler ends
        // with the first one.
        QObject::disconnect(*connection);
        answer(client, buffer->left(end + 4), buffer->mid(end + 4));
    });
}

void ConnectProxyStub::answer(QTcpSocket* client, const QByteArray& head, const QByteArray& rest)
{
    QByteArray expected;
    quint16 targetPort;
    {
        QMutexLocker lock(&m_mutex);
        m_requests << head;
        expected = m_expectedAuthorization;
        targetPort = m_targetPort;
    }
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    const int colon = requestLine.size() == 3 ? requestLine[1].lastIndexOf(':') : -1;
    bool portOk = false;
    const quint16 port = colon > 0 ? requestLine[1].mid(colon + 1).toUShort(&portOk) : 0;
    if (requestLine.size() != 3 || requestLine[0] != "CONNECT" || !requestLine[2].startsWith("HTTP/1.") || !portOk) {
        client->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
        client->disconnectFromHost();
        return;
    }
    QByteArray authorization;
    for (const QByteArray& line : lines.mid(1)) {
        const int fieldColon = line.indexOf(':');
        if (fieldColon > 0 && line.left(fieldColon).toLower() == "proxy-authorization")
            authorization = line.mid(fieldColon + 1).trimmed();
    }
    if (!expected.isEmpty() && authorization != expected) {
        client->write("HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"stub\"\r\n"
                      "Content-Length: 0\r\n\r\n");
        return;
    }
    openTunnel(client, requestLine[1].left(colon), targetPort ? targetPort : port, rest);
}

void ConnectProxyStub::openTunnel(QTcpSocket* client, const QByteArray& host, quint16 port, const QByteArray& rest)
{
    auto* target = new QTcpSocket(client);
    // Shared by both handlers below: an error before the connect is answered with 502, while a
    // later one, such as the far side closing, must not put an HTTP reply into the relayed bytes.
    auto established = std::make_shared<bool>(false);
    QObject::connect(target, &QTcpSocket::connected, client, [=] {
        *established = true;
        client->write("HTTP/1.1 200 Connection established\r\n\r\n");
        // Bytes that came along with the head go first, to keep their order.
        target->write(rest);
        QObject::connect(client, &QTcpSocket::readyRead, target, [=] { target->write(client->readAll()); });
        QObject::connect(target, &QTcpSocket::readyRead, client, [=] { client->write(target->readAll()); });
        QObject::connect(client, &QTcpSocket::disconnected, target, &QTcpSocket::disconnectFromHost);
        QObject::connect(target, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
        // Bytes that arrived during the connect raised readyRead before the relay was attached, so
        // they are fetched here.
        if (client->bytesAvailable() > 0)
            target->write(client->readAll());
    });
    QObject::connect(target, &QTcpSocket::errorOccurred, client, [=] {
        if (!*established) {
            client->write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n");
            client->disconnectFromHost();
        }
    });
    target->connectToHost(QString::fromLatin1(host), port);
}
