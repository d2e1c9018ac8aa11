#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <list>
#include <utility>
#include <vector>

// One node of an ordered key/value tree. A node owns its first child and its next node;
// values are kept XML-escaped, the form in which they are written.
class CSerializationInfo
{
public:
    using KeyValueList = std::vector<std::pair<QString, QString>>;

    CSerializationInfo() = default;
    virtual ~CSerializationInfo();
    CSerializationInfo(const CSerializationInfo&) = delete;
    CSerializationInfo& operator=(const CSerializationInfo&) = delete;

    QString m_strName;

    int GetKeyIndex(const QString& key) const;
    void GetKeyValues(KeyValueList* pairs) const;

    CSerializationInfo* GetOrAddChild();
    CSerializationInfo* GetOrAddNext();
    CSerializationInfo* GetFirstChild() const { return m_pFirstChild; }
    CSerializationInfo* GetNext() const { return m_pNext; }
    CSerializationInfo* GetPrevious() const { return m_pPrevious; }
    CSerializationInfo* GetParent() const { return m_pParent; }
    int GetDepth() const { return m_nDepth; }

    void SetInt(const QString& key, int value);
    void Setulong(const QString& key, quint64 value);
    void SetInt64(const QString& key, qint64 value);
    void SetDouble(const QString& key, double value);
    void SetFloat(const QString& key, float value);
    void SetBool(const QString& key, int value);
    void SetByte(const QString& key, quint8 value);
    void SetString(const QString& key, const QString& value);
    void SetValue(const QString& key, const QString& value);
    void SetValueCore(const QString& key, const QString& value);

    int GetInt(const QString& key, int defaultValue) const;
    quint64 Getulong(const QString& key, quint64 defaultValue) const;
    qint64 GetInt64(const QString& key, qint64 defaultValue) const;
    double GetDouble(const QString& key, double defaultValue) const;
    float GetFloat(const QString& key, float defaultValue) const;
    bool GetBool(const QString& key, bool defaultValue) const;
    quint8 GetByte(const QString& key, quint8 defaultValue) const;
    QString GetString(const QString& key, const QString& defaultValue) const;

    // Entries of one key/value pair per entry, as written by the XML serializer.
    const QStringList& Keys() const { return m_keys; }
    const QStringList& EscapedValues() const { return m_values; }

    // Integer lists: a node named listName after the cursor's node, one member node per value,
    // each holding the entry "Value" in its first child. The cursor ends on the list node.
    template <typename T>
    void SetList(const QString& listName, const QString& memberName, const std::list<T>* values,
                 CSerializationInfo** cursor)
    {
        SetListCore(listName, memberName, values, cursor);
    }
    template <typename T>
    void SetList(const QString& listName, const QString& memberName, const std::vector<T>* values,
                 CSerializationInfo** cursor)
    {
        SetListCore(listName, memberName, values, cursor);
    }
    // Walks the cursor to the end of its level; every node named listName replaces the list.
    template <typename T>
    void GetList(const QString& listName, const QString& memberName, std::list<T>* values,
                 CSerializationInfo** cursor)
    {
        GetListCore(listName, memberName, values, cursor);
    }
    template <typename T>
    void GetList(const QString& listName, const QString& memberName, std::vector<T>* values,
                 CSerializationInfo** cursor)
    {
        GetListCore(listName, memberName, values, cursor);
    }

    static QString Escape(const QString& text);
    static QString Unescape(const QString& text);

private:
    static const QString kListValueKey;

    const QString* FindValue(const QString& key) const;

    template <typename Container>
    void SetListCore(const QString& listName, const QString& memberName, const Container* values,
                     CSerializationInfo** cursor)
    {
        if (!values || values->empty() || !cursor || !*cursor)
            return;
        CSerializationInfo* listNode = (*cursor)->GetOrAddNext();
        listNode->m_strName = listName;
        CSerializationInfo* member = nullptr;
        for (const auto& value : *values) {
            member = member ? member->GetOrAddNext() : listNode->GetOrAddChild();
            member->m_strName = memberName;
            member->GetOrAddChild()->SetInt(kListValueKey, static_cast<int>(value));
        }
        *cursor = listNode;
    }

    template <typename Container>
    void GetListCore(const QString& listName, const QString& /*memberName*/, Container* values,
                     CSerializationInfo** cursor)
    {
        if (!values || !cursor)
            return;
        for (; *cursor; *cursor = (*cursor)->GetNext()) {
            if ((*cursor)->m_strName != listName)
                continue;
            values->clear();
            for (const CSerializationInfo* member = (*cursor)->GetFirstChild(); member;
                 member = member->GetNext()) {
                const CSerializationInfo* entries = member->GetFirstChild();
                const int value = entries ? entries->GetInt(kListValueKey, 0) : 0;
                values->push_back(static_cast<typename Container::value_type>(value));
            }
        }
    }

    QStringList m_keys;
    QStringList m_values;
    CSerializationInfo* m_pPrevious = nullptr;
    CSerializationInfo* m_pNext = nullptr;
    CSerializationInfo* m_pFirstChild = nullptr;
    CSerializationInfo* m_pParent = nullptr;
    int m_nDepth = 0;
};
