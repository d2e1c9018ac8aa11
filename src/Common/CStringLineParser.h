#pragma once

#include <cstddef>
#include <vector>

// A cursor over a NUL-terminated 8-bit text (not copied: the caller keeps it alive) with an
// output buffer that receives what the Consume operations take, always NUL-terminated.
class CStringLineParser
{
public:
    // 256-entry tables indexed by the unsigned byte; a non-zero entry marks a stop byte.
    static const unsigned char* const sEOLMask;
    static const unsigned char* const sWhitespaceMask;
    static const unsigned char* const sEOLWhitespaceMask;
    static const unsigned char* const sDigitMask;
    static const unsigned char* const sWordMask;
    // Folding table: maps 'A' to 'Z' to 'a' to 'z' and every other byte to itself.
    static const unsigned char* const sCaseInsensitiveMask;

    CStringLineParser();
    explicit CStringLineParser(unsigned int capacity);
    explicit CStringLineParser(const char* text);
    CStringLineParser(const char* text, unsigned int length);

    void SetString(const char* text);
    const char* GetPtr() const { return m_pCursor; }
    const char* GetString() const { return m_buffer.data(); }
    const unsigned char* GetUserMask() const { return m_userMask; }

    bool GoNextLine();
    bool GoNextWord(char separator);
    bool NumEqualIgnoreCase(const char* prefix) const;
    bool NumEqualIgnoreCase(const char* prefix, unsigned int length) const;

    void ConsumeLength(unsigned int length);
    void ConsumeUntil(const unsigned char* mask);
    void ConsumeUntil(char stop);
    unsigned int ConsumeInteger();
    float ConsumeFloat();
    // Counts the bytes up to a stop byte or the end without moving; copies at most
    // destinationSize - 1 of them, NUL-terminated, when a destination is given.
    unsigned int CopyUntil(char* destination, std::size_t destinationSize, const unsigned char* mask) const;

    void AddUserMask(char byte);
    void ResetUserMask();

    static int Find(const char* text, int textLength, const char* pattern, int patternLength);
    static int FindIgnoreCase(const char* text, int textLength, const char* pattern, int patternLength);
    static int FindBinary(const char* text, int textLength, const char* pattern, int patternLength);

private:
    template <typename IsStop>
    void ConsumeWhile(IsStop isStop);
    void Store(std::size_t index, char byte);
    void Terminate(std::size_t length);

    const char* m_pCursor = nullptr;
    std::vector<char> m_buffer;
    unsigned char m_userMask[256] = {};
};
