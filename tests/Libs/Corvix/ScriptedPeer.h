#pragma once

#include <QByteArray>

#include <cstdint>

// The far end of a test conversation on 127.0.0.1, driven step by step by a script: a
// listening socket on a free port and blocking reads and writes with time-outs.
class ScriptedPeer
{
public:
    ScriptedPeer();
    ~ScriptedPeer();

    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    quint16 Port() const { return m_port; }
    // An accepted connection, -1 when none came in time.
    int Accept(int ms);

    // Bytes up to and including the first empty line; empty on time-out or end.
    static QByteArray ReadHead(int fd, int ms);
    static QByteArray ReadBytes(int fd, int count, int ms);
    // Whatever arrives within ms; empty at the end of the connection or on time-out.
    static QByteArray ReadSome(int fd, int ms);
    // True when the peer closed the connection within ms.
    static bool WaitClosed(int fd, int ms);
    static bool Write(int fd, const QByteArray& bytes);
    static void Close(int fd);
    // One datagram to 127.0.0.1:port.
    static bool SendDatagram(quint16 port, const QByteArray& bytes);
    // A port of 127.0.0.1 on which nothing listens.
    static quint16 DeadPort();

private:
    int m_listener = -1;
    quint16 m_port = 0;
};
