#pragma once

#include "_ARDOVA_DISCOVERY_MSGEX.h"

#include "Scoutra/IDeviceInfo.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QNetworkAddressEntry>
#include <QPointer>
#include <QUdpSocket>

// The system's own broadcast search: a search request from every IPv4 address of the host,
// replies reported new or changed in the event loop of the thread that owns the worker,
// descriptions read over HTTP, and network settings and maintenance sent by MAC.
// Searching and the requests run on the owning thread; GetDeviceInfo may run on any thread.
class QArdovaDevice : public IDeviceInfo {
    Q_OBJECT
public:
    struct InterfaceEntry {
        QHostAddress address;
        QString strAddress;
        QPointer<QUdpSocket> socket;     // a child of the worker
        QNetworkAddressEntry network;    // its broadcast address is the subnet's
    };

    explicit QArdovaDevice(QObject* parent);
    ~QArdovaDevice() override;

    void init();
    QNetworkAddressEntry getBroadCastAddress(QString ip);

    QDeviceInfo* GetDeviceInfo(_CONNECTION_INFO_T* connection, unsigned long long timeoutMs,
                               _RT_DEVICEINFO& result) override;
    // False when no search went out from a socket bound to the reply port.
    bool StartDiscovery(bool clear, QString user, QString password, unsigned int clientCode) override;
    bool StopDiscovery() override;
    // False for an unknown code or when no datagram left.
    bool RequestMaintenance(unsigned short code, _CONNECTION_INFO_T* connection) override;
    bool RequestAssignIp(_CONNECTION_INFO_T* connection, QString ip, QString mask, QString gateway) override;

    qint64 Write(QUdpSocket* socket, const QHostAddress& address, const QByteArray& datagram);
    bool Read(QUdpSocket* socket);
    // One received datagram; true when it counted as a reply.
    bool ReadDatagram(const QByteArray& datagram);
    void SendCallbackData(_ARDOVA_DISCOVERY_MSGEX reply);

    void run() override;

public slots:
    void slotReceivePacket();
    void slotSocketStateChange(QAbstractSocket::SocketState state);

private:
    void AddEntry(const QString& address, const QNetworkAddressEntry& network);
    void CloseEntries();
    // The datagram from every entry to its subnet's broadcast address; the number sent.
    int SendToSubnets(const QByteArray& datagram);

    QList<InterfaceEntry> m_listInterface;
    QByteArray m_baReceive;
    QMutex m_tableMutex;
    QMap<QByteArray, ArdovaStoredReply> m_mapDevice;   // by MAC text
    quint16 m_nDevicePort = 0;
    QHostAddress m_searchTarget;
};
