#include "CSockUtil.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

using namespace Corvix;

namespace {

// A server on 127.0.0.1 that sends the bytes to whoever connects, then closes when asked.
class ByteServer : public QObject
{
public:
    explicit ByteServer(const QByteArray& bytes, bool closeAfter) : m_bytes(bytes), m_closeAfter(closeAfter)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* peer = m_server.nextPendingConnection();
            peer->write(m_bytes);
            peer->flush();
            if (m_closeAfter)
                peer->disconnectFromHost();
        });
    }

    quint16 Port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server;
    QByteArray m_bytes;
    bool m_closeAfter;
};

// A server that accepts in a thread of its own and never sends a byte.
unsigned int ConnectToSilentPeer(int* listener)
{
    *listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    bind(*listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    listen(*listener, 4);
    getsockname(*listener, reinterpret_cast<sockaddr*>(&address), &length);
    return CSockUtil().Connect("127.0.0.1", ntohs(address.sin_port), 2000);
}

// The kernel completes the connection; the server writes once the event loop runs.
unsigned int ConnectTo(quint16 port)
{
    return CSockUtil().Connect("127.0.0.1", port, 2000);
}

quint16 LocalPort(unsigned int sock)
{
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    getsockname(int(sock) - 1, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

} // namespace

class CorvixSocketsTest : public QObject
{
    Q_OBJECT

private slots:
    void strToAddr_data();
    void strToAddr();
    void resolvesLocalhost();
    void closedPortFailsInTime();
    void socketZeroIsRefused();
    void peekLeavesTheBytes();
    void shortRecvAllFails();
    void silentPeerTimesOut();
    void shutdownEndsABlockedReceive();
    void takenUdpPort();
    void descriptorZeroGivesHandleOne();
};

void CorvixSocketsTest::strToAddr_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("stored");
    QTest::addColumn<qulonglong>("slot");
    QTest::newRow("no room") << QByteArray("127.0.0.1") << 0 << -1 << 0ull;
    QTest::newRow("loopback") << QByteArray("127.0.0.1") << 4 << 1 << 0x0100007Full;
    // 10.0.0.200 in network order read as a negative 32-bit number, sign-extended.
    QTest::newRow("high byte last") << QByteArray("10.0.0.200") << 1 << 1 << 0xFFFFFFFFC800000Aull;
    QTest::newRow("three parts") << QByteArray("10.0.1") << 1 << 0 << 0ull;
    QTest::newRow("part over 255") << QByteArray("10.0.0.256") << 1 << 0 << 0ull;
    QTest::newRow("empty") << QByteArray("") << 1 << 0 << 0ull;
}

void CorvixSocketsTest::strToAddr()
{
    QFETCH(QByteArray, text);
    QFETCH(int, max);
    unsigned long addrs[4] = {};
    QTEST(CSockUtil().StrToAddr(text.constData(), addrs, max), "stored");
    QTEST(qulonglong(addrs[0]), "slot");
    const std::wstring wide = QString::fromLatin1(text).toStdWString();
    unsigned long wideAddrs[4] = {};
    QTEST(CSockUtil().StrToAddr(wide.c_str(), wideAddrs, max), "stored");
}

void CorvixSocketsTest::resolvesLocalhost()
{
    unsigned long addrs[2] = {};
    QVERIFY(CSockUtil().GetHostByName("localhost", addrs, 2) >= 1);
    QCOMPARE(qulonglong(addrs[0]), 0x0100007Full);
    QCOMPARE(CSockUtil().StrToAddr(L"localhost", addrs, 1), 1);
}

void CorvixSocketsTest::closedPortFailsInTime()
{
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(CSockUtil().Connect("127.0.0.1", port, 10000), 0u);
    QVERIFY(timer.elapsed() < 1000);
}

void CorvixSocketsTest::socketZeroIsRefused()
{
    CSockUtil util;
    QCOMPARE(util.Connect(0u, "127.0.0.1", 80, 10000), -1);
    QCOMPARE(util.Connect(0u, 0x0100007Ful, 80, 10000), -1);
    unsigned char byte = 0;
    QVERIFY(util.Recv(0, 100, &byte, 1, 0) <= 0);
    QVERIFY(!util.SetBlockingMode(1, true));
}

void CorvixSocketsTest::peekLeavesTheBytes()
{
    ByteServer server("hello", false);
    const unsigned int sock = ConnectTo(server.Port());
    QVERIFY(sock != 0);
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
        unsigned char look[8] = {};
        return CSockUtil().Recv(sock, 10, look, 8, CSockUtil::kPeek) == 5;
    }()), 3000);
    CSockUtil util;
    unsigned char first[8] = {}, second[8] = {}, taken[8] = {};
    QCOMPARE(util.Recv(sock, 1000, first, 8, CSockUtil::kPeek), 5);
    QCOMPARE(util.RecvAll(sock, 1000, second, 3, CSockUtil::kPeek), 3);
    QCOMPARE(util.RecvAll(sock, 1000, taken, 5, 0), 5);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(first), 5), QByteArray("hello"));
    QCOMPARE(QByteArray(reinterpret_cast<char*>(second), 3), QByteArray("hel"));
    QCOMPARE(QByteArray(reinterpret_cast<char*>(taken), 5), QByteArray("hello"));
    CSockUtil::Close(sock);
}

