#pragma once

#include "RTPFrame.h"

class CSDP;

// What the depacketiser needs of the RTSP client that owns it.
class IRTPOwner
{
public:
    virtual ~IRTPOwner() = default;

    // The session description whose media the packets belong to; null when there is none.
    virtual CSDP* GetSDP() = 0;
    // False while the stream is not open: completed frames are then dropped.
    virtual bool IsOpened() = 0;
    // Called for every frame with the time of the packet's header extension, or with
    // null when the packet carries none; true means the frame is to be skipped.
    virtual bool UpdateReceivedTime(const RTPFrame::Time* time) = 0;
};
