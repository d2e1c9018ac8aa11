/*
 * Runs a Python script as an RTSP server in a child process and makes the clips it plays. Start
 * ends an earlier server, launches the script and returns when it has printed its first line; Stop
 * also runs from the destructor, so no server outlives its object.
 */
#include "RtspTestServer.h"

#include "CTestMediaClip.h"

#include <QDir>
#include <QHostAddress>
#include <QMap>
#include <QTcpServer>
#include <QTemporaryDir>

namespace {

quint16 FreePort()
{
    // Port 0 lets the system pick; the probe closes on return, leaving the port for the script to
    // bind.
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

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
    Stop();
    m_port = port ? port : FreePort();
    const QString script = qEnvironmentVariable("BREVMONT_SOURCE_DIR") + "/tests/Plugins/Zarrow4/Live/rtsp-test-server";
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start("/usr/bin/python3", {script, QString::number(m_port), clip, user, password, AuthName(auth)});
    if (!m_process.waitForStarted(5000))
        return false;
    // A script that exits early ends the wait too, and the line read next decides.
    while (m_process.state() == QProcess::Running && !m_process.canReadLine())
        m_process.waitForReadyRead(200);
    return m_process.readLine().trimmed() == "ready";
}

void RtspTestServer::Stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString RtspTestServer::Clip(const QString& codec)
{
    static QTemporaryDir folder;
    static QMap<QString, QString> made;
    // A failed clip is kept as an empty string, so it is not tried again.
    if (made.contains(codec))
        return made[codec];
    const QString path = QDir(folder.path()).filePath("clip." + codec + ".mkv");
    QStringList arguments = {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25", "-t", "30"};
    // No B-frames, and a key frame every 25 frames, one second at this rate.
    if (codec == "h264")
        arguments << "-c:v" << "libx264" << "-bf" << "0" << "-g" << "25" << "-pix_fmt" << "yuv420p";
    else if (codec == "mjpeg")
        arguments << "-c:v" << "mjpeg" << "-huffman" << "default" << "-pix_fmt" << "yuvj420p";
    else
        arguments << "-c:v" << "mpeg4" << "-bf" << "0" << "-g" << "25";
    made[codec] = CTestMediaClip::Make(arguments, path) ? path : QString();
    return made[codec];
}
