#include "CDecoder.h"

// The motion vectors of a decoded picture. The decoders do not fill any yet, so
// callers only ever hold and free null records.
struct _MVINFO
{
};

void CDecoder::FreeMV(_MVINFO* info)
{
    delete info;
}
