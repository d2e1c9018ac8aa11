#pragma once

#include "_PTZ_CONNECT_PARAM.h"

#include <QPair>
#include <QString>

#include <atomic>
#include <memory>

class QHttpProxyClient;
class QObject;
class QTcpSocket;

// The TCP link of the network PTZ connections: straight to the device, or to an HTTP proxy that
// opens a tunnel to it.
namespace Pivora {

// True when the record's addresses may stand in a request and its proxy credentials may be sent.
bool HasSafeRoute(const _PTZ_CONNECT_PARAM& record);
// The host and port to dial: the device's, or the proxy's when the record names one. Makes and
// initialises the proxy client then, and drops it otherwise.
QPair<QString, quint16> ChooseRoute(const _PTZ_CONNECT_PARAM& record, std::unique_ptr<QHttpProxyClient>& proxy);
// A new socket, child of parent, connected to the target; waits up to connectTimeoutMs (at least
// one step of 300 ms) and ends early once stop is set. Null when no connection came.
QTcpSocket* OpenSocket(QObject* parent, const QString& host, quint16 port, int connectTimeoutMs,
                       const std::atomic<bool>& stop);
// True while the socket looks up, connects or is connected.
bool IsLinkUp(const QTcpSocket* socket);
// Closes the socket after its written bytes went out (bounded wait), deletes it and forgets it.
void DropSocket(QTcpSocket*& socket);

} // namespace Pivora
