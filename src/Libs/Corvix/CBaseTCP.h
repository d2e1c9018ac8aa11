#pragma once

#include "CBaseRTP.h"

namespace Corvix {

// A device whose RTP comes interleaved on its RTSP connection.
class CBaseTCP : public CBaseRTP
{
public:
    explicit CBaseTCP(const DEV_CREATE_PARAM* param) : CBaseRTP(param) {}
};

} // namespace Corvix
