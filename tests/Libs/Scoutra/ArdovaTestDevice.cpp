#include "ArdovaTestDevice.h"

#include "CDiscoverySettings.h"

#include <QMutexLocker>
#include <QNetworkDatagram>
#include <QtEndian>

namespace {
struct Field {
    int offset;
    int span;
};

// The datagram's layout: offset and span of every field.
const QMap<QString, Field>& Fields()
{
    static const QMap<QString, Field> fields{
        {QStringLiteral("command"), {0, 4}},      {QStringLiteral("mac"), {132, 20}},
        {QStringLiteral("ip"), {152, 32}},        {QStringLiteral("httpPort"), {184, 8}},
        {QStringLiteral("streamPort"), {192, 48}}, {QStringLiteral("firmware"), {240, 128}},
        {QStringLiteral("newIp"), {368, 32}},     {QStringLiteral("ssl"), {400, 8}},
        {QStringLiteral("httpsPort"), {408, 8}},  {QStringLiteral("model"), {416, 32}},
        {QStringLiteral("customerModel"), {448, 28}},
        {QStringLiteral("name"), {480, 64}},      {QStringLiteral("zeroConf"), {544, 132}},
        {QStringLiteral("mask"), {676, 32}},      {QStringLiteral("gateway"), {708, 32}},
    };
    return fields;
}
}  // namespace

const QHostAddress ArdovaTestDevice::kDirect(QStringLiteral("127.0.0.1"));
const QHostAddress ArdovaTestDevice::kSubnetBroadcast(QStringLiteral("127.255.255.255"));

bool ArdovaTestDevice::start()
{
    connect(&m_direct, &QUdpSocket::readyRead, this, [this] { read(&m_direct); });
    connect(&m_subnet, &QUdpSocket::readyRead, this, [this] { read(&m_subnet); });
    return m_direct.bind(kDirect, 0) && m_subnet.bind(kSubnetBroadcast, m_direct.localPort());
}

void ArdovaTestDevice::read(QUdpSocket* socket)
{
    while (socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket->receiveDatagram();
        QMutexLocker lock(&m_mutex);
        m_received.append({datagram.data(), socket->localAddress()});
    }
}

QList<ArdovaTestDevice::Received> ArdovaTestDevice::received() const
{
    QMutexLocker lock(&m_mutex);
    return m_received;
}

void ArdovaTestDevice::clearReceived()
{
    QMutexLocker lock(&m_mutex);
    m_received.clear();
}

void ArdovaTestDevice::send(const QByteArray& datagram, quint16 port)
{
    m_direct.writeDatagram(datagram, kDirect, port);
}

QByteArray ArdovaTestDevice::datagram(const QMap<QString, QByteArray>& fields, int size)
{
    QByteArray bytes(qMax(size, 740), '\0');
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const Field field = Fields().value(it.key());
        bytes.replace(field.offset, qMin(it.value().size(), field.span), it.value().left(field.span));
    }
    return bytes.left(size);
}

QByteArray ArdovaTestDevice::reply(const QByteArray& mac, const QByteArray& firmware,
                                   const QMap<QString, QByteArray>& more)
{
    QMap<QString, QByteArray> fields{{QStringLiteral("mac"), mac},          {QStringLiteral("ip"), "192.168.7.20"},
                                     {QStringLiteral("httpPort"), "80"},    {QStringLiteral("streamPort"), "554"},
                                     {QStringLiteral("firmware"), firmware}, {QStringLiteral("model"), "CAM-1"},
                                     {QStringLiteral("name"), "Door"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        fields.insert(it.key(), it.value());
    return datagram(fields);
}

QByteArray ArdovaTestDevice::text(const QByteArray& datagram, const QString& name)
{
    const Field field = Fields().value(name);
    const QByteArray span = datagram.mid(field.offset, field.span);
    const int end = span.indexOf('\0');
    return end < 0 ? span : span.left(end);
}

quint32 ArdovaTestDevice::command(const QByteArray& datagram)
{
    return datagram.size() < 4 ? 0 : qFromLittleEndian<quint32>(datagram.constData());
}

quint16 ArdovaTestDevice::freePort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress(QHostAddress::AnyIPv4), 0);
    return probe.localPort();
}

void ArdovaTestDevice::pointSearchesHere(quint16 replyPort) const
{
    ScoutraLib::CDiscoverySettings::Values values = ScoutraLib::CDiscoverySettings::Get();
    values.devicePort = port();
    values.replyPort = replyPort;
    values.searchTarget = kDirect;
    QNetworkAddressEntry loopback;
    loopback.setIp(kDirect);
    loopback.setPrefixLength(8);
    loopback.setBroadcast(kSubnetBroadcast);
    values.interfaces = QList<QNetworkAddressEntry>{loopback};
    ScoutraLib::CDiscoverySettings::Set(values);
}
