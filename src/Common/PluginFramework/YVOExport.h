#pragma once

// Exported plug-in functions: C names, visible outside the library.
#define YVO_EXPORT extern "C" __attribute__((visibility("default")))
