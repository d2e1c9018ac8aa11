#pragma once

// Time keeping shared by the benchmarks.
class CBenchClock
{
public:
    // CPU time this process has used so far, in seconds.
    static double CpuSeconds();
    // Keeps the calling thread's Qt events running for ms milliseconds.
    static void Pump(int ms);
};
