#pragma once

#include <QString>
#include <QtGlobal>

class CEntityBase;

// A catalogue list as the store keeps it. A list ends through Release, never through delete.
class IEntityList
{
public:
    // Destroys the list and every entity in it.
    virtual void Release() = 0;
    // Replaces the entries of target, a list of the same kind; false for a list of another kind.
    virtual bool Clone(IEntityList* target) const = 0;
    // Copies the entity of this id into target through its CopyFrom; false when there is none.
    virtual bool GetEntity(qint64 id, CEntityBase* target) const = 0;
    // Fills target, a QList of the element type, with the matching entities in ascending id order.
    virtual void Filter(int field, long value, void* target) const = 0;
    virtual void Filter(int field, const QString& text, void* target) const = 0;

protected:
    ~IEntityList() = default;
};
