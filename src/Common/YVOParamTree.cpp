#include "YVOParamTree.h"

#include "CSerializationInfo.h"

#include <limits>

namespace YVOParamTree {

CSerializationInfo* BeginWrite(CSerializationInfo& root, const QString& rootName)
{
    root.m_strName = rootName;
    return root.GetOrAddChild();
}

CSerializationInfo* KeyNode(CSerializationInfo& root, const QString& rootName)
{
    return root.m_strName == rootName ? root.GetFirstChild() : nullptr;
}

CSerializationInfo* AppendNode(CSerializationInfo** cursor, const QString& nodeName)
{
    CSerializationInfo* node = (*cursor)->GetOrAddNext();
    node->m_strName = nodeName;
    *cursor = node;
    return node;
}

CSerializationInfo* NextItem(CSerializationInfo& parent, CSerializationInfo* previous)
{
    return previous ? previous->GetOrAddNext() : parent.GetOrAddChild();
}

void SetMSecs(CSerializationInfo& keys, const QString& key, const QDateTime& time)
{
    keys.SetInt64(key, time.isValid() ? time.toMSecsSinceEpoch() : 0);
}

QDateTime GetMSecsOrNow(const CSerializationInfo& keys, const QString& key)
{
    const qint64 msecs = keys.GetInt64(key, 0);
    return msecs < 1 ? QDateTime::currentDateTime() : QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
}

void SetSeconds32(CSerializationInfo& keys, const QString& key, const QDateTime& time)
{
    constexpr qint64 kNull = std::numeric_limits<quint32>::max();
    const qint64 secs = time.isValid() ? time.toSecsSinceEpoch() : kNull;
    keys.SetInt64(key, secs >= 0 && secs <= kNull ? secs : kNull);
}

QDateTime GetSeconds32(const CSerializationInfo& keys, const QString& key)
{
    const auto secs = static_cast<quint32>(keys.GetInt64(key, 0));
    return QDateTime::fromSecsSinceEpoch(secs, Qt::UTC);
}

} // namespace YVOParamTree
