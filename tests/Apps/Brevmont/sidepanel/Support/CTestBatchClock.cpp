/*
 * Keeps a locked list of the live test clocks, filled by the factory that Install sets and thinned
 * by the destructor, so that EndPeriod can wake them all.
 */
#include "CTestBatchClock.h"

#include <QMutex>

#include <algorithm>
#include <vector>

namespace {

QMutex g_clockLock;
std::vector<UI::CEventBatchClock*> g_clocks;

} // namespace

CTestBatchClock::~CTestBatchClock()
{
    QMutexLocker locker(&g_clockLock);
    g_clocks.erase(std::remove(g_clocks.begin(), g_clocks.end(), this), g_clocks.end());
}

void CTestBatchClock::Install()
{
    UI::CEventBatchClock::SetFactory([] {
        auto clock = std::make_unique<CTestBatchClock>();
        QMutexLocker locker(&g_clockLock);
        g_clocks.push_back(clock.get());
        return std::unique_ptr<UI::CEventBatchClock>(std::move(clock));
    });
}

// Clocks already made stay listed until they are destroyed.
void CTestBatchClock::Uninstall()
{
    UI::CEventBatchClock::SetFactory(nullptr);
}

// Wake runs under the lock, so it must not create or destroy a test clock on this thread.
void CTestBatchClock::EndPeriod()
{
    QMutexLocker locker(&g_clockLock);
    for (UI::CEventBatchClock* clock : g_clocks)
        clock->Wake();
}
