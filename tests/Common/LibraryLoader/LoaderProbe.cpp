// Exports two functions under unmangled names, with different results, for lookup by name.
#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))

PROBE_EXPORT int ProbeA()
{
    return 1;
}

PROBE_EXPORT int ProbeB()
{
    return 2;
}
