#include "CStageTimes.h"

#include <atomic>
#include <ctime>

namespace Vistrel {

namespace {

std::atomic<bool> g_enabled{false};
std::atomic<int64_t> g_nanoseconds[CStageTimes::StageCount];
std::atomic<uint64_t> g_runs[CStageTimes::StageCount];
std::atomic<uint64_t> g_events[CStageTimes::EventCount];

int64_t ThreadNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

} // namespace

void CStageTimes::SetEnabled(bool on)
{
    g_enabled = on;
}

double CStageTimes::Seconds(Stage stage)
{
    return stage >= 0 && stage < StageCount ? double(g_nanoseconds[stage].load()) / 1e9 : 0;
}

uint64_t CStageTimes::Runs(Stage stage)
{
    return stage >= 0 && stage < StageCount ? g_runs[stage].load() : 0;
}

void CStageTimes::Count(Event event, uint64_t times)
{
    if (g_enabled.load(std::memory_order_relaxed) && event >= 0 && event < EventCount)
        g_events[event].fetch_add(times, std::memory_order_relaxed);
}

uint64_t CStageTimes::Events(Event event)
{
    return event >= 0 && event < EventCount ? g_events[event].load() : 0;
}

CStageTimes::Scope::Scope(Stage stage)
    : m_stage(stage), m_start(g_enabled.load(std::memory_order_relaxed) ? ThreadNanoseconds() : -1)
{
}

CStageTimes::Scope::~Scope()
{
    if (m_start < 0)
        return;
    g_nanoseconds[m_stage].fetch_add(ThreadNanoseconds() - m_start, std::memory_order_relaxed);
    g_runs[m_stage].fetch_add(1, std::memory_order_relaxed);
}

} // namespace Vistrel
