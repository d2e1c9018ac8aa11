#include "CKelpoLookup.h"

#include "CYVOManage.h"
#include "COrlixSetting.h"
#include "HostLookup.h"
#include "RegistrationResult.h"
#include "_stOrlixPacket.h"

#include <QDebug>
#include <QDeadlineTimer>
#include <QTcpSocket>

CKelpoLookup::CKelpoLookup(const QString& server, uint8_t scrambleStart) : m_nScrambleStart(scrambleStart)
{
    COrlixSetting::SplitServer(server, m_strHost, m_nPort);
}

CKelpoLookup CKelpoLookup::FromSettings()
{
    return CKelpoLookup(CYVOManage::GetDdnsServer(), COrlixSetting::ScrambleStart());
}

int CKelpoLookup::KELPO_Login(const QString& id, QString& address) const
{
    QByteArray idBytes = id.toUtf8();
    const int zero = idBytes.indexOf('\0');
    if (zero >= 0)
        idBytes.truncate(zero);
    QTcpSocket socket;
    if (!Connect(socket))
        return REGISTRATION_NAME_SERVICE;
    socket.write(_stOrlixPacket::LookupRequest(idBytes, QByteArray(), m_nScrambleStart));
    _stOrlixPacket reply;
    const bool answered = ReadReply(socket, reply);
    socket.disconnectFromHost();
    if (!answered)
        return REGISTRATION_NAME_SERVICE;
    if (reply.nResult != 0) {
        QString text;
        reply.GetErrorCodeString(text);
        qDebug().noquote() << QStringLiteral("Error : ") + text;
        return REGISTRATION_NAME_SERVICE;
    }
    const QString found = reply.Address();
    if (found.isEmpty()) {
        qDebug("[CKelpoLookup::KELPO_Login] ERROR - the reply holds no usable address");
        return REGISTRATION_NAME_SERVICE;
    }
    address = found;
    return REGISTRATION_OK;
}

bool CKelpoLookup::Connect(QTcpSocket& socket) const
{
    // One deadline for the look-up and the connection: the socket's own look-up of a name
    // would block past any wait it is given.
    const QDeadlineTimer deadline(kConnectWaits * kConnectWaitMs);
    QHostAddress address;
    if (BasisHttp::HostLookup::find(m_strHost, deadline, nullptr, &address) != BasisHttp::HostLookup::Outcome::Found) {
        qDebug("[CKelpoLookup::Connect] ERROR - the name service's address is not known in time");
        return false;
    }
    socket.connectToHost(address, m_nPort);
    if (socket.waitForConnected(int(deadline.remainingTime())))
        return true;
    qDebug("[CKelpoLookup::Connect] ERROR - no connection to the name service");
    socket.abort();
    return false;
}

bool CKelpoLookup::ReadReply(QTcpSocket& socket, _stOrlixPacket& reply) const
{
    const QDeadlineTimer deadline(kReplyTimeoutMs);
    QByteArray received;
    while (true) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime()))) {
            qDebug("[CKelpoLookup::ReadReply] ERROR - no complete reply in time");
            return false;
        }
        received += socket.readAll();
        size_t used = 0;
        switch (reply.Parse(reinterpret_cast<const uint8_t*>(received.constData()), size_t(received.size()),
                            m_nScrambleStart, used)) {
        case _stOrlixPacket::Complete: return true;
        case _stOrlixPacket::Refused:
            qDebug("[CKelpoLookup::ReadReply] ERROR - the reply is no lookup packet or too long");
            return false;
        case _stOrlixPacket::NeedMore: break;
        }
    }
}
