#pragma once

#include "CRtpJpegTables.h"

// Rebuilds the JPEG header (JFIF) of an RTP/JPEG frame (RFC 2435) from the RTP/JPEG
// header of the frame's first packet, so that the frame can be handed on as a whole
// JPEG picture. One helper per stream; the state carries over between frames.
class CDecodeMjpeg
{
public:
    static constexpr int kHeaderSize = 623;
    static constexpr int kHeaderSizeWithRestart = 629;

    CDecodeMjpeg();

    // Takes the RTP payload of the first packet of a frame and answers the rebuilt
    // header, or null when the payload is too short for its headers or carries
    // quantisation tables this helper cannot use (the state is then unchanged).
    const unsigned char* SetJpegHeaderData(const unsigned char* payload, int length);
    // Bytes of the rebuilt header to use: with or without the restart segment.
    int FindJpegHeaderSize() const;
    // RTP/JPEG header length of the last first packet; its scan data starts there.
    int FindRtpjpegHeaderSize() const { return m_nRtpHeaderSize; }
    // The change bits of a first packet against the state, which takes the new
    // values; -1 for a payload that is too short or malformed.
    int CheckJpegConsistency(const unsigned char* payload, int length);

    // RFC 2435 tables for Q (1 to 99), 64 values each in zigzag order.
    static void MakeQTables(int q, unsigned char* luminance, unsigned char* chrominance);
    // A copy of the header template, 629 bytes with the restart segment, else 623.
    static void DoJpegJHeader(unsigned char* out, bool withRestart);

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }

private:
    void WriteTables(const unsigned char* payload);
    void WriteBigEndian16(int offset, int value);

    int m_nWidth = 320;
    int m_nHeight = 240;
    int m_nType = 1;
    int m_nQ = 75;
    int m_nRestartInterval = 0;
    int m_nRtpHeaderSize = 8;
    int m_nTableCount = 0;
    int m_nTableOffset = 0;
    bool m_bBuilt = false;
    unsigned char m_aHeader[kHeaderSizeWithRestart];
    CRtpJpegTables m_tables;
};
