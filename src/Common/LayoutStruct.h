#pragma once

#include <QDataStream>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

// A view layout: the form of a layouts row plus the configuration hub's key.
struct tagLayoutStruct
{
    QString strUniqueKey;
    QString strGuid;  // run-time key; not stored
    qint64 nLayoutIndex = 0;
    int nViewLayout = 0;
    QString strLayoutName;
    QString strLayoutXml;
};

typedef tagLayoutStruct LAYOUT_STRUCT;

// The stream form carries the key, the index, the name and the XML.
inline QDataStream& operator<<(QDataStream& stream, const tagLayoutStruct& layout)
{
    return stream << layout.strGuid << layout.nLayoutIndex << layout.strLayoutName << layout.strLayoutXml;
}

inline QDataStream& operator>>(QDataStream& stream, tagLayoutStruct& layout)
{
    return stream >> layout.strGuid >> layout.nLayoutIndex >> layout.strLayoutName >> layout.strLayoutXml;
}

Q_DECLARE_METATYPE(tagLayoutStruct)
Q_DECLARE_METATYPE(QSharedPointer<tagLayoutStruct>)
