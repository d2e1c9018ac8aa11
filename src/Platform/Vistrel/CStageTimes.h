#pragma once

#include "VistrelExport.h"

#include <cstdint>

namespace Vistrel {

// Processor time the live path spends in each of its stages, summed over all threads: off
// unless a measurement switches it on, then two reads of the thread's clock per stage.
class VISTREL_CLASS CStageTimes
{
public:
    enum Stage { Decode, Scale, Convert, Paint, StageCount };
    // Pictures replaced by a newer one before the window drew them.
    enum Event { Replaced, EventCount };

    static void SetEnabled(bool on);
    // Thread CPU seconds spent in the stage, and the times it ran, while measuring.
    static double Seconds(Stage stage);
    static uint64_t Runs(Stage stage);
    static void Count(Event event, uint64_t times = 1);
    static uint64_t Events(Event event);

    // Spreads of times in 0.1-ms steps up to 1 s, longer ones in the last: the gap between
    // two stores of one view, the delay from a store to the paint that draws it, and how
    // late a display frame's paint comes after its due time.
    enum Spread { StoreGap, StoreToPaint, FrameLate, SpreadCount };
    // Microseconds of a steady clock while measuring, else 0.
    static int64_t Stamp();
    static void Sample(Spread spread, int64_t microseconds);
    // The spread's samples, its quantile (0..1) and the samples above a time, in microseconds.
    static uint64_t Samples(Spread spread);
    static int64_t Quantile(Spread spread, double quantile);
    static uint64_t Above(Spread spread, int64_t microseconds);

    // Adds the thread time from its construction to its end to the stage.
    class Scope
    {
    public:
        explicit Scope(Stage stage);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Stage m_stage;
        int64_t m_start;
    };
};

} // namespace Vistrel
