#pragma once

#include "CSerializationInfo.h"

#include <QDateTime>
#include <QString>

// Shared steps of the plug-in parameter objects: the root and key node of a document, the
// further nodes after the key node, and the text forms of date-times.
namespace YVOParamTree {

// Names the root and returns its key node (its first child, created when absent).
CSerializationInfo* BeginWrite(CSerializationInfo& root, const QString& rootName);
// The key node of a document with this root name; null when the root differs or has no child.
CSerializationInfo* KeyNode(CSerializationInfo& root, const QString& rootName);
// Appends a node named nodeName after the cursor's node and moves the cursor onto it.
CSerializationInfo* AppendNode(CSerializationInfo** cursor, const QString& nodeName);
// The item node after previous, or the parent's first child when previous is null.
CSerializationInfo* NextItem(CSerializationInfo& parent, CSerializationInfo* previous);

// Calls visit(node) for the node first and every node after it that bears the name.
template <typename Visit>
void ForEachNamed(const CSerializationInfo* first, const QString& name, Visit visit)
{
    for (const CSerializationInfo* node = first; node; node = node->GetNext()) {
        if (node->m_strName == name)
            visit(*node);
    }
}

// Milliseconds since 1970 UTC; a null date-time is written as 0.
void SetMSecs(CSerializationInfo& keys, const QString& key, const QDateTime& time);
// The UTC instant of the milliseconds, or the current time when they are missing or below 1.
QDateTime GetMSecsOrNow(const CSerializationInfo& keys, const QString& key);
// Seconds since 1970 UTC as an unsigned 32-bit count; 4294967295 for a null or unrepresentable time.
void SetSeconds32(CSerializationInfo& keys, const QString& key, const QDateTime& time);
// The UTC instant of the low 32 bits of the number as seconds; 1970-01-01 when missing.
QDateTime GetSeconds32(const CSerializationInfo& keys, const QString& key);

} // namespace YVOParamTree
