#pragma once

#include "CPtzVariables.h"

namespace Pivora {

// Turns one command line of a serial protocol definition ("NNN:KEY:CCC:items") into its bytes.
// Items are separated by commas; each computes one byte (a string item one per character) from
// constants (hNN, three-digit decimals, 'c'), variables (vXX), bytes already computed (dNN) and
// operators applied from left to right. A line is taken whole or refused whole.
class CPtzLineEvaluator
{
public:
    // A relay packet carries at most this many serial bytes.
    static constexpr int kMaxBytes = 48;

    explicit CPtzLineEvaluator(const CPtzVariables& variables);

    // The byte count, with the bytes in out (kMaxBytes long); 0 for an absent function (count 000);
    // -1 when the line is refused, out then left untouched and reason set.
    int Evaluate(const char* line, unsigned char* out, const char** reason = nullptr) const;
    // One item starting at *cursor into out[*index]; a string item writes several bytes and leaves
    // *index on its last one (the caller steps past it). Bytes go no further than out[limit - 1].
    // 0, or -1 with reason set. *cursor is left where the item ended.
    int EvaluateItem(unsigned char* out, int limit, int* index, const char** cursor,
                     const char** reason = nullptr) const;

    // accumulator op operand, wrapping at 32 bits; false for a division or remainder by 0.
    static bool Operate(int accumulator, int operand, char op, int* result);
    // The value of a hexadecimal digit; 0 for any other character.
    static unsigned char HexValue(char c);

private:
    const CPtzVariables& m_variables;
};

} // namespace Pivora
