#pragma once

#include <QString>
#include <QtGlobal>

class CEntityFieldVisitor;
class CSerializationInfo;
class IDataStore;

// Base of every catalogue entity: a plain value with a non-owning reference to its store.
// Field numbers for matching are 100 for the key and 100 + n for the n-th property after it.
class CEntityBase
{
public:
    static constexpr int kFirstField = 100;

    explicit CEntityBase(IDataStore* store = nullptr) : m_pDataStore(store) {}
    CEntityBase(const CEntityBase&) = default;
    CEntityBase& operator=(const CEntityBase&) = default;
    virtual ~CEntityBase() = default;

    // Takes the source's store; copies the properties too when the source is of this kind.
    virtual void CopyFrom(const CEntityBase* source) = 0;
    // Numeric fields: int64 compares whole, int32 the low 32 bits, bool with (value != 0).
    virtual bool IsMatch(int field, long value) const;
    // Text fields: exact, case-sensitive.
    virtual bool IsMatch(int field, const QString& text) const;
    virtual void Clear();
    virtual qint64 GetKey() const = 0;
    virtual void SetKey(qint64 key) = 0;
    // Every property to its default; the store stays.
    virtual void ResetData();

    IDataStore* GetDataStore() const { return m_pDataStore; }

protected:
    virtual void VisitFields(CEntityFieldVisitor& visitor) = 0;

    // Names the node entryName and appends every property to its first child.
    void WriteFields(CSerializationInfo& info, const QString& entryName);
    // Reads every property from the first child when the node is named entryName.
    void ReadFields(CSerializationInfo& info, const QString& entryName);

    template <class T>
    static void CopyEntity(T& self, const CEntityBase* source)
    {
        if (!source)
            return;
        if (const T* same = dynamic_cast<const T*>(source))
            self = *same;
        else
            static_cast<CEntityBase&>(self).m_pDataStore = source->m_pDataStore;
    }

    IDataStore* m_pDataStore;

private:
    void Visit(CEntityFieldVisitor& visitor) const;
};
