#include "CUtil.h"

#include <cstdio>

namespace Corvix {

namespace {

bool IsUnreserved(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '.'
        || c == '_';
}

// The value of a hexadecimal digit, -1 for any other character.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

bool CUtil::IsLeapYear(int year)
{
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

bool CUtil::ExtractFileDir(const QString& path, QString& dir)
{
    const int slash = path.lastIndexOf('\\');
    if (slash < 0)
        return false;
    dir = path.left(slash);
    return true;
}

bool CUtil::ExtractFileName(const QString& path, QString& name)
{
    name = path.mid(path.lastIndexOf('\\') + 1);
    return true;
}

void CUtil::ExtractDigit(int value, int* digits, int count)
{
    for (int k = count - 1; digits && k >= 0; --k) {
        digits[k] = value % 10;
        value /= 10;
    }
}

int CUtil::UrlEncode(char* in, char* out)
{
    if (!out)
        return 0;
    int written = 0;
    for (const char* c = in; c && *c; ++c) {
        const unsigned char byte = static_cast<unsigned char>(*c);
        if (IsUnreserved(byte))
            out[written++] = *c;
        else
            written += std::snprintf(out + written, 4, "%%%02X", byte);
    }
    out[written] = '\0';
    return written;
}

int CUtil::UrlDecode(char* in, char* out)
{
    if (!out)
        return 0;
    int written = 0;
    for (const char* c = in; c && *c; ++c) {
        const int high = c[0] == '%' ? HexValue(c[1]) : -1;
        const int low = high >= 0 ? HexValue(c[2]) : -1;
        if (low >= 0) {
            out[written++] = char(high * 16 + low);
            c += 2;
        } else {
            out[written++] = *c;
        }
    }
    out[written] = '\0';
    return written;
}

void CUtil::a2w(char* text, QString& out)
{
    out = text ? QString::fromLatin1(text) : QString();
}

void CUtil::w2a(wchar_t* text, QString& out)
{
    out = text ? QString::fromWCharArray(text) : QString();
}

int CUtil::ScaleRatio(int value, int limit)
{
    int ratio = 1;
    while (value > limit && value > 0) {
        value /= 2;
        ratio *= 2;
    }
    return ratio;
}

} // namespace Corvix
