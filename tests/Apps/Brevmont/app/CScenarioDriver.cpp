/*
 * Runs queued steps one after another from a timer in the program's own event loop. slotTick calls
 * the current step on each tick until it returns true or its tries run out, then moves on to the
 * next. Failures collect on the way and Report prints them at the end. Queue the steps before
 * Start, since a tick that finds none left stops the timer.
 */
#include "CScenarioDriver.h"

#include <cstdio>

namespace {

// 1500 tries at 20 ms give a step about 30 s before it counts as timed out.
constexpr int kTickMs = 20;
constexpr int kMaxTries = 1500;

QtMessageHandler g_previousHandler = nullptr;

void WatchMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Printed at once, outside the collected failures, so the result of Report does not reflect
    // it.
    if (message.contains(QLatin1String("No such signal")) || message.contains(QLatin1String("No such slot"))
        || message.contains(QLatin1String("[ConnectChecked] ERROR")))
        std::fprintf(stdout, "FAIL connection: %s\n", qPrintable(message));
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

CScenarioDriver::CScenarioDriver()
{
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &CScenarioDriver::slotTick);
}

void CScenarioDriver::Add(const QString& name, Step step)
{
    m_steps.append({name, std::move(step)});
}

void CScenarioDriver::Start()
{
    m_timer.start();
}

void CScenarioDriver::Check(bool condition, const QString& what)
{
    if (!condition)
        m_failures.append(QStringLiteral("%1: %2").arg(m_nCurrent < m_steps.size() ? m_steps.at(m_nCurrent).first
                                                                                   : QStringLiteral("end"),
                                                         what));
}

void CScenarioDriver::slotTick()
{
    if (IsFinished()) {
        m_timer.stop();
        return;
    }
    // A step may open a modal loop that runs further ticks: no step runs inside another.
    static bool running = false;
    if (running)
        return;
    running = true;
    const bool done = m_steps.at(m_nCurrent).second();
    running = false;
    if (done) {
        ++m_nCurrent;
        m_nTries = 0;
    } else if (++m_nTries > kMaxTries) {
        // Reported before the index moves on, so that the failure carries the name of the step
        // that hung.
        Check(false, QStringLiteral("timed out"));
        ++m_nCurrent;
        m_nTries = 0;
    }
}

bool CScenarioDriver::Report() const
{
    for (const QString& note : m_notes)
        std::fprintf(stdout, "NOTE %s\n", qPrintable(note));
    for (const QString& failure : m_failures)
        std::fprintf(stdout, "FAIL %s\n", qPrintable(failure));
    if (!IsFinished())
        std::fprintf(stdout, "FAIL unfinished at step %d\n", m_nCurrent);
    std::fflush(stdout);
    return m_failures.isEmpty() && IsFinished();
}

void CScenarioDriver::WatchConnectionWarnings()
{
    g_previousHandler = qInstallMessageHandler(&WatchMessage);
}
