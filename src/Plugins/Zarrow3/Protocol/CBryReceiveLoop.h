#pragma once

#include "IBryPacketDispatcher.h"

class CBryReceiveBuffer;

// Runs a dispatcher over everything buffered: bytes before the magic are skipped,
// each complete packet is handed on once, a partial packet stays for the next read.
class CBryReceiveLoop
{
public:
    enum Result { Ok, ProtocolError };

    static Result Run(CBryReceiveBuffer& buffer, IBryPacketDispatcher& dispatcher);

private:
    // Offset of the first possible magic start in the bytes, or size when none.
    static size_t FindMagic(const uint8_t* bytes, size_t size);
};
