#pragma once

#include <QString>
#include <QStringList>

namespace Corvix {

// A list of text parts, with 8-bit (A) or wide (W) delimiters. Extract does not split: it
// empties the list.
template <typename Char>
class CStrList
{
public:
    CStrList() = default;
    CStrList(const QString&, const Char*) {}
    virtual ~CStrList() = default;

    int Extract(const QString&, const Char*)
    {
        Reset();
        return 0;
    }
    // The part at index; any other index yields an empty text that is not part of the list.
    QString& operator[](int index)
    {
        if (index >= 0 && index < m_parts.size())
            return m_parts[index];
        m_none.clear();
        return m_none;
    }
    int Count() const { return m_parts.size(); }
    void Reset() { m_parts.clear(); }

private:
    QStringList m_parts;
    QString m_none;
};

using CStrListA = CStrList<char>;
using CStrListW = CStrList<wchar_t>;

} // namespace Corvix
