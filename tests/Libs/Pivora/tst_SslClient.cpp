/*
 * Tests SslClient and SslErrorControl against a real openssl s_server on the local machine.
 * initTestCase() makes a self-signed certificate and a second one signed by a test CA, and the
 * cases choose between them and decide whether the CA is trusted. Each handshake case starts a
 * server, attaches a User that answers error reports, calls startHandshake() and then waits in the
 * event loop for a session or for the socket to go away. The default SSL configuration is shared
 * by the whole process, so cleanup() restores it after each case. The openssl program must be on
 * the path.
 */
#include "SslClient.h"
#include "SslErrorControl.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslCipher>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>

namespace {

// The text cipher() is expected to give while there is no session; the cases also wait for it to
// change.
const QString kNoCipher = QStringLiteral("<none>");

bool runOpenssl(const QStringList& arguments)
{
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"), arguments);
    // A program that does not start or takes over 30 seconds fails the first test, a crash the
    // second, and an error reported by openssl the third.
    return openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
}

// openssl s_server on an ephemeral port of 127.0.0.1 that answers each line reversed and closes
// the connection on "CLOSE".
class TlsLineServer
{
public:
    TlsLineServer(const QString& certificate, const QString& key)
    {
        // Port 0 lets the system pick a free port, so the real number has to be read from the
        // ACCEPT line that openssl prints.
        m_process.start(QStringLiteral("openssl"),
                        {QStringLiteral("s_server"), QStringLiteral("-accept"), QStringLiteral("127.0.0.1:0"),
                         QStringLiteral("-cert"), certificate, QStringLiteral("-key"), key, QStringLiteral("-rev")});
        QByteArray output;
        const QRegularExpression accept(QStringLiteral("ACCEPT 127\\.0\\.0\\.1:(\\d+)"));
        // If openssl ends or stays silent for 5 seconds, the loop stops and port() remains empty.
        while (m_process.waitForReadyRead(5000)) {
            output += m_process.readAllStandardOutput();
            const QRegularExpressionMatch match = accept.match(QString::fromLatin1(output));
            if (match.hasMatch()) {
                m_port = match.captured(1);
                break;
            }
        }
    }
    ~TlsLineServer()
    {
        const qint64 pid = m_process.processId();
        // processId() is 0 once the server has ended; kill(0) would hit the test's own process
        // group.
        if (pid > 0)
            ::kill(pid_t(pid), SIGTERM);
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(3000);
    }
    QString port() const { return m_port; }

private:
    QProcess m_process;
    QString m_port;
};

// Answers each report the way a user would: a moment after it shows.
class User : public QObject
{
public:
    User(SslErrorControl* control, bool ignore) : m_control(control)
    {
        connect(control, &SslErrorControl::visibleChanged, this, [this, ignore] {
            // The signal also comes when the report is hidden; only showing it counts as a
            // message.
            if (!m_control->visible())
                return;
            messages << m_control->message();
            if (ignore)
                QTimer::singleShot(0, m_control, &SslErrorControl::ignore);
            else
                QTimer::singleShot(0, m_control, &SslErrorControl::cancel);
        });
    }
    QStringList messages;

private:
    // Not owned. The cases declare the User after the client, so it is destroyed before the
    // client.
    SslErrorControl* m_control;
};

QStringList errorTexts(const QSignalSpy& spy)
{
    // Takes the texts from the latest sslErrors signal; without one the list is empty, since
    // last() must not be called on an empty spy.
    QStringList texts;
    if (spy.isEmpty())
        return texts;
    for (const QSslError& error : spy.last().first().value<QList<QSslError>>())
        texts << error.errorString();
    return texts;
}

} // namespace

class TestSslClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void startsEmpty();
    void selfSignedWaitsForTheUser();
    void cancelEndsUnconnected();
    void trustedChainGivesNoReport();
    void otherNameIsReported();
    void secondReportIsCancelled();

