/*
 * Translates type numbers by linear search through small constant tables, with a separate table
 * for searching and for reading event records.
 */
#include "BryEventTypeMaps.h"

#include <cstddef>

namespace {

struct Pair {
    unsigned int from;
    unsigned int to;
};

// This table and the next are not inverses: type 14 is bit 1 in a search mask, but number 2 in an
// event record.
constexpr Pair kEventBits[] = {{14, 1}, {2, 4}, {6, 8}, {3, 16}, {13, 32}};
constexpr Pair kEventNumbers[] = {{2, 14}, {3, 2}, {4, 6}, {5, 3}, {6, 13}};
// The recorder's VA numbers are the indexes of this table.
constexpr unsigned int kVATypes[] = {16, 33, 18, 19, 20, 39, 22, 38};
constexpr unsigned int kVANumberCount = sizeof(kVATypes) / sizeof(kVATypes[0]);

template <size_t N>
unsigned int Look(const Pair (&table)[N], unsigned int value)
{
    for (const Pair& pair : table) {
        if (pair.from == value)
            return pair.to;
    }
    return value;
}

} // namespace

unsigned int Ardova2BryEventType(unsigned int type)
{
    return Look(kEventBits, type);
}

unsigned int Bry2ArdovaEventType(unsigned int code)
{
    return Look(kEventNumbers, code);
}

unsigned int Ardova2BryVAEventType(unsigned int type)
{
    // The position is the answer: type 39 stands at index 5 and gives 5, so reordering the table
    // changes both directions.
    for (unsigned int number = 0; number < kVANumberCount; ++number) {
        if (kVATypes[number] == type)
            return number;
    }
    return ~0u;
}

unsigned int Bry2ArdovaVAEventType(unsigned int code)
{
    return code < kVANumberCount ? kVATypes[code] : 0;
}
