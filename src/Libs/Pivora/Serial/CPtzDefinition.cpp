#include "CPtzDefinition.h"

#include "CStringLineParser.h"

#include <algorithm>
#include <cstring>

namespace Pivora {

namespace {

constexpr unsigned int kKeyAt = 4;
constexpr unsigned int kKeyLength = 3;
constexpr unsigned int kValueAt = 8;
constexpr unsigned int kNumberColonAt = 3;
constexpr int kHighestLine = 110;
constexpr int kNumberLimit = 100000000;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The decimal number at position at of the line; 0 when the line ends before it.
int NumberAt(const char* line, unsigned int length, unsigned int at)
{
    int value = 0;
    for (unsigned int i = at; i < length && IsDigit(line[i]) && value < kNumberLimit; ++i)
        value = value * 10 + (line[i] - '0');
    return value;
}

void ReadNumbers(const char* line, unsigned int length, int* numbers, int count)
{
    for (int i = 0; i < count; ++i)
        numbers[i] = NumberAt(line, length, kValueAt + 4u * static_cast<unsigned int>(i));
}

void ReadText(const char* line, unsigned int length, char* text)
{
    std::memset(text, 0, CPtzDefinition::kTextSize);
    if (length > kValueAt)
        std::memcpy(text, line + kValueAt, std::min<unsigned int>(length - kValueAt, CPtzDefinition::kTextSize - 1));
}

bool Fail(const char** reason, const char* why)
{
    if (reason)
        *reason = why;
    return false;
}

} // namespace

bool CPtzDefinition::Parse(const char* text, const char** reason)
{
    if (!text)
        return Fail(reason, "no text");
    CStringLineParser parser(text);
    if (CStringLineParser::sEOLMask[static_cast<unsigned char>(*text)] && !parser.GoNextLine())
        return true;
    while (*parser.GetPtr()) {
        const unsigned int length = parser.CopyUntil(nullptr, 0, CStringLineParser::sEOLMask);
        parser.ConsumeUntil(CStringLineParser::sEOLMask);
        if (!TakeLine(parser.GetString(), length, reason))
            return false;
        if (!parser.GoNextLine())
            break;
    }
    return true;
}

bool CPtzDefinition::TakeLine(const char* line, unsigned int length, const char** reason)
{
    if (length >= kLineSize)
        return Fail(reason, "a line is longer than 199 characters");
    if (line[0] == '-')
        return Fail(reason, "a negative line number");
    const int number = NumberAt(line, length, 0);
    if (length <= kNumberColonAt || line[kNumberColonAt] != ':' || !IsDigit(line[0]))
        return Fail(reason, "a line without its number and ':'");
    if (number > kHighestLine)
        return Fail(reason, "a line number above 110");
    std::memset(m_szLines[number], 0, kLineSize);
    std::memcpy(m_szLines[number], line, length);
    TakeHeader(line, length);
    return true;
}

void CPtzDefinition::TakeHeader(const char* line, unsigned int length)
{
    if (length < kKeyAt + kKeyLength)
        return;
    const struct {
        const char* key;
        char* text;
        int* numbers;
        int count;
    } fields[] = {
        {"MAK", szMaker, nullptr, 0},        {"MDL", szModel, nullptr, 0},       {"VER", szVersion, nullptr, 0},
        {"CAD", nullptr, nAddressRange, 3},  {"PSD", nullptr, nPanSpeedRange, 3}, {"TSD", nullptr, nTiltSpeedRange, 3},
        {"PRE", nullptr, nPresetRange, 2},   {"ASC", nullptr, nAutoScanRange, 2}, {"TUR", nullptr, nTourRange, 2},
        {"PTN", nullptr, nPatternRange, 2},
    };
    for (const auto& field : fields) {
        if (std::strncmp(line + kKeyAt, field.key, kKeyLength) != 0)
            continue;
        if (field.text)
            ReadText(line, length, field.text);
        else
            ReadNumbers(line, length, field.numbers, field.count);
        return;
    }
}

void CPtzDefinition::ClearLines()
{
    std::memset(m_szLines, 0, sizeof(m_szLines));
}

const char* CPtzDefinition::Line(int number) const
{
    return number >= 0 && number < kLineCount ? m_szLines[number] : "";
}

} // namespace Pivora
