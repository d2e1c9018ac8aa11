#pragma once

// Marks the names that libLedgrin exports; everything else stays hidden.
#define LEDGRIN_EXPORT __attribute__((visibility("default")))
