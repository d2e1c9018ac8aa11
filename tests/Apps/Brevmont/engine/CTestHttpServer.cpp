/*
 * Answers each connection once its request header is complete, notes the path and closes.
 */
#include "CTestHttpServer.h"

#include <QTcpSocket>

void CTestHttpServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QTcpSocket(this);
    socket->setSocketDescriptor(descriptor);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        const QByteArray request = socket->peek(socket->bytesAvailable());
        // Peeking leaves a partial header in the socket, so the next readyRead sees it from its
        // beginning; "GET /a HTTP/1.1" yields "/a".
        if (!request.contains("\r\n\r\n"))
            return;
        socket->readAll();
        paths << QString::fromLatin1(request.split(' ').value(1));
        socket->write("HTTP/1.1 " + QByteArray::number(m_status) + " X\r\nContent-Length: "
                      + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body);
        socket->disconnectFromHost();
    });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}
