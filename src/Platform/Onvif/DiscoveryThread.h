#pragma once

#include "OnvifCallback.h"

#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QStringList>
#include <QThread>

#include <atomic>

class QUdpSocket;

namespace OnvifLib {

// Sends WS-Discovery probes to the target again and again while it runs and hands every
// video transmitter that answers to the callback, on this thread.
class DiscoveryThread : public QThread {
public:
    DiscoveryThread(OnvifCallback* callback, const QHostAddress& target, quint16 port);
    ~DiscoveryThread() override;

    void stop();
    // Whether a probe to target can leave: always for a unicast target, else when an
    // interface is up and carries multicast.
    static bool canProbe(const QHostAddress& target);

protected:
    void run() override;

private:
    static QList<QNetworkInterface> multicastInterfaces();
    void sendProbe(QUdpSocket& socket);
    void readAnswers(QUdpSocket& socket);

    OnvifCallback* m_callback;
    QHostAddress m_target;
    quint16 m_port;
    QStringList m_probeIds;
    std::atomic_bool m_stop{false};
};

}  // namespace OnvifLib
