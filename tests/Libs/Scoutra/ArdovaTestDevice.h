#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QUdpSocket>

// A device of the broadcast search on loopback, built from the datagram's field table. It
// listens on 127.0.0.1 (where the search goes in the tests) and on 127.255.255.255 (the
// loopback subnet's broadcast address, where requests to a subnet go), both on one port, and
// keeps every datagram it receives with the address it came to. Works in the event loop of
// the thread that created it.
class ArdovaTestDevice : public QObject {
    Q_OBJECT
public:
    struct Received {
        QByteArray bytes;
        QHostAddress target;
    };

    static const QHostAddress kDirect;
    static const QHostAddress kSubnetBroadcast;

    bool start();
    quint16 port() const { return m_direct.localPort(); }
    QList<Received> received() const;
    void clearReceived();
    // Points the library's broadcast searches at this device, on loopback only, with their
    // replies expected on replyPort.
    void pointSearchesHere(quint16 replyPort) const;
    // Sends a datagram to 127.0.0.1:port, as a device answers.
    void send(const QByteArray& datagram, quint16 port);

    // A datagram of the given size with the named fields set (Latin-1 texts, zero elsewhere).
    static QByteArray datagram(const QMap<QString, QByteArray>& fields, int size = 740);
    // A reply of a device with this MAC and firmware, otherwise plain.
    static QByteArray reply(const QByteArray& mac, const QByteArray& firmware = "1.0",
                            const QMap<QString, QByteArray>& more = {});
    // The text of a field of a received datagram, up to its first zero byte.
    static QByteArray text(const QByteArray& datagram, const QString& field);
    static quint32 command(const QByteArray& datagram);
    // A UDP port on 127.0.0.1 that nothing uses right now.
    static quint16 freePort();

private:
    void read(QUdpSocket* socket);

    QUdpSocket m_direct;
    QUdpSocket m_subnet;
    mutable QMutex m_mutex;
    QList<Received> m_received;
};
