#pragma once

// The --help of the benchmarks that take no options of their own: asked before anything
// else runs, it prints the usage and the benchmark ends without making or measuring anything.
class CBenchUsage
{
public:
    // True when --help or -h is among the arguments; the usage is printed then.
    static bool Asked(int argc, char** argv, const char* usage);
};
