/*
 * Runs the Python RTSP server script as a child process and talks to it through its arguments, its
 * standard output and signals. Start and StartCounting build the argument list and pass it to
 * Launch, which replaces a running server and waits for the line that carries the port. FramesSent
 * later asks the same process for a count with a signal and reads the answer from the same output,
 * so replies must be read in order. Clip makes the media files the server plays, and keeps them
 * for the life of the test process.
 */
#include "RtspTestServer.h"

#include "CTestMediaClip.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTemporaryDir>

#include <algorithm>

#include <signal.h>

namespace {

const char* AuthName(RtspTestServer::Auth auth)
{
    switch (auth) {
    case RtspTestServer::Basic: return "basic";
    case RtspTestServer::Digest: return "digest";
    default: return "none";
    }
}

} // namespace

RtspTestServer::~RtspTestServer()
{
    Stop();
}

bool RtspTestServer::Start(const QString& clip, Auth auth, const QString& user, const QString& password, quint16 port)
{
    // Port 0 lets the server bind a free port itself, so parallel runs cannot race for one.
    QStringList arguments = {QString::number(port), clip, user, password, AuthName(auth)};
    if (m_aggregate)
        arguments << QStringLiteral("aggregate");
    return Launch(arguments);
}

quint16 RtspTestServer::RestartablePort()
{
    // With the usual start of 32768 the candidates are 20768 to 32767, as the upper bound of
    // bounded is exclusive. The limits 1025 and 1024 keep the range non-empty and out of the
    // privileged ports even when the kernel's range starts very low or cannot be parsed.
    int firstEphemeral = 32768;
    QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    if (range.open(QIODevice::ReadOnly))
        firstEphemeral = std::max(1025, range.readAll().simplified().split(' ').value(0).toInt());
    const int lowest = std::max(1024, firstEphemeral - 12000);
    for (int attempt = 0; attempt < 200; ++attempt) {
        const auto port = quint16(QRandomGenerator::global()->bounded(lowest, firstEphemeral));
        // The probe closes at the end of each pass, so the port it proved free is released again
        // before the caller uses it.
        QTcpServer probe;
        if (probe.listen(QHostAddress::LocalHost, port))
            return port;
    }
    return 0;
}

bool RtspTestServer::StartCounting(const QString& clip)
{
    // The empty user and password hold their places, since the arguments go by position; "count"
    // stands where Start puts "aggregate", so SetAggregate has no effect here.
    return Launch({"0", clip, QString(), QString(), AuthName(None), "count"});
}

long long RtspTestServer::FramesSent()
{
    // The signal asks for one line of the form "sent 123", which gives 123. A stopped server, five
    // seconds without output or a line of another form gives -1.
    if (m_process.state() != QProcess::Running || ::kill(pid_t(m_process.processId()), SIGUSR1) != 0)
        return -1;
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(5000))
            return -1;
    }
    const QList<QByteArray> words = m_process.readLine().simplified().split(' ');
    return words.size() == 2 && words[0] == "sent" ? words[1].toLongLong() : -1;
}

bool RtspTestServer::Launch(const QStringList& arguments)
{
    Stop();
    const QString script = qEnvironmentVariable("BREVMONT_SOURCE_DIR") + "/tests/Support/RtspServer/rtsp-test-server";
    // Errors of the script go straight to the test's own error output, which leaves standard
    // output to the lines parsed here.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start("/usr/bin/python3", QStringList{script} + arguments);
    if (!m_process.waitForStarted(5000))
        return false;
    // Ends when a whole line is there or the process has exited. After an exit without output the
    // line is empty, does not split into two words, and the port becomes 0.
    while (m_process.state() == QProcess::Running && !m_process.canReadLine())
        m_process.waitForReadyRead(200);
    const QList<QByteArray> words = m_process.readLine().simplified().split(' ');
    m_port = words.size() == 2 && words[0] == "ready" ? words[1].toUShort() : 0;
    return m_port != 0;
}

void RtspTestServer::Stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // A server that ignores the polite request for five seconds is killed, so the process object
    // is free for the next start.
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString RtspTestServer::Clip(const QString& codec)
{
    static QTemporaryDir folder;
    static QMap<QString, QString> made;
    // A failed attempt is remembered as an empty path, so ffmpeg is not run again for that codec.
    if (made.contains(codec))
        return made[codec];
    const QString path = QDir(folder.path()).filePath("clip." + codec + ".mkv");
    QStringList arguments = {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25"};
    // No B-frames, and a key frame at least every 25 frames, which is once a second at this rate.
    if (codec == "h264")
        arguments << "-f" << "lavfi" << "-i" << "sine=frequency=1000:sample_rate=8000" << "-c:a" << "pcm_s16le"
                  << "-c:v" << "libx264" << "-bf" << "0" << "-g" << "25" << "-pix_fmt" << "yuv420p";
    else if (codec == "h265")
        arguments << "-c:v" << "libx265" << "-x265-params" << "log-level=error:bframes=0" << "-g" << "25"
                  << "-pix_fmt" << "yuv420p";
    else if (codec == "mjpeg")
        arguments << "-c:v" << "mjpeg" << "-huffman" << "default" << "-pix_fmt" << "yuvj420p";
    else
        arguments << "-c:v" << "mpeg4" << "-bf" << "0" << "-g" << "25";
    arguments << "-t" << "30";
    made[codec] = CTestMediaClip::Make(arguments, path) ? path : QString();
    return made[codec];
}
