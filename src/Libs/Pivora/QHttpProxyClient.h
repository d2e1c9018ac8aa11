#pragma once

#include "PivoraExport.h"

#include <QByteArray>

class CBuffer;
class QTcpSocket;

// Opens a tunnel through an HTTP proxy: one HTTP/1.0 CONNECT for the device's host and port on
// a socket its user already connected to the proxy, then waits for the proxy's reply.
class PIVORA_EXPORT QHttpProxyClient
{
public:
    QHttpProxyClient();
    ~QHttpProxyClient();

    QHttpProxyClient(const QHttpProxyClient&) = delete;
    QHttpProxyClient& operator=(const QHttpProxyClient&) = delete;

    // Keeps the earlier settings when a text is null or holds a blank or control character,
    // or when a port is 0.
    void Init(const char* host, int port, const char* proxyHost, int proxyPort, const char* proxyUser,
              const char* proxyPassword);
    // 0 when the proxy accepted (status 200), -1 otherwise.
    int Open(QTcpSocket* socket);
    // Bytes written, or -1.
    int Send();
    // 0 for an accepted reply; -1 for a refused, cut or missing one.
    int Recv();
    // 1 while the reply is incomplete, 0 for a whole reply with status 200, -1 for any other.
    int ProcessRecv(char* reply, unsigned long length);
    // Forgets the settings and destroys the socket given to Open.
    void Clear();

private:
    QByteArray m_strUserAgent;
    QByteArray m_strHost;
    QByteArray m_strProxyHost;
    QByteArray m_strProxyUser;
    QByteArray m_strProxyPassword;
    QByteArray m_strAuthorization;
    int m_nPort = 0;
    int m_nProxyPort = 0;
    QTcpSocket* m_pSocket = nullptr;
    CBuffer* m_pRecvBuffer;
};
