/*
 * Receives relay packets over TCP, records them and drives a serial port by their codes. serve
 * collects the bytes of a client, cuts out whole packets and gives them to take, which stores them
 * and opens, writes or closes the port. The client list and the serial descriptor are used on the
 * server's thread only and need no lock; the packets, the raw bytes and the port path are shared
 * with the test under the mutex.
 */
#include "RelayDeviceStub.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QThread>
#include <QtEndian>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <memory>

namespace {

constexpr int kHeaderSize = 12;
// The length is given because the text holds zero bytes, at the first of which a plain C string
// would end.
const QByteArray kLeadIn("\x2A\xD5\x00\x00", 4);

qint64 monotonicMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return clock.elapsed();
}

speed_t baudOf(int baud)
{
    switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B9600;
    }
}

tcflag_t dataBitsOf(int bits)
{
    switch (bits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    default: return CS8;
    }
}

} // namespace

RelayDeviceStub::RelayDeviceStub() : m_server([this](QTcpSocket* client) { serve(client); })
{
    // Starts the shared clock, so that packet times do not count from the first packet.
    monotonicMs();
}

RelayDeviceStub::~RelayDeviceStub()
{
    // The descriptor belongs to the server's thread, which still runs here because m_server is
    // destroyed after this body.
    m_server.runOnServerThread([this] { closeSerial(); });
}

void RelayDeviceStub::setSerialPort(const QString& path)
{
    QMutexLocker lock(&m_mutex);
    m_serialPath = path;
}

QList<RelayDeviceStub::Packet> RelayDeviceStub::packets() const
{
    QMutexLocker lock(&m_mutex);
    return m_packets;
}

QByteArray RelayDeviceStub::received() const
{
    QMutexLocker lock(&m_mutex);
    return m_received;
}

bool RelayDeviceStub::waitForPackets(int count, int timeoutMs) const
{
    QElapsedTimer timer;
    timer.start();
    // Looks every 5 ms at a copy taken under the lock, so the server's thread can add packets in
    // between.
    while (packets().size() < count) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(5);
    }
    return true;
}

void RelayDeviceStub::send(const QByteArray& bytes)
{
    m_server.runOnServerThread([this, bytes] {
        for (QTcpSocket* client : qAsConst(m_clients)) {
            client->write(bytes);
            client->flush();
        }
    });
}

QByteArray RelayDeviceStub::packet(quint32 code, const QByteArray& payload)
{
    // packet(104, "") gives 2A D5 00 00 68 00 00 00 00 00 00 00.
    QByteArray bytes = kLeadIn;
    char field[4];
    qToLittleEndian<quint32>(code, field);
    bytes.append(field, 4);
    qToLittleEndian<quint32>(static_cast<quint32>(payload.size()), field);
    bytes.append(field, 4);
    return bytes + payload;
}

void RelayDeviceStub::serve(QTcpSocket* client)
{
    m_clients << client;
    auto buffer = std::make_shared<QByteArray>();
    QObject::connect(client, &QTcpSocket::readyRead, client, [this, client, buffer] {
        const QByteArray bytes = client->readAll();
        {
            QMutexLocker lock(&m_mutex);
            m_received += bytes;
        }
        buffer->append(bytes);
        while (buffer->size() >= kHeaderSize) {
            if (!buffer->startsWith(kLeadIn)) {
                buffer->remove(0, 1); // not a packet: skip to the next lead-in
                continue;
            }
            const quint32 length = qFromLittleEndian<quint32>(buffer->constData() + 8);
            // The size is at least 12 here, so the unsigned difference cannot wrap. An incomplete
            // packet stays in the buffer until more bytes come.
            if (quint32(buffer->size() - kHeaderSize) < length)
                return;
            Packet packet;
            packet.code = qFromLittleEndian<quint32>(buffer->constData() + 4);
            packet.payload = buffer->mid(kHeaderSize, int(length));
            packet.receivedMs = monotonicMs();
            buffer->remove(0, kHeaderSize + int(length));
            take(packet);
        }
    });
    QObject::connect(client, &QTcpSocket::disconnected, client, [this, client] { m_clients.removeAll(client); });
}

void RelayDeviceStub::take(const Packet& packet)
{
    {
        QMutexLocker lock(&m_mutex);
        m_packets << packet;
    }
    switch (packet.code) {
    case 103: openSerial(packet.payload); break;
    case 104: closeSerial(); break;
    case 105:
        // Without an open port the data is dropped, though the packet is already recorded.
        if (m_serialFd >= 0 && ::write(m_serialFd, packet.payload.constData(), size_t(packet.payload.size())) < 0)
            qWarning("relay stub: writing to the serial port failed");
        break;
    default: break;
    }
}

void RelayDeviceStub::openSerial(const QByteArray& settings)
{
    QString path;
    {
        QMutexLocker lock(&m_mutex);
        path = m_serialPath;
    }
    // " 1 19200 8 2 1" sets 19200 baud, 8 data bits, even parity (1 would be odd, 0 none) and one
    // stop bit; the first number is not used. simplified() removes the leading blank, which would
    // otherwise count as a sixth item.
    const QList<QByteArray> numbers = settings.simplified().split(' ');
    // Returns before closeSerial, so a port already open stays open.
    if (path.isEmpty() || numbers.size() != 5)
        return;
    closeSerial();
    m_serialFd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    if (m_serialFd < 0)
        return;
    termios tio{};
    tcgetattr(m_serialFd, &tio);
    // Raw mode stops echo and newline translation. It also resets character size and parity, so
    // the settings have to follow it.
    cfmakeraw(&tio);
    cfsetspeed(&tio, baudOf(numbers[1].toInt()));
    // CLOCAL ignores the modem lines, which a bare serial link may not drive.
    tio.c_cflag = (tio.c_cflag & ~CSIZE) | dataBitsOf(numbers[2].toInt()) | CLOCAL | CREAD;
    tio.c_cflag &= ~(PARENB | PARODD | CSTOPB);
    if (numbers[3].toInt() != 0)
        tio.c_cflag |= PARENB | (numbers[3].toInt() == 1 ? PARODD : 0);
    if (numbers[4].toInt() == 2)
        tio.c_cflag |= CSTOPB;
    tcsetattr(m_serialFd, TCSANOW, &tio);
}

void RelayDeviceStub::closeSerial()
{
    if (m_serialFd >= 0)
        ::close(m_serialFd);
    // Marks the port as closed, so that closing twice does no harm.
    m_serialFd = -1;
}
