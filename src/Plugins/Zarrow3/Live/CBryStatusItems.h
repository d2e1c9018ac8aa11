#pragma once

#include "CYVOChannelStatus.h"

#include <vector>

struct ts_S2_ipcam_status;

// Turns a recorder's camera status entries into the status items the engine reads:
// per entry connection, recording, rates, codec, resolution, first text and
// firmware, and for extended entries two further values.
class CBryStatusItems
{
public:
    static void Append(const ts_S2_ipcam_status& status, std::vector<CYVOChannelStatus>& items);

private:
    static void AppendEntry(const uint8_t* entry, bool extended, const QString& firmware,
                            std::vector<CYVOChannelStatus>& items);
};
