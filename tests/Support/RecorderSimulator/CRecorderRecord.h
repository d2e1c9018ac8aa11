#pragma once

#include <QByteArray>
#include <QPair>
#include <QVector>

#include <cstdint>

// What the simulator parsed on one connection, in order.
struct CRecorderRecord {
    enum Port { CommandPort, StreamPort, RelayPort };

    int id = 0;
    Port port = CommandPort;
    QByteArray login;                 // the 76-byte login request
    bool loggedIn = false;
    QVector<QByteArray> packets;      // every packet after the login, whole
    QByteArray relayRequest;          // a relay lookup: head and unscrambled payload
    QByteArray relayBytes;            // every byte received on a relay connection, as sent
    uint32_t selection = 0;           // the last channel selection
    uint32_t eventMask = 0;           // the last event subscription
    bool open = true;
    uint64_t framesSent = 0;
    uint64_t bytesSent = 0;
    uint64_t framesDropped = 0;       // paced frames the peer did not take in time
    // The firmware upload: the name, the chunks (sequence and length), the file put together,
    // chunks that came before the previous one was acknowledged, and the completion.
    QByteArray firmwareName;
    QVector<QPair<uint32_t, int>> firmwareChunks;
    QByteArray firmwareFile;
    int firmwareFaults = 0;
    bool firmwareComplete = false;

    uint32_t ConnectionClass() const;
    // The packets of a type (and, for control packets, a code).
    QVector<QByteArray> Packets(uint32_t type, int code = -1) const;
};
