#pragma once

#include <QProcess>
#include <QString>

// GStreamer's RTSP server on 127.0.0.1, run by the script beside this file: one clip at
// /stream1, /stream2 and /1/stream1 to /4/stream1, RTP over TCP and UDP, RTSP over HTTP on
// the same port.
class RtspTestServer
{
public:
    enum Auth { None, Basic, Digest };

    ~RtspTestServer();

    // Starts on the given port, or on a free one for 0; false when it did not come up.
    bool Start(const QString& clip, Auth auth = None, const QString& user = QString(),
               const QString& password = QString(), quint16 port = 0);
    // Starts without authentication on a free port, counting the video frames it sends on /stream1.
    bool StartCounting(const QString& clip);
    void Stop();
    // H.264 parameter sets and small units in STAP-A packets, from the next start.
    void SetAggregate(bool on) { m_aggregate = on; }
    quint16 Port() const { return m_port; }
    qint64 ProcessId() const { return m_process.processId(); }
    // The video frames sent on /stream1 over all its sessions so far; -1 when the server does
    // not count or does not answer.
    long long FramesSent();

    // A Matroska clip of the test pattern made by ffmpeg ("h264", "mjpeg" or "m4v"), made
    // once per process in a temporary folder; empty when ffmpeg fails. The H.264 clip has a
    // 1 kHz tone too, which the server sends as G.711 A-law.
    static QString Clip(const QString& codec);
    // A free port below the kernel's range for outgoing connections, for a server that a test
    // stops and starts again on the same port: while it is down no connection can take it.
    static quint16 RestartablePort();

private:
    bool Launch(const QStringList& arguments);

    QProcess m_process;
    quint16 m_port = 0;
    bool m_aggregate = false;
};
