#pragma once

#include <QThread>

#include <functional>

class QTcpServer;
class QTcpSocket;

// A TCP server on an ephemeral port of 127.0.0.1 with a thread of its own, so that a client may
// block while it answers. Each accepted socket goes to the handler on that thread; sockets live
// until the server stops.
class LoopbackTcpServer
{
public:
    using OnConnection = std::function<void(QTcpSocket*)>;

    explicit LoopbackTcpServer(OnConnection onConnection);
    ~LoopbackTcpServer();

    quint16 port() const { return m_port; }
    // Runs the work on the server's thread and waits for it.
    void runOnServerThread(const std::function<void()>& work);

private:
    QThread m_thread;
    QObject* m_context;
    QTcpServer* m_server = nullptr;
    quint16 m_port = 0;
};
