/*
 * Builds the packets of a firmware upgrade: file name, size, data blocks and completion. Each
 * builder gets a zero-filled buffer with magic, type and code from one shared function, then adds
 * its own fields. Nothing is sent or remembered here, so sequence numbers and packet order are up
 * to the caller.
 */
#include "BRY_DVR_UPGRADE_CMD.h"

#include "PACKET_HEADER.h"

#include <algorithm>

CBryRequest::Buffer BRY_DVR_UPGRADE_CMD::Command(uint32_t code, size_t size)
{
    CBryRequest::Buffer packet(size, 0);
    std::copy_n(Bry::kMagic, Bry::kMagicSize, packet.begin());
    Bry::PutU32(packet.data(), Bry::kOffsetType, Bry::kTypeFirmware);
    Bry::PutU32(packet.data(), Bry::kOffsetCode, code);
    return packet;
}

CBryRequest::Buffer BRY_DVR_UPGRADE_CMD::FileName(const QByteArray& name)
{
    CBryRequest::Buffer packet = Command(kFileName, Bry::kHeaderSize + kFileNameSize);
    // A longer name is cut to kFileNameSize; a shorter one is padded by the zeros already there.
    std::copy_n(name.constData(), std::min(size_t(name.size()), kFileNameSize), packet.begin() + Bry::kHeaderSize);
    return packet;
}

CBryRequest::Buffer BRY_DVR_UPGRADE_CMD::Size(uint32_t size)
{
    CBryRequest::Buffer packet = Command(kSize);
    Bry::PutU32(packet.data(), kOffsetSize, size);
    return packet;
}

CBryRequest::Buffer BRY_DVR_UPGRADE_CMD::Data(uint32_t sequence, const char* bytes, uint32_t count)
{
    CBryRequest::Buffer packet = Command(kData, Bry::kHeaderSize + count);
    Bry::PutU32(packet.data(), kOffsetLength, count);
    Bry::PutU32(packet.data(), kOffsetSequence, sequence);
    // The caller must supply at least count readable bytes.
    std::copy_n(bytes, count, packet.begin() + Bry::kHeaderSize);
    return packet;
}

CBryRequest::Buffer BRY_DVR_UPGRADE_CMD::Complete()
{
    CBryRequest::Buffer packet = Command(kComplete);
    Bry::PutU32(packet.data(), kOffsetResult, 1);
    return packet;
}
