/*
 * Begins with negated counters, so that adding the later readings leaves the growth: -100 + 350 is
 * 250. Finish must therefore run only once.
 */
#include "CMeasuredTime.h"

#include "CSystemFigures.h"
#include "RtspTestServer.h"

CMeasuredTime::CMeasuredTime(RtspTestServer& server)
    : m_server(server), m_sent(-server.FramesSent()),
      m_serverCpu(-CSystemFigures::CpuSeconds(server.ProcessId()))
{
    m_clock.start();
}

void CMeasuredTime::Finish()
{
    m_seconds = double(m_clock.elapsed()) / 1000;
    m_sent += m_server.FramesSent();
    m_serverCpu += CSystemFigures::CpuSeconds(m_server.ProcessId());
}
