#pragma once

#include <QString>

namespace Corvix {

// A name and a value, with an 8-bit (A) or wide (W) delimiter. Extract does not split: it
// leaves both as they are.
template <typename Char>
class CToken
{
public:
    CToken() = default;
    CToken(const QString&, const Char*) {}
    virtual ~CToken() = default;

    void Extract(const QString&, const Char*) {}
    QString& Name() { return m_name; }
    QString& Value() { return m_value; }
    bool operator==(const CToken& other) const { return m_name == other.m_name && m_value == other.m_value; }
    bool operator!=(const CToken& other) const { return !(*this == other); }

private:
    QString m_name;
    QString m_value;
};

using CTokenA = CToken<char>;
using CTokenW = CToken<wchar_t>;

} // namespace Corvix
