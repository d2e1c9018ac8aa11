/*
 * Runs a QTcpServer on its own thread and passes work there through m_context, an object that
 * lives on that thread.
 */
#include "LoopbackTcpServer.h"

#include <QTcpServer>
#include <QTcpSocket>

LoopbackTcpServer::LoopbackTcpServer(OnConnection onConnection) : m_context(new QObject)
{
    m_context->moveToThread(&m_thread);
    m_thread.start();
    runOnServerThread([this, onConnection] {
        m_server = new QTcpServer;
        QObject::connect(m_server, &QTcpServer::newConnection, m_server, [this, onConnection] {
            while (QTcpSocket* socket = m_server->nextPendingConnection())
                onConnection(socket);
        });
        m_server->listen(QHostAddress::LocalHost, 0);
        m_port = m_server->serverPort();
    });
}

LoopbackTcpServer::~LoopbackTcpServer()
{
    // The accepted sockets are children of the server and go with it, on their own thread.
    runOnServerThread([this] { delete m_server; });
    m_thread.quit();
    m_thread.wait();
    delete m_context;
}

void LoopbackTcpServer::runOnServerThread(const std::function<void()>& work)
{
    // Blocks until the work is done, so a call from the server's thread itself would deadlock.
    QMetaObject::invokeMethod(m_context, work, Qt::BlockingQueuedConnection);
}