private:
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    void trustTestCa();
    // Starts a handshake and returns the client's socket with a spy on its errors.
    QSslSocket* startHandshake(SslClient& client, const QString& host, const QString& port);

    QTemporaryDir m_dir;
    QSslConfiguration m_defaultConfiguration;
    // A member, so the recorded errors can still be read after the client has deleted its socket.
    std::unique_ptr<QSignalSpy> m_errorSpy;
};

void TestSslClient::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariant, so the list types must be known to the
    // meta-type system.
    qRegisterMetaType<QList<QSslError>>();
    qRegisterMetaType<QList<QSslCertificate>>();
    m_defaultConfiguration = QSslConfiguration::defaultConfiguration();
    QVERIFY(m_dir.isValid());
    // Shared by the three key requests: a P-256 key, left unencrypted by -nodes so that openssl
    // asks for no passphrase. The two days apply to the self-signed certificates; the signed one
    // gets its own -days below.
    const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                         QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                         QStringLiteral("2")};
    const QString localhostName = QStringLiteral("subjectAltName=DNS:localhost");
    QVERIFY(runOpenssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec
                       + QStringList{QStringLiteral("-keyout"), path("self.key"), QStringLiteral("-out"), path("self.crt"),
                                     QStringLiteral("-subj"), QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                                     localhostName}));
    // The CA flag and the keyCertSign usage let this certificate act as the issuer of server.crt.
    QVERIFY(runOpenssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec
                       + QStringList{QStringLiteral("-keyout"), path("ca.key"), QStringLiteral("-out"), path("ca.crt"),
                                     QStringLiteral("-subj"), QStringLiteral("/CN=brevmont test CA"),
                                     QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                                     QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")}));
    QVERIFY(runOpenssl(QStringList{QStringLiteral("req")} + ec
                       + QStringList{QStringLiteral("-keyout"), path("server.key"), QStringLiteral("-out"),
                                     path("server.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost")}));
    // The request carries no alternative name, so the name localhost is added at signing through
    // this extension file.
    QFile extensions(path("server.ext"));
    QVERIFY(extensions.open(QIODevice::WriteOnly));
    extensions.write(localhostName.toLatin1() + "\n");
    extensions.close();
    QVERIFY(runOpenssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), path("server.csr"),
                        QStringLiteral("-CA"), path("ca.crt"), QStringLiteral("-CAkey"), path("ca.key"),
                        QStringLiteral("-CAcreateserial"), QStringLiteral("-days"), QStringLiteral("2"),
                        QStringLiteral("-extfile"), path("server.ext"), QStringLiteral("-out"), path("server.crt")}));
}

void TestSslClient::cleanup()
{
    m_errorSpy.reset();
    // Otherwise a CA added by trustTestCa() would stay trusted in the following cases and hide the
    // errors they expect.
    QSslConfiguration::setDefaultConfiguration(m_defaultConfiguration);
}

void TestSslClient::trustTestCa()
{
    // Starts from the saved configuration, not the current one, so repeated calls do not pile up.
    // Call it before the handshake: a QSslSocket takes the default configuration when it is
    // created, and later changes do not reach it.
    QSslConfiguration configuration = m_defaultConfiguration;
    configuration.addCaCertificates(QSslCertificate::fromPath(path("ca.crt")));
    QSslConfiguration::setDefaultConfiguration(configuration);
}

QSslSocket* TestSslClient::startHandshake(SslClient& client, const QString& host, const QString& port)
{
    client.setHostName(host);
    client.setPort(port);
    client.secureConnect();
    // The socket is found as a child of the client, so an earlier one must be gone first or it
    // could be returned instead. Without a socket the result is null and m_errorSpy keeps its old
    // value.
    auto* socket = client.findChild<QSslSocket*>();
    // QOverload picks the signal, as QSslSocket may also have a getter of the same name. No event
    // loop may run between secureConnect() and this line, or errors could be missed.
    if (socket)
        m_errorSpy = std::make_unique<QSignalSpy>(socket, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors));
    return socket;
}

