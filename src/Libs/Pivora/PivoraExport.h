#pragma once

// Names of libPivora that its users link against; everything else stays hidden.
#define PIVORA_EXPORT __attribute__((visibility("default")))
