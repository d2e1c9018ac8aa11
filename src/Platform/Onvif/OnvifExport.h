#pragma once

// Names of libOnvif that other deliverables may use; everything else stays hidden.
#define ONVIF_EXPORT __attribute__((visibility("default")))