void CorvixSocketsTest::shortRecvAllFails()
{
    ByteServer server(QByteArray(60, 'x'), true);
    const unsigned int sock = ConnectTo(server.Port());
    QVERIFY(sock != 0);
    unsigned char buffer[100];
    std::atomic<int> received{0};
    std::thread reader([&] { received = CSockUtil().RecvAll(sock, 3000, buffer, 100, 0); });
    QTRY_VERIFY_WITH_TIMEOUT(received != 0, 4000);
    reader.join();
    QVERIFY(received != 100);
    CSockUtil::Close(sock);
}

void CorvixSocketsTest::silentPeerTimesOut()
{
    int listener = -1;
    const unsigned int sock = ConnectToSilentPeer(&listener);
    QVERIFY(sock != 0);
    unsigned char buffer[4];
    QElapsedTimer timer;
    timer.start();
    QVERIFY(CSockUtil().Recv(sock, 200, buffer, 4, 0) <= 0);
    QVERIFY(CSockUtil().RecvAll(sock, 200, buffer, 4, 0) != 4);
    const qint64 took = timer.elapsed();
    QVERIFY2(took >= 380 && took < 1000, qPrintable(QString::number(took)));
    CSockUtil::Close(sock);
    close(listener);
}

void CorvixSocketsTest::shutdownEndsABlockedReceive()
{
    int listener = -1;
    const unsigned int sock = ConnectToSilentPeer(&listener);
    QVERIFY(sock != 0);
    QElapsedTimer timer;
    timer.start();
    std::thread shutter([sock] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        CSockUtil::Shutdown(sock);
    });
    unsigned char byte = 0;
    QVERIFY(CSockUtil().Recv(sock, 10000, &byte, 1, 0) <= 0);
    QVERIFY(timer.elapsed() < 1000);
    shutter.join();
    CSockUtil::Close(sock);
    close(listener);
}

void CorvixSocketsTest::takenUdpPort()
{
    CSockUtil util;
    const unsigned int first = util.BindUDP(0);
    QVERIFY(first != 0);
    const quint16 port = LocalPort(first);
    QVERIFY(port != 0);
    QCOMPARE(util.BindUDP(port), 0u);
    CSockUtil::Close(first);
    const unsigned int again = util.BindUDP(port);
    QVERIFY(again != 0);
    CSockUtil::Close(again);
}

// With descriptor 0 free, the next socket gets it, and its handle is still not 0.
void CorvixSocketsTest::descriptorZeroGivesHandleOne()
{
    const int saved = dup(0);
    close(0);
    const unsigned int sock = CSockUtil().BindUDP(0);
    QCOMPARE(sock, 1u);
    QUdpSocket sender;
    QCOMPARE(sender.writeDatagram("ping", 4, QHostAddress::LocalHost, LocalPort(sock)), qint64(4));
    unsigned char buffer[8] = {};
    QCOMPARE(CSockUtil().Recv(sock, 2000, buffer, 8, 0), 4);
    CSockUtil::Close(sock);
    if (saved >= 0) {
        dup2(saved, 0);
        close(saved);
    }
}

QTEST_GUILESS_MAIN(CorvixSocketsTest)
#include "tst_CorvixSockets.moc"
