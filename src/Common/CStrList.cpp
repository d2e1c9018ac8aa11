#include "CStrList.h"

CStrList::CStrList(const QString& text, const QString& separator)
{
    Extract(text, separator);
}

int CStrList::Extract(const QString& text, const QString& separator)
{
    // An empty separator occurs nowhere: the whole text is the one part.
    m_parts = separator.isEmpty() ? QStringList{text} : text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    return m_parts.size();
}

QString CStrList::operator[](int index) const
{
    return m_parts.value(index);
}
