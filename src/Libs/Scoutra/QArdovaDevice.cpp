#include "QArdovaDevice.h"

#include "CArdovaMessage.h"
#include "CDescriptionRequest.h"
#include "CDiscoverySettings.h"
#include "DefaultDeviceLogin.h"
#include "FixedText.h"
#include "ScoutraCodes.h"

#include "Scoutra/IDeviceInfoCallback.h"
#include "Scoutra/QDeviceInfo.h"

#include <QMutexLocker>
#include <QNetworkInterface>
#include <QtDebug>

#include <cstring>
#include <memory>

using namespace ScoutraLib;

namespace {
constexpr unsigned long kIdleStepMs = 10;
const QString kRecorderModelType = QStringLiteral("PNVR");
}  // namespace

QArdovaDevice::QArdovaDevice(QObject* parent) : IDeviceInfo(parent) {}

QArdovaDevice::~QArdovaDevice()
{
    StopDiscovery();
}

void QArdovaDevice::init()
{
    const CDiscoverySettings::Values settings = CDiscoverySettings::Get();
    m_nDevicePort = settings.devicePort;
    m_searchTarget = settings.searchTarget;
    if (settings.interfaces) {
        for (const QNetworkAddressEntry& network : *settings.interfaces)
            AddEntry(network.ip().toString(), network);
    } else {
        for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
            if (address.protocol() != QAbstractSocket::IPv4Protocol || address == QHostAddress(QHostAddress::LocalHost))
                continue;
            AddEntry(address.toString(), getBroadCastAddress(address.toString()));
        }
    }
    for (InterfaceEntry& entry : m_listInterface) {
        if (!entry.socket->bind(QHostAddress::Any, settings.replyPort,
                                QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint))
            qWarning().noquote() << QStringLiteral("[QArdovaDevice::init] failed broadcast socket bind %1: %2")
                                        .arg(entry.strAddress, entry.socket->errorString());
    }
}

void QArdovaDevice::AddEntry(const QString& address, const QNetworkAddressEntry& network)
{
    InterfaceEntry entry;
    entry.strAddress = address;
    entry.address = QHostAddress(address);
    entry.network = network;
    entry.socket = new QUdpSocket(this);
    connect(entry.socket, &QUdpSocket::stateChanged, this, &QArdovaDevice::slotSocketStateChange);
    m_listInterface.append(entry);
}

QNetworkAddressEntry QArdovaDevice::getBroadCastAddress(QString ip)
{
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
            if (entry.ip().toString() == ip)
                return entry;
        }
    }
    return QNetworkAddressEntry();
}

bool QArdovaDevice::StartDiscovery(bool clear, QString /*user*/, QString /*password*/, unsigned int clientCode)
{
    m_bStop = false;
    if (clear) {
        QMutexLocker lock(&m_tableMutex);
        m_mapDevice.clear();
    }
    // A running search's sockets go first, so nothing is received or sent twice.
    CloseEntries();
    init();
    const QByteArray request = CArdovaMessage::Wire(CArdovaMessage::SearchRequest(clientCode),
                                                    CArdovaMessage::kRequestSize);
    // A search went out when a socket bound to the reply port sent it (a host without a route
    // to the target sends nothing). Bound is judged before sending: a socket that could not
    // bind gets an ephemeral port from its send.
    bool sent = false;
    for (const InterfaceEntry& entry : m_listInterface) {
        const bool bound = entry.socket->state() == QAbstractSocket::BoundState;
        sent = (Write(entry.socket, m_searchTarget, request) >= 0 && bound) || sent;
    }
    return sent;
}

bool QArdovaDevice::StopDiscovery()
{
    m_bStop = true;
    CloseEntries();
    return true;
}

void QArdovaDevice::CloseEntries()
{
    // Closed sockets stop receiving at once; they go when control is back in the event
    // loop, since this may run inside one of their own signals.
    for (InterfaceEntry& entry : m_listInterface) {
        entry.socket->close();
        entry.socket->deleteLater();
    }
    m_listInterface.clear();
}

bool QArdovaDevice::RequestMaintenance(unsigned short code, _CONNECTION_INFO_T* connection)
{
    CArdovaMessage::Command command;
    switch (code) {
    case MaintenanceReboot:
        command = CArdovaMessage::Reboot;
        break;
    case MaintenanceReset:
        command = CArdovaMessage::Reset;
        break;
    case MaintenanceFactoryDefault:
        command = CArdovaMessage::FactoryDefault;
        break;
    default:
        return false;
    }
    if (!connection)
        return false;
    const auto request = CArdovaMessage::Request(command, connection->strMACAddress, connection->strAddress);
    return SendToSubnets(CArdovaMessage::Wire(request, CArdovaMessage::kRequestSize)) > 0;
}

bool QArdovaDevice::RequestAssignIp(_CONNECTION_INFO_T* connection, QString ip, QString mask, QString gateway)
{
    if (!connection)
        return false;
    const auto request =
        CArdovaMessage::AssignIpRequest(connection->strMACAddress, connection->strAddress, ip, mask, gateway);
    return SendToSubnets(CArdovaMessage::Wire(request, CArdovaMessage::kMessageSize)) > 0;
}

