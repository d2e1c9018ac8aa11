#pragma once

#include <cstdint>

struct RECEIVE_BUF;
struct _YVONOTIFYMSG;

// What a search connection reports to the search object that owns it.
class IBrySearchOwner
{
public:
    virtual ~IBrySearchOwner() = default;
    // A playback video, audio or thumbnail packet of an opened channel; on an I/O
    // thread, inside the receive loop: valid during the call only.
    virtual void OnPlaybackStream(const RECEIVE_BUF& frame) = 0;
    // A record information reply (one of the record requests): the payload of codes
    // 33, 48, 51, 53 and 89, the pending entry of codes 90 to 92. Without the
    // connection's locks.
    virtual void OnRecStatus(const void* data, uint32_t code) = 0;
    // Messages 1, 2, 5 and 55; without the connection's locks.
    virtual void OnSearchMessage(_YVONOTIFYMSG& message) = 0;
    // A pause reply came: true when message 5 is due, which also marks it reported.
    virtual bool TakePauseReport() = 0;
    // The capability text's sync-playback flag.
    virtual void SetSyncPlayback(bool on) = 0;
};
