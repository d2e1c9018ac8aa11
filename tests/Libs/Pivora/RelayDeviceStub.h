#pragma once

#include "LoopbackTcpServer.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>

// The network end of an RS-485 relay device. Every packet is 2A D5 00 00, a 32-bit little-endian
// command code, a 32-bit little-endian payload length and the payload. The stub keeps each packet
// it receives; with a serial port set it also acts on them: code 103 opens the port with the
// settings of its text payload (" port baud data-bits parity stop-bits"), 105 writes the payload
// to it, 104 closes it.
class RelayDeviceStub
{
public:
    struct Packet {
        quint32 code = 0;
        QByteArray payload;
        qint64 receivedMs = 0; // on a monotonic clock
    };

    RelayDeviceStub();
    ~RelayDeviceStub();

    quint16 port() const { return m_server.port(); }
    void setSerialPort(const QString& path);
    QList<Packet> packets() const;
    // Waits until at least count packets came; false after timeoutMs.
    bool waitForPackets(int count, int timeoutMs) const;
    // Writes bytes to every connected client.
    void send(const QByteArray& bytes);
    // Every byte received, in order.
    QByteArray received() const;

    static QByteArray packet(quint32 code, const QByteArray& payload);

private:
    void serve(class QTcpSocket* client);
    void take(const Packet& packet);
    void openSerial(const QByteArray& settings);
    void closeSerial();

    mutable QMutex m_mutex;
    QList<Packet> m_packets;
    QByteArray m_received;
    QString m_serialPath;
    int m_serialFd = -1;
    QList<class QTcpSocket*> m_clients;
    LoopbackTcpServer m_server;
};
