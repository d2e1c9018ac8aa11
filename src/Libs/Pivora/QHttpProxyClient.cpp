#include "QHttpProxyClient.h"

#include "CBuffer.h"
#include "CReplyHead.h"
#include "CSocketReplyReader.h"
#include "HeaderText.h"

#include <QString>
#include <QTcpSocket>

namespace {

constexpr int kReplyWaitMs = 5000;
constexpr int kAccepted = 200;

// Credentials arrive as bytes: UTF-8 text stays as it is, other bytes are read as Latin-1.
QByteArray AsUtf8(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    return text.toUtf8() == bytes ? bytes : QString::fromLatin1(bytes).toUtf8();
}

QByteArray ProxyAuthorizationLine(const QByteArray& user, const QByteArray& password)
{
    const QByteArray token = Pivora::BasicToken(AsUtf8(user + ':' + password));
    return token.isEmpty() ? QByteArray() : "Proxy-Authorization: Basic " + token + "\r\n";
}

} // namespace

QHttpProxyClient::QHttpProxyClient() : m_strUserAgent("Uxa-HTTP Proxy/1.0"), m_pRecvBuffer(new CBuffer(1024))
{
}

QHttpProxyClient::~QHttpProxyClient()
{
    delete m_pRecvBuffer;
}

void QHttpProxyClient::Init(const char* host, int port, const char* proxyHost, int proxyPort,
                            const char* proxyUser, const char* proxyPassword)
{
    if (!host || !proxyHost || !proxyUser || !proxyPassword || port == 0 || proxyPort == 0)
        return;
    if (!Pivora::IsHeaderSafe(QByteArray(host)) || !Pivora::IsHeaderSafe(QByteArray(proxyHost))
        || !Pivora::IsCredentialSafe(QByteArray(proxyUser)) || !Pivora::IsCredentialSafe(QByteArray(proxyPassword))) {
        qDebug("[QHttpProxyClient::Init] ERROR - a host holds a blank or control character, or a credential a control character");
        return;
    }
    m_strHost = host;
    m_nPort = port;
    m_strProxyHost = proxyHost;
    m_nProxyPort = proxyPort;
    m_strProxyUser = proxyUser;
    m_strProxyPassword = proxyPassword;
    if (m_strProxyUser.isEmpty() && m_strProxyPassword.isEmpty()) {
        m_strAuthorization.clear();
        return;
    }
    const QByteArray line = ProxyAuthorizationLine(m_strProxyUser, m_strProxyPassword);
    if (!line.isEmpty())
        m_strAuthorization = line;
}

int QHttpProxyClient::Open(QTcpSocket* socket)
{
    m_pSocket = socket;
    if (Send() < 1)
        return -1;
    return Recv() == 0 ? 0 : -1;
}

int QHttpProxyClient::Send()
{
    const QByteArray request = "CONNECT " + m_strHost + ':' + QByteArray::number(m_nPort) + " HTTP/1.0\r\nUser-Agent: "
        + m_strUserAgent + "\r\nProxy-Connection: Keep-Alive\r\nContent-Length: 0\r\nPragma: no-cache\r\n"
        + m_strAuthorization + "\r\n";
    if (!m_pSocket)
        return -1;
    const qint64 written = m_pSocket->write(request);
    m_pSocket->flush();
    return static_cast<int>(written);
}

int QHttpProxyClient::Recv()
{
    if (!m_pSocket)
        return -1;
    const CSocketReplyReader reader(kReplyWaitMs, kReplyWaitMs);
    const int verdict = reader.Read(*m_pSocket, *m_pRecvBuffer,
                                    [this](char* reply, unsigned long length) { return ProcessRecv(reply, length); });
    return verdict == 0 ? 0 : -1;
}

int QHttpProxyClient::ProcessRecv(char* reply, unsigned long length)
{
    CReplyHead head;
    switch (head.Read(reply, length)) {
    case CReplyHead::Incomplete: return 1;
    case CReplyHead::Complete: return head.GetStatus() == kAccepted ? 0 : -1;
    default: return -1;
    }
}

void QHttpProxyClient::Clear()
{
    m_strHost.clear();
    m_strProxyHost.clear();
    m_strProxyUser.clear();
    m_strProxyPassword.clear();
    m_strAuthorization.clear();
    m_nPort = 0;
    m_nProxyPort = 0;
    if (m_pSocket) {
        m_pSocket->disconnectFromHost();
        delete m_pSocket;
        m_pSocket = nullptr;
    }
}
