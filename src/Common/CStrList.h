#pragma once

#include <QString>
#include <QStringList>

// A text split at a separator into a fixed list of parts, with bounds-checked access.
class CStrList
{
public:
    CStrList() = default;
    CStrList(const QString& text, const QString& separator);
    virtual ~CStrList() = default;

    int Extract(const QString& text, const QString& separator);
    QString operator[](int index) const;
    int Count() const { return m_parts.size(); }

private:
    QStringList m_parts;
};
