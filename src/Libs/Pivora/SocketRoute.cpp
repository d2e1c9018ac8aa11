#include "SocketRoute.h"

#include "HeaderText.h"
#include "QHttpProxyClient.h"

#include <QTcpSocket>

#include <algorithm>

namespace Pivora {

namespace {

constexpr int kConnectStepMs = 300;
constexpr int kDisconnectWaitMs = 3000;

} // namespace

bool HasSafeRoute(const _PTZ_CONNECT_PARAM& record)
{
    return IsHeaderSafe(record.strAddress) && IsHeaderSafe(record.strProxyAddress)
           && IsCredentialSafe(record.strProxyUser) && IsCredentialSafe(record.strProxyPassword);
}

QPair<QString, quint16> ChooseRoute(const _PTZ_CONNECT_PARAM& record, std::unique_ptr<QHttpProxyClient>& proxy)
{
    if (record.strProxyAddress.isEmpty()) {
        proxy.reset();
        return {record.strAddress, static_cast<quint16>(record.nPort)};
    }
    if (!proxy)
        proxy = std::make_unique<QHttpProxyClient>();
    proxy->Init(record.strAddress.toUtf8().constData(), record.nPort, record.strProxyAddress.toUtf8().constData(),
                record.nProxyPort, record.strProxyUser.toUtf8().constData(),
                record.strProxyPassword.toUtf8().constData());
    return {record.strProxyAddress, static_cast<quint16>(record.nProxyPort)};
}

QTcpSocket* OpenSocket(QObject* parent, const QString& host, quint16 port, int connectTimeoutMs,
                       const std::atomic<bool>& stop)
{
    auto* socket = new QTcpSocket(parent);
    socket->connectToHost(host, port);
    const int attempts = std::max(1, connectTimeoutMs / kConnectStepMs + 1);
    for (int attempt = 0; attempt < attempts && !stop; ++attempt) {
        if (socket->waitForConnected(kConnectStepMs) || socket->state() == QAbstractSocket::UnconnectedState)
            break;
    }
    if (socket->state() == QAbstractSocket::ConnectedState)
        return socket;
    DropSocket(socket);
    return nullptr;
}

bool IsLinkUp(const QTcpSocket* socket)
{
    if (!socket)
        return false;
    switch (socket->state()) {
    case QAbstractSocket::HostLookupState:
    case QAbstractSocket::ConnectingState:
    case QAbstractSocket::ConnectedState: return true;
    default: return false;
    }
}

void DropSocket(QTcpSocket*& socket)
{
    if (!socket)
        return;
    if (socket->state() == QAbstractSocket::ConnectedState) {
        socket->disconnectFromHost();
        if (socket->state() != QAbstractSocket::UnconnectedState)
            socket->waitForDisconnected(kDisconnectWaitMs);
    }
    socket->abort();
    delete socket;
    socket = nullptr;
}

} // namespace Pivora
