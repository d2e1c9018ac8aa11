#include "CgiTestStub.h"
#include "ConnectProxyStub.h"
#include "QHttpProxyClient.h"
#include "QPivoraV2.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {

const QByteArray kProxyUser = "tunnel";
const QByteArray kProxyPassword = "t0p-secret";

QByteArray connectRequest(const QByteArray& target, const QByteArray& authorization)
{
    return "CONNECT " + target + " HTTP/1.0\r\nUser-Agent: Uxa-HTTP Proxy/1.0\r\nProxy-Connection: Keep-Alive\r\n"
           "Content-Length: 0\r\nPragma: no-cache\r\n" + authorization + "\r\n";
}

QByteArray proxyLine(const QByteArray& credentials)
{
    return "Proxy-Authorization: Basic " + credentials.toBase64() + "\r\n";
}

} // namespace

class TestPivoraProxy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commandsFlowThroughTheTunnel_data();
    void commandsFlowThroughTheTunnel();
    void defaultPortLeavesHostBare();
    void refusedTunnelFailsAtOnce();
    void judgesProxyReplies_data();
    void judgesProxyReplies();
    void initKeepsEarlierSettings();
    void credentialBytesBecomeUtf8_data();
    void credentialBytesBecomeUtf8();

private:
    _PTZ_CONNECT_PARAM recordThroughProxy(const QString& user, const QString& password) const;
    QByteArray openedRequest(QHttpProxyClient& client);

    std::unique_ptr<CgiTestStub> m_device;
    std::unique_ptr<ConnectProxyStub> m_proxy;
};

void TestPivoraProxy::init()
{
    m_device = std::make_unique<CgiTestStub>();
    m_proxy = std::make_unique<ConnectProxyStub>();
}

void TestPivoraProxy::cleanup()
{
    m_proxy.reset();
    m_device.reset();
}

_PTZ_CONNECT_PARAM TestPivoraProxy::recordThroughProxy(const QString& user, const QString& password) const
{
    _PTZ_CONNECT_PARAM record;
    record.strAddress = QStringLiteral("127.0.0.1");
    record.nPort = m_device->port();
    record.strProxyAddress = QStringLiteral("127.0.0.1");
    record.nProxyPort = m_proxy->port();
    record.strProxyUser = user;
    record.strProxyPassword = password;
    record.strUserID = QStringLiteral("admin");
    record.strPassword = QStringLiteral("1234");
    record.bUsePtz = true;
    record.nConnectTimeout = 2000;
    return record;
}

void TestPivoraProxy::commandsFlowThroughTheTunnel_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("authorization");
    QTest::newRow("with credentials") << kProxyUser << kProxyPassword << proxyLine(kProxyUser + ':' + kProxyPassword);
    QTest::newRow("without credentials") << QByteArray() << QByteArray() << QByteArray();
}

void TestPivoraProxy::commandsFlowThroughTheTunnel()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, authorization);
    if (!user.isEmpty())
        m_proxy->setCredentials(user, password);

    QPivoraV2 connection;
    QVERIFY(connection.Connect(recordThroughProxy(QString::fromUtf8(user), QString::fromUtf8(password)), false));
    QCOMPARE(m_proxy->requests(),
             QList<QByteArray>{connectRequest("127.0.0.1:" + QByteArray::number(m_device->port()), authorization)});

    _EnumPtzAction action = PTZ_ACTION_PRESET_GO;
    QCOMPARE(connection.DoPtzControl(action, 4), 0);
    action = PTZ_ACTION_STOP;
    QCOMPARE(connection.DoPtzControl(action, 0), 0);
    const QList<CgiTestStub::Request> requests = m_device->requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[0].target(), QByteArray("/ptz/control.php?ch=1&preset=4"));
    QCOMPARE(requests[0].field("Host"), "127.0.0.1:" + QByteArray::number(m_device->port()));
    QCOMPARE(requests[0].field("Authorization"), "Basic " + QByteArray("admin:1234").toBase64());
    QVERIFY(requests[0].field("Proxy-Authorization").isEmpty());
    QCOMPARE(requests[1].connection, 1);
    QCOMPARE(m_proxy->requests().size(), 1);
}

void TestPivoraProxy::defaultPortLeavesHostBare()
{
    m_proxy->setTargetPort(m_device->port());
    _PTZ_CONNECT_PARAM record = recordThroughProxy(QString(), QString());
    record.nPort = 80;
    QPivoraV2 connection;
    QVERIFY(connection.Connect(record, false));
    QCOMPARE(m_proxy->requests(), QList<QByteArray>{connectRequest("127.0.0.1:80", QByteArray())});
    _EnumPtzAction action = PTZ_ACTION_HOME;
    QCOMPARE(connection.DoPtzControl(action, 0), 0);
    QCOMPARE(m_device->requests().first().field("Host"), QByteArray("127.0.0.1"));
}