void TestSslClient::startsEmpty()
{
    SslClient client;
    QCOMPARE(client.hostName(), QStringLiteral("localhost"));
    QCOMPARE(client.port(), QStringLiteral("443"));
    QCOMPARE(client.cipher(), kNoCipher);
    QCOMPARE(client.response(), QString());
    QVERIFY(!client.sessionActive());
    QVERIFY(!client.sslErrorControl()->visible());
    QSignalSpy portSpy(&client, &SslClient::portChanged);
    QSignalSpy responseSpy(&client, &SslClient::responseChanged);
    // Three ports that must change nothing: not a number, equal to the current one, and above
    // 65535.
    client.setPort(QStringLiteral("https"));
    client.setPort(QStringLiteral("443"));
    client.setPort(QStringLiteral("70000"));
    client.sendData(QString());
    QCOMPARE(portSpy.count(), 0);
    QCOMPARE(responseSpy.count(), 0);
    client.setPort(QStringLiteral("8443"));
    QCOMPARE(client.port(), QStringLiteral("8443"));
    QCOMPARE(portSpy.count(), 1);
    // setProperty() returns true only for a declared, writable property, so this checks that
    // hostName is open to property bindings.
    QVERIFY(client.setProperty("hostName", QStringLiteral("example.test")));
    QCOMPARE(client.property("hostName").toString(), QStringLiteral("example.test"));
}

// Untrusted: the chain, one report line per error, and only after ignore() a session; it reports
// again on the next handshake.
void TestSslClient::selfSignedWaitsForTheUser()
{
    TlsLineServer server(path("self.crt"), path("self.key"));
    QVERIFY(!server.port().isEmpty());
    SslClient client;
    User user(client.sslErrorControl(), true);
    QSignalSpy chainSpy(&client, &SslClient::certificateChainChanged);
    QSignalSpy cipherSpy(&client, &SslClient::cipherChanged);
    QSslSocket* socket = startHandshake(client, QStringLiteral("localhost"), server.port());
    QVERIFY(socket);
    QTRY_VERIFY(client.sessionActive() && client.cipher() != kNoCipher);
    QCOMPARE(user.messages.size(), 1);
    QVERIFY(!errorTexts(*m_errorSpy).isEmpty());
    // The message holds one line per error, in the order in which the socket reported them.
    QCOMPARE(user.messages.first().split(QLatin1Char('\n')), errorTexts(*m_errorSpy));
    QCOMPARE(chainSpy.count(), 2); // at the report and once encrypted
    QCOMPARE(chainSpy.first().first().value<QList<QSslCertificate>>(), QSslCertificate::fromPath(path("self.crt")));
    const QSslCipher cipher = socket->sessionCipher();
    // The expected shape is like "ECDSA, ECDHE-ECDSA-AES256-GCM-SHA384 (256/256)": authentication,
    // name, then used and supported bits.
    QCOMPARE(client.cipher(), QStringLiteral("%1, %2 (%3/%4)")
                                  .arg(cipher.authenticationMethod(), cipher.name())
                                  .arg(cipher.usedBits())
                                  .arg(cipher.supportedBits()));
    QVERIFY(QRegularExpression(QStringLiteral("^.+, .+ \\(\\d+/\\d+\\)$")).match(client.cipher()).hasMatch());

    client.sendData(QStringLiteral("hello"));
    // The server sends "hello" back reversed. The response keeps the sent line in front of the
    // answer, so both are checked.
    QTRY_VERIFY(client.response().contains(QStringLiteral("olleh")));
    QVERIFY(client.response().startsWith(QStringLiteral("hello\n")));

    const int ciphersBefore = cipherSpy.count();
    client.sendData(QStringLiteral("CLOSE")); // the server ends TLS (close_notify), then TCP
    QTRY_VERIFY(!client.sessionActive());
    QCOMPARE(client.cipher(), kNoCipher);
    QCOMPARE(cipherSpy.count(), ciphersBefore + 1);
    // Wait until the old socket is deleted, because startHandshake() below looks up the client's
    // socket by type.
    QTRY_VERIFY(!client.findChild<QSslSocket*>());

    QVERIFY(startHandshake(client, QStringLiteral("localhost"), server.port()));
    QTRY_VERIFY(client.sessionActive() && client.cipher() != kNoCipher);
    // A second message shows that the earlier ignore() was not remembered for the new connection.
    QCOMPARE(user.messages.size(), 2);
}

