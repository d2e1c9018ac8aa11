#include "CEntityBase.h"

#include "CEntityFieldVisitor.h"
#include "CSerializationInfo.h"

namespace {

// Appends every property to a node as text.
class CFieldWriter : public CEntityFieldVisitor
{
public:
    explicit CFieldWriter(CSerializationInfo& node) : m_node(node) {}
    void Int64(const char* key, qint64& value) override { m_node.SetInt64(key, value); }
    void Int32(const char* key, int& value) override { m_node.SetInt(key, value); }
    void Bool(const char* key, bool& value) override { m_node.SetBool(key, value ? 1 : 0); }
    void Text(const char* key, QString& value) override { m_node.SetString(key, value); }

private:
    CSerializationInfo& m_node;
};

// Assigns every property from a node; an absent key gives the default.
class CFieldReader : public CEntityFieldVisitor
{
public:
    explicit CFieldReader(const CSerializationInfo& node) : m_node(node) {}
    void Int64(const char* key, qint64& value) override { value = m_node.GetInt64(key, 0); }
    void Int32(const char* key, int& value) override { value = m_node.GetInt(key, 0); }
    void Bool(const char* key, bool& value) override { value = m_node.GetBool(key, false); }
    void Text(const char* key, QString& value) override { value = m_node.GetString(key, QString()); }

private:
    const CSerializationInfo& m_node;
};

class CFieldResetter : public CEntityFieldVisitor
{
public:
    void Int64(const char*, qint64& value) override { value = 0; }
    void Int32(const char*, int& value) override { value = 0; }
    void Bool(const char*, bool& value) override { value = false; }
    void Text(const char*, QString& value) override { value.clear(); }
};

// Counts the properties up to the chosen field number and compares that one.
class CFieldMatcher : public CEntityFieldVisitor
{
public:
    explicit CFieldMatcher(int field) : m_nField(field) {}
    bool IsMatched() const { return m_bMatched; }

protected:
    bool IsChosen() { return m_nNext++ == m_nField; }
    void SetMatched(bool matched) { m_bMatched = matched; }

private:
    int m_nField;
    int m_nNext = CEntityBase::kFirstField;
    bool m_bMatched = false;
};

class CNumberMatcher : public CFieldMatcher
{
public:
    CNumberMatcher(int field, long value) : CFieldMatcher(field), m_nValue(value) {}
    void Int64(const char*, qint64& value) override
    {
        if (IsChosen())
            SetMatched(value == static_cast<qint64>(m_nValue));
    }
    void Int32(const char*, int& value) override
    {
        if (IsChosen())
            SetMatched(static_cast<quint32>(value) == static_cast<quint32>(m_nValue));
    }
    void Bool(const char*, bool& value) override
    {
        if (IsChosen())
            SetMatched(value == (m_nValue != 0));
    }
    void Text(const char*, QString&) override { IsChosen(); }

private:
    long m_nValue;
};

class CTextMatcher : public CFieldMatcher
{
public:
    CTextMatcher(int field, const QString& text) : CFieldMatcher(field), m_strText(text) {}
    void Int64(const char*, qint64&) override { IsChosen(); }
    void Int32(const char*, int&) override { IsChosen(); }
    void Bool(const char*, bool&) override { IsChosen(); }
    void Text(const char*, QString& value) override
    {
        if (IsChosen())
            SetMatched(value == m_strText);
    }

private:
    const QString& m_strText;
};

} // namespace

// The read-only visitors above never change a property.
void CEntityBase::Visit(CEntityFieldVisitor& visitor) const
{
    const_cast<CEntityBase*>(this)->VisitFields(visitor);
}

bool CEntityBase::IsMatch(int field, long value) const
{
    CNumberMatcher matcher(field, value);
    Visit(matcher);
    return matcher.IsMatched();
}

bool CEntityBase::IsMatch(int field, const QString& text) const
{
    CTextMatcher matcher(field, text);
    Visit(matcher);
    return matcher.IsMatched();
}

void CEntityBase::Clear()
{
    ResetData();
    m_pDataStore = nullptr;
}

void CEntityBase::ResetData()
{
    CFieldResetter resetter;
    VisitFields(resetter);
}

void CEntityBase::WriteFields(CSerializationInfo& info, const QString& entryName)
{
    info.m_strName = entryName;
    CFieldWriter writer(*info.GetOrAddChild());
    VisitFields(writer);
}

void CEntityBase::ReadFields(CSerializationInfo& info, const QString& entryName)
{
    if (info.m_strName != entryName)
        return;
    const CSerializationInfo noFields;
    const CSerializationInfo* fields = info.GetFirstChild();
    CFieldReader reader(fields ? *fields : noFields);
    VisitFields(reader);
}
