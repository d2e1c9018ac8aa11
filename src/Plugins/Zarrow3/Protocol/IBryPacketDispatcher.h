#pragma once

#include <cstddef>
#include <cstdint>

// What one dispatch step did with the packet at the start of the bytes.
struct CBryStep {
    enum Kind { NeedMore, Consumed, ProtocolError };
    Kind kind = NeedMore;
    size_t bytes = 0;   // Consumed: the packet's size; NeedMore: the whole packet's size when known

    static CBryStep Done(size_t size) { return {Consumed, size}; }
    static CBryStep Wait(size_t size) { return {NeedMore, size}; }
    static CBryStep Error() { return {ProtocolError, 0}; }
    // Complete when available bytes hold the packet of the given size.
    static CBryStep Packet(size_t size, size_t available) { return available >= size ? Done(size) : Wait(size); }
};

// The packet types and control codes one kind of connection handles. Dispatch
// gets a packet that starts with the magic and at least the 76-byte header.
class IBryPacketDispatcher
{
public:
    virtual ~IBryPacketDispatcher() = default;
    virtual CBryStep Dispatch(const uint8_t* packet, size_t available) = 0;
};
