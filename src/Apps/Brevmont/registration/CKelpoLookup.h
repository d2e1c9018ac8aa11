#pragma once

#include <QString>

#include <cstdint>

class QTcpSocket;
struct _stOrlixPacket;

// Asks the name service for a recorder's current IPv4 address: one lookup request over
// TCP, one reply read until complete or the reply time-out. Blocks the calling thread.
class CKelpoLookup
{
public:
    // The look-up of the service's name and the connection together wait this long.
    static constexpr int kConnectWaits = 11;
    static constexpr int kConnectWaitMs = 300;
    static constexpr int kReplyTimeoutMs = 3000;

    // server: "host" or "host:port" (the relay port when none is given).
    CKelpoLookup(const QString& server, uint8_t scrambleStart);
    // The engine's name-service server and the installation's scramble start.
    static CKelpoLookup FromSettings();

    // REGISTRATION_OK with address set to the dotted IPv4 text, or REGISTRATION_NAME_SERVICE
    // with address unchanged.
    int KELPO_Login(const QString& id, QString& address) const;

private:
    bool Connect(QTcpSocket& socket) const;
    bool ReadReply(QTcpSocket& socket, _stOrlixPacket& reply) const;

    QString m_strHost;
    uint16_t m_nPort = 0;
    uint8_t m_nScrambleStart = 0;
};
