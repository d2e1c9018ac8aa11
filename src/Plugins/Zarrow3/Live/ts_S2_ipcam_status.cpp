#include "ts_S2_ipcam_status.h"

#include <algorithm>

const uint8_t* ts_S2_ipcam_status::Entries(size_t& entrySize, uint32_t& number) const
{
    number = 0;
    if (format == kFormatExtended) {
        if (extended.size() < kExtendedBlockSize)
            return nullptr;
        entrySize = kExtendedEntrySize;
        number = std::min(count, kExtendedEntryCount);
        return extended.data() + kExtendedEntriesOffset;
    }
    if (format != kFormatEntries || entries.size() < size_t(count) * kEntrySize)
        return nullptr;
    entrySize = kEntrySize;
    number = count;
    return entries.data();
}
