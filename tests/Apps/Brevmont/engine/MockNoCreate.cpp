// A library that looks like a device plug-in but cannot create objects.
#include "YVOExport.h"

YVO_EXPORT int YVOGetProtocolID()
{
    return 0;
}
