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
