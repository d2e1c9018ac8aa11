/*
 * Gathers timings in process-wide atomic counters that any thread adds to without a lock. Scope
 * objects add a stage's processor time and runs, Count adds events, and Sample files a duration
 * into a histogram from which Quantile and Above are read. While switched off, new measurements
 * are dropped after one flag check. Nothing resets the counters, so totals carry on across
 * SetEnabled calls.
 */
#include "CStageTimes.h"

#include <algorithm>
#include <atomic>
#include <ctime>

namespace Vistrel {

namespace {

std::atomic<bool> g_enabled{false};
std::atomic<int64_t> g_nanoseconds[CStageTimes::StageCount];
std::atomic<uint64_t> g_runs[CStageTimes::StageCount];
std::atomic<uint64_t> g_events[CStageTimes::EventCount];
// Steps of 100 microseconds times 10000 cover one second; the extra slot at index kSteps takes all
// longer times.
constexpr int64_t kStepUs = 100;
constexpr int kSteps = 10000;
std::atomic<uint64_t> g_spreads[CStageTimes::SpreadCount][kSteps + 1];
std::atomic<int64_t> g_longest[CStageTimes::SpreadCount];

bool IsSpread(CStageTimes::Spread spread)
{
    return spread >= 0 && spread < CStageTimes::SpreadCount;
}

int64_t ThreadNanoseconds()
{
    timespec now{};
    // This clock advances only while the calling thread runs, so time spent waiting is not
    // counted.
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

int64_t CStageTimes::Stamp()
{
    if (!g_enabled.load(std::memory_order_relaxed))
        return 0;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

void CStageTimes::Sample(Spread spread, int64_t microseconds)
{
    if (!g_enabled.load(std::memory_order_relaxed) || !IsSpread(spread) || microseconds < 0)
        return;
    // 250 microseconds go into step 2; 1.5 s would be step 15000 and is held at 10000.
    g_spreads[spread][std::min<int64_t>(microseconds / kStepUs, kSteps)].fetch_add(1, std::memory_order_relaxed);
    int64_t longest = g_longest[spread].load(std::memory_order_relaxed);
    // A failed exchange reloads longest, so the loop ends as soon as this value is stored or
    // another thread has stored one at least as large.
    while (microseconds > longest && !g_longest[spread].compare_exchange_weak(longest, microseconds))
        ;
}

uint64_t CStageTimes::Samples(Spread spread)
{
    // A negative time makes Above start at step 0 and so count every sample.
    return Above(spread, -1);
}

int64_t CStageTimes::Quantile(Spread spread, double quantile)
{
    const uint64_t samples = Samples(spread);
    if (!samples)
        return 0;
    if (quantile >= 1)
        return g_longest[spread].load();
    // With 4 samples and quantile 0.5, wanted is 2 and the walk stops at the step holding the
    // third-smallest sample.
    const auto wanted = uint64_t(quantile * double(samples));
    uint64_t below = 0;
    for (int step = 0; step <= kSteps; ++step) {
        below += g_spreads[spread][step].load(std::memory_order_relaxed);
        // The answer is the step's upper edge, held to the longest sample seen: a lone sample of
        // 250 gives 250, not 300.
        if (below > wanted)
            return std::min((int64_t(step) + 1) * kStepUs, g_longest[spread].load());
    }
    return g_longest[spread].load();
}

uint64_t CStageTimes::Above(Spread spread, int64_t microseconds)
{
    if (!IsSpread(spread))
        return 0;
    uint64_t above = 0;
    // Whole steps past the time.
    const int64_t first = microseconds < 0 ? 0 : std::min<int64_t>(microseconds / kStepUs + 1, kSteps);
    // For 250 the count starts at step 3, so a sample of 260 is left out. Times of a second or
    // more count the whole last step.
    for (int64_t step = first; step <= kSteps; ++step)
        above += g_spreads[spread][step].load(std::memory_order_relaxed);
    return above;
}

CStageTimes::Scope::Scope(Stage stage)
    : m_stage(stage), m_start(g_enabled.load(std::memory_order_relaxed) ? ThreadNanoseconds() : -1)
{
}

CStageTimes::Scope::~Scope()
{
    // A negative start marks a scope begun while measuring was off; it adds nothing even if
    // measuring has begun since.
    if (m_start < 0)
        return;
    // The clock belongs to the thread, so a scope must end on the thread that began it. The stage
    // indexes the array unchecked and must be below StageCount.
    g_nanoseconds[m_stage].fetch_add(ThreadNanoseconds() - m_start, std::memory_order_relaxed);
    g_runs[m_stage].fetch_add(1, std::memory_order_relaxed);
}

} // namespace Vistrel
