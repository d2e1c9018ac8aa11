/*
 * Runs a private pulseaudio daemon and records its null sink through parec. Start launches the
 * daemon, waits until its socket takes a connection and then publishes the address in the
 * environment; StartRecording needs that address, so it comes after Start. Recorded samples gather
 * in one buffer that Recorded extends and StopRecording hands over. Both child processes are ended
 * the same way, first by request and then by force.
 */
#include "CPulseNullSink.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The name links three places: the module that creates the sink, PULSE_SINK for the players, and
// the ".monitor" source that parec records.
constexpr char kSink[] = "brevmont_test_sink";
constexpr int kStartTimeoutMs = 10000;

// Asks the process to end, and kills it if it is still there after five seconds. Waiting again
// after the kill reaps the process before its QProcess is reused or destroyed.
void StopProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

// Tells whether a server is listening at the path by connecting and closing again at once. A
// socket file without a listener refuses the connection, which a check for the file would not
// reveal.
bool Accepts(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    bool connected = false;
    // Strictly shorter, so that at least one zero byte of the cleared address remains to end the
    // path.
    if (size_t(name.size()) < sizeof(address.sun_path)) {
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    }
    ::close(fd);
    return connected;
}

} // namespace

CPulseNullSink::~CPulseNullSink()
{
    Stop();
}

bool CPulseNullSink::Start(QString* error)
{
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString socket = m_dir.filePath(QStringLiteral("native"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // PulseAudio looks for its settings, cookie and runtime files under these folders. Pointing
    // them at the temporary folder keeps this daemon apart from one the user may be running.
    environment.insert(QStringLiteral("HOME"), m_dir.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.filePath(QStringLiteral("pulse")));
    m_daemon.setProcessEnvironment(environment);
    // Idle for ten seconds, as when the test process died, the daemon ends by itself.
    m_daemon.setProcessChannelMode(QProcess::MergedChannels);
    // With -n the default start-up script is skipped, so the modules loaded are the two named
    // here: the sink and the socket its clients use.
    m_daemon.start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=10"),
                    QStringLiteral("--disable-shm=yes"), QStringLiteral("--use-pid-file=no"),
                    QStringLiteral("--log-target=stderr"),
                    QStringLiteral("--load=module-null-sink sink_name=%1 rate=48000 channels=2").arg(kSink),
                    QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=%1").arg(socket)});
    QElapsedTimer timer;
    timer.start();
    // The socket's file comes with its bind, before the daemon listens: a connection is
    // tried until one is taken.
    while (!Accepts(socket)) {
        if (m_daemon.state() == QProcess::NotRunning || timer.elapsed() > kStartTimeoutMs) {
            *error = QStringLiteral("pulseaudio did not start: ") + QString::fromLocal8Bit(m_daemon.readAll());
            Stop();
            return false;
        }
        QThread::msleep(20);
    }
    m_strServer = QStringLiteral("unix:") + socket;
    // Set once the daemon has accepted a connection, so a failed Start leaves this process's
    // environment as it was.
    qputenv("PULSE_SERVER", m_strServer.toLocal8Bit());
    qputenv("PULSE_SINK", kSink);
    return true;
}

void CPulseNullSink::Stop()
{
    // The recorder is a client of the daemon, so it is stopped while its server still runs.
    StopProcess(m_recorder);
    StopProcess(m_daemon);
}

bool CPulseNullSink::StartRecording(int sampleRate, int channels, int latencyMs)
{
    // A recording still in progress is ended and its samples dropped, so the new one starts from
    // an empty buffer.
    StopProcess(m_recorder);
    m_recorded.clear();
    m_recorder.start(QStringLiteral("parec"),
                     {QStringLiteral("--server=%1").arg(m_strServer),
                      QStringLiteral("--device=%1.monitor").arg(kSink), QStringLiteral("--raw"),
                      QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(sampleRate),
                      QStringLiteral("--channels=%1").arg(channels), QStringLiteral("--latency-msec=%1").arg(latencyMs)});
    if (!m_recorder.waitForStarted(5000))
        return false;
    // The monitor stream needs a moment before it delivers.
    QThread::msleep(300);
    return m_recorder.state() == QProcess::Running;
}

const QByteArray& CPulseNullSink::Recorded()
{
    // Waiting makes QProcess read from the pipe without an event loop. It lasts up to 100 ms when
    // nothing arrives, so polling this method does not spin.
    m_recorder.waitForReadyRead(100);
    m_recorded += m_recorder.readAllStandardOutput();
    return m_recorded;
}

QByteArray CPulseNullSink::StopRecording()
{
    // Collects what is at hand, ends parec, then reads once more for the samples it wrote before
    // it ended.
    Recorded();
    StopProcess(m_recorder);
    m_recorded += m_recorder.readAllStandardOutput();
    QByteArray samples;
    // The swap gives the samples away without a copy and leaves the buffer empty.
    samples.swap(m_recorded);
    return samples;
}
