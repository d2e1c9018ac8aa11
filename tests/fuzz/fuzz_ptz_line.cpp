/*
 * Evaluates command lines against variables taken from the input and traps when the byte count is
 * outside -1 to kMaxBytes. The text is tried twice: whole as one line, then through the definition
 * parser, whose kLineCount lines get the same check.
 */
#include "CPtzDefinition.h"
#include "CPtzLineEvaluator.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr std::size_t kIntegers = 8;
// Eight 4-byte integers and three 2-byte positions: 32 + 6 = 38 bytes.
constexpr std::size_t kPrefix = kIntegers * 4 + 6;

void CheckLine(const Pivora::CPtzVariables& variables, const char* line)
{
    unsigned char out[Pivora::CPtzLineEvaluator::kMaxBytes];
    const int count = Pivora::CPtzLineEvaluator(variables).Evaluate(line, out);
    if (count < -1 || count > Pivora::CPtzLineEvaluator::kMaxBytes)
        __builtin_trap();
}

} // namespace

// The first bytes give the variables' values; the rest is evaluated as one command line and read
// as a definition text whose every line is evaluated in turn.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < kPrefix)
        return 0;
    Pivora::CPtzVariables variables;
    int* integers[kIntegers] = {&variables.nAddress,    &variables.nPanSpeed,    &variables.nTiltSpeed,
                                &variables.nPresetNum,  &variables.nAutoScanNum, &variables.nTourNum,
                                &variables.nPatternNum, &variables.nControl};
    // Copied bytewise, since data need not be aligned for int; the values take the host's byte
    // order and no range is imposed.
    for (std::size_t i = 0; i < kIntegers; ++i)
        std::memcpy(integers[i], data + 4 * i, 4);
    std::memcpy(variables.byPanPos, data + 32, 2);
    std::memcpy(variables.byTiltPos, data + 34, 2);
    std::memcpy(variables.byZoomPos, data + 36, 2);

    std::vector<char> text(data + kPrefix, data + size);
    // The text needs its terminator; an input of exactly 38 bytes gives an empty line.
    text.push_back('\0');
    CheckLine(variables, text.data());
    auto definition = std::make_unique<Pivora::CPtzDefinition>();
    definition->Parse(text.data());
    for (int n = 0; n < Pivora::CPtzDefinition::kLineCount; ++n)
        CheckLine(variables, definition->Line(n));
    return 0;
}
