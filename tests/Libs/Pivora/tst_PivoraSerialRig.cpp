#include "QPivoraV1.h"
#include "RelayDeviceStub.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <memory>

namespace {

constexpr int kPelcoD = 100;
constexpr int kPelcoP = 150;
constexpr int kReadTimeoutMs = 5000;

// A raw 9600 8N1 end of a pseudo-terminal, read with a time-out.
class SerialEnd
{
public:
    explicit SerialEnd(const QString& path)
    {
        // O_NOCTTY keeps the terminal from becoming the test's controlling one; O_NONBLOCK leaves
        // the waiting to poll() in read().
        m_fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_fd < 0)
            return;
        termios tio{};
        tcgetattr(m_fd, &tio);
        // Raw mode stops the line discipline from echoing or translating bytes, which would change
        // binary frames.
        cfmakeraw(&tio);
        cfsetspeed(&tio, B9600);
        tcsetattr(m_fd, TCSANOW, &tio);
    }
    ~SerialEnd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isOpen() const { return m_fd >= 0; }

    // Up to count bytes; fewer when nothing more comes within the time-out.
    QByteArray read(int count, int timeoutMs) const
    {
        QByteArray bytes;
        QElapsedTimer timer;
        timer.start();
        while (bytes.size() < count && timer.elapsed() < timeoutMs) {
            pollfd ready{m_fd, POLLIN, 0};
            if (::poll(&ready, 1, int(timeoutMs - timer.elapsed())) <= 0)
                break;
            char chunk[256];
            // Capped at what is still missing, so surplus bytes stay in the line for the next
            // read; the check for extra bytes depends on this.
            const ssize_t n = ::read(m_fd, chunk, std::min<size_t>(sizeof(chunk), size_t(count - bytes.size())));
            if (n > 0)
                bytes.append(chunk, int(n));
        }
        return bytes;
    }

private:
    int m_fd = -1;
};

} // namespace

// The serial bytes of each action as they come out of a real pseudo-terminal: the relay stub
// opens one end of a socat pair on code 103 and writes the code-105 payloads to it; the test
// reads the other end.
class TestPivoraSerialRig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void bytesReachTheSerialLine_data();
    void bytesReachTheSerialLine();

private:
    // Declared first and so destroyed last: the links that socat makes live in this directory.
    QTemporaryDir m_dir;
    QProcess m_socat;
    std::unique_ptr<RelayDeviceStub> m_relay;
    std::unique_ptr<SerialEnd> m_line;
};

void TestPivoraSerialRig::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_socat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_socat.start(QStringLiteral("socat"), {QStringLiteral("-d"), QStringLiteral("-d"),
                                            QStringLiteral("pty,raw,echo=0,link=") + m_dir.filePath(QStringLiteral("A")),
                                            QStringLiteral("pty,raw,echo=0,link=") + m_dir.filePath(QStringLiteral("B"))});
    QVERIFY2(m_socat.waitForStarted(5000), "socat (scripts/install-deps) did not start");
    // A started process has not necessarily made its links yet, so wait for both before a case
    // opens them.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_dir.filePath(QStringLiteral("A")))
                                 && QFileInfo::exists(m_dir.filePath(QStringLiteral("B"))),
                             5000);
}

void TestPivoraSerialRig::cleanupTestCase()
{
    const qint64 pid = m_socat.processId();
    // processId() is 0 when socat is not running, and kill(0) would signal the test's own process
    // group.
    if (pid > 0)
        ::kill(pid_t(pid), SIGTERM);
    if (!m_socat.waitForFinished(3000))
        m_socat.kill();
    m_socat.waitForFinished(3000);
}

void TestPivoraSerialRig::init()
{
    // B is opened and emptied before the stub exists, so what is read later comes from this case.
    m_line = std::make_unique<SerialEnd>(m_dir.filePath(QStringLiteral("B")));
    QVERIFY(m_line->isOpen());
    m_line->read(4096, 50); // nothing left over from an earlier case
    m_relay = std::make_unique<RelayDeviceStub>();
    m_relay->setSerialPort(m_dir.filePath(QStringLiteral("A")));
}

void TestPivoraSerialRig::cleanup()
{
    m_relay.reset();
    m_line.reset();
}

void TestPivoraSerialRig::bytesReachTheSerialLine_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QList<int>>("actions"); // action, value pairs
    QTest::addColumn<QByteArray>("bytes");

    // The last Pelco D byte is the sum of the bytes after FF, modulo 256: for "up", 01+00+08+00+21
    // gives 2A.
    const QByteArray stopD = QByteArray::fromHex("FF010000000001");
    // The last Pelco P byte is the XOR of all before it: A0^AF gives 0F for stop, and A0^08^21^AF
    // gives 26 for "up".
    const QByteArray stopP = QByteArray::fromHex("A00000000000AF0F");
    QTest::newRow("pelco D up") << kPelcoD << QList<int>{PTZ_ACTION_UP, 0} << QByteArray::fromHex("FF01000800212A");
    QTest::newRow("pelco D right") << kPelcoD << QList<int>{PTZ_ACTION_RIGHT, 0} << QByteArray::fromHex("FF010002210024");
    QTest::newRow("pelco D stop, then preset go 5")
        << kPelcoD << QList<int>{PTZ_ACTION_UP, 0, PTZ_ACTION_STOP, 0, PTZ_ACTION_PRESET_GO, 5}
        << QByteArray::fromHex("FF01000800212A") + stopD.repeated(8) + QByteArray::fromHex("FF01000700050D");
    QTest::newRow("pelco P up") << kPelcoP << QList<int>{PTZ_ACTION_UP, 0}
                                << QByteArray::fromHex("A00000080021AF26");
    QTest::newRow("pelco P stop") << kPelcoP << QList<int>{PTZ_ACTION_STOP, 0} << stopP.repeated(4);
}

void TestPivoraSerialRig::bytesReachTheSerialLine()
{
    QFETCH(int, protocol);
    QFETCH(QList<int>, actions);
    QFETCH(QByteArray, bytes);

    QPivoraV1 connection(nullptr, EnumPtzProtocolID(protocol));
    _ST_PTZ_INFO info;
    std::memset(&info, 0, sizeof(info));
    info.nProtocol = EnumPtzProtocolID(protocol);
    // Address 1 appears as 01 in the Pelco D rows and as 00 in the Pelco P rows; changing it or
    // the speeds means new expected bytes.
    info.nAddress = 1;
    info.nPanSpd = 3;
    info.nTiltSpd = 3;
    QCOMPARE(connection.set_camera(&info), 0);
    connection.SetSendEnable(true);
    _PTZ_CONNECT_PARAM record;
    record.strAddress = QStringLiteral("127.0.0.1");
    record.nPort = m_relay->port();
    QVERIFY(connection.Connect(record, false));
    QCOMPARE(connection.OpenSerial(1, 9600, 8, 0, 1), 25);
    for (int i = 0; i + 1 < actions.size(); i += 2) {
        _EnumPtzAction action = _EnumPtzAction(actions[i]);
        QVERIFY(connection.DoPtzControl(action, actions[i + 1]) > 0);
    }
    // A time-out returns fewer bytes, so a missing frame shows up as a shorter hex text.
    QCOMPARE(m_line->read(bytes.size(), kReadTimeoutMs).toHex(' '), bytes.toHex(' '));
    QCOMPARE(m_line->read(1, 200), QByteArray()); // nothing more
}

QTEST_GUILESS_MAIN(TestPivoraSerialRig)
#include "tst_PivoraSerialRig.moc"
