#pragma once

#include <cstdint>

class CBryLiveCmdManager;
struct RECEIVE_BUF;
struct _YVONOTIFYMSG;

// What a live connection reports to the live object that owns it.
class IBryLiveOwner
{
public:
    virtual ~IBryLiveOwner() = default;
    // A complete video or audio packet; on an I/O thread, under the connection's state mutex.
    virtual void OnLiveFrame(const RECEIVE_BUF& frame) = 0;
    // Message 1 (connected) or 2 (disconnected), without the connection's locks.
    virtual void OnLiveMessage(_YVONOTIFYMSG& message) = 0;
    // The connection failed while it reports; comes before message 2.
    virtual void OnLiveFailed() = 0;
    // The channels the connection selects right after each login.
    virtual uint32_t LoginSelection(const CBryLiveCmdManager& connection) = 0;
};
