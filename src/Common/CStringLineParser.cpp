#include "CStringLineParser.h"

#include <array>
#include <cstring>

namespace {

using Mask = std::array<unsigned char, 256>;

template <typename Pick>
constexpr Mask MakeTable(Pick pick)
{
    Mask table{};
    for (int byte = 0; byte < 256; ++byte)
        table[byte] = static_cast<unsigned char>(pick(byte));
    return table;
}

constexpr bool IsSpace(int byte)
{
    return (byte >= 9 && byte <= 13) || byte == ' ';
}

constexpr Mask kEOL = MakeTable([](int b) { return b == '\n' || b == '\r'; });
constexpr Mask kNotSpace = MakeTable([](int b) { return !IsSpace(b); });
constexpr Mask kSpace = MakeTable([](int b) { return IsSpace(b); });
constexpr Mask kDigit = MakeTable([](int b) { return b >= '0' && b <= '9'; });
constexpr Mask kWord = MakeTable(
    [](int b) { return b == '-' || b == '_' || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'); });
constexpr Mask kFold = MakeTable([](int b) { return b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b; });
constexpr Mask kIdentity = MakeTable([](int b) { return b; });

constexpr unsigned int kDefaultCapacity = 8192;

unsigned char Byte(const char* text, std::size_t index)
{
    return static_cast<unsigned char>(text[index]);
}

// Boyer-Moore-Horspool over bytes mapped through a folding table.
int Horspool(const char* text, int textLength, const char* pattern, int patternLength, const Mask& fold)
{
    if (!text || !pattern || patternLength <= 0 || patternLength > textLength)
        return -1;
    if (patternLength == 1) {
        const unsigned char wanted = fold[Byte(pattern, 0)];
        for (int i = 0; i < textLength; ++i) {
            if (fold[Byte(text, i)] == wanted)
                return i;
        }
        return -1;
    }
    std::array<int, 256> shift;
    shift.fill(patternLength);
    for (int i = 0; i < patternLength - 1; ++i)
        shift[fold[Byte(pattern, i)]] = patternLength - 1 - i;
    const unsigned char last = fold[Byte(pattern, patternLength - 1)];
    for (int p = patternLength - 1; p < textLength; p += shift[fold[Byte(text, p)]]) {
        if (fold[Byte(text, p)] != last)
            continue;
        int matched = 1;
        while (matched < patternLength
               && fold[Byte(text, p - matched)] == fold[Byte(pattern, patternLength - 1 - matched)])
            ++matched;
        if (matched == patternLength)
            return p - patternLength + 1;
    }
    return -1;
}

// The length of a text search: a NUL byte ends the text.
int TextLength(const char* text, int textLength)
{
    return text && textLength > 0 ? static_cast<int>(strnlen(text, static_cast<std::size_t>(textLength))) : 0;
}

} // namespace

const unsigned char* const CStringLineParser::sEOLMask = kEOL.data();
const unsigned char* const CStringLineParser::sWhitespaceMask = kNotSpace.data();
const unsigned char* const CStringLineParser::sEOLWhitespaceMask = kSpace.data();
const unsigned char* const CStringLineParser::sDigitMask = kDigit.data();
const unsigned char* const CStringLineParser::sWordMask = kWord.data();
const unsigned char* const CStringLineParser::sCaseInsensitiveMask = kFold.data();

CStringLineParser::CStringLineParser() : CStringLineParser(kDefaultCapacity)
{
}

CStringLineParser::CStringLineParser(unsigned int capacity) : m_buffer(capacity > 0 ? capacity : 1, '\0')
{
}

CStringLineParser::CStringLineParser(const char* text)
    : CStringLineParser(static_cast<unsigned int>(text ? std::strlen(text) : 0) + 2)
{
    SetString(text);
}

CStringLineParser::CStringLineParser(const char* text, unsigned int length)
    : CStringLineParser(length == 0 ? kDefaultCapacity + 2 : length + 2)
{
    SetString(text);
}

void CStringLineParser::SetString(const char* text)
{
    if (text)
        m_pCursor = text;
}

bool CStringLineParser::GoNextLine()
{
    if (!m_pCursor)
        return false;
    while (*m_pCursor && !sEOLMask[Byte(m_pCursor, 0)])
        ++m_pCursor;
    while (*m_pCursor && sEOLMask[Byte(m_pCursor, 0)])
        ++m_pCursor;
    return *m_pCursor != '\0';
}

bool CStringLineParser::GoNextWord(char separator)
{
    if (!m_pCursor)
        return false;
    while (*m_pCursor && *m_pCursor != separator)
        ++m_pCursor;
    if (*m_pCursor)
        ++m_pCursor;
    return *m_pCursor != '\0';
}

bool CStringLineParser::NumEqualIgnoreCase(const char* prefix) const
{
    return NumEqualIgnoreCase(prefix, prefix ? static_cast<unsigned int>(std::strlen(prefix)) : 0);
}

bool CStringLineParser::NumEqualIgnoreCase(const char* prefix, unsigned int length) const
{
    if (!m_pCursor)
        return false;
    const std::size_t count = prefix ? strnlen(prefix, length) : 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (m_pCursor[i] == '\0' || kFold[Byte(m_pCursor, i)] != kFold[Byte(prefix, i)])
            return false;
    }
    return true;
}

void CStringLineParser::Store(std::size_t index, char byte)
{
    if (index + 1 >= m_buffer.size())
        m_buffer.resize(m_buffer.size() + index + 1, '\0');
    m_buffer[index] = byte;
}

void CStringLineParser::Terminate(std::size_t length)
{
    Store(length, '\0');
}

void CStringLineParser::ConsumeLength(unsigned int length)
{
    if (!m_pCursor || strnlen(m_pCursor, length) < length)
        return;
    for (unsigned int i = 0; i < length; ++i)
        Store(i, m_pCursor[i]);
    Terminate(length);
    m_pCursor += length;
}

template <typename IsStop>
void CStringLineParser::ConsumeWhile(IsStop isStop)
{
    std::size_t count = 0;
    if (m_pCursor) {
        for (; *m_pCursor && !isStop(Byte(m_pCursor, 0)); ++m_pCursor)
            Store(count++, *m_pCursor);
    }
    Terminate(count);
}

void CStringLineParser::ConsumeUntil(const unsigned char* mask)
{
    ConsumeWhile([mask](unsigned char byte) { return mask && mask[byte] != 0; });
}

void CStringLineParser::ConsumeUntil(char stop)
{
    ConsumeWhile([stop](unsigned char byte) { return byte == static_cast<unsigned char>(stop); });
}

unsigned int CStringLineParser::ConsumeInteger()
{
    const char* start = m_pCursor;
    ConsumeWhile([](unsigned char byte) { return !kDigit[byte]; });
    unsigned int value = 0;
    for (const char* digit = start; digit && digit != m_pCursor; ++digit)
        value = value * 10u + static_cast<unsigned int>(*digit - '0');
    return value;
}

float CStringLineParser::ConsumeFloat()
{
    if (!m_pCursor) {
        Terminate(0);
        return 0.0f;
    }
    const bool negative = *m_pCursor == '-';
    if (negative)
        ++m_pCursor;
    std::size_t count = 0;
    float value = 0.0f;
    for (; kDigit[Byte(m_pCursor, 0)]; ++m_pCursor) {
        Store(count++, *m_pCursor);
        value = value * 10.0f + static_cast<float>(*m_pCursor - '0');
    }
    if (*m_pCursor == '.') {
        Store(count++, *m_pCursor++);
        float factor = 0.1f;
        for (; kDigit[Byte(m_pCursor, 0)]; ++m_pCursor) {
            Store(count++, *m_pCursor);
            value += static_cast<float>(*m_pCursor - '0') * factor;
            factor *= 0.1f;
        }
    }
    Terminate(count);
    return negative ? -value : value;
}

unsigned int CStringLineParser::CopyUntil(char* destination, std::size_t destinationSize,
                                          const unsigned char* mask) const
{
    unsigned int count = 0;
    if (m_pCursor) {
        while (m_pCursor[count] && !(mask && mask[Byte(m_pCursor, count)]))
            ++count;
    }
    if (destination && destinationSize > 0) {
        const std::size_t copied = count < destinationSize - 1 ? count : destinationSize - 1;
        if (copied > 0)
            std::memcpy(destination, m_pCursor, copied);
        destination[copied] = '\0';
    }
    return count;
}

void CStringLineParser::AddUserMask(char byte)
{
    m_userMask[static_cast<unsigned char>(byte)] = 1;
}

void CStringLineParser::ResetUserMask()
{
    std::memset(m_userMask, 0, sizeof(m_userMask));
}

int CStringLineParser::Find(const char* text, int textLength, const char* pattern, int patternLength)
{
    return Horspool(text, TextLength(text, textLength), pattern, patternLength, kIdentity);
}

int CStringLineParser::FindIgnoreCase(const char* text, int textLength, const char* pattern, int patternLength)
{
    return Horspool(text, TextLength(text, textLength), pattern, patternLength, kFold);
}

int CStringLineParser::FindBinary(const char* text, int textLength, const char* pattern, int patternLength)
{
    return Horspool(text, textLength, pattern, patternLength, kIdentity);
}
