#include "CPtzLineEvaluator.h"

#include <climits>
#include <cstdint>
#include <cstring>

namespace Pivora {

namespace {

constexpr int kCountAt = 8;
constexpr int kItemsColonAt = 11;
constexpr int kItemsAt = 12;
constexpr int kOperandLength = 3;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool EndsItem(char c)
{
    return c == ',' || c == '\0' || c == '\n';
}

bool IsPendingOperator(char c)
{
    return c != '\0' && std::strchr("+-*/%<^#", c) != nullptr;
}

// True when the text holds at least n characters before its end.
bool Holds(const char* text, int n)
{
    return static_cast<int>(strnlen(text, static_cast<std::size_t>(n))) == n;
}

int Wrapped(uint32_t value)
{
    return static_cast<int>(value);
}

int Refuse(const char** reason, const char* why)
{
    if (reason)
        *reason = why;
    return -1;
}

// The decimal number at the text, all its digits, wrapping at 32 bits.
int DecimalAt(const char* text)
{
    uint32_t value = 0;
    for (; IsDigit(*text); ++text)
        value = value * 10u + static_cast<uint32_t>(*text - '0');
    return Wrapped(value);
}

// The byte count of a command line: the digits at character 8; 0 when there are none.
int CountOf(const char* line)
{
    if (!Holds(line, kCountAt))
        return 0;
    int count = 0;
    for (const char* digit = line + kCountAt; IsDigit(*digit); ++digit) {
        count = count * 10 + (*digit - '0');
        if (count > CPtzLineEvaluator::kMaxBytes)
            return CPtzLineEvaluator::kMaxBytes + 1;
    }
    return count;
}

} // namespace

CPtzLineEvaluator::CPtzLineEvaluator(const CPtzVariables& variables) : m_variables(variables)
{
}

int CPtzLineEvaluator::Evaluate(const char* line, unsigned char* out, const char** reason) const
{
    if (!line)
        return Refuse(reason, "no line");
    const int count = CountOf(line);
    if (count == 0)
        return 0;
    if (count > kMaxBytes)
        return Refuse(reason, "the count is above 48");
    if (!Holds(line, kItemsAt) || line[kItemsColonAt] != ':')
        return Refuse(reason, "no ':' after the count");
    unsigned char bytes[kMaxBytes] = {};
    const char* cursor = line + kItemsAt;
    for (int index = 0; index < count; ++index) {
        if (EvaluateItem(bytes, count, &index, &cursor, reason) != 0)
            return -1;
    }
    std::memcpy(out, bytes, static_cast<std::size_t>(count));
    return count;
}

int CPtzLineEvaluator::EvaluateItem(unsigned char* out, int limit, int* index, const char** cursor,
                                    const char** reason) const
{
    const char* p = *cursor;
    if (*index < 0 || *index >= limit)
        return Refuse(reason, "no room for the item");
    if (*p == '\0' || *p == '\n')
        return Refuse(reason, "the items end before the count");
    if (*p == ',') {
        ++p;
        if (EndsItem(*p)) {
            out[*index] = 0;
            *cursor = p;
            return 0;
        }
    }
    int accumulator = 0;
    char pending = '+';
    int rangeStart = 0;
    const auto apply = [&](int operand) { return Operate(accumulator, operand, pending, &accumulator); };
    for (;;) {
        const char c = *p;
        bool ok = true;
        if (c == 'h' || c == 'H') {
            if (!Holds(p, kOperandLength))
                return Refuse(reason, "a constant is cut by the end of the line");
            ok = apply(HexValue(p[1]) * 16 + HexValue(p[2]));
            p += kOperandLength;
        } else if (IsDigit(c)) {
            if (!Holds(p, kOperandLength))
                return Refuse(reason, "a constant is cut by the end of the line");
            ok = apply(DecimalAt(p));
            p += kOperandLength;
        } else if (c == '\'') {
            if (!Holds(p, kOperandLength))
                return Refuse(reason, "a constant is cut by the end of the line");
            if (p[2] != '\'') {
                *cursor = p + 1;
                return Refuse(reason, "a character constant without its closing quote");
            }
            ok = apply(static_cast<signed char>(p[1]));
            p += kOperandLength;
        } else if (c == 'v' || c == 'V') {
            if (!Holds(p, kOperandLength))
                return Refuse(reason, "a variable name is cut by the end of the line");
            int value = 0;
            if (m_variables.Find(p[1], p[2], &value))
                ok = apply(value);
            p += kOperandLength;
        } else if (c == 'd' || c == 'D') {
            if (!Holds(p, kOperandLength))
                return Refuse(reason, "a byte reference is cut by the end of the line");
            if (!IsDigit(p[1]) || !IsDigit(p[2])) {
                *cursor = p + 1;
                return Refuse(reason, "a byte reference without two digits");
            }
            const int referenced = (p[1] - '0') * 10 + (p[2] - '0');
            if (referenced >= *index)
                return Refuse(reason, "a byte reference to a byte not yet computed");
            if (pending == '#') {
                for (int i = rangeStart + 1; i <= referenced; ++i)
                    accumulator = Wrapped(static_cast<uint32_t>(accumulator) + out[i]);
            } else {
                ok = apply(out[referenced]);
                rangeStart = referenced;
            }
            p += kOperandLength;
        } else if (c == '"') {
            const char* end = std::strchr(p + 1, '"');
            if (!end)
                return Refuse(reason, "a string is cut by the end of the line");
            const int length = static_cast<int>(end - (p + 1));
            if (*index + length > limit)
                return Refuse(reason, "a string runs past the count");
            std::memcpy(out + *index, p + 1, static_cast<std::size_t>(length));
            *index += length - 1;
            *cursor = end + 1;
            return 0;
        } else if (IsPendingOperator(c)) {
            pending = c;
            ++p;
        } else if (c == '~' || c == '@') {
            Operate(accumulator, 0, c, &accumulator);
            ++p;
        } else {
            *cursor = p + 1;
            return Refuse(reason, "a malformed item");
        }
        if (!ok)
            return Refuse(reason, "a division or remainder by 0");
        if (EndsItem(*p)) {
            out[*index] = static_cast<unsigned char>(accumulator & 0xFF);
            *cursor = p;
            return 0;
        }
    }
}

bool CPtzLineEvaluator::Operate(int accumulator, int operand, char op, int* result)
{
    const auto a = static_cast<uint32_t>(accumulator);
    const auto x = static_cast<uint32_t>(operand);
    switch (op) {
    case '+': *result = Wrapped(a + x); return true;
    case '-': *result = Wrapped(a - x); return true;
    case '*': *result = Wrapped(a * x); return true;
    case '/':
    case '%':
        if (operand == 0)
            return false;
        if (accumulator == INT_MIN && operand == -1)
            *result = op == '/' ? INT_MIN : 0;
        else
            *result = op == '/' ? accumulator / operand : accumulator % operand;
        return true;
    case '<': *result = Wrapped(a << (x & 31u)); return true;
    case '^': *result = Wrapped(a ^ x); return true;
    case '~': *result = Wrapped(~a); return true;
    case '@': *result = accumulator <= 9 ? '0' + accumulator : 'A' + accumulator % 10; return true;
    default: *result = 0; return true;
    }
}

unsigned char CPtzLineEvaluator::HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<unsigned char>(c - '0');
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned char>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned char>(c - 'a' + 10);
    return 0;
}

} // namespace Pivora
