#include "DiscoveryThread.h"

#include "WsDiscovery.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>
#include <QUuid>
#include <QtDebug>

namespace OnvifLib {

namespace {
constexpr int kProbeIntervalMs = 3000;
constexpr int kReadWaitMs = 50;
constexpr int kRememberedProbes = 8;
}  // namespace

DiscoveryThread::DiscoveryThread(OnvifCallback* callback, const QHostAddress& target, quint16 port)
    : m_callback(callback), m_target(target), m_port(port)
{
    setObjectName(QStringLiteral("onvif_Discovery"));
}

DiscoveryThread::~DiscoveryThread()
{
    stop();
}

void DiscoveryThread::stop()
{
    m_stop = true;
    wait();
}

bool DiscoveryThread::canProbe(const QHostAddress& target)
{
    return !target.isMulticast() || !multicastInterfaces().isEmpty();
}

QList<QNetworkInterface> DiscoveryThread::multicastInterfaces()
{
    QList<QNetworkInterface> found;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        const auto flags = iface.flags();
        if ((flags & QNetworkInterface::IsUp) && (flags & QNetworkInterface::CanMulticast) &&
            !(flags & QNetworkInterface::IsLoopBack))
            found.append(iface);
    }
    return found;
}

void DiscoveryThread::run()
{
    QUdpSocket socket;
    const QHostAddress local = m_target.isLoopback() ? QHostAddress(QHostAddress::LocalHost)
                                                     : QHostAddress(QHostAddress::AnyIPv4);
    if (!socket.bind(local, 0)) {
        qWarning().noquote() << QStringLiteral("[DiscoveryThread::run] ERROR - cannot bind: %1")
                                    .arg(socket.errorString());
        return;
    }
    QElapsedTimer sinceProbe;
    while (!m_stop) {
        if (!sinceProbe.isValid() || sinceProbe.elapsed() >= kProbeIntervalMs) {
            sendProbe(socket);
            sinceProbe.start();
        }
        if (socket.waitForReadyRead(kReadWaitMs))
            readAnswers(socket);
    }
}

void DiscoveryThread::sendProbe(QUdpSocket& socket)
{
    const QString id = QStringLiteral("uuid:") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_probeIds.append(id);
    while (m_probeIds.size() > kRememberedProbes)
        m_probeIds.removeFirst();
    const QByteArray probe = WsDiscovery::probe(id);
    if (!m_target.isMulticast()) {
        socket.writeDatagram(probe, m_target, m_port);
        return;
    }
    // A multicast probe leaves through every interface that can carry it.
    for (const QNetworkInterface& iface : multicastInterfaces()) {
        socket.setMulticastInterface(iface);
        socket.writeDatagram(probe, m_target, m_port);
    }
}

void DiscoveryThread::readAnswers(QUdpSocket& socket)
{
    while (!m_stop && socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket.receiveDatagram();
        for (const ParamScanMatch& match : WsDiscovery::matches(datagram.data(), m_probeIds))
            m_callback->onScanMatch(match);
    }
}

}  // namespace OnvifLib
