#pragma once

#include "CArdovaTCP.h"

namespace Corvix {

// One opened channel of a recorder: a tunnelled camera device made from the recorder's
// creation record, so its requests go to the recorder with the channel in their paths
// (/1/stream1 for channel 0) and its reports carry the recorder's id.
class CArdovaNVRTCP_CH : public CArdovaTCP
{
public:
    explicit CArdovaNVRTCP_CH(const DEV_CREATE_PARAM* param) : CArdovaTCP(param) {}
};

} // namespace Corvix
