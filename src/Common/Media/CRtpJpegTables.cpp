/*
 * Picks the quantisation tables for a JPEG frame: tables found in the payload go into a member
 * cache, and otherwise the caller gets either that cache or tables computed from Q.
 */
#include "CRtpJpegTables.h"

#include "CDecodeMjpeg.h"
#include "RtpJpegHeader.h"

#include <cstring>

namespace {

constexpr int kTableBytes = 64;

} // namespace

const unsigned char* CRtpJpegTables::Select(const RtpJpegHeader& header, const unsigned char* payload)
{
    if (header.tableCount > 0) {
        const unsigned char* received = payload + header.tableOffset;
        // A single table serves for chrominance too until a frame brings both.
        if (!m_haveTables || header.tableCount == 2)
            std::memcpy(m_cache + kTableBytes, received + (header.tableCount == 2 ? kTableBytes : 0), kTableBytes);
        // When one table arrives after an earlier set, the cached chrominance half stays.
        std::memcpy(m_cache, received, kTableBytes);
        m_haveTables = true;
        return m_cache;
    }
    if (header.q < 128 || !m_haveTables) {
        CDecodeMjpeg::MakeQTables(header.q, m_computed, m_computed + kTableBytes);
        return m_computed;
    }
    return m_cache;
}
