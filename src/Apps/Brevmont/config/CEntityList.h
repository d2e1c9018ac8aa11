#pragma once

#include "CEntityBase.h"
#include "CSerializationInfo.h"
#include "IEntityList.h"
#include "ISerializable.h"

#include <QList>
#include <QMap>
#include <QString>

class IDataStore;

// One catalogue kind keyed by entity id, read from and written to its catalogue file.
template <class T>
class CEntityList : public QMap<qint64, T>, public ISerializable, public IEntityList
{
public:
    explicit CEntityList(IDataStore* store = nullptr) : m_pDataStore(store) {}
    CEntityList(const CEntityList&) = default;
    CEntityList& operator=(const CEntityList&) = default;
    ~CEntityList() override = default;

    // The root element: the entry element name with an "s".
    static QString RootName() { return QStringLiteral("%1s").arg(T::EntryName()); }

    void GetObjectData(CSerializationInfo& info) override
    {
        info.m_strName = RootName();
        CSerializationInfo* node = nullptr;
        for (auto it = this->begin(); it != this->end(); ++it) {
            node = node ? node->GetOrAddNext() : info.GetOrAddChild();
            it.value().GetObjectData(*node);
        }
    }

    // Replaces the entries when the root carries the list's root name. Only entry elements
    // become entries; of two entries with one id the later one stays.
    void SetObjectData(CSerializationInfo& info) override
    {
        if (info.m_strName != RootName())
            return;
        this->clear();
        for (CSerializationInfo* node = info.GetFirstChild(); node; node = node->GetNext()) {
            if (node->m_strName != T::EntryName())
                continue;
            T entity(m_pDataStore);
            entity.SetObjectData(*node);
            this->insert(entity.GetKey(), entity);
        }
    }

    void Release() override { delete this; }

    bool Clone(IEntityList* target) const override
    {
        auto* list = dynamic_cast<CEntityList*>(target);
        if (!list)
            return false;
        static_cast<QMap<qint64, T>&>(*list) = *this;
        return true;
    }

    bool GetEntity(qint64 id, CEntityBase* target) const override
    {
        const auto it = this->constFind(id);
        if (it == this->constEnd() || !target)
            return false;
        target->CopyFrom(&it.value());
        return true;
    }

    void Filter(int field, long value, void* target) const override { FilterBy(field, value, target); }
    void Filter(int field, const QString& text, void* target) const override { FilterBy(field, text, target); }

private:
    template <class V>
    void FilterBy(int field, const V& value, void* target) const
    {
        auto* list = static_cast<QList<T>*>(target);
        if (!list)
            return;
        list->clear();
        for (auto it = this->constBegin(); it != this->constEnd(); ++it) {
            if (it.value().IsMatch(field, value))
                list->append(it.value());
        }
    }

    IDataStore* m_pDataStore;
};
