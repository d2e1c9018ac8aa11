#pragma once

#include <QByteArray>

#include <cstdint>

// Reads the decoder configuration out of an elementary-stream frame as cameras send
// it (start codes included). Every search stays within the given bytes.
class CVideoParameterSets
{
public:
    // H.264: SPS and PPS; H.265: VPS, SPS and PPS; each behind a four-byte start code,
    // in stream order, access unit delimiters and SEI left out. MPEG-4 Visual: the bytes
    // in front of the first GOV or VOP, when they hold a VOL header. Empty when the frame
    // does not carry a complete set. The codec is an export record codec code.
    static QByteArray Extract(uint32_t codec, const uint8_t* data, int length);
    // Whether the frame holds a coded picture (a slice or a VOP), read up to its first
    // picture unit. A frame without any start code cannot be looked into and counts as a
    // picture.
    static bool HasPicture(uint32_t codec, const uint8_t* data, int length);
};
