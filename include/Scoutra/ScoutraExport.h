#pragma once

// Names of libScoutra that the program may use; everything else stays hidden.
#define SCOUTRA_EXPORT __attribute__((visibility("default")))
