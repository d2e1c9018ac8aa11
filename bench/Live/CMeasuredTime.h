#pragma once

#include <QElapsedTimer>

class RtspTestServer;

// The measured time of one side of a step: its length, the video frames the server sent on
// the streams meanwhile and the server's CPU time.
class CMeasuredTime
{
public:
    // Starts the measured time.
    explicit CMeasuredTime(RtspTestServer& server);

    void Finish();
    double Seconds() const { return m_seconds; }
    long long FramesSent() const { return m_sent; }
    double ServerCpuSeconds() const { return m_serverCpu; }

private:
    RtspTestServer& m_server;
    QElapsedTimer m_clock;
    long long m_sent = 0;
    double m_serverCpu = 0;
    double m_seconds = 0;
};