void TestPivoraProxy::refusedTunnelFailsAtOnce()
{
    m_proxy->setCredentials(kProxyUser, kProxyPassword);
    QPivoraV2 connection;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!connection.Connect(recordThroughProxy(QString::fromUtf8(kProxyUser), QStringLiteral("wrong")), false));
    QVERIFY2(clock.elapsed() < 1500, QByteArray::number(clock.elapsed()).constData());
    QVERIFY(!connection.IsConnected());
    QCOMPARE(m_device->connectionCount(), 0);
}

void TestPivoraProxy::judgesProxyReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("verdict");
    QTest::newRow("accepted") << QByteArray("HTTP/1.0 200 Connection established\r\n\r\n") << 0;
    QTest::newRow("first half") << QByteArray("HTTP/1.0 200 Connection est") << 1;
    QTest::newRow("refused") << QByteArray("HTTP/1.1 407 Proxy Authentication Required\r\n\r\n") << -1;
    QTest::newRow("body still coming") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabcd") << 1;
    QTest::newRow("lower-case length") << QByteArray("HTTP/1.1 200 OK\r\ncontent-length: 4\r\n\r\nabcd") << 0;
    QTest::newRow("length without blank") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length:4\r\n\r\nab") << 1;
    QTest::newRow("no status line") << QByteArray("hello\r\n\r\n") << -1;
    QTest::newRow("over-long head") << QByteArray(70000, 'x') << -1;
}

void TestPivoraProxy::judgesProxyReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, verdict);
    QHttpProxyClient client;
    QCOMPARE(client.ProcessRecv(reply.data(), reply.size()), verdict);
}

// The CONNECT head the proxy stub received when the client opened a tunnel.
QByteArray TestPivoraProxy::openedRequest(QHttpProxyClient& client)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_proxy->port());
    if (!socket.waitForConnected(2000))
        return QByteArray();
    const int before = m_proxy->requests().size();
    client.Open(&socket);
    const QList<QByteArray> requests = m_proxy->requests();
    return requests.size() > before ? requests.last() : QByteArray();
}

void TestPivoraProxy::initKeepsEarlierSettings()
{
    const QByteArray port = QByteArray::number(m_device->port());
    QHttpProxyClient client;
    client.Init("127.0.0.1", m_device->port(), "127.0.0.1", m_proxy->port(), kProxyUser.constData(), kProxyPassword.constData());
    client.Init("10.9.9.9", 0, "127.0.0.1", m_proxy->port(), "u", "p");
    client.Init("10.9.9.9", 81, "127.0.0.1", m_proxy->port(), nullptr, "p");
    client.Init("10.9.9.9\r\nX: 1", 81, "127.0.0.1", m_proxy->port(), "u", "p");
    client.Init("10.9.9.9", 81, "127.0.0.1", m_proxy->port(), "u", "p\nw");
    QCOMPARE(openedRequest(client), connectRequest("127.0.0.1:" + port, proxyLine(kProxyUser + ':' + kProxyPassword)));

    // A blank is a valid password character: it only travels inside the Base64 token.
    client.Init("127.0.0.1", m_device->port(), "127.0.0.1", m_proxy->port(), "u", "p w");
    QCOMPARE(openedRequest(client), connectRequest("127.0.0.1:" + port, proxyLine("u:p w")));

    client.Init("127.0.0.1", m_device->port(), "127.0.0.1", m_proxy->port(), "", "");
    QCOMPARE(openedRequest(client), connectRequest("127.0.0.1:" + port, QByteArray()));
}

void TestPivoraProxy::credentialBytesBecomeUtf8_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("ASCII") << QByteArray("tunnel") << QByteArray("tunnel");
    QTest::newRow("Latin-1 byte widened") << QByteArray("\xe9t\xe9") << QByteArray("\xc3\xa9t\xc3\xa9");
    QTest::newRow("UTF-8 kept") << QByteArray("J\xc3\xbcrgen") << QByteArray("J\xc3\xbcrgen");
}

void TestPivoraProxy::credentialBytesBecomeUtf8()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, encoded);
    QHttpProxyClient client;
    client.Init("127.0.0.1", m_device->port(), "127.0.0.1", m_proxy->port(), user.constData(), "pw");
    QVERIFY(openedRequest(client).contains(proxyLine(encoded + ":pw")));
}

QTEST_GUILESS_MAIN(TestPivoraProxy)
#include "tst_PivoraProxy.moc"
