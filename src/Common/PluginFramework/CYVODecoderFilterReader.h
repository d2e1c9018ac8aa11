#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// Reads the decoder filter parameter text ("FilterItems" with one "FilterItem"
// per filter, each with "Type" and "Enable") into its known filters.
class CYVODecoderFilterReader
{
public:
    struct Item {
        uint32_t type;
        bool enable;
    };

    // The items of known filter types in document order; empty for a text that
    // is not well-formed.
    static std::vector<Item> Read(const QString& xml);
};
