#pragma once

#include <cstdint>

namespace Corvix {

// The header of one received RTP packet: seven words, each holding one 32-bit header word in
// its low half. Before CheckRTP they hold the packet's words as they lie in memory; after it
// word 0 holds the bit fields lowest first (version, padding, extension, CSRC count, marker,
// payload type, sequence number), words 1 and 2 the timestamp and SSRC, and, with the
// extension bit, word 3 the profile and length and words 4 to 6 the time extension.
struct RTP_HDR
{
    uint64_t word[7] = {};

    int Version() const { return int(word[0] & 3); }
    bool Extension() const { return (word[0] >> 3) & 1; }
    int CsrcCount() const { return int((word[0] >> 4) & 15); }
    bool Marker() const { return (word[0] >> 8) & 1; }
    int PayloadType() const { return int((word[0] >> 9) & 127); }
    uint16_t Sequence() const { return uint16_t(word[0] >> 16); }
    uint32_t Timestamp() const { return uint32_t(word[1]); }
    uint32_t NtpSeconds() const { return uint32_t(word[4]); }
    uint32_t NtpFraction() const { return uint32_t(word[5]); }
};

} // namespace Corvix
