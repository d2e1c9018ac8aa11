#pragma once

#include "CEventBatchClock.h"

// The clock of the live event lists in a test: a period ends only when the test ends it.
class CTestBatchClock : public UI::CEventBatchClock
{
public:
    ~CTestBatchClock() override;

    // Every event list made while installed takes such a clock.
    static void Install();
    static void Uninstall();
    // Ends the current period of every event list.
    static void EndPeriod();

protected:
    std::optional<std::chrono::milliseconds> PeriodLength() const override { return std::nullopt; }
};
