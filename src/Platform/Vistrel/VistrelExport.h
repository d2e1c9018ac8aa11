#pragma once

// The display library's exported C functions.
#define VISTREL_EXPORT extern "C" __attribute__((visibility("default")))
// The display library's exported classes.
#define VISTREL_CLASS __attribute__((visibility("default")))