int QArdovaDevice::SendToSubnets(const QByteArray& datagram)
{
    int sent = 0;
    for (const InterfaceEntry& entry : m_listInterface) {
        if (Write(entry.socket, entry.network.broadcast(), datagram) >= 0)
            ++sent;
    }
    return sent;
}

qint64 QArdovaDevice::Write(QUdpSocket* socket, const QHostAddress& address, const QByteArray& datagram)
{
    if (!socket || address.isNull())
        return -1;
    return socket->writeDatagram(datagram, address, m_nDevicePort);
}

void QArdovaDevice::slotSocketStateChange(QAbstractSocket::SocketState state)
{
    auto* socket = qobject_cast<QUdpSocket*>(sender());
    if (socket && state == QAbstractSocket::BoundState)
        connect(socket, &QUdpSocket::readyRead, this, &QArdovaDevice::slotReceivePacket, Qt::UniqueConnection);
}

void QArdovaDevice::slotReceivePacket()
{
    QPointer<QUdpSocket> socket = qobject_cast<QUdpSocket*>(sender());
    // A report may stop or restart the search, which closes this socket.
    while (socket && socket->state() == QAbstractSocket::BoundState && socket->hasPendingDatagrams())
        Read(socket);
}

bool QArdovaDevice::Read(QUdpSocket* socket)
{
    const qint64 size = socket->pendingDatagramSize();
    if (size < CArdovaMessage::kRequestSize) {
        socket->readDatagram(nullptr, 0);
        return false;
    }
    m_baReceive.resize(int(size));
    if (socket->readDatagram(m_baReceive.data(), size) < size)
        return false;
    return ReadDatagram(m_baReceive);
}

bool QArdovaDevice::ReadDatagram(const QByteArray& datagram)
{
    _ARDOVA_DISCOVERY_MSGEX reply;
    if (!CArdovaMessage::FromDatagram(datagram, &reply))
        return false;
    SendCallbackData(reply);
    return true;
}

void QArdovaDevice::SendCallbackData(_ARDOVA_DISCOVERY_MSGEX reply)
{
    const QByteArray mac = CArdovaMessage::Mac(reply);
    if (mac.isEmpty())
        return;
    _DEVICE_INFO_T device;
    std::memset(&device, 0, sizeof(device));
    CopyFixedText(device.szUserID, CDefaultDeviceLogin::GetLoginID().toUtf8());
    CopyFixedText(device.szPassword, CDefaultDeviceLogin::GetPassword().toUtf8());
    CArdovaMessage::FillDeviceRecord(reply, &device);
    {
        QMutexLocker lock(&m_tableMutex);
        const auto known = m_mapDevice.constFind(mac);
        if (known != m_mapDevice.constEnd() && CArdovaMessage::SameDevice(known->message, reply))
            return;
        device.ucStatus = known == m_mapDevice.constEnd() ? 1 : 2;
        m_mapDevice.insert(mac, ArdovaStoredReply{reply, device.ucStatus});
    }
    if (m_pCallback)
        m_pCallback->onDiscovery(&device);
}

QDeviceInfo* QArdovaDevice::GetDeviceInfo(_CONNECTION_INFO_T* connection, unsigned long long timeoutMs,
                                          _RT_DEVICEINFO& result)
{
    if (!connection) {
        result.nResult = SCOUTRA_ERR_ARGUMENT;
        return nullptr;
    }
    // The caller's time-out, within the search's own limit.
    const quint64 ownWaitMs = CDiscoverySettings::Get().descriptionWaitMs;
    const quint64 waitMs = timeoutMs > 0 ? qMin<quint64>(timeoutMs, ownWaitMs) : ownWaitMs;
    QByteArray body;
    if (!CDescriptionRequest::Fetch(connection, waitMs, &body)) {
        result.nResult = SCOUTRA_ERR_NETWORK;
        return nullptr;
    }
    std::unique_ptr<QDeviceInfo> description(new QDeviceInfo(nullptr));
    {
        QMutexLocker lock(&m_tableMutex);
        const auto known = m_mapDevice.constFind(connection->strMACAddress.toLatin1());
        if (known != m_mapDevice.constEnd())
            description->m_strZeroConfAddress = QString::fromLatin1(CArdovaMessage::ZeroConfAddress(known->message));
    }
    description->setUserAuthentication(connection->strLoginID, connection->strPassword);
    if (!description->readDeviceInfo(body)) {
        qWarning().noquote() << QStringLiteral("[QArdovaDevice::GetDeviceInfo] ERROR - %1 answered no description")
                                    .arg(connection->strAddress);
        result.nResult = SCOUTRA_ERR_OTHER;
        return nullptr;
    }
    if (description->getParamValueToString(QStringLiteral("model_type"), QString()) == kRecorderModelType) {
        description->m_strAddress = connection->strAddress;
        description->m_strMACAddress = connection->strMACAddress;
    }
    result.nResult = SCOUTRA_OK;
    return description.release();
}

void QArdovaDevice::run()
{
    while (!m_bStop)
        msleep(kIdleStepMs);
}
