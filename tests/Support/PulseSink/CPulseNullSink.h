#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A PulseAudio daemon started for a test with one null sink as its default output, in a
// runtime folder of its own, stopped by its own process id. Start points the PulseAudio
// clients of this process at it, so it must run before the first audio call.
class CPulseNullSink
{
public:
    CPulseNullSink() = default;
    ~CPulseNullSink();
    CPulseNullSink(const CPulseNullSink&) = delete;
    CPulseNullSink& operator=(const CPulseNullSink&) = delete;

    // False, with the reason, when the daemon did not come up.
    bool Start(QString* error);
    void Stop();
    bool IsRunning() const { return m_daemon.state() == QProcess::Running; }

    // Records what the sink plays as signed 16-bit little-endian samples. The recording asks
    // for the latency given; the sink plays with no less, so with a long one it takes the
    // samples of its players that much ahead of playing them.
    bool StartRecording(int sampleRate, int channels, int latencyMs = 10);
    // What has come so far; the recording goes on.
    const QByteArray& Recorded();
    QByteArray StopRecording();

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QProcess m_recorder;
    QByteArray m_recorded;
    QString m_strServer;
};
