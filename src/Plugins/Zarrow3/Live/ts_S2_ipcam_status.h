#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

// A recorder's camera status as its last status reply told it: count entries of
// 88 bytes (format 0), or the extended block of up to 32 entries of 144 bytes (format 1).
struct ts_S2_ipcam_status {
    static constexpr size_t kEntrySize = 88;
    static constexpr size_t kExtendedEntrySize = 144;
    static constexpr size_t kExtendedBlockSize = 4616;
    static constexpr size_t kExtendedEntriesOffset = 8;
    static constexpr uint32_t kExtendedEntryCount = 32;
    // Replies announcing more entries are skipped.
    static constexpr uint32_t kMaxEntries = 1024;

    enum Format : uint32_t { kFormatEntries = 0, kFormatExtended = 1 };

    uint32_t count = 0;
    std::vector<uint8_t> entries;
    QString firmware;
    uint32_t format = kFormatEntries;
    std::vector<uint8_t> extended;

    // The entries to report: a pointer to the first, their size and number; null when none.
    const uint8_t* Entries(size_t& entrySize, uint32_t& number) const;
};
