/*
 * Decodes the headers in front of the scan data of an RTP/JPEG payload. The position moves on
 * through main header, optional restart header and optional table header, and each part is checked
 * against the payload length before it is read.
 */
#include "RtpJpegHeader.h"

namespace {

constexpr int kTableBytes = 64;

int SizeFromByte(unsigned char value)
{
    // Sizes come in units of 8 pixels: 240 gives 1920.
    return value ? value * 8 : 2048;
}

} // namespace

bool ReadRtpJpegHeader(const unsigned char* payload, int length, RtpJpegHeader* header)
{
    if (!payload || !header || length < RtpJpegHeader::kMainHeaderSize)
        return false;
    // Filled aside and copied out at the end, so the caller's record is unchanged on failure.
    RtpJpegHeader read;
    read.fragmentOffset = payload[1] << 16 | payload[2] << 8 | payload[3];
    read.type = payload[4];
    read.q = payload[5];
    read.width = SizeFromByte(payload[6]);
    read.height = SizeFromByte(payload[7]);
    read.headerLength = RtpJpegHeader::kMainHeaderSize;
    if (read.type >= 64) {
        if (length < read.headerLength + RtpJpegHeader::kRestartHeaderSize)
            return false;
        read.restartInterval = payload[8] << 8 | payload[9];
        read.headerLength += RtpJpegHeader::kRestartHeaderSize;
    }
    if (read.q >= 128 && read.fragmentOffset == 0) {
        const int at = read.headerLength;
        if (length < at + RtpJpegHeader::kTableHeaderSize)
            return false;
        const int precision = payload[at + 1];
        const int tableLength = payload[at + 2] << 8 | payload[at + 3];
        // A length of 0 is accepted and leaves tableCount at 0; the precision byte then does not
        // matter.
        const bool usable = tableLength == 0 || ((tableLength == kTableBytes || tableLength == 2 * kTableBytes)
                                                 && precision == 0);
        if (!usable || length < at + RtpJpegHeader::kTableHeaderSize + tableLength)
            return false;
        read.tableCount = tableLength / kTableBytes;
        // Without a restart header, two tables start at 8 + 4 = 12 and the scan data at 12 + 128 =
        // 140.
        read.tableOffset = at + RtpJpegHeader::kTableHeaderSize;
        read.headerLength = read.tableOffset + tableLength;
    }
    *header = read;
    return true;
}
