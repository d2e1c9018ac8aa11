#pragma once

// Time keeping shared by the benchmarks.
class CBenchClock
{
public:
    // CPU time this process has used so far, in seconds.
    static double CpuSeconds();
    // CPU time the calling thread has used so far, in seconds.
    static double ThreadCpuSeconds();
    // Keeps the calling thread's Qt events running for ms milliseconds.
    static void Pump(int ms);
};
