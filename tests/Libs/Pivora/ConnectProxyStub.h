#pragma once

#include "LoopbackTcpServer.h"

#include <QByteArray>
#include <QList>
#include <QMutex>

// An HTTP proxy that serves only CONNECT (RFC 7231, 4.3.6): the request target is the
// authority form host:port; with credentials set, a request without the matching Basic
// Proxy-Authorization gets 407 and the connection stays open; otherwise the proxy connects
// to the target, answers 200 and relays bytes both ways until one side closes.
class ConnectProxyStub
{
public:
    ConnectProxyStub();

    quint16 port() const { return m_server.port(); }
    void setCredentials(const QByteArray& user, const QByteArray& password);
    // Connects every tunnel to this port of 127.0.0.1 instead of the one named (0: as named).
    void setTargetPort(quint16 port);
    // Every CONNECT head as received, up to and including its empty line.
    QList<QByteArray> requests() const;

private:
    void serve(QTcpSocket* client);
    void answer(QTcpSocket* client, const QByteArray& head, const QByteArray& rest);
    void openTunnel(QTcpSocket* client, const QByteArray& host, quint16 port, const QByteArray& rest);

    mutable QMutex m_mutex;
    QByteArray m_expectedAuthorization;
    quint16 m_targetPort = 0;
    QList<QByteArray> m_requests;
    LoopbackTcpServer m_server;
};
