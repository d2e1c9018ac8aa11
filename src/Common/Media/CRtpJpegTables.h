#pragma once

struct RtpJpegHeader;

// The quantisation tables of RTP/JPEG frames, 64 luminance then 64 chrominance values in
// zigzag order. Tables a first packet carries are kept for later frames that carry none;
// below Q 128, or before any table came, they are computed from Q (RFC 2435 Appendix A).
class CRtpJpegTables
{
public:
    static constexpr int kSize = 128;

    // The tables of the frame whose first packet is payload (read into header); they stay
    // valid until the next call.
    const unsigned char* Select(const RtpJpegHeader& header, const unsigned char* payload);

private:
    unsigned char m_cache[kSize] = {};
    unsigned char m_computed[kSize] = {};
    bool m_haveTables = false;
};
