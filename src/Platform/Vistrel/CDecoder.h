#pragma once

#include "VistrelExport.h"

struct _MVINFO;

// Records of the display library's decoding that callers hand back to it.
class VISTREL_CLASS CDecoder
{
public:
    // Frees a motion-vector record; null is allowed.
    static void FreeMV(_MVINFO* info);
};
