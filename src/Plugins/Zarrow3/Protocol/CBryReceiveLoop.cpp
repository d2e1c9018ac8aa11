#include "CBryReceiveLoop.h"

#include "CBryReceiveBuffer.h"
#include "PACKET_HEADER.h"

#include <cstring>

CBryReceiveLoop::Result CBryReceiveLoop::Run(CBryReceiveBuffer& buffer, IBryPacketDispatcher& dispatcher)
{
    while (buffer.Size() >= Bry::kHeaderSize) {
        const uint8_t* bytes = buffer.Data();
        const size_t skip = FindMagic(bytes, buffer.Size() - Bry::kHeaderSize + 1);
        if (skip > 0) {
            buffer.Consume(skip);
            continue;
        }
        const CBryStep step = dispatcher.Dispatch(bytes, buffer.Size());
        if (step.kind == CBryStep::ProtocolError)
            return ProtocolError;
        if (step.kind == CBryStep::NeedMore) {
            if (step.bytes > Bry::kMaxPacketSize)
                return ProtocolError;
            buffer.Reserve(step.bytes);
            break;
        }
        buffer.Consume(step.bytes < Bry::kHeaderSize ? Bry::kHeaderSize : step.bytes);
    }
    return Ok;
}

// Looks among the first count offsets for the whole magic; an offset whose 8
// bytes are the magic is a packet start.
size_t CBryReceiveLoop::FindMagic(const uint8_t* bytes, size_t count)
{
    size_t offset = 0;
    while (offset < count) {
        const void* found = std::memchr(bytes + offset, Bry::kMagic[0], count - offset);
        if (!found)
            return count;
        offset = size_t(static_cast<const uint8_t*>(found) - bytes);
        if (Bry::StartsWithMagic(bytes + offset))
            return offset;
        ++offset;
    }
    return count;
}
