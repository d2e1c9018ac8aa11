#pragma once

#include <QByteArray>

#include <cstdint>

// The Annex B start code put in front of every H.264 NAL unit.
inline constexpr char kAnnexBStartCode[4] = {0, 0, 0, 1};

// The scaling lists of an H.264 sequence parameter set, in raster order.
struct seq_parameter_set_rbsp_t
{
    int32_t ScalingList4x4[6][16];
    int32_t ScalingList8x8[6][64];
    int32_t UseDefaultScalingMatrixFlag[12];
};

// Appends one H.264 RTP payload (single NAL unit, STAP-A or FU-A) to frame in Annex B
// form. Answers 0 when taken, -1 when refused: an unsupported packet type, or a payload
// whose sizes do not fit its length (frame is then left as it was). written receives
// the bytes appended for single NAL units and fragments.
int FixRTP_H264Headers(QByteArray& frame, int* written, const char* payload, int length);

// Reads the picture size from an H.264 sequence parameter set starting at profile_idc.
// Answers 1 and writes width and height when the size fields were all present and give
// a sane picture; otherwise answers 0 and leaves them.
int find_sps_dimensions(const unsigned char* data, unsigned long length, seq_parameter_set_rbsp_t* sps, int* width,
                        int* height);

// Reads the size of an MPEG-4 Visual video object layer. Answers 1 when a VOL header
// was read (the size is written only for a rectangular layer), 0 when there is none,
// a marker bit is wrong or the header is cut short.
int mp4_parse_vol(const unsigned char* data, int length, int* width, int* height);