void TestSslClient::cancelEndsUnconnected()
{
    TlsLineServer server(path("self.crt"), path("self.key"));
    SslClient client;
    User user(client.sslErrorControl(), false);
    QSignalSpy cipherSpy(&client, &SslClient::cipherChanged);
    QVERIFY(startHandshake(client, QStringLiteral("localhost"), server.port()));
    // The socket exists from the start of the handshake, so its absence together with a message
    // means that the cancel has taken full effect.
    QTRY_VERIFY(!user.messages.isEmpty() && !client.findChild<QSslSocket*>());
    QVERIFY(!client.sessionActive());
    QVERIFY(!client.sslErrorControl()->visible());
    QCOMPARE(client.cipher(), kNoCipher);
    QVERIFY(cipherSpy.count() >= 1);
    QCOMPARE(client.response(), QString());
}

void TestSslClient::trustedChainGivesNoReport()
{
    trustTestCa();
    TlsLineServer server(path("server.crt"), path("server.key"));
    SslClient client;
    User user(client.sslErrorControl(), true);
    QSignalSpy chainSpy(&client, &SslClient::certificateChainChanged);
    QVERIFY(startHandshake(client, QStringLiteral("localhost"), server.port()));
    QTRY_VERIFY(client.sessionActive() && client.cipher() != kNoCipher);
    QVERIFY(user.messages.isEmpty());
    QCOMPARE(m_errorSpy->count(), 0);
    // With no error report, the chain is announced only once, against twice in the self-signed
    // case.
    QCOMPARE(chainSpy.count(), 1);
}

void TestSslClient::otherNameIsReported()
{
    trustTestCa();
    TlsLineServer server(path("server.crt"), path("server.key"));
    SslClient client;
    User user(client.sslErrorControl(), false);
    // The server listens on this address, so the connection succeeds, but its certificate names
    // only localhost. As the CA is trusted, the name mismatch is the single error left.
    QVERIFY(startHandshake(client, QStringLiteral("127.0.0.1"), server.port()));
    QTRY_VERIFY(!user.messages.isEmpty() && !client.findChild<QSslSocket*>());
    const QList<QSslError> errors = m_errorSpy->first().first().value<QList<QSslError>>();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().error(), QSslError::HostNameMismatch);
    QCOMPARE(user.messages.first(), errors.first().errorString());
    QCOMPARE(client.cipher(), kNoCipher);
}

// While a report shows, another one is cancelled at once; the first waits for its own decision.
void TestSslClient::secondReportIsCancelled()
{
    SslErrorControl control;
    QSignalSpy ignoreSpy(&control, &SslErrorControl::ignoreSslErrors);
    QSignalSpy viewSpy(&control, &SslErrorControl::viewCertificateChainRequested);
    bool nestedReturned = false;
    // Queued beforehand because exec() blocks; the timer fires inside the first report's event
    // loop.
    QTimer::singleShot(0, &control, [&] {
        control.exec(QStringLiteral("second"));
        nestedReturned = true;
        // The refused second report must leave the first one's text in place.
        QCOMPARE(control.message(), QStringLiteral("first"));
        // Asking for the chain does not close the report, so the ignore() after it still counts.
        control.viewCertificateChain();
        control.ignore();
    });
    control.exec(QStringLiteral("first"));
    // Shows that the inner exec() came back while the first report was still open.
    QVERIFY(nestedReturned);
    // One signal for two reports: the second ended without being ignored.
    QCOMPARE(ignoreSpy.count(), 1);
    QCOMPARE(viewSpy.count(), 1);
    QVERIFY(!control.visible());
    control.ignore(); // nothing shows: no effect
    QCOMPARE(ignoreSpy.count(), 1);
}

QTEST_GUILESS_MAIN(TestSslClient)
#include "tst_SslClient.moc"
