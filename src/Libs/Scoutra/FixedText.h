#pragma once

#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace ScoutraLib {

// Copies bytes into a fixed text field, cut to its width less one and zero-filled behind.
template <size_t N>
void CopyFixedText(char (&field)[N], const QByteArray& text)
{
    const size_t length = std::min(size_t(text.size()), N - 1);
    std::memset(field, 0, N);
    std::memcpy(field, text.constData(), length);
}

// The text of a fixed field: up to its first zero byte or the end of the field.
inline QByteArray FixedText(const char* field, size_t span)
{
    return QByteArray(field, int(strnlen(field, span)));
}

template <size_t N>
QByteArray FixedText(const char (&field)[N])
{
    return FixedText(field, N);
}

}  // namespace ScoutraLib
