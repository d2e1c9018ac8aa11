#pragma once

// The RTP/JPEG headers (RFC 2435) at the start of a payload: the main header, the restart
// marker header of types 64 to 127 and, in the first packet of a frame whose Q is 128 or
// more, the quantisation table header.
struct RtpJpegHeader
{
    static constexpr int kMainHeaderSize = 8;
    static constexpr int kRestartHeaderSize = 4;
    static constexpr int kTableHeaderSize = 4;

    int fragmentOffset = 0;
    int type = 0;
    int q = 0;
    // Pixels; a size byte of 0 stands for 2048.
    int width = 0;
    int height = 0;
    int restartInterval = 0;
    // Quantisation tables the packet carries (0, 1 or 2) and where they start.
    int tableCount = 0;
    int tableOffset = 0;
    // Bytes in front of the scan data.
    int headerLength = 0;
};

// False when the payload is too short for its headers, or carries tables other than 0, 64
// or 128 bytes of 8-bit values, or fewer table bytes than announced.
bool ReadRtpJpegHeader(const unsigned char* payload, int length, RtpJpegHeader* header);
